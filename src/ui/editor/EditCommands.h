// The user's edits as steps of the window's history (a QUndoStack): each
// step is one edit of one stored value, a field of a party member, an
// inventory slot or the money, one paste of a whole member or of the whole
// inventory, or one reload or merge of the file, which may change them all.
// The editing session has already stored the value when its step is
// recorded, and said whether the step joins the one before it; undo and
// redo store the value before or after the edit through the session and
// show it where the user made it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "EditSession.h"
#include "PartyData.h"

class QUndoCommand;
class QUndoStack;

namespace quiltmere {

// What the window holds of a file (the session's values), and the money
// box's text as it showed their money: no second form of it, only the text
// as typed, which an undo shows again. The member on display is no part of
// it.
struct WindowValues {
    Held held;
    QString moneyText;
    bool operator==(const WindowValues& other) const = default;
};

// The money box's text as typed and the money it made.
struct MoneyEntry {
    QString text;
    std::uint32_t money = 0;
    bool operator==(const MoneyEntry&) const = default;
};

// Where the window shows a value that a step has stored again.
class EditView {
public:
    // Selects the member's tab and shows the member's record.
    virtual void ShowMember(int member) = 0;
    // Shows inventory slot `slot` (1 to 32) and its item.
    virtual void ShowSlot(int slot) = 0;
    // Puts `text` into the money box, the text of the money the party
    // data holds.
    virtual void ShowMoney(const QString& text) = 0;
    // Shows `values`, which the session holds again, keeping the member and
    // the slot on display.
    virtual void ShowValues(const WindowValues& values) = 0;

protected:
    ~EditView() = default;
};

// The window records the session's Changes here as steps.
class EditHistory {
    Q_DECLARE_TR_FUNCTIONS(EditHistory)

public:
    EditHistory(QUndoStack& stack, EditSession& session, EditView& view);

    // Records the player's edit of `value` that the session has stored,
    // from `before` to `after` (the money box's text as typed with them):
    // a step, or, when the session says it `joins`, part of the step
    // before, which is gone once it ends where it began.
    void ValueEdited(const OneValue& value, const WindowValues& before, const WindowValues& after, bool joins);
    // A reload has shown the file's values `after` in place of `before`: one
    // step. A reload that changed nothing
    // records nothing. Reloads the program made on its own (`automatic`)
    // are one step while each next one `joins` the one before.
    void Reloaded(const WindowValues& before, const WindowValues& after, bool automatic = false, bool joins = false);
    // A paste has put a whole record in place of member `member`'s, or 32
    // slots in place of the inventory's while slot `slot` was on display:
    // one step; its undo and redo show the
    // member or the slot. A paste that changed nothing records nothing.
    void MemberPasted(int member, const WindowValues& before, const WindowValues& after);
    void InventoryPasted(int slot, const WindowValues& before, const WindowValues& after);
    // The same for a merge of the file's changes with the window's edits,
    // for the choices of the Differences window applied, and for values
    // taken back from the file (Show Changes).
    void Merged(const WindowValues& before, const WindowValues& after);
    void Applied(const WindowValues& before, const WindowValues& after);
    void TookBack(const WindowValues& before, const WindowValues& after);
    // The same for values the player chose to take from another state file,
    // named `text` ("Take from slot2.st2").
    void ValuesTaken(const QString& text, const WindowValues& before, const WindowValues& after);

    const PartyData& Data() const { return session_.Data(); }
    EditSession& Session() { return session_; }
    EditView& View() { return view_; }

    // While a step is undone or redone, what it stores and shows is no edit
    // of the user's; the controls that show it must record nothing.
    bool Restoring() const { return restoring_; }
    void SetRestoring(bool restoring) { restoring_ = restoring; }
    // While a step is being pushed: the history moves, but by no undo or
    // redo.
    bool Pushing() const { return pushing_; }

private:
    // Pushes the step, unless a step is being restored.
    void Record(QUndoCommand* step);

    QUndoStack& stack_;
    EditSession& session_;
    EditView& view_;
    bool restoring_ = false;
    bool pushing_ = false;
};

}  // namespace quiltmere
