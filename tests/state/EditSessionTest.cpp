// The editing session as a table of walks: the player's edits, pastes,
// undos, redos, saves and answers, and another program's writes, each walk
// ending in what the session then holds: the clean state of the history,
// the bar's answers, the tab marks, what a merge would do. The test keeps a
// history of the session's Changes as the window keeps one, and after every
// step checks the promise: while no news is out, a value is marked exactly
// when Save would change it in the file as it is on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EditSession.h"
#include "MemoryFiles.h"
#include "MoneyCodec.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::Bytes;
using Kind = Change::Kind;

const std::filesystem::path kPath = "slot.st1";
const std::filesystem::path kOther = "other.st2";

// Members count from 1, so the first member's record starts right at kPartyOffset and member 2's
// one kRecordSize further. The arithmetic checks no range: a member of 0 would land before the
// party.
std::size_t At(int member, std::size_t offset) { return kPartyOffset + (member - 1) * kRecordSize + offset; }
// Slots also count from 1 and take one byte each, so slot 5 is the byte at kInventoryOffset + 4.
std::size_t SlotAt(int slot) { return kInventoryOffset + static_cast<std::size_t>(slot - 1); }

// Member 1's Atk 24, Def 25, HP (left) 300 and no ailments; member 2's Atk 40 and Def 41;
// slot 5 item 16; the money 123456.
Bytes Loaded() {
    Bytes bytes = test::MakeStateBytes(600, 7);
    bytes[At(1, field::Atk)] = 24;
    bytes[At(1, field::Def)] = 25;
    // The value takes two bytes, low byte first: 300 is 0x12C, so 0x2C goes here and 1 into the
    // next byte.
    bytes[At(1, field::HPL)] = 300 & 0xFF;
    bytes[At(1, field::HPL) + 1] = 300 >> 8;
    bytes[At(2, field::Atk)] = 40;
    bytes[At(2, field::Def)] = 41;
    // The first ClickAilments of a walk relies on this zero: it reads the status to decide which
    // way the box goes.
    bytes[At(1, field::Status)] = 0;  // no ailments
    bytes[SlotAt(5)] = 16;
    const MoneyBytes money = MoneyToBytes(123456);
    std::copy(money.begin(), money.end(), bytes.begin() + kMoneyOffset);
    return bytes;
}

// What the walks do.
enum class Do {
    // Play holds the value behind each name. The edits to Atk, Def, the slot and the money ask to
    // join the typing before them; whether they do is the session's answer, which the walks check.
    EditAtk,        // member 1's Atk to 77, typed into its box
    EditAtk78,      // typing on: 78
    EditAtkBack,    // back to the file's 24
    EditDef,        // member 1's Def to 30
    EditSlot,       // slot 5's item to 24
    EditMoney,      // the money to 999
    ClickAilments,  // member 1's check box clicked: its ailment byte from 0 to 1, or back
    EndTyping,      // the focus moves
    Paste2Into1,    // member 2's record pasted in place of member 1's
    Take2WholeInto1,  // another file's member 1 (member 2's record here) taken whole
    TakeAtkOnly,      // only that member's Atk taken from it
    Undo,
    Redo,
    Save,           // answering every question with Save Over Them
    Keep,
    Merge,
    Reload,
    TakeBackAll,    // Show Changes with every value checked
    WriteDef5,      // another program writes member 1's Def 5 in place, and the window looks
    WriteDef6,
    WriteSlot5,     // slot 5's item to 99
    WriteWindowValues,  // the window's values, exactly
    RenameSame,     // another file with the same contents renamed over the file
    Remove,         // the file gone from its name
};

// Plays the window's part around one EditSession: it makes the calls a player's actions lead to,
// keeps the undo history from the Changes that come back, and plays the other program by writing
// to the disk behind the session's back. Each Walk has its own files and starts freshly loaded
// with an empty history. The members are public because the checks in the table read them and
// sometimes call the session directly.
class Walk {
public:
    Walk() {
        disk.Put(kPath, Loaded());
        // The other file is equal to the loaded one except for member 1's record, so taking from
        // it offers values such as Atk 40 against 24 and Def 41 against 25.
        Bytes other = Loaded();
        // The other file's member 1 is this one's member 2.
        test::PutRecord(other, 1, test::RecordIn(Loaded(), 2));
        disk.Put(kOther, other);
        // The load goes through Apply like any other Change, so its Restart empties the history
        // and sets `clean`. The check below is an EXPECT because a fatal assertion returns from
        // its function, which a constructor does not allow.
        Apply(session.Load(kPath));
        EXPECT_TRUE(last.outcome);
    }

