#include "EditCommands.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include "StepNames.h"

namespace quiltmere {

namespace {

// Steps that may take in the next edit of the same value share this id.
constexpr int kJoiningStep = 1;
// So do the reloads the program makes on its own.
constexpr int kAutomaticReload = 2;

// One edit of one value, from `before` to `after`. The control stored the
// value when the user edited it, so the first redo (QUndoStack::push runs
// it) has nothing to do.
template <typename Value>
class ValueStep : public QUndoCommand {
public:
    ValueStep(EditHistory& history, const QString& text, Value before, Value after, EditHistory::Joins joins)
        : QUndoCommand(text),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          run_(joins == EditHistory::Joins::Typing ? history.Run() : -1) {}

    int id() const override { return run_ >= 0 ? kJoiningStep : -1; }

    // A further edit of the same value in the same run of typing joins this
    // step; one that leads back to where the step began removes it.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const ValueStep*>(other);
        if (next == nullptr || next->run_ != run_ || !SameValue(*next)) return false;
        after_ = next->after_;
        setObsolete(after_ == before_);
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
    // Stores the value and shows it.
    virtual void Put(const Value& value) = 0;

    EditHistory& history_;
    Value before_;
    Value after_;

private:
    void Restore(const Value& value) {
        history_.EndTyping();  // typing after an undo or redo is a new step
        const bool wasRestoring = history_.Restoring();
        history_.SetRestoring(true);
        Put(value);
        history_.SetRestoring(wasRestoring);
    }

    int run_;
    bool recorded_ = false;
};

class FieldStep final : public ValueStep<int> {
public:
    FieldStep(EditHistory& history, int member, Field field, int before, int after, EditHistory::Joins joins)
        : ValueStep(history, StepNames::FieldEdit(member, field), before, after, joins),
          member_(member),
          field_(field) {}

private:
    bool SameValue(const ValueStep& other) const override {
        const auto* step = dynamic_cast<const FieldStep*>(&other);
        return step != nullptr && step->member_ == member_ && step->field_ == field_;
    }

    void Put(const int& value) override {
        SetFieldValue(history_.Data().Chars(member_), field_, value);
        history_.View().ShowMember(member_);
    }

    int member_;
    Field field_;
};

class SlotStep final : public ValueStep<std::uint8_t> {
public:
    SlotStep(EditHistory& history, int slot, std::uint8_t before, std::uint8_t after)
        : ValueStep(history, StepNames::SlotEdit(slot), before, after, EditHistory::Joins::Typing), slot_(slot) {}

private:
    bool SameValue(const ValueStep& other) const override {
        const auto* step = dynamic_cast<const SlotStep*>(&other);
        return step != nullptr && step->slot_ == slot_;
    }

    void Put(const std::uint8_t& value) override {
        history_.Data().Items(slot_) = value;
        history_.View().ShowSlot(slot_);
    }

    int slot_;
};

class MoneyStep final : public ValueStep<MoneyEntry> {
public:
    MoneyStep(EditHistory& history, const MoneyEntry& before, const MoneyEntry& after)
        : ValueStep(history, StepNames::MoneyEdit(), before, after, EditHistory::Joins::Typing) {}

private:
    bool SameValue(const ValueStep& other) const override { return dynamic_cast<const MoneyStep*>(&other) != nullptr; }
    // The money, and the box's text as it was typed.
    void Put(const MoneyEntry& value) override {
        history_.Data().Money = value.money;
        history_.View().ShowMoney(value.text);
    }
};

// One reload or merge of the file, or values the window took from it or
// from another state file: everything the window holds, before and after. A
// reload the program made on its own takes in the next one that joins it,
// and is gone when the window is back to what it showed before.
class ReloadStep final : public ValueStep<WindowValues> {
public:
    ReloadStep(EditHistory& history, const QString& text, const WindowValues& before, const WindowValues& after,
               bool automatic, bool joins)
        : ValueStep(history, text, before, after, EditHistory::Joins::Never), automatic_(automatic), joins_(joins) {}

    int id() const override { return automatic_ ? kAutomaticReload : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const ReloadStep*>(other);
        if (next == nullptr || !next->joins_) return false;
        after_ = next->after_;
        setObsolete(after_ == before_);
        return true;
    }

private:
    bool SameValue(const ValueStep&) const override { return false; }
    void Put(const WindowValues& values) override { history_.View().ShowValues(values); }

    bool automatic_;
    bool joins_;
};

// One paste of a member's whole record, or of all 32 inventory slots: every
// value the window holds, before and after (the member held whole with
// them), shown where the paste was made.
class PasteStep final : public ValueStep<WindowValues> {
public:
    PasteStep(EditHistory& history, const QString& text, const WindowValues& before, const WindowValues& after,
              int member, int slot)
        : ValueStep(history, text, before, after, EditHistory::Joins::Never), member_(member), slot_(slot) {}

private:
    bool SameValue(const ValueStep&) const override { return false; }

    void Put(const WindowValues& value) override {
        history_.View().ShowValues(value);
        if (member_ > 0) history_.View().ShowMember(member_);
        if (slot_ > 0) history_.View().ShowSlot(slot_);
    }

    int member_;  // pasted, or 0
    int slot_;    // on display when the inventory was pasted, or 0
};

}  // namespace

EditHistory::EditHistory(QUndoStack& stack, PartyData& data, EditView& view)
    : stack_(stack), data_(data), view_(view) {}

void EditHistory::FieldEdited(int member, Field field, int before, int after, Joins joins) {
    if (before != after) Record(new FieldStep(*this, member, field, before, after, joins));
}

void EditHistory::SlotEdited(int slot, std::uint8_t before, std::uint8_t after) {
    if (before != after) Record(new SlotStep(*this, slot, before, after));
}

void EditHistory::MoneyEdited(const MoneyEntry& before, const MoneyEntry& after) {
    if (before.text != after.text) Record(new MoneyStep(*this, before, after));
}

void EditHistory::Reloaded(const WindowValues& before, const WindowValues& after, bool automatic, bool joins) {
    EndTyping();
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
    EndTyping();
    if (!(before == after)) Record(new ReloadStep(*this, text, before, after, false, false));
}

void EditHistory::MemberPasted(int member, const WindowValues& before, const WindowValues& after) {
    EndTyping();
    if (before == after) return;
    Record(new PasteStep(*this, StepNames::PasteMember(member), before, after,
                         member, 0));
}

void EditHistory::InventoryPasted(int slot, const WindowValues& before, const WindowValues& after) {
    EndTyping();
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
