// The words for what differs between the file and the window: the marks'
// descriptions, the notice when another program wrote the file, and the
// question a save asks then.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

#include "Differences.h"

namespace quiltmere {

// How the window names what it shows: a member (1 to 4) by its tab's
// caption ("Chr #2"), a record field by the caption of the control that
// shows it ("HP (right)", "No Ailments").
struct Captions {
    std::function<QString(int member)> member;
    std::function<QString(std::string_view field)> field;
};

class ChangeWords {
    Q_DECLARE_TR_FUNCTIONS(ChangeWords)

public:
    // A mark's tooltip and accessible description: "In the file: 58".
    static QString InFile(const QString& value);
    // A field's value as its control shows it: "58", "17-Potion", "checked".
    static QString FieldValue(std::string_view field, std::int32_t value);
    // An item id as the item lists show it: "24-Elixer".
    static QString Item(int id);
    // One line for each difference: "Chr #2 HP (right): 3333 in the file, 468 here".
    static QStringList Lines(const std::vector<Difference>& differences, const Captions& captions);
    // The notice's text when the file on disk holds other values.
    static QString FileChanged(const QString& file, const QStringList& lines);
    // The notice's text when there is no state file to read under the name.
    static QString FileGone(const QString& file, const QString& reason);
    // The question a save asks when the file changed on disk.
    static QString SaveOverChanges(const QString& file, const QStringList& lines);
};

}  // namespace quiltmere
