// The names of the history's steps, as the Undo and Redo entries show them
// ("Undo Atk of Chr #2"): an edit of one value, a paste, and each step that
// takes in values from the file or from another file.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "StateLayout.h"

namespace quiltmere {

class StepNames {
    Q_DECLARE_TR_FUNCTIONS(StepNames)

public:
    // An edit of one value: its name (ValueNames).
    static QString FieldEdit(int member, Field field);
    static QString SlotEdit(int slot);
    static QString MoneyEdit();
    static QString PasteMember(int member);
    static QString PasteInventory();
    static QString Reload();
    static QString Merge();
    static QString Differences();
    static QString TakeBack();
    // Values taken from another state file, named by the file.
    static QString TakeFrom(const QString& otherFile);
};

}  // namespace quiltmere
