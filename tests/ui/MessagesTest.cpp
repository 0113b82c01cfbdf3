// The sentences the editor shows when a load, a reload or a save did not
// succeed, word for word, for each step and kind the core reports; and the
// words for what differs between the file and the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <string_view>
#include <vector>

#include "ChoiceWords.h"
#include "FileWords.h"
#include "NoticeWords.h"
#include "ValueNames.h"
#include "OutcomePrinting.h"

namespace quiltmere {
namespace {

using Result = FileOutcome::Result;

// The parameters come in the order the rows need them, not in the order of the members: `words`
// stands before `region` here but after it in FileFailure. A row that gives a region or a size but
// no system text has to pass `{}` for the words, as `too_short` does before Region::None and 300.
FileFailure Failed(FileStep step, FailureKind kind, std::string words = {}, Region region = Region::None,
                   std::uint64_t size = 0) {
    // Braces fill the members by position, so this order has to follow FileFailure's declaration.
    return {step, kind, region, std::move(words), size};
}

// The third member, left empty here, is the failure of putting the file back. Rows whose outcome
// is PutBack or MayBePartlySaved spell the FileOutcome out themselves, since their result is
// another one and the latter needs both failures.
FileOutcome Refused(FileFailure failure) { return {Result::Refused, std::move(failure), {}}; }

// One row of the table below: `task` picks the sentence around the reason, and `task` and
// `outcome` together decide the reason. The same failure can read differently by task: a
// SystemError at Open is "opened for reading" in a load and "opened for writing" in a save.
struct Wording {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    FileTask task;
    FileOutcome outcome;
    const char* reason;  // what stands between the file's line and the closing full stop
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Wording. Without it a failing row would be reported as a dump of the struct's bytes.
void PrintTo(const Wording& w, std::ostream* os) { *os << w.name; }

// Defined before the table because the rows copy it while they are built at start-up, and objects
// in one source file are initialized in the order of their definitions.
const std::string kWords = "Permission denied";  // as the system layer gives it: no full stop

// The result shapes the reason. Refused gives the failure alone. PutBack sets "not saved: the file
// was put back as it was after" before it. MayBePartlySaved joins two failures: in
// `put_back_sync`, Write with Region::Party gives "writing the party failed: I/O error", and Sync
// in the second place gives "syncing it failed", shorter than the "syncing the file to the disk
// failed" it gives in the first. NotFound and Folder have words of their own, so the system text
// passed with them must not appear.
const Wording kWordings[] = {
    {"no_path", FileTask::Load, Refused(Failed(FileStep::None, FailureKind::NoPath)), "no file was chosen"},
    {"not_found", FileTask::Load, Refused(Failed(FileStep::Open, FailureKind::NotFound, "No such file or directory")),
     "the file does not exist"},
    {"folder_at_open", FileTask::Save, Refused(Failed(FileStep::Open, FailureKind::Folder, "Is a directory")),
     "it is a folder, not a file"},
    {"open_for_reading", FileTask::Load, Refused(Failed(FileStep::Open, FailureKind::SystemError, kWords)),
     "the file could not be opened for reading: Permission denied"},
    {"open_for_writing", FileTask::Save, Refused(Failed(FileStep::Open, FailureKind::SystemError, kWords)),
     "the file could not be opened for writing: Permission denied"},
    {"facts", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::SystemError, kWords)),
     "what the file is could not be found out: Permission denied"},
    {"folder", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::Folder)), "it is a folder, not a file"},
    {"device", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::Device)), "it is a device, not a state file"},
    {"pipe", FileTask::Save, Refused(Failed(FileStep::Facts, FailureKind::Pipe)), "it is a pipe, not a state file"},
    {"socket", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::Socket)), "it is a socket, not a state file"},
    {"not_regular", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::NotRegular)), "it is not a regular file"},
    {"too_short", FileTask::Load, Refused(Failed(FileStep::Facts, FailureKind::TooShort, {}, Region::None, 300)),
     "the file is too short to be a state file (300 bytes; at least 529 are needed)"},
    {"compare_too_short", FileTask::Compare,
     Refused(Failed(FileStep::Facts, FailureKind::TooShort, {}, Region::None, 100)),
     "the file is too short to be a state file (100 bytes; at least 529 are needed)"},
    {"compare_read", FileTask::Compare, Refused(Failed(FileStep::Read, FailureKind::SystemError, kWords)),
     "the file could not be read: Permission denied"},
    {"cut_short_while_read", FileTask::Save, Refused(Failed(FileStep::Read, FailureKind::TooShort, {}, Region::None, 17)),
     "the file is too short to be a state file (17 bytes; at least 529 are needed)"},
    {"read", FileTask::Load, Refused(Failed(FileStep::Read, FailureKind::SystemError, kWords)),
     "the file could not be read: Permission denied"},
    {"reload_read", FileTask::Reload, Refused(Failed(FileStep::Read, FailureKind::SystemError, kWords)),
     "the file could not be read: Permission denied"},
    {"reload_open", FileTask::Reload, Refused(Failed(FileStep::Open, FailureKind::SystemError, kWords)),
     "the file could not be opened for reading: Permission denied"},
    {"read_before_writing", FileTask::Save, Refused(Failed(FileStep::Read, FailureKind::SystemError, kWords)),
     "the file could not be read before writing: Permission denied"},
    {"changed_on_disk", FileTask::Save, {Result::ChangedOnDisk, Failed(FileStep::Read, FailureKind::ChangedOnDisk), {}},
     "the party, inventory or money in the file changed on disk since it was loaded, so nothing was written"},
    {"write_put_back", FileTask::Save,
     {Result::PutBack, Failed(FileStep::Write, FailureKind::SystemError, "No space left on device", Region::Inventory), {}},
     "not saved: the file was put back as it was after writing the inventory failed: No space left on device"},
    {"write_moves_nothing", FileTask::Save,
     {Result::PutBack, Failed(FileStep::Write, FailureKind::WroteNothing, {}, Region::Money), {}},
     "not saved: the file was put back as it was after writing the money failed: the system wrote nothing"},
    {"sync", FileTask::Save, {Result::PutBack, Failed(FileStep::Sync, FailureKind::SystemError, "I/O error"), {}},
     "not saved: the file was put back as it was after syncing the file to the disk failed: I/O error"},
    {"read_back", FileTask::Save, {Result::PutBack, Failed(FileStep::ReadBack, FailureKind::SystemError, "I/O error"), {}},
     "not saved: the file was put back as it was after reading the file back failed: I/O error"},
    {"read_back_short", FileTask::Save,
     {Result::PutBack, Failed(FileStep::ReadBack, FailureKind::TooShort, {}, Region::None, 0), {}},
     "not saved: the file was put back as it was after the file is too short to be a state file (0 bytes; at least "
     "529 are needed)"},
    {"compare", FileTask::Save, {Result::PutBack, Failed(FileStep::Compare, FailureKind::Differs, {}, Region::Party), {}},
     "not saved: the file was put back as it was after the file read back did not hold what was written"},
    {"close", FileTask::Save, {Result::PutBack, Failed(FileStep::Close, FailureKind::SystemError, "I/O error"), {}},
     "not saved: the file was put back as it was after closing the file failed: I/O error"},
    {"put_back_write", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Sync, FailureKind::SystemError, "I/O error"),
      Failed(FileStep::Write, FailureKind::SystemError, "No space left on device", Region::Party)},
     "the file may be partly saved: syncing the file to the disk failed: I/O error, and putting it back failed too: "
     "writing the party back failed: No space left on device"},
    {"put_back_sync", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Write, FailureKind::SystemError, "I/O error", Region::Party),
      Failed(FileStep::Sync, FailureKind::SystemError, "I/O error")},
     "the file may be partly saved: writing the party failed: I/O error, and putting it back failed too: syncing it "
     "failed: I/O error"},
    {"put_back_close", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Sync, FailureKind::SystemError, "I/O error"),
      Failed(FileStep::Close, FailureKind::SystemError, "I/O error")},
     "the file may be partly saved: syncing the file to the disk failed: I/O error, and putting it back failed too: "
     "closing it failed: I/O error"},
    {"put_back_open_again", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Close, FailureKind::SystemError, "I/O error"),
      Failed(FileStep::Open, FailureKind::NotFound, "No such file or directory")},
     "the file may be partly saved: closing the file failed: I/O error, and putting it back failed too: opening it "
     "again failed: No such file or directory"},
    {"put_back_facts_again", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Close, FailureKind::SystemError, "I/O error"),
      Failed(FileStep::Facts, FailureKind::SystemError, kWords)},
     "the file may be partly saved: closing the file failed: I/O error, and putting it back failed too: what the "
     "file is could not be found out again: Permission denied"},
    {"put_back_another_file", FileTask::Save,
     {Result::MayBePartlySaved, Failed(FileStep::Close, FailureKind::SystemError, "I/O error"),
      Failed(FileStep::Facts, FailureKind::AnotherFile)},
     "the file may be partly saved: closing the file failed: I/O error, and putting it back failed too: another "
     "file has taken its place"},
};