    // Carries out one step and then checks the promise, even when the step did nothing, such as an
    // Undo with nothing done. A fatal assertion inside Apply leaves that call alone, so the walk
    // still goes on to its next step.
    void Play(Do step) {
        switch (step) {
            case Do::EditAtk: Edit(OneValue::OfField(1, Field::Atk), 77); break;
            case Do::EditAtk78: Edit(OneValue::OfField(1, Field::Atk), 78); break;
            case Do::EditAtkBack: Edit(OneValue::OfField(1, Field::Atk), 24); break;
            case Do::EditDef: Edit(OneValue::OfField(1, Field::Def), 30); break;
            case Do::EditSlot: Edit(OneValue::OfSlot(5), 24); break;
            case Do::EditMoney: Edit(OneValue::OfMoney(), 999); break;
            case Do::ClickAilments:
                // The new value depends on the present one: 0 becomes 1 and anything else becomes
                // 0. Typing::Alone keeps a second click from joining the first, which would make
                // both vanish as a step that ends where it began.
                Edit(OneValue::OfField(1, Field::Status), Member(1).Status == 0 ? 1 : 0, Typing::Alone);
                break;
            // No Change is applied here, so `last`, `clean` and the steps stay as the step before
            // left them.
            case Do::EndTyping: session.EndTyping(); break;
            case Do::Paste2Into1: Apply(session.PasteMember(1, session.Data().Chars(2))); break;
            case Do::Take2WholeInto1: TakeFromOther(true); break;
            case Do::TakeAtkOnly: TakeFromOther(false); break;
            case Do::Undo:
                if (done == 0) break;
                // The count goes down first, so steps[done] is the step being undone: with two
                // steps done it becomes 1 and steps[1].before is put back. It must also be right
                // before Moved is applied, since a step that follows from the move is pushed at
                // the new `done`.
                --done;
                Restore(steps[done], steps[done].before);
                Apply(session.Moved());
                break;
            case Do::Redo:
                if (done == steps.size()) break;
                // The mirror of Undo: steps[done] is the first step undone, so its `after` is put
                // back before the count goes up.
                Restore(steps[done], steps[done].after);
                ++done;
                Apply(session.Moved());
                break;
            case Do::Save:
                // A save may ask more than once, as the file can change between a question and its
                // answer. The loop below says Save Over Them until the Change is no longer a
                // question; walks that test the questions call the session directly instead.
                Apply(session.Save());
                while (last.kind == Kind::Ask) Apply(session.SaveOver());
                break;
            case Do::Keep: Apply(session.Keep()); break;
            case Do::Merge: Apply(session.Merge()); break;
            case Do::Reload: Apply(session.Reload()); break;
            case Do::TakeBackAll: {
                std::vector<ValueChoice> choices = session.SaveChoices();
                for (ValueChoice& c : choices) c.take = true;
                Apply(session.TakeBack(choices));
                break;
            }
            case Do::WriteDef5: Write(At(1, field::Def), 5); break;
            case Do::WriteDef6: Write(At(1, field::Def), 6); break;
            case Do::WriteSlot5: Write(SlotAt(5), 99); break;
            case Do::WriteWindowValues: {
                // Starts from the file's own bytes and replaces just the money, the inventory and
                // the party, so whatever else the file holds stays as it is.
                Bytes bytes = disk.BytesAt(kPath);
                const Regions here = EncodeRegions(session.Data());
                std::copy(here.money.begin(), here.money.end(), bytes.begin() + kMoneyOffset);
                std::copy(here.inventory.begin(), here.inventory.end(), bytes.begin() + kInventoryOffset);
                std::copy(here.party.begin(), here.party.end(), bytes.begin() + kPartyOffset);
                disk.Overwrite(kPath, bytes);
                Apply(session.Look());
                break;
            }
            case Do::RenameSame:
                // Put with the same bytes stands for a new file under the old name, where
                // Overwrite stands for writing in place. The contents are equal, yet a later Save
                // is expected to ask.
                disk.Put(kPath, disk.BytesAt(kPath));
                Apply(session.Look());
                break;
            case Do::Remove:
                disk.Remove(kPath);
                Apply(session.Look());
                break;
        }
        CheckThePromise();
    }

    // Another program writes `value` at `offset` in place; the window looks.
    void Write(std::size_t offset, std::uint8_t value, bool look = true) {
        // The whole contents are read, one byte is changed and all of it is written back, so
        // earlier writes survive. `offset` must lie inside the file.
        Bytes bytes = disk.BytesAt(kPath);
        bytes[offset] = value;
        disk.Overwrite(kPath, bytes);
        // With `look` false the session is not told of the write, which lets a walk slip one in
        // between a question and its answer.
        if (look) Apply(session.Look());
    }

