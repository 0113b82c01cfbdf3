// The entries of the editor's menus, each with its access key: File, Edit
// and About, and every entry under them.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quiltmere {

class MenuWords {
    Q_DECLARE_TR_FUNCTIONS(MenuWords)

public:
    static QString File();
    static QString Load();
    static QString Reload();
    static QString Save();
    static QString CompareWith();
    static QString Exit();
    static QString About();

    static QString Edit();
    // Undo and Redo alone, and naming the step they undo or redo (`step`,
    // "Atk of Chr #2").
    static QString Undo();
    static QString Undo(const QString& step);
    static QString Redo();
    static QString Redo(const QString& step);
    static QString ShowChanges();
    static QString CopyMember();
    static QString PasteMember();
    static QString CopyInventory();
    static QString PasteInventory();
};

}  // namespace quiltmere