// Holds no state: the outcomes are made up in the table, so no file is opened and the rows can run
// in any order.
class FailureMessage : public testing::TestWithParam<Wording> {};

// Compares the whole message rather than parts of it, so a missing line break or a doubled full
// stop fails too. The system's words come without a full stop and the sentence adds it:
// "Permission denied" has to end as "Permission denied."
TEST_P(FailureMessage, SaysWhatWentWrongInOneSentence) {
    const Wording& w = GetParam();
    // Filling the message with two chained `arg` calls would go wrong on this name: the first puts
    // "slot %1.st0" into the text, and the second, looking for the lowest marker left, would put
    // the reason into the file's name and leave %2 standing.
    const QString file = QStringLiteral("saves/slot %1.st0");  // a name that looks like a placeholder stays as it is
    // On Windows this turns the slash into a backslash; elsewhere the name stays the same. The
    // call under test gets `file`, so the conversion is expected to happen inside it.
    const QString shown = QDir::toNativeSeparators(file);
    const QString reason = QString::fromUtf8(w.reason);
    // The switch has no default: a task without a case would leave this empty, and the comparison
    // would then fail for any message that has text.
    QString expected;
    switch (w.task) {
        // The `arg` with two strings fills both markers in one pass and does not look again at
        // what it put in, so the %1 inside the name survives. Load is the one task here whose
        // message ends with the reason.
        case FileTask::Load: expected = QStringLiteral("Could not load \"%1\":\n%2.").arg(shown, reason); break;
        case FileTask::Reload:
            // A reload that fails leaves the edits in place, and the message has to say so,
            // because a successful one would have replaced them with the file's values.
            expected = QStringLiteral("Could not reload \"%1\":\n%2.\n\nYour changes are still in the editor.")
                           .arg(shown, reason);
            break;
        case FileTask::Merge:
            expected = QStringLiteral("Could not merge \"%1\":\n%2.\n\nYour changes are still in the editor.")
                           .arg(shown, reason);
            break;
        case FileTask::Compare:
            // Comparing only reads, so the closing line speaks of the editor as a whole and not of
            // the user's changes.
            expected = QStringLiteral("Could not compare with \"%1\":\n%2.\n\nNothing in the editor changed.")
                           .arg(shown, reason);
            break;
        case FileTask::Save:
            // The advice to save again closes the message for all three outcomes, whether the save
            // was refused, put back or left partly done; only the reason tells them apart.
            expected = QStringLiteral("Could not save \"%1\":\n%2.\n\nYour changes are still in the editor; save "
                                      "again once the cause is fixed.")
                           .arg(shown, reason);
            break;
    }
    // Compared as std::string so that a mismatch is printed as readable text; the outcome is added
    // to show which step and kind led to the words.
    EXPECT_EQ(FileWords::Failed(w.task, file, w.outcome).toStdString(), expected.toStdString()) << w.outcome;
}