    // The window shows `change` as the window does: a step of the history
    // when it is one, and what it asks for next.
    void Apply(const Change& change) {
        // Set before the step is handled, because settling at the end calls Apply again: `last`
        // then holds the follow-up Change, and the walks see the final one, such as an
        // AutomaticReload after an undo.
        last = change;
        switch (change.step) {
            // No step to record, but `clean` and the call to settle below still count.
            case Change::Step::None: break;
            case Change::Step::Restart:
                steps.clear();
                done = 0;
                break;
            case Change::Step::Own: Push(change); break;
            case Change::Step::Joins:
                // These three checks hold the session to what a window's undo history can do. A
                // step can join just the newest one, with nothing undone after it, and of the same
                // kind. Joining anything else would overwrite the `after` of an unrelated step.
                ASSERT_GT(done, 0u) << "a step joins the one before it";
                ASSERT_EQ(done, steps.size()) << "the step joined is the last";
                ASSERT_EQ(steps[done - 1].kind, change.kind) << "a step joins one of its kind";
                if (change.kind == Kind::Edit) {
                    ASSERT_TRUE(steps[done - 1].value == change.value) << "of the same value";
                }
                // `before` stays, so one undo goes back over the whole run: typing 77 and then 78
                // over 24 leaves a single step from 24 to 78.
                steps[done - 1].after = change.after;
                // A step that ends where it began is gone.
                if (steps[done - 1].before == change.after) steps.resize(--done);
                break;
        }
        // Taken from the session as it is, not worked out from the steps, so that CheckThePromise
        // has something independent to compare with the marks.
        clean = change.clean;
        // Settling comes after the step is in the history, so a step it brings lands behind this
        // one. The recursion ends with the first Change that does not ask to settle.
        if (change.settle) Apply(session.Settle());
    }

    // The first check holds even while the bar shows news. The second compares the marks with the
    // disk, and is left out when the session has told of news or there is no file to read.
    void CheckThePromise() {
        EXPECT_EQ(clean, session.MarksNow().values.empty()) << "the history is clean exactly when nothing is marked";
        if (session.File().Told() || !disk.Exists(kPath)) return;  // the news is out: Save would ask
        // The differences are worked out afresh from the bytes now on disk, not from what the
        // session remembers of the file, so a stale memory in the session shows up as a failure.
        EXPECT_EQ(session.MarksNow().values,
                  Differences(test::RegionsIn(disk.BytesAt(kPath)), EncodeRegions(session.Data())))
            << "a value is marked exactly when Save would change it";
    }

    // Returns a reference into the session's data. A walk that wants to compare a record with
    // itself after a merge must copy it first.
    const CharRecord& Member(int member) const { return session.Data().Chars(member); }

    // Declared before `session`, which is built with it: members are constructed in the order they
    // are declared and destroyed in reverse, so the session's files outlive it.
    test::MemoryFiles disk;
    EditSession session{disk};
    // One entry of the undo history, with the window's holdings on both sides of it, so undo and
    // redo need no replay of the steps before.
    struct Step {
        Held before, after;
        Kind kind;
        OneValue value;  // of an edit, whose undo and redo store that value alone
    };
    // The first `done` entries stand and the rest wait for Redo, so `done` never passes the size.
    // Two edits and one undo leave two entries with `done` at 1.
    std::vector<Step> steps;
    std::size_t done = 0;  // the steps not undone
    Change last;
    bool clean = false;

private:
    void Edit(const OneValue& value, std::int32_t to, Typing typing = Typing::Joins) {
        Apply(session.Edit(value, to, typing));
    }

    // An undo or a redo of `step` puts back `held`: the one value of an edit,
    // or all the values.
    void Restore(const Step& step, const Held& held) {
        // ValueIn picks the one value out of the stored holdings, so undoing an edit to Atk leaves
        // every other value in the window as it is now.
        if (step.kind == Kind::Edit) {
            session.Restore(step.value, ValueIn(held.data, step.value));
        } else {
            // The holdings carry the marks of members held whole along with the values. Undoing a
            // paste therefore also ends its block, and redoing it brings the block back.
            session.Restore(held);
        }
    }

    void TakeFromOther(bool whole) {
        const OtherFile other = session.ReadOther(kOther);
        ASSERT_TRUE(other.outcome);
        std::vector<ValueChoice> choices = session.ChoicesWith(other);
        // No separate call takes a whole member: `whole` checks each row of member 1, and the
        // session is expected to see from the choices that the record was taken as a block. Rows
        // of other members stay unchecked.
        for (ValueChoice& c : choices) {
            const Difference& d = c.row.difference;
            c.take = d.member == 1 && (whole || d.field == Field::Atk);
        }
        Apply(session.Take(other, choices));
    }

    void Push(const Change& change) {
        // A new step drops the undone ones, and with them the redo: with two entries and `done` at
        // 1, the second is cut and the new step takes its place.
        steps.resize(done);
        steps.push_back({change.before, change.after, change.kind, change.value});
        done = steps.size();
    }
};

// One row of the table. `then` runs after the steps have been played and may play more. The name
// becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct WalkCase {
    const char* name;
    std::vector<Do> steps;
    std::function<void(Walk&)> then;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WalkCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

