#include "EditCommands.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include "StepNames.h"

namespace quiltmere {

namespace {

// The steps of an edit of one value, which the next edit of the same value
// may join.
constexpr int kJoiningStep = 1;
// So do the reloads the program makes on its own.
constexpr int kAutomaticReload = 2;

// One edit of one value, or of all the values, from `before` to `after`.
// The session stored the values when the user edited them, so the first
// redo (QUndoStack::push runs it) has nothing to do.
template <typename Value>
class ValueStep : public QUndoCommand {
public:
    ValueStep(EditHistory& history, const QString& text, Value before, Value after, bool joins)
        : QUndoCommand(text), history_(history), before_(std::move(before)), after_(std::move(after)), joins_(joins) {}

    int id() const override { return kJoiningStep; }

    // The session says when an edit joins the step before it: a further
    // edit of the same value while the user types on. A step that then
    // ends where it began is gone.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const ValueStep*>(other);
        if (next == nullptr || !next->joins_ || !SameValue(*next)) return false;
        after_ = next->after_;
        setObsolete(EndsWhereItBegan());
        return true;
    }

    void undo() override { Restore(before_); }

    void redo() override {
        if (!recorded_) {
            recorded_ = true;
            return;
        }
        Restore(after_);
    }

protected:
    virtual bool SameValue(const ValueStep& other) const = 0;
    // Stores the value through the session and shows it.
    virtual void Put(const Value& value) = 0;
    virtual bool EndsWhereItBegan() const { return after_ == before_; }

    EditHistory& history_;
    Value before_;
    Value after_;
    bool joins_;

private:
    void Restore(const Value& value) {
        const bool wasRestoring = history_.Restoring();
        history_.SetRestoring(true);
        Put(value);
        history_.SetRestoring(wasRestoring);
    }

    bool recorded_ = false;
};

class FieldStep final : public ValueStep<int> {
public:
    FieldStep(EditHistory& history, int member, Field field, int before, int after, bool joins)
        : ValueStep(history, StepNames::FieldEdit(member, field), before, after, joins),
          member_(member),
          field_(field) {}

private:
    bool SameValue(const ValueStep& other) const override {
        const auto* step = dynamic_cast<const FieldStep*>(&other);
        return step != nullptr && step->member_ == member_ && step->field_ == field_;
    }

    void Put(const int& value) override {
        history_.Session().Restore(OneValue::OfField(member_, field_), value);
        history_.View().ShowMember(member_);
    }

    int member_;
    Field field_;
};

class SlotStep final : public ValueStep<int> {
public:
    SlotStep(EditHistory& history, int slot, int before, int after, bool joins)
        : ValueStep(history, StepNames::SlotEdit(slot), before, after, joins), slot_(slot) {}

private:
    bool SameValue(const ValueStep& other) const override {
        const auto* step = dynamic_cast<const SlotStep*>(&other);
        return step != nullptr && step->slot_ == slot_;
    }

    void Put(const int& value) override {
        history_.Session().Restore(OneValue::OfSlot(slot_), value);
        history_.View().ShowSlot(slot_);
    }

    int slot_;
};

class MoneyStep final : public ValueStep<MoneyEntry> {
public:
    MoneyStep(EditHistory& history, const MoneyEntry& before, const MoneyEntry& after, bool joins)
        : ValueStep(history, StepNames::MoneyEdit(), before, after, joins) {}

private:
    bool SameValue(const ValueStep& other) const override { return dynamic_cast<const MoneyStep*>(&other) != nullptr; }
    // The money, and the box's text as it was typed.
    void Put(const MoneyEntry& value) override {
        history_.Session().Restore(OneValue::OfMoney(), static_cast<std::int32_t>(value.money));
        history_.View().ShowMoney(value.text);
    }
    // Back at the money it began with, whatever the text: the session's
    // values are where the step began.
    bool EndsWhereItBegan() const override { return after_.money == before_.money; }
};

// One reload or merge of the file, or values the window took from it or
// from another state file: everything the window holds, before and after. A
// reload the program made on its own takes in the next one that joins it,
// and is gone when the window is back to what it showed before.
class ReloadStep final : public ValueStep<WindowValues> {
public:
    ReloadStep(EditHistory& history, const QString& text, const WindowValues& before, const WindowValues& after,
               bool automatic, bool joins)
        : ValueStep(history, text, before, after, joins), automatic_(automatic) {}