// The lambda names the tests after their rows, ending for instance in "/no_path"; without it they
// would be numbered, and a new row in the middle would shift the numbers after it.
INSTANTIATE_TEST_SUITE_P(Messages, FailureMessage, testing::ValuesIn(kWordings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What differs between the file and the window, in words.

struct DifferenceWording {
    const char* name;
    // Its members in order are the kind, the member from 1, the field, the inventory slot, the
    // value in the file and the value in the window. Those that do not apply to a kind are 0 or
    // `{}`: the slot row has member 0, and the money row has neither member nor slot.
    Difference difference;
    const char* line;
};

void PrintTo(const DifferenceWording& w, std::ostream* os) { *os << w.name; }

using Kind = Difference::Kind;

// The values are plain numbers and the field decides how they read: item 24 becomes "24-Elixer", a
// word may be negative, and Status 0 is a checked box while 1 and 128 are unchecked ones. Unshown
// bytes have no values in their line. The list test further down uses this table too and depends
// on its length and order.
const DifferenceWording kDifferenceWordings[] = {
    {"word_field", {Kind::Field, 2, Field::HPR, 0, 3333, 468}, "HP (right) of Chr #2: 3333 in the file, 468 here"},
    {"negative_word", {Kind::Field, 1, Field::MPL, 0, -5, 12}, "MP (left) of Chr #1: -5 in the file, 12 here"},
    {"byte_field", {Kind::Field, 4, Field::Atk, 0, 58, 255}, "Atk of Chr #4: 58 in the file, 255 here"},
    {"held_item", {Kind::Field, 3, Field::HeldItem2, 0, 23, 0}, "Held Item #2 of Chr #3: 23-FenixDn in the file, 0-Nothing here"},
    {"checked_to_clear", {Kind::Field, 1, Field::Status, 0, 0, 1},
     "No Ailments of Chr #1: checked in the file, not checked here"},
    {"other_ailment_byte", {Kind::Field, 2, Field::Status, 0, 128, 0},
     "No Ailments of Chr #2: not checked (ailment byte 128) in the file, checked here"},
    {"unshown_bytes", {Kind::Unshown, 4, {}, 0, 0, 0}, "Bytes of Chr #4 the window does not show"},
    {"slot", {Kind::Slot, 0, {}, 32, 24, 51}, "Item #32: 24-Elixer in the file, 51-Mithril here"},
    {"money", {Kind::Money, 0, {}, 0, 16777215, 58}, "Money: 16777215 in the file, 58 here"},
};

class DifferenceLine : public testing::TestWithParam<DifferenceWording> {};

TEST_P(DifferenceLine, SaysWhatTheFileHoldsAndWhatTheWindowHolds) {
    const QStringList lines = FileWords::DifferenceLines({GetParam().difference});
    // Stops the test here if the list is empty, since reading `lines[0]` would then be out of
    // range.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toStdString(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Messages, DifferenceLine, testing::ValuesIn(kDifferenceWordings),
                         [](const auto& info) { return std::string(info.param.name); });

// Feeds the whole table through as one list, then cuts that list to three lengths, nine, two and
// one, and to none, to reach the different forms of the question.
TEST(DifferencesInWords, OneLineEachInTheirOrderInTheNoticeAndInSavesQuestion) {
    std::vector<Difference> differences;
    QStringList lines;
    for (const DifferenceWording& w : kDifferenceWordings) {
        // Both lists grow in the same loop, so line i always belongs to difference i and the
        // comparison below checks the order as well as the words.
        differences.push_back(w.difference);
        lines << QString::fromUtf8(w.line);
    }
    EXPECT_EQ(FileWords::DifferenceLines(differences), lines);

    const QString file = QStringLiteral("saves/slot %1.st0");
    const QString shown = QDir::toNativeSeparators(file);
    // Save's question names the count and the first three; the details
    // hold them all.
    const QString question = FileWords::ChangedOnDisk(file, lines);
    EXPECT_TRUE(question.contains(QStringLiteral("\"%1\"").arg(shown)));
    // The numbers follow from the table: nine rows, three shown, 9 - 3 = 6 left. A row added to
    // kDifferenceWordings makes them 10 and 7, and one put among the first three also changes the
    // lines quoted.
    EXPECT_TRUE(question.contains(QStringLiteral("\n\n9 values differ:\n%1\nand 6 more (Show Details lists them all)\n\n")
                                      .arg(lines.mid(0, 3).join(u'\n'))))
        << question.toStdString();
    // Index 3, the held item, is the first line past the three shown, so this catches a question
    // that lists one too many.
    EXPECT_FALSE(question.contains(lines[3])) << question.toStdString();
    EXPECT_EQ(FileWords::ChangedOnDiskDetails(lines), lines.join(u'\n'));
    const QStringList two = lines.mid(0, 2);
    // With two lines the blank line follows the second one directly, which leaves no room for an
    // "and ... more" line. At three or fewer there would be nothing left to count.
    EXPECT_TRUE(FileWords::ChangedOnDisk(file, two).contains(QStringLiteral("\n\n2 values differ:\n%1\n\n").arg(two.join(u'\n'))));
    // A single difference takes the singular in both noun and verb.
    EXPECT_TRUE(FileWords::ChangedOnDisk(file, lines.mid(0, 1)).contains(QStringLiteral("\n\n1 value differs:\n%1\n\n").arg(lines[0])));
    // The question already holds both lines, so the details have to be empty and not repeat them.
    EXPECT_EQ(FileWords::ChangedOnDiskDetails(two), "") << "nothing more to show";
    EXPECT_TRUE(FileWords::ChangedOnDisk(file, {}).contains("Another file with the same values has taken its place."))
        << "a question with no differences says why it asks";
    // The mark tests in MarksTest.cpp expect tooltips and descriptions of this same form, so a
    // change of these words has to be made there too.
    EXPECT_EQ(ValueNames::InFile("58"), "In the file: 58");
}

// The Differences window's rows: the name, its caption first, both values,
// the value before only for a value changed on both sides, and the check
// as chosen.
TEST(ChoiceTable, NamesTheValueCaptionFirstAndGivesTheBaseOnlyForAConflict) {
    // A choice is a row and whether it is taken. The row holds the difference and, between its two
    // flags, the base value: for HP the file has 3333, the window 468, and both started from 1002.
    // The two rows without a conflict carry a base of 0, which must come out as an empty cell and
    // not as "0" or "0-Nothing".
    const std::vector<ValueChoice> choices{{{{Kind::Field, 2, Field::HPR, 0, 3333, 468}, true, 1002, true}, false},
                                           {{{Kind::Field, 3, Field::HeldItem2, 0, 23, 0}, false, 0, false}, true},
                                           {{{Kind::Unshown, 4, {}, 0, 0, 0}, true, 0, true}, false},
                                           {{{Kind::Slot, 0, {}, 32, 24, 51}, true, 40, true}, false},
                                           {{{Kind::Money, 0, {}, 0, 16777215, 58}, false, 0, false}, true}};
    // The cells are the name, the file's value, the window's value and the base. An item's base is
    // named like its other values, so 40 reads "40-Bacchus". Unshown bytes have no single value to
    // give, so all three cells say "other bytes".
    const std::vector<QStringList> want{{"HP (right) of Chr #2", "3333", "468", "1002"},
                                        {"Held Item #2 of Chr #3", "23-FenixDn", "0-Nothing", ""},
                                        {"Bytes of Chr #4 the window does not show", "other bytes", "other bytes", "other bytes"},
                                        {"Item #32", "24-Elixer", "51-Mithril", "40-Bacchus"},
                                        {"Money", "16777215", "58", ""}};
    const std::vector<CheckRow> rows = ChoiceWords::ChoiceTable(choices);
    // The loop runs over `rows` but indexes `want` and `choices` as well, so a longer result has
    // to end the test before it reads past them.
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells, want[i]) << i;
        EXPECT_EQ(rows[i].checked, choices[i].take) << i;
        EXPECT_EQ(rows[i].conflict, choices[i].row.conflict) << i;
    }
    // One header for each of the four cells in a row of the table above.
    EXPECT_EQ(ChoiceWords::DifferenceHeaders().size(), 4);
    EXPECT_EQ(ChoiceWords::ChangesHeaders().size(), 3);
}