// Turns the session's present marks into short names, such as Atk1 for member 1's Atk. The order
// is the session's own and the walks compare whole vectors, so "Atk1" must come before "Def1" and
// "slot5" before "money".
std::vector<std::string> Marked(const Walk& w) {
    std::vector<std::string> names;
    for (const Difference& d : w.session.MarksNow().values) {
        switch (d.kind) {
            case Difference::Kind::Field: names.push_back(std::string(FieldName(d.field)) + std::to_string(d.member)); break;
            case Difference::Kind::Unshown: names.push_back("unshown" + std::to_string(d.member)); break;
            case Difference::Kind::Slot: names.push_back("slot" + std::to_string(d.slot)); break;
            case Difference::Kind::Money: names.push_back("money"); break;
        }
    }
    return names;
}

using V = std::vector<std::string>;
using enum Do;

// The order counts too, since the walks compare this with the answers as vectors.
const std::vector<Answer> kNews{Answer::Merge, Answer::Reload, Answer::Keep, Answer::Differences};

const WalkCase kWalks[] = {
    // The clean state of the history: the window shows what the file holds.
    {"a_save_is_clean", {EditAtk, Save},
     [](Walk& w) {
         EXPECT_TRUE(w.clean);
         EXPECT_EQ(w.disk.BytesAt(kPath)[At(1, field::Atk)], 77);
     }},
    {"an_undo_to_the_save_point_is_clean", {EditAtk, Save, EditDef, Undo},
     [](Walk& w) {
         EXPECT_TRUE(w.clean);
         // The second undo puts back 24, the value first loaded, but the file has held 77 since
         // the save. Marks are measured against the file, not against the load.
         w.Play(Undo);
         EXPECT_FALSE(w.clean) << "before the save point";
         EXPECT_EQ(Marked(w), V{"Atk1"});
     }},
    {"a_merge_that_keeps_edits_is_not_clean", {EditAtk, WriteDef5, Merge},
     [](Walk& w) {
         EXPECT_FALSE(w.clean);
         // Atk was changed here alone and Def in the file alone, so the merge keeps 77, takes 5
         // and leaves just Atk for Save to write.
         EXPECT_EQ(Marked(w), V{"Atk1"});
         EXPECT_EQ(w.Member(1).Def, 5);
         EXPECT_TRUE(w.last.answers.empty()) << "the bar is gone";
     }},
    {"a_merge_of_what_the_file_holds_too_is_clean", {EditAtk, WriteWindowValues, Merge},
     [](Walk& w) { EXPECT_TRUE(w.clean); }},
    {"keep_over_other_values_is_not_clean", {EditAtk, WriteDef5, Keep},
     [](Walk& w) {
         EXPECT_FALSE(w.clean);
         EXPECT_EQ(Marked(w), (V{"Atk1", "Def1"})) << "Save writes the window's Def over the file's 5";
         EXPECT_TRUE(w.last.answers.empty());
     }},
    {"keep_over_the_windows_own_values_is_clean", {EditAtk, WriteWindowValues, Keep},
     [](Walk& w) { EXPECT_TRUE(w.clean); }},
    {"news_with_nothing_edited_is_taken_in", {WriteDef5},
     [](Walk& w) {
         EXPECT_EQ(w.Member(1).Def, 5);
         EXPECT_TRUE(w.clean);
         EXPECT_TRUE(w.last.answers.empty());
         EXPECT_EQ(w.last.kind, Kind::AutomaticReload);
         // Taking the news in is itself a step, so the player can undo it.
         EXPECT_EQ(w.steps.size(), 1u);
     }},

    // An edit of one value, and the runs of typing.
    {"typing_back_to_the_files_value_leaves_no_step", {EditAtk, EditAtkBack},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::Joins);
         EXPECT_TRUE(w.steps.empty()) << "the step ends where it began";
         EXPECT_TRUE(w.clean);
         EXPECT_EQ(Marked(w), V{});
     }},
    {"an_edit_back_to_the_files_value_leaves_nothing_marked", {EditAtk, EndTyping, EditAtkBack},
     [](Walk& w) {
         // The second edit is a step from 77 to 24, not a join, so both steps stay although the
         // window is back at the file's values. Being clean does not mean the history is empty.
         EXPECT_EQ(w.last.kind, Kind::Edit);
         EXPECT_EQ(w.last.step, Change::Step::Own);
         EXPECT_TRUE(w.clean);
         EXPECT_EQ(Marked(w), V{});
         EXPECT_EQ(w.steps.size(), 2u);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 77);
         EXPECT_FALSE(w.clean);
         EXPECT_EQ(Marked(w), V{"Atk1"});
     }},
    {"an_edit_that_changes_nothing_is_no_step", {EditAtk, EndTyping, EditAtk},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::None);
         EXPECT_EQ(w.steps.size(), 1u);
         EXPECT_EQ(Marked(w), V{"Atk1"});
     }},
    {"typing_into_one_value_is_one_step", {EditAtk, EditAtk78},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::Joins);
         ASSERT_EQ(w.steps.size(), 1u);
         EXPECT_EQ(w.Member(1).Atk, 78);
         // A single undo passes over 77, which was a stage of the run and never a step.
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 24);
         EXPECT_TRUE(w.clean);
         w.Play(Redo);
         EXPECT_EQ(w.Member(1).Atk, 78);
     }},
    {"typing_ends_with_the_run", {EditAtk, EndTyping, EditAtk78},
     [](Walk& w) {
         EXPECT_EQ(w.steps.size(), 2u);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 77);
     }},
    {"typing_joins_nothing_across_another_value", {EditAtk, EditDef, EditAtk78},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::Own);
         EXPECT_EQ(w.steps.size(), 3u);
     }},
    {"typing_after_an_undo_and_a_redo_is_a_step_of_its_own", {EditDef, EditAtk, Undo, Redo, EditAtk78},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::Own);
         EXPECT_EQ(w.steps.size(), 3u);
     }},
    {"typing_after_a_save_is_a_step_of_its_own", {EditAtk, Save, EditAtk78},
     [](Walk& w) {
         // Had 78 joined, the step would run from 24 to 78 and no undo could reach the saved 77
         // again.
         EXPECT_EQ(w.last.step, Change::Step::Own);
         EXPECT_EQ(w.steps.size(), 2u);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 77);
         EXPECT_TRUE(w.clean) << "back at the save point";
     }},
    {"typing_after_keep_over_the_windows_values_is_a_step_of_its_own", {EditAtk, WriteWindowValues, Keep, EditAtk78},
     [](Walk& w) {
         EXPECT_EQ(w.last.step, Change::Step::Own) << "the history was clean at the step before";
         EXPECT_EQ(w.steps.size(), 2u);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 77);
         EXPECT_TRUE(w.clean);
     }},
    {"typing_back_where_its_step_began_starts_another", {EditDef, EditAtk, EditAtkBack, EditAtk78},
     [](Walk& w) {
         // Typing 24 again removed the Atk step and left the Def step as the newest. The 78 must
         // not join that one, as it is of another value, so it starts a step from 24.
         EXPECT_EQ(w.last.step, Change::Step::Own);
         ASSERT_EQ(w.steps.size(), 2u);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Atk, 24);
         EXPECT_EQ(w.Member(1).Def, 30) << "the step before stays";
     }},
    {"a_click_on_the_check_box_is_a_step_alone", {ClickAilments, ClickAilments},
     [](Walk& w) {
         // The clicks go from 0 to 1 and back. Both stay as steps, so one undo shows the box
         // checked again.
         EXPECT_EQ(w.steps.size(), 2u);
         EXPECT_TRUE(w.clean);
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Status, 1);
         EXPECT_EQ(Marked(w), V{"Status1"});
     }},
    {"an_undo_of_the_money_puts_it_back", {EditSlot, EndTyping, EditMoney, Undo},
     [](Walk& w) {
         EXPECT_EQ(w.session.Data().Money, 123456u);
         EXPECT_EQ(Marked(w), V{"slot5"});
         w.Play(Redo);
         EXPECT_EQ(w.session.Data().Money, 999u);
         EXPECT_EQ(Marked(w), (V{"slot5", "money"}));
     }},

    // The bar's answers.
    {"news_over_edits_offers_the_four_answers", {EditAtk, WriteDef5},
     [](Walk& w) {
         EXPECT_EQ(w.last.answers, kNews);
         EXPECT_TRUE(w.last.news);
         EXPECT_EQ(w.Member(1).Def, 25) << "nothing taken in before the player answers";
         // What the bar tells.
         EXPECT_FALSE(w.last.told.gone);
         EXPECT_TRUE(w.last.told.edited);
         // The file's new Def meets no edit here, so it counts as no conflict; the one value kept
         // is the edited 77.
         EXPECT_EQ(w.last.told.merge.kept, 1u) << "Atk";
         EXPECT_EQ(w.last.told.merge.conflicts, 0u);
         EXPECT_EQ(w.last.told.keepWouldWrite, 2u) << "Atk, and the window's Def over the file's 5";
     }},
    {"a_file_gone_with_edits_offers_keep", {EditAtk, Remove},
     [](Walk& w) {
         EXPECT_EQ(w.last.answers, std::vector<Answer>{Answer::Keep});
         EXPECT_TRUE(w.last.told.gone);
         EXPECT_TRUE(w.last.told.edited);
         EXPECT_FALSE(w.last.told.lost);
     }},
    {"a_file_gone_with_nothing_edited_offers_close", {Remove},
     [](Walk& w) {
         EXPECT_EQ(w.last.answers, std::vector<Answer>{Answer::Close});
         EXPECT_TRUE(w.last.told.gone);
         EXPECT_FALSE(w.last.told.edited);
     }},
    {"an_edit_while_told_keeps_the_answers", {EditAtk, WriteDef5, EditSlot},
     [](Walk& w) { EXPECT_EQ(w.last.answers, kNews); }},

    // The tab marks.
    {"a_field_marks_its_members_tab", {EditAtk},
     [](Walk& w) {
         // The array counts from 0, so member 1 is its first entry.
         EXPECT_EQ(w.last.marks.members, (std::array<bool, 4>{true, false, false, false}));
         EXPECT_FALSE(w.last.marks.misc);
     }},
    {"a_slot_marks_the_misc_tab", {EditSlot},
     [](Walk& w) {
         EXPECT_EQ(w.last.marks.members, (std::array<bool, 4>{}));
         EXPECT_TRUE(w.last.marks.misc);
         EXPECT_EQ(Marked(w), V{"slot5"});
     }},
    {"the_money_marks_the_misc_tab", {EditMoney},
     [](Walk& w) {
         EXPECT_EQ(w.last.marks.members, (std::array<bool, 4>{}));
         EXPECT_TRUE(w.last.marks.misc);
         EXPECT_EQ(Marked(w), V{"money"});
     }},
    {"a_paste_marks_its_members_tab", {Paste2Into1},
     [](Walk& w) { EXPECT_EQ(w.last.marks.members, (std::array<bool, 4>{true, false, false, false})); }},

    // A member taken whole from another file is held whole, as a paste is.
    {"a_member_taken_whole_merges_as_one_block", {Take2WholeInto1, WriteDef5},
     [](Walk& w) {
         // Bit 0 is member 1. The record taken has Def 41, the file now has 5 and the load had 25,
         // so both sides changed the member.
         EXPECT_TRUE(w.session.Holding().whole.test(0));
         EXPECT_GE(w.session.File().MergeNow().conflicts, 1u) << "the file changed the member held whole";
         // A copy, since the merge may change the record the reference points into.
         const CharRecord taken = w.Member(1);
         w.Play(Merge);
         EXPECT_EQ(w.Member(1), taken) << "the record taken stays whole";
     }},
    {"a_value_taken_alone_merges_alone", {TakeAtkOnly, WriteDef5},
     [](Walk& w) {
         EXPECT_FALSE(w.session.Holding().whole.test(0));
         w.Play(Merge);
         EXPECT_EQ(w.Member(1).Atk, 40);
         // The result mixes Atk 40 from one file with Def 5 from the other, which is right here
         // because the member is not held as a block.
         EXPECT_EQ(w.Member(1).Def, 5);
     }},

    // Walks that once broke the promise.
    {"an_undone_paste_merges_no_block", {Paste2Into1, Undo, EditAtk, WriteDef5},
     [](Walk& w) {
         EXPECT_FALSE(w.session.Holding().whole.test(0)) << "the paste is undone";
         const Merged merged = w.session.File().MergeNow();
         EXPECT_EQ(merged.kept, 1u) << "only Atk was edited";
         EXPECT_EQ(merged.conflicts, 0u);
         // The rows offered to the player must agree with the counts of the merge above, or the
         // bar and the list would tell different stories.
         for (const ValueChoice& c : w.session.NewsChoices()) {
             EXPECT_FALSE(c.row.conflict) << FieldName(c.row.difference.field);
         }
         w.Play(Merge);
         EXPECT_EQ(w.Member(1).Def, 5) << "the file's newer Def comes in";
         EXPECT_EQ(Marked(w), V{"Atk1"});
     }},
    {"a_redone_paste_merges_as_one_block_again", {Paste2Into1, Undo, Redo, WriteDef5},
     [](Walk& w) {
         EXPECT_TRUE(w.session.Holding().whole.test(0));
         EXPECT_GE(w.session.File().MergeNow().conflicts, 1u);
     }},
    {"a_pasted_member_stays_whole_for_every_merge", {Paste2Into1, WriteSlot5, Merge, WriteDef6},
     [](Walk& w) {
         // The earlier merge brought in slot 5 and left the paste unsaved. The write of Def 6 is
         // still unanswered here, so this copy is the record as the next merge finds it.
         const CharRecord pasted = w.Member(1);
         EXPECT_EQ(pasted.Atk, 40);
         EXPECT_TRUE(w.session.Holding().whole.test(0)) << "the window still holds the unsaved paste";
         EXPECT_GE(w.session.File().MergeNow().conflicts, 1u) << "the file changed the member pasted whole";
         w.Play(Merge);
         EXPECT_EQ(w.Member(1), pasted) << "no record that neither side holds";
         EXPECT_EQ(w.Member(1).Def, 41);
     }},
    {"a_reload_ends_the_paste", {Paste2Into1, WriteSlot5, Reload},
     [](Walk& w) { EXPECT_FALSE(w.session.Holding().whole.test(0)); }},
    {"an_undo_after_keep_over_the_windows_values_is_the_undo", {EditAtk, WriteWindowValues, Keep, Undo},
     [](Walk& w) {
         EXPECT_EQ(w.Member(1).Atk, 24) << "the undo stands";
         EXPECT_EQ(Marked(w), V{"Atk1"}) << "Save would write 24 over the file's 77";
         EXPECT_EQ(w.last.kind, Kind::Moved) << "no reload takes the undo back";
         EXPECT_EQ(w.done, 0u);
         // A reload at this point would be pushed with `done` at 0 and would cut the undone step,
         // so the redo surviving shows that none was recorded.
         ASSERT_EQ(w.steps.size(), 1u) << "the redo is still there";
         w.Play(Redo);
         EXPECT_EQ(w.Member(1).Atk, 77);
         EXPECT_TRUE(w.clean);
     }},
    {"an_undo_after_keep_over_other_values_takes_the_file_in", {EditAtk, WriteDef5, Keep, Undo},
     [](Walk& w) {
         // With Atk back at 24 nothing of the player's is left to protect, so the file's Def 5
         // comes in even though Keep had been answered.
         EXPECT_EQ(w.last.kind, Kind::AutomaticReload);
         EXPECT_EQ(w.Member(1).Def, 5);
         EXPECT_EQ(w.Member(1).Atk, 24);
         EXPECT_TRUE(w.clean);
     }},
    {"a_save_asks_again_about_a_write_made_while_it_asked", {EditAtk, WriteDef5},
     [](Walk& w) {
         // Called directly, since Play(Save) would answer every question at once and leave no
         // moment for the write in between.
         w.Apply(w.session.Save());
         ASSERT_EQ(w.last.kind, Kind::Ask);
         // 999 is 3 * 256 + 231, written low byte first as 231 and then 3. Neither write makes the
         // window look.
         w.Write(At(1, field::HPL), 231, false);  // while the question is open: HP (left) 999
         w.Write(At(1, field::HPL) + 1, 3, false);
         w.Apply(w.session.SaveOver());
         ASSERT_EQ(w.last.kind, Kind::Ask) << "the answer was about other contents";
         const auto& question = w.last.question;
         EXPECT_NE(std::find_if(question.begin(), question.end(),
                                [](const Difference& d) { return d.field == Field::HPL && d.inFile == 999 && d.here == 300; }),
                   question.end());
         EXPECT_EQ(test::RecordIn(w.disk.BytesAt(kPath), 1).HPL, 999) << "nothing written yet";
         // This answer is about the contents the second question showed, and nothing has been
         // written since, so the save goes through.
         w.Apply(w.session.SaveOver());
         EXPECT_EQ(w.last.kind, Kind::Save);
         EXPECT_TRUE(w.last.outcome);
         EXPECT_EQ(test::RecordIn(w.disk.BytesAt(kPath), 1).HPL, 300) << "saved over what the player saw";
         EXPECT_EQ(test::RecordIn(w.disk.BytesAt(kPath), 1).Atk, 77);
         EXPECT_TRUE(w.clean);
     }},
    {"a_save_after_a_rename_asks_again_about_a_write_made_while_it_asked", {RenameSame},
     [](Walk& w) {
         w.Apply(w.session.Save());
         // Nothing has been edited, so the question comes from the change of file alone, and its
         // list of differences is empty.
         ASSERT_EQ(w.last.kind, Kind::Ask) << "another file stands under the name";
         EXPECT_TRUE(w.last.question.empty()) << "with the same values";
         w.Write(At(1, field::Def), 5, false);
         w.Apply(w.session.SaveOver());
         ASSERT_EQ(w.last.kind, Kind::Ask);
         ASSERT_EQ(w.last.question.size(), 1u);
         EXPECT_EQ(FieldName(w.last.question[0].field), "Def");
         EXPECT_EQ(w.disk.BytesAt(kPath)[At(1, field::Def)], 5) << "the newer Def stays until the player says";
         // The look the window makes once the question has closed.
         w.Apply(w.session.Look());
         EXPECT_EQ(w.Member(1).Def, 5) << "with nothing edited the newer Def comes in";
     }},

    // Also seen, and decided.
    {"reloads_of_the_programs_own_join", {WriteDef5, WriteDef6},
     [](Walk& w) {
         // The reloads take Def from 25 to 5 and from 5 to 6, and end as one step from 25 to 6.
         EXPECT_EQ(w.last.step, Change::Step::Joins);
         EXPECT_EQ(w.steps.size(), 1u);
     }},
    {"reloads_join_nothing_older_than_an_edit_undone", {WriteDef5, EditAtk, Undo, WriteDef6},
     [](Walk& w) {
         // The undone edit still sits behind the first reload, with two entries and `done` at 1.
         // The new reload cuts it and goes in as the second step, so undoing it returns to Def 5
         // and not to 25.
         EXPECT_EQ(w.last.step, Change::Step::Own);
         EXPECT_EQ(w.steps.size(), 2u) << "one Undo goes back to before the latest reload only";
         w.Play(Undo);
         EXPECT_EQ(w.Member(1).Def, 5);
     }},
    {"taking_back_every_edit_while_told_takes_the_news_in", {EditAtk, WriteDef5, TakeBackAll},
     [](Walk& w) {
         // With the one edit taken back, the window differs from the file only by the news, so
         // nothing is left to ask about.
         EXPECT_EQ(w.last.kind, Kind::AutomaticReload);
         EXPECT_TRUE(w.last.answers.empty()) << "no bar over nothing edited";
         EXPECT_EQ(w.Member(1).Atk, 24);
         EXPECT_EQ(w.Member(1).Def, 5);
         EXPECT_TRUE(w.clean);
     }},
    {"an_unshown_byte_taken_is_a_step_and_a_mark", {},
     [](Walk& w) {
         Bytes other = w.disk.BytesAt(kPath);
         // The other file is rebuilt from this one's bytes, replacing the one with a different
         // member 1. An exclusive or with a value other than zero is sure to change the byte, so
         // exactly one difference is left.
         other[At(3, field::Tail) + 2] ^= 0x21;
         w.disk.Put(kOther, other);
         const OtherFile read = w.session.ReadOther(kOther);
         std::vector<ValueChoice> choices = w.session.ChoicesWith(read);
         // Fatal, because the next line uses the first entry.
         ASSERT_EQ(choices.size(), 1u);
         choices[0].take = true;
         w.Apply(w.session.Take(read, choices));
         EXPECT_EQ(w.last.step, Change::Step::Own) << "Save would change it: the undo must be there";
         EXPECT_EQ(Marked(w), V{"unshown3"});
         EXPECT_EQ(w.last.marks.members, (std::array<bool, 4>{false, false, true, false}));
     }},
};

class EditSessionWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(EditSessionWalk, EndsAsTheRulesSay) {
    Walk walk;
    for (Do step : GetParam().steps) walk.Play(step);
    // These checks may call the session through Apply without going through Play, so the promise
    // is tested once more afterwards.
    GetParam().then(walk);
    walk.CheckThePromise();
}

INSTANTIATE_TEST_SUITE_P(Walks, EditSessionWalk, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Before a load the window's empty inventory and money take edits, as steps
// of a history that is not clean; they mark nothing, and the load replaces
// them and starts the history anew.
TEST(EditSession, AnEditBeforeAnyLoadMarksNothingAndTheLoadReplacesIt) {
    test::MemoryFiles disk;
    disk.Put(kPath, Loaded());
    // A bare session, because a Walk loads its file as it is built. Its check would fail here too:
    // it expects a history with no marks to be clean, which does not hold before a load.
    EditSession session{disk};
    for (const OneValue& value : {OneValue::OfSlot(5), OneValue::OfMoney()}) {
        const Change change = session.Edit(value, 7, Typing::Alone);
        EXPECT_EQ(change.kind, Kind::Edit);
        EXPECT_EQ(change.step, Change::Step::Own);
        EXPECT_FALSE(change.clean);
        // With no file loaded there is nothing for a value to differ from.
        EXPECT_TRUE(change.marks.values.empty());
        EXPECT_TRUE(change.answers.empty());
    }
    EXPECT_EQ(session.Data().Items(5), 7);
    EXPECT_EQ(session.Data().Money, 7u);
    const Change load = session.Load(kPath);
    EXPECT_EQ(load.step, Change::Step::Restart);
    EXPECT_TRUE(load.clean);
    EXPECT_EQ(session.Data().Items(5), 16);
    EXPECT_EQ(session.Data().Money, 123456u);
    EXPECT_TRUE(session.MarksNow().values.empty());
}

// A load that is refused leaves the session as it was: its file, its
// values, its history.
TEST(EditSession, ARefusedLoadChangesNothing) {
    Walk walk;
    // An unsaved edit gives the refused load something to lose.
    walk.Play(Do::EditAtk);
    // A copy of the holdings, values and whole-member marks alike, to compare with after the
    // refusal.
    const Held before = walk.session.Holding();
    walk.disk.Put("short.st3", Bytes(100, 0));
    // The Change is checked directly and not applied, so the walk's own history plays no part; a
    // step of None is what tells a window to leave its history alone.
    const Change change = walk.session.Load("short.st3");
    EXPECT_FALSE(change.outcome);
    EXPECT_EQ(change.step, Change::Step::None);
    EXPECT_EQ(walk.session.Path(), kPath);
    EXPECT_EQ(walk.session.Holding(), before);
}

}  // namespace
}  // namespace quiltmere
