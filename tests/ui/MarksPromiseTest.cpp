// The marks' promise through the real window, along the walks that once
// broke it: a value is marked exactly when Save would change it. Each test
// ends, once the file is settled, by saving and comparing what the save
// changed with what was marked. And the history's limit, while the window
// follows the file for longer than the limit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <set>
#include <string>

#include "Differences.h"
#include "EditorDriver.h"
#include "NoticeBar.h"
#include "OtherProgram.h"
#include "PageFields.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "TabMarks.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Eventually;
using test::ReadBytes;
using test::RecordAt;
using test::SlotAt;

// Answers each message box that comes up while `step` runs, in turn; returns
// how many came.
int AnswerEach(const std::function<void()>& step, const std::function<void(int, QMessageBox*)>& answer) {
    int asked = 0;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered) return;
        answered = box;
        answer(++asked, box);
    });
    poll.start();
    step();
    poll.stop();
    return asked;
}

// The fixture's member 1 has HP (left) 100, Atk 24 and Def 25.
class Promise : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("promise.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    NoticeBar* Bar() { return editor.ShownBar(); }
    QPushButton* Button(const char* name) { return Bar() != nullptr ? Bar()->findChild<QPushButton*>(name) : nullptr; }
    QString Mark(const char* control) { return editor.Find(control)->accessibleDescription(); }

    // Another program writes `bytes` at `offset` in place.
    void TheyWrite(std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        Bytes theirs = ReadBytes(path);
        std::copy(bytes.begin(), bytes.end(), theirs.begin() + static_cast<std::ptrdiff_t>(offset));
        test::WriteBytes(path, theirs);
    }
    void TheyWriteAndTheBarComes(std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        TheyWrite(offset, bytes);
        ASSERT_TRUE(Eventually([&] { return Bar() != nullptr; })) << "the bar comes up";
    }

    // Copies member `from` and pastes it over member `into`, by the keys.
    void PasteMember(int from, int into) {
        editor.ClickTab(from);
        editor.Activate();
        QTest::keyClick(editor.window().focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        editor.ClickTab(into);
        editor.Activate();
        QTest::keyClick(editor.window().focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(editor.window().Data().Chars(into) == editor.window().Data().Chars(from)) << "pasted";
    }

    // What the window marks, as a player sees it: the boxes of the member on
    // display ("Atk"), the money box, and the tabs ("Chr #1", "Misc.").
    std::set<std::string> MarkedOnScreen() {
        std::set<std::string> marked;
        for (const PageField& row : PageFields()) {
            if (row.control != PageField::Control::Box) continue;
            if (!editor.Find<QLineEdit>(row.name)->accessibleDescription().isEmpty()) {
                marked.insert(std::string(FieldName(row.field)));
            }
        }
        if (!editor.Find<QLineEdit>("txtMoney")->accessibleDescription().isEmpty()) marked.insert("Money");
        for (QTabWidget* strip : {editor.Find<QTabWidget>("tbsOptions"), editor.Find<QTabWidget>("TabStrip1")}) {
            for (int i = 0; i < strip->count(); ++i) {
                if (HasTabMark(strip, i)) marked.insert(strip->tabText(i).toStdString());
            }
        }
        return marked;
    }

    // The same of what a save changed in the file from `before` to `after`.
    std::set<std::string> Changed(const Bytes& before, const Bytes& after) {
        const int shown = editor.Find<QTabWidget>("tbsOptions")->currentIndex() + 1;
        std::set<std::string> changed;
        for (const Difference& d : Differences(test::RegionsIn(before), test::RegionsIn(after))) {
            const PageField* row = PageFieldOf(d.field);
            const bool box = row != nullptr && row->control == PageField::Control::Box;
            if (d.kind == Difference::Kind::Field && d.member == shown && box) changed.insert(std::string(FieldName(d.field)));
            if (d.kind == Difference::Kind::Money) changed.insert("Money");
            if (d.member >= 1) changed.insert("Chr #" + std::to_string(d.member));
            if (d.kind == Difference::Kind::Slot || d.kind == Difference::Kind::Money) changed.insert("Misc.");
        }
        return changed;
    }

    // The promise, once the file is settled: Save asks nothing and changes
    // exactly what was marked.
    void ExpectSaveChangesWhatIsMarked() {
        ASSERT_EQ(Bar(), nullptr) << "settled";
        const std::set<std::string> marked = MarkedOnScreen();
        const Bytes before = ReadBytes(path);
        EXPECT_EQ(AnswerEach([this] { editor.Save(); }, [](int, QMessageBox* box) { box->reject(); }), 0)
            << "Save asks nothing about contents the window took in or kept";
        EXPECT_EQ(Changed(before, ReadBytes(path)), marked);
        EXPECT_EQ(MarkedOnScreen(), std::set<std::string>{}) << "saved, nothing is marked";
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

TEST_F(Promise, AnUndonePasteMergesNoBlock) {
    ASSERT_NO_FATAL_FAILURE(PasteMember(2, 1));
    editor.Shortcut(Qt::Key_Z);
    ASSERT_EQ(editor.Text("txtDef"), "25") << "the paste undone";
    editor.Type("txtAtk", "77");
    ASSERT_NO_FATAL_FAILURE(TheyWriteAndTheBarComes(RecordAt(1) + field::Def, {5}));
    EXPECT_NE(Bar()->Text().indexOf("Merge keeps your edit."), -1) << Bar()->Text().toStdString();
    EXPECT_EQ(Bar()->Text().indexOf("changed there too"), -1) << Bar()->Text().toStdString();

    QTest::mouseClick(Button("cmdMerge"), Qt::LeftButton);
    EXPECT_EQ(editor.Text("txtDef"), "5") << "the file's newer Def comes in";
    EXPECT_EQ(Mark("txtDef"), "");
    EXPECT_EQ(Mark("txtAtk"), "In the file: 24");
    ExpectSaveChangesWhatIsMarked();
    EXPECT_EQ(ReadBytes(path)[RecordAt(1) + field::Def], 5);
}

// Member 2 holds Def 25 as member 1 does: a merge of the pasted record by
// value would take the file's newer Def into it.
TEST_F(Promise, APastedMemberStaysWholeForEveryMerge) {
    TheyWrite(RecordAt(2) + field::Def, {25});
    ASSERT_TRUE(Eventually([&] { return editor.window().Data().Chars(2).Def == 25; })) << "reloaded";
    ASSERT_NO_FATAL_FAILURE(PasteMember(2, 1));
    const CharRecord pasted = editor.window().Data().Chars(1);
    ASSERT_NO_FATAL_FAILURE(TheyWriteAndTheBarComes(SlotAt(5), {99}));
    QTest::mouseClick(Button("cmdMerge"), Qt::LeftButton);
    ASSERT_EQ(Bar(), nullptr);
    EXPECT_TRUE(editor.window().Data().Chars(1) == pasted);

    ASSERT_NO_FATAL_FAILURE(TheyWriteAndTheBarComes(RecordAt(1) + field::Def, {5}));
    EXPECT_NE(Bar()->Text().indexOf("changed there too"), -1) << "a conflict: " << Bar()->Text().toStdString();
    QTest::mouseClick(Button("cmdMerge"), Qt::LeftButton);
    EXPECT_TRUE(editor.window().Data().Chars(1) == pasted) << "the pasted record, whole, not a mix of both sides";
    EXPECT_EQ(Mark("txtDef"), "In the file: 5");
    ExpectSaveChangesWhatIsMarked();
    EXPECT_TRUE(test::RecordIn(ReadBytes(path), 1) == pasted);
}

TEST_F(Promise, AnUndoAfterKeepOverTheWindowsOwnValuesIsTheUndo) {
    editor.Type("txtAtk", "77");
    ASSERT_NO_FATAL_FAILURE(TheyWriteAndTheBarComes(RecordAt(1) + field::Atk, {77}));  // exactly the window's values
    QTest::mouseClick(Button("cmdKeep"), Qt::LeftButton);
    ASSERT_EQ(Bar(), nullptr);
    ASSERT_EQ(Mark("txtAtk"), "");

    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.Text("txtAtk"), "24") << "the undo stands";
    EXPECT_EQ(Mark("txtAtk"), "In the file: 77");
    EXPECT_EQ(editor.Find<QAction>("mnuEditRedo")->text(), "&Redo Atk of Chr #1");
    EXPECT_FALSE(editor.Find<QAction>("mnuEditUndo")->isEnabled()) << "no reload took the undo back";
    ExpectSaveChangesWhatIsMarked();
    EXPECT_EQ(ReadBytes(path)[RecordAt(1) + field::Atk], 24);
}

TEST_F(Promise, SaveAsksAgainAboutAWriteMadeWhileItAsked) {
    editor.Type("txtAtk", "77");
    ASSERT_NO_FATAL_FAILURE(TheyWriteAndTheBarComes(RecordAt(1) + field::Def, {5}));
    QStringList questions;
    const int asked = AnswerEach([this] { editor.Save(); },
                                 [&](int n, QMessageBox* box) {
                                     questions << box->text();
                                     // While the first question is open, they write HP (left) 999.
                                     if (n == 1) TheyWrite(RecordAt(1) + field::HPL, {0xE7, 0x03});
                                     QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
                                 });
    ASSERT_EQ(asked, 2) << "the answer held for the contents it was about: " << questions.join("\n---\n").toStdString();
    EXPECT_FALSE(questions[0].contains("999"));
    EXPECT_TRUE(questions[1].contains("999")) << questions[1].toStdString();
    const Bytes saved = ReadBytes(path);
    EXPECT_EQ(saved[RecordAt(1) + field::Atk], 77);
    EXPECT_EQ(saved[RecordAt(1) + field::HPL], 100) << "saved over what the second question showed";
    EXPECT_EQ(editor.Text("txtHPL"), "100");
    ASSERT_TRUE(Eventually([&] { return MarkedOnScreen().empty(); }));
    ExpectSaveChangesWhatIsMarked();
}

TEST_F(Promise, ACancelledSecondQuestionAfterARenameKeepsTheNewerWrite) {
    test::ReplaceByRename(path, ReadBytes(path));  // the same values, another file
    const int asked = AnswerEach([this] { editor.Save(); }, [&](int n, QMessageBox* box) {
        if (n == 1) {
            TheyWrite(RecordAt(1) + field::Def, {5});
            QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
        } else {
            box->reject();
        }
    });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ReadBytes(path)[RecordAt(1) + field::Def], 5) << "the newer Def stays";
    ASSERT_TRUE(Eventually([&] { return editor.Text("txtDef") == "5"; })) << "and, nothing edited, comes in";
    ExpectSaveChangesWhatIsMarked();
}

// With an edit and a save between the other program's writes, each of its
// writes is a step of its own: the history still keeps no more than its
// limit, dropping the oldest.
TEST_F(Promise, TheHistoryHoldsAtMostItsLimitWhileFollowingTheFile) {
    constexpr int kLimit = 500;
    // Each box typed into is a step: with the reload, eight steps a write,
    // more steps in all than the limit holds.
    const char* const boxes[] = {"txtAtk", "txtDef", "txtHPR", "txtMPL", "txtMPR", "txtPwrL"};
    constexpr int kWrites = kLimit / 8 + 5;
    QUndoStack& history = editor.window().UndoStack();
    for (int write = 1; write <= kWrites; ++write) {
        for (const char* box : boxes) editor.Type(box, QString::number(write % 200));
        editor.Type("txtMoney", QString::number(write));
        editor.Save();
        const int before = history.count();
        const int hp = 101 + write % 50;  // never the 100 loaded, never the one before
        TheyWrite(RecordAt(1) + field::HPL, {static_cast<std::uint8_t>(hp), 0});
        ASSERT_TRUE(Eventually([&] { return editor.Text("txtHPL") == QString::number(hp); })) << write;
        ASSERT_LE(history.count(), kLimit);
        if (before < kLimit) {
            ASSERT_EQ(history.count(), before + 1) << "the reload is a step of its own";
        }
    }
    EXPECT_EQ(history.count(), kLimit) << "the oldest steps went";
}

}  // namespace
}  // namespace quiltmere