// What the bar says a merge would do.
struct MergeWording {
    const char* name;
    // `conflicts` counts edits that are among `kept`, not beside them: 2 kept and 1 conflict reads
    // "keeps your 2 edits; 1 of them was changed there too".
    std::size_t changedThere, kept, conflicts;
    // Not the same as `kept` being above 0: edits that match what the file holds now leave `kept`
    // at 0 while the window still counts as edited, and the two cases have different sentences.
    bool edited;
    // A count of its own that cannot be worked out from the three above: 4 changed and 0 kept goes
    // with 1 in one row and 4 in the next. It is shown only when `edited` is true, since without
    // edits the text offers no Keep My Edits.
    std::size_t keepWouldWrite;
    const char* text;
};
void PrintTo(const MergeWording& w, std::ostream* os) { *os << w.name; }

// Between them the rows cover singular and plural for the changes, the edits, the conflicts and
// the values overwritten. One edit that is itself the conflict has its own wording, "though that
// value changed in the file too", because "1 of them" would not fit a single edit.
const MergeWording kMergeWordings[] = {
    {"many_and_a_conflict", 148, 2, 1, true, 150,
     "Another program, most often the emulator, changed slot.st0: 148 values changed there. Merge keeps your 2 edits; "
     "1 of them was changed there too. After Keep My Edits, saving would overwrite 150 values in the file."},
    {"one_and_one", 1, 1, 0, true, 2,
     "Another program, most often the emulator, changed slot.st0: 1 value changed there. Merge keeps your edit. After "
     "Keep My Edits, saving would overwrite 2 values in the file."},
    {"edits_apart", 5, 3, 0, true, 8,
     "Another program, most often the emulator, changed slot.st0: 5 values changed there. Merge keeps your 3 edits. "
     "After Keep My Edits, saving would overwrite 8 values in the file."},
    {"the_one_edit_in_conflict", 5, 1, 1, true, 5,
     "Another program, most often the emulator, changed slot.st0: 5 values changed there. Merge keeps your edit, "
     "though that value changed in the file too. After Keep My Edits, saving would overwrite 5 values in the file."},
    {"conflicts", 5, 3, 2, true, 6,
     "Another program, most often the emulator, changed slot.st0: 5 values changed there. Merge keeps your 3 edits; 2 "
     "of them were changed there too. After Keep My Edits, saving would overwrite 6 values in the file."},
    {"edits_the_file_holds_too", 4, 0, 0, true, 1,
     "Another program, most often the emulator, changed slot.st0: 4 values changed there. Your edits hold what the "
     "file holds now; Merge takes in the rest. After Keep My Edits, saving would overwrite 1 value in the file."},
    {"nothing_edited_any_more", 4, 0, 0, false, 4,
     "Another program, most often the emulator, changed slot.st0: 4 values changed there. Nothing is edited in the "
     "window; Merge or Reload shows the file's values."},
};

