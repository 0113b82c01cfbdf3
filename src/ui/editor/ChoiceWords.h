// The words of the windows that list values with a check for each: the
// Differences window about the file's news, Edit > Show Changes and File >
// Compare With…: their titles, columns, notes and rows, what they say when
// there is nothing to list, and the entries that check a whole block.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "CheckRow.h"
#include "ValueChoices.h"

namespace quiltmere {

class ChoiceWords {
    Q_DECLARE_TR_FUNCTIONS(ChoiceWords)

public:
    // The Differences window: its title, its columns' headers and what a
    // check means above them.
    static QString DifferencesTitle(const QString& file);
    static QStringList DifferenceHeaders();
    static QString DifferencesNote();
    // Show Changes: its window's title, headers and note, and what it says
    // when Save would change nothing.
    static QString ChangesTitle(const QString& file);
    static QStringList ChangesHeaders();
    static QString ChangesNote();
    static QString NothingToChange(const QString& file);
    // A row for each choice: the value's name (ValueNames), the other
    // side's value, the window's and, for a value changed on both sides,
    // what it was before; checked as the choice is.
    static std::vector<CheckRow> ChoiceTable(const std::vector<ValueChoice>& choices);
    // How a row changed on both sides is described, and the button that
    // takes the checked values.
    static QString ConflictNote();
    static QString ApplyButton();

    // Compare With: the window's title naming the other file, its columns'
    // headers (the value, the other file's, the window's), what a check
    // means (`file` is the one Save writes) and what it says when the other
    // file holds every value as the window does.
    static QString CompareTitle(const QString& otherFile);
    static QStringList CompareHeaders(const QString& otherFile);
    static QString CompareNote(const QString& otherFile, const QString& file);
    static QString NothingDiffers(const QString& otherFile);
    // The entry of a row's context menu that checks, or unchecks when all
    // are checked, every value of member n or of the inventory.
    static QString CheckWholeMember(int member, bool check);
    static QString CheckWholeInventory(bool check);
};

}  // namespace quiltmere
