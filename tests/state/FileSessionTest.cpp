// The session with a followed file, as a table of stories: what each look at
// the file found (the same, changed, gone, back, back to older contents),
// whether the player has edits, and the choice made, and then what the
// window does, what the marks compare with and what a save checks against.
// Each of the faults this model mends is a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FileSession.h"
#include "LittleEndian.h"
#include "MoneyCodec.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using Action = FileSession::Action;
using test::Bytes;

std::size_t InRecord(int member, std::size_t offset) { return (member - 1) * kRecordSize + offset; }

void PutWord(Regions& r, std::size_t at, std::uint16_t v) {
    r.party[at] = static_cast<std::uint8_t>(v & 0xFF);
    r.party[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutMoney(Regions& r, std::int32_t money) {
    const auto bytes = MoneyToBytes(static_cast<std::uint32_t>(money));
    std::ranges::copy(bytes, r.money.begin());
}

// The contents a story's file takes. L is what the window loaded: member 1's
// Atk 24 and Def 25, slot 3's item 43, member 2's unshown Tail beginning with
// the 16-bit value 0x0100, money 123456. The others change that.
std::map<std::string, Regions> Contents() {
    Regions l = test::RegionsIn(test::MakeStateBytes(600, 7));
    l.party[InRecord(1, field::Atk)] = 24;
    l.party[InRecord(1, field::Def)] = 25;
    l.inventory[2] = 43;
    PutWord(l, InRecord(2, field::Tail), 0x0100);
    PutMoney(l, 123456);
    Regions x = l;  // the emulator's next save
    x.party[InRecord(1, field::Def)] = 5;
    x.inventory[2] = 99;
    Regions y = x;  // and the one after
    y.party[InRecord(1, field::Def)] = 6;
    Regions z = l;  // member 2's unshown value changed there
    PutWord(z, InRecord(2, field::Tail), 0x0200);
    Regions m = l;  // only the money changed there
    PutMoney(m, 500);
    return {{"L", l}, {"X", x}, {"Y", y}, {"Z", z}, {"M", m}};
}

// What the player and the file do, in a story.
enum class Step {
    Edit,       // Atk of member 1 to 77
    EditMoney,  // the money to 999
    Paste2,     // member 2 pasted whole: its unshown value 0x0101
    UndoAll,    // undo back to what the window last took
    Keep,       // Keep My Edits
    Save,
    LookL, LookX, LookY, LookZ, LookM, LookGone,
};

struct Story {
    const char* name;
    std::vector<Step> steps;
    Action last;  // what the window does after the last step
    // Which contents the marks compare with and a save checks against, once
    // the story is over.
    const char* marksBase;
    const char* saveOver;
    // For stories that end in news: what Merge would do.
    int mergeIsStep = -1;     // 1: a step of the history, 0: none, -1: not looked at
    int mergeConflicts = -1;
    bool pastedStaysWhole = false;
    // For stories that end in a reload of the program's own: whether it
    // joins the step before it.
    int joins = -1;
};
void PrintTo(const Story& s, std::ostream* os) { *os << s.name; }

using enum Step;

const Story kStories[] = {
    // The five faults.
    {"keep_marks_every_value_save_writes", {Edit, LookX, Keep}, Action::Nothing, "X", "X"},
    {"undo_after_keep_takes_the_file_in", {Edit, LookX, Keep, UndoAll}, Action::TakeIn, "X", "X"},
    {"keep_on_gone_then_back_then_gone_tells_again", {Edit, LookGone, Keep, LookL, LookGone}, Action::Tell, "L", "L"},
    {"keep_on_x_then_older_then_x_tells_again", {Edit, LookX, Keep, LookL, LookX}, Action::Tell, "L", "L"},
    {"reloads_of_the_programs_own_join", {LookX, LookY}, Action::TakeIn, "Y", "Y", -1, -1, false, 1},
    {"pasted_member_merges_whole", {Paste2, LookZ}, Action::Tell, "L", "L", 0, 2, true},
    {"merge_that_changes_nothing_shown_is_no_step", {EditMoney, LookM}, Action::Tell, "L", "L", 0, 1},
    // The rules around them.
    {"same_contents_are_no_news", {Edit, LookL}, Action::Quiet, "L", "L"},
    {"no_edits_take_the_file_in", {LookX}, Action::TakeIn, "X", "X", -1, -1, false, 0},
    {"edits_hear_the_news", {Edit, LookX}, Action::Tell, "L", "L", 1, 0},
    {"news_told_once", {Edit, LookX, LookX}, Action::Nothing, "L", "L"},
    {"news_of_other_contents_told_again", {Edit, LookX, LookY}, Action::Tell, "L", "L"},
    {"a_choice_holds_for_its_contents", {Edit, LookX, Keep, LookX}, Action::Nothing, "X", "X"},
    {"a_choice_lapses_for_other_contents", {Edit, LookX, Keep, LookY}, Action::Tell, "L", "L"},
    {"a_gone_file_with_no_edits_is_told", {LookGone}, Action::Tell, "L", "L"},
    {"undo_to_nothing_while_told_takes_the_file_in", {Edit, LookX, UndoAll}, Action::TakeIn, "X", "X"},
    {"undo_with_nothing_new_does_nothing", {Edit, UndoAll}, Action::Nothing, "L", "L"},
    {"save_after_keep_is_what_the_window_holds", {Edit, LookX, Keep, Save}, Action::Nothing, "saved", "saved"},
    {"a_reload_after_an_edit_saved_joins_nothing", {LookX, Edit, Save, LookY}, Action::TakeIn, "Y", "Y", -1, -1,
     false, 0},
    {"a_reload_after_an_edit_undone_joins", {LookX, Edit, UndoAll, LookY}, Action::TakeIn, "Y", "Y", -1, -1, false,
     1},
};

class Session : public testing::TestWithParam<Story> {
protected:
    void SetUp() override {
        contents = Contents();
        TakeIn(File("L"), false);
    }

    SeenFile File(const std::string& name) { return {FileIdentity{}, contents[name]}; }

    void TakeIn(const SeenFile& file, bool automatic) {
        here = taken = file.regions;
        session.TookIn(file, here, automatic);
    }

    // The window after an action: it takes the file in as a reload does.
    Action Do(Action action) {
        if (action == Action::TakeIn) {
            const FileSession::Shown shown = session.Reloading(true);
            joins = shown.joins ? 1 : 0;
            EXPECT_EQ(shown.regions, session.Found()->regions);
            TakeIn(*session.Found(), true);
        }
        return action;
    }

    Action Look(const char* name) {
        return Do(session.Looked(name == nullptr ? std::nullopt : std::optional<SeenFile>(File(name))));
    }

    Action Play(Step step) {
        switch (step) {
            case Edit: here.party[InRecord(1, field::Atk)] = 77; break;
            case EditMoney: PutMoney(here, 999); break;
            case Paste2:
                PutWord(here, InRecord(2, field::Tail), 0x0101);
                here.party[InRecord(2, field::Atk)] ^= 0x40;
                session.Pasted(2);
                break;
            case UndoAll: {
                const Regions before = here;
                here = taken;
                session.Holds(here);
                return Do(session.HistoryMoved(before));
            }
            case Keep: session.Keep(); return Action::Nothing;
            case Save:
                contents["saved"] = here;
                TakeIn(File("saved"), false);
                return Action::Nothing;
            case LookL: return Look("L");
            case LookX: return Look("X");
            case LookY: return Look("Y");
            case LookZ: return Look("Z");
            case LookM: return Look("M");
            case LookGone: return Look(nullptr);
        }
        session.Holds(here);
        return Action::Nothing;
    }

    std::string NameOf(const Regions& r) {
        for (const auto& [name, c] : contents) {
            if (c == r) return name;
        }
        return "other";
    }

    static bool SameRecord(const Regions& a, const Regions& b, int member) {
        const auto at = a.party.begin() + static_cast<std::ptrdiff_t>(InRecord(member, 0));
        return std::equal(at, at + kRecordSize, b.party.begin() + static_cast<std::ptrdiff_t>(InRecord(member, 0)));
    }

    std::map<std::string, Regions> contents;
    Regions here;
    Regions taken;  // what the window last took from the file
    FileSession session;
    int joins = -1;
};

TEST_P(Session, DoesWhatTheStoryWants) {
    const Story& story = GetParam();
    Action last = Action::Nothing;
    for (Step step : story.steps) last = Play(step);
    EXPECT_EQ(last, story.last);
    EXPECT_EQ(NameOf(session.MarksBase()), story.marksBase);
    EXPECT_EQ(NameOf(session.SaveOver().regions), story.saveOver);
    // The rule: a value is marked exactly when Save would change it, and
    // what Save writes over without asking is what the marks compare with.
    EXPECT_EQ(session.MarksBase(), session.SaveOver().regions);
    if (story.joins >= 0) {
        EXPECT_EQ(joins, story.joins);
    }
    if (story.mergeIsStep >= 0) {
        EXPECT_EQ(session.Merging().step, story.mergeIsStep == 1);
        EXPECT_EQ(session.MergeNow().conflicts, static_cast<std::size_t>(story.mergeConflicts));
    }
    if (story.pastedStaysWhole) {
        const Regions merged = session.Merging().regions;
        EXPECT_TRUE(SameRecord(merged, here, 2)) << "the pasted record stays whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, Session, testing::ValuesIn(kStories),
                         [](const testing::TestParamInfo<Story>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