    int id() const override { return automatic_ ? kAutomaticReload : -1; }

private:
    bool SameValue(const ValueStep& other) const override { return dynamic_cast<const ReloadStep*>(&other) != nullptr; }
    void Put(const WindowValues& values) override {
        history_.Session().Restore(values.held);
        history_.View().ShowValues(values);
    }

    bool automatic_;
};

// One paste of a member's whole record, or of all 32 inventory slots: every
// value the window holds, before and after (the member held whole with
// them), shown where the paste was made.
class PasteStep final : public ValueStep<WindowValues> {
public:
    PasteStep(EditHistory& history, const QString& text, const WindowValues& before, const WindowValues& after,
              int member, int slot)
        : ValueStep(history, text, before, after, false), member_(member), slot_(slot) {}

    int id() const override { return -1; }

private:
    bool SameValue(const ValueStep&) const override { return false; }

    void Put(const WindowValues& value) override {
        history_.Session().Restore(value.held);
        history_.View().ShowValues(value);
        if (member_ > 0) history_.View().ShowMember(member_);
        if (slot_ > 0) history_.View().ShowSlot(slot_);
    }

    int member_;  // pasted, or 0
    int slot_;    // on display when the inventory was pasted, or 0
};

}  // namespace

EditHistory::EditHistory(QUndoStack& stack, EditSession& session, EditView& view)
    : stack_(stack), session_(session), view_(view) {}

void EditHistory::ValueEdited(const OneValue& value, const WindowValues& before, const WindowValues& after,
                              bool joins) {
    const int from = ValueIn(before.held.data, value);
    const int to = ValueIn(after.held.data, value);
    switch (value.kind) {
        case OneValue::Kind::Field:
            Record(new FieldStep(*this, value.member, value.field, from, to, joins));
            break;
        case OneValue::Kind::Slot: Record(new SlotStep(*this, value.slot, from, to, joins)); break;
        case OneValue::Kind::Money:
            Record(new MoneyStep(*this, {before.moneyText, before.held.data.Money},
                                 {after.moneyText, after.held.data.Money}, joins));
            break;
    }
}

void EditHistory::Reloaded(const WindowValues& before, const WindowValues& after, bool automatic, bool joins) {
    if (!(before == after)) Record(new ReloadStep(*this, StepNames::Reload(), before, after, automatic, joins));
}

void EditHistory::Merged(const WindowValues& before, const WindowValues& after) {
    ValuesTaken(StepNames::Merge(), before, after);
}

void EditHistory::Applied(const WindowValues& before, const WindowValues& after) {
    ValuesTaken(StepNames::Differences(), before, after);
}

void EditHistory::TookBack(const WindowValues& before, const WindowValues& after) {
    ValuesTaken(StepNames::TakeBack(), before, after);
}

void EditHistory::ValuesTaken(const QString& text, const WindowValues& before, const WindowValues& after) {
    if (!(before == after)) Record(new ReloadStep(*this, text, before, after, false, false));
}

void EditHistory::MemberPasted(int member, const WindowValues& before, const WindowValues& after) {
    if (before == after) return;
    Record(new PasteStep(*this, StepNames::PasteMember(member), before, after,
                         member, 0));
}

void EditHistory::InventoryPasted(int slot, const WindowValues& before, const WindowValues& after) {
    if (!(before == after)) Record(new PasteStep(*this, StepNames::PasteInventory(), before, after, 0, slot));
}

void EditHistory::Record(QUndoCommand* step) {
    // A control that shows a restored value stores what the step stored:
    // an edit here would be the program's own, and pushing it now would
    // change the stack in the middle of its undo or redo.
    Q_ASSERT_X(!restoring_, "EditHistory", "a control recorded an edit while a step was restored");
    if (restoring_) {
        delete step;
        return;
    }
    pushing_ = true;
    stack_.push(step);
    pushing_ = false;
}

}  // namespace quiltmere