class MergeInWords : public testing::TestWithParam<MergeWording> {};

TEST_P(MergeInWords, CountsWhatChangedThereAndWhatStays) {
    const MergeWording& w = GetParam();
    // The path goes in with its folder and the text names only "slot.st0". The first member of the
    // merge is left empty, as the sentence is made from the counts alone.
    EXPECT_EQ(NoticeWords::FileChanged("saves/slot.st0", {{}, w.changedThere, w.kept, w.conflicts}, w.edited, w.keepWouldWrite).toStdString(), w.text);
}

INSTANTIATE_TEST_SUITE_P(Messages, MergeInWords, testing::ValuesIn(kMergeWordings),
                         [](const auto& info) { return std::string(info.param.name); });

// With no edits, the bar about a file that is gone says nothing of edits.
TEST(NoticeOfAFileGone, SaysWhyAsALoadWouldAndSpeaksOfEditsOnlyWhenThereAreSome) {
    // The same failure as the `not_found` row, so the bar has to give the reason in the words a
    // load uses, "the file does not exist".
    const FileOutcome gone = Refused(Failed(FileStep::Open, FailureKind::NotFound, "No such file or directory"));
    EXPECT_EQ(NoticeWords::FileGone("slot.st0", gone, true).toStdString(),
              "\"slot.st0\" can no longer be read as a state file: the file does not exist. Your edits stay in the "
              "window; saving fails until the file is back.");
    // Without edits the text has to end at the reason's full stop, with no trailing space or
    // second sentence.
    EXPECT_EQ(NoticeWords::FileGone("slot.st0", gone, false).toStdString(),
              "\"slot.st0\" can no longer be read as a state file: the file does not exist.");
    // The path can still exist and yet no longer be a state file; the reason then names what is
    // there and does not call the file missing.
    const FileOutcome pipe = Refused(Failed(FileStep::Facts, FailureKind::Pipe));
    EXPECT_EQ(NoticeWords::FileGone("slot.st0", pipe, false).toStdString(),
              "\"slot.st0\" can no longer be read as a state file: it is a pipe, not a state file.");
}

}  // namespace
}  // namespace quiltmere
