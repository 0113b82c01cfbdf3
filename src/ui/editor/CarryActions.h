// The Edit menu's entries that carry a party member or the inventory from
// one state file to another through the system clipboard: Copy Member
// (Ctrl+Shift+C), Paste Member (Ctrl+Shift+V), Copy Inventory and Paste
// Inventory. A copy puts the raw bytes under a type of the program's own,
// for another running editor, and a text a person can read and share; a
// paste takes either, and is one step of the window's history. A paste from
// the text takes the bytes, and says so when the words beside them give
// values otherwise.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "EditCommands.h"
#include "CarryWords.h"
#include "PartyData.h"

class QAction;
class QMenu;

namespace quiltmere {

class HistoryKeys;

// The clipboard's types for the raw bytes of a member's record and of the
// inventory.
QString MemberMimeType();     // application/x-quiltmere-member
QString InventoryMimeType();  // application/x-quiltmere-inventory

class CarryActions : public QObject {
    Q_OBJECT

public:
    // What the entries need of the window, asked for when they run.
    struct Window {
        // A member's shown values, as the character page would show them.
        std::function<std::vector<ShownStatistic>(const CharRecord&)> memberStatistics;
        // Tells the user why a paste changed nothing, or that the words
        // beside the pasted bytes said otherwise.
        std::function<void(const QString&)> warn;
        // Pastes a record in place of member n's, or 32 slots in place of the
        // inventory: one step of the history.
        std::function<void(int, const CharRecord&)> pasteMember;
        std::function<void(const Inventory&)> pasteInventory;
    };

    // Adds the four entries to `menu`, disabled, and leaves their keys to
    // the menu in the boxes `historyKeys` watches. Copies read the values
    // `history` holds; pastes go to the window.
    CarryActions(QMenu& menu, HistoryKeys& historyKeys, EditHistory& history, Window window, QObject* parent);

    // Enables the entries once a file has loaded.
    void SetEnabled(bool enabled);

private:
    void CopyMember();
    void PasteMember();
    void CopyInventory();
    void PasteInventory();
    // Says which values the words beside the pasted bytes gave otherwise.
    void CompareWords(CarryKind kind, const Carried& read, const std::vector<ShownStatistic>& pasted);

    EditHistory& history_;
    Window window_;
    QList<QAction*> actions_;
};

}  // namespace quiltmere
