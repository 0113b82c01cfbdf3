// The one place where the window names what it shows: a member by its
// tab's caption, a field by its control's caption (from the page's rows,
// PageFields), a value of a member in one form ("HP (right) of Chr #2"),
// the slots and the money, and a value as its control shows it. The save's
// question, the choice windows, the steps of the history, the marks and the
// carried text all take their names from here.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "Differences.h"
#include "PageFields.h"

namespace quiltmere {

class ValueNames {
    Q_DECLARE_TR_FUNCTIONS(ValueNames)

public:
    // Member n (1 to 4) as its tab names it: "Chr #2".
    static QString Member(int member);
    // A row's caption without its colon: "HP", "No Ailments", "Held Item #1".
    static QString Caption(const PageField& row);
    // A caption before its control: "Held Item #1:", "Money:".
    static QString Labelled(const QString& caption);
    // What a screen reader says of a row's control: "HP: right", "Atk:".
    static QString Spoken(const PageField& row);
    // A field as its control is named, the side of a pair with it: "HP
    // (right)", "Atk", "No Ailments"; empty for a field no control shows.
    static QString FieldCaption(Field field);
    // A value of a member, the one form every window, message and step
    // uses: "HP (right) of Chr #2", "No Ailments of Chr #1".
    static QString OfMember(int member, Field field);
    // The bytes of a member's record no control shows, as one value.
    static QString Unshown(int member);
    // Inventory slot n (1 to 32): "Item #5".
    static QString Slot(int slot);
    static QString Money();
    // What a difference is about, in the forms above.
    static QString Name(const Difference& d);

    // A field's value as its control shows it: "58", "17-Potion", "checked".
    static QString Shown(Field field, std::int32_t value);
    // An item id as the item lists show it: "24-Elixer".
    static QString Item(int id);
    // A value of the difference's kind in words: the file's, the window's or
    // the one before.
    static QString Value(const Difference& d, std::int32_t value);
    // A mark's tooltip and accessible description: "In the file: 58".
    static QString InFile(const QString& value);
};

}  // namespace quiltmere
