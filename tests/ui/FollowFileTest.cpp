// The editor follows the file it holds while another program (the emulator)
// writes it: with nothing edited it shows the file's new values at once,
// keeping the tab and the slot on display; with edits it shows a bar in the
// window, which leaves the focus where it is, tells what a merge would do
// and offers Merge, Reload, Keep My Edits and the list of what differs.
// File > Reload reads the file again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <system_error>

#include "AboutWindow.h"
#include "DifferencesWindow.h"
#include "EditorDriver.h"
#include "FileFollower.h"
#include "LittleEndian.h"
#include "LookWait.h"
#include "NoticeBar.h"
#include "NoticeSourceNames.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadBytes;

using test::Eventually;
constexpr int kWait = test::kNoticeWait;

constexpr std::size_t kAtk = 26;  // within a member's record
std::size_t AtkOf(int member) { return test::RecordAt(member) + kAtk; }
constexpr std::size_t kHPR = 12;
using test::SlotAt;

// Every case runs against every source of notices the platform has: its
// notices by name, and Qt's watcher.
using test::SourceAndCase;
using test::SourceName;

class FollowFileBase : public testing::Test {
public:  // the tables' steps drive the fixture too
    explicit FollowFileBase(const NamedSource& source) : source(source), editor(source.make) {}

    void SetUp() override {
        path = dir.File("follow.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    // The bar, when the editor shows it.
    NoticeBar* Notice() { return editor.ShownBar(); }
    std::string NoticeText() { return Notice() != nullptr ? Notice()->Text().toStdString() : std::string(); }

    FileFollower* Follower() { return editor.window().findChild<FileFollower*>(); }

    // Runs `step` (another program's write) and waits until the editor has
    // looked at the file after it.
    void AndWaitForALook(const std::function<void()>& step) {
        ASSERT_NE(Follower(), nullptr);
        QSignalSpy looked(Follower(), &FileFollower::MayHaveChanged);
        step();
        ASSERT_TRUE(looked.wait(kWait)) << "the editor was told of the write";
    }

    Bytes Changed(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
        Bytes changed = ReadBytes(path);
        for (auto [at, value] : bytes) changed[at] = value;
        return changed;
    }

    NamedSource source;
    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

class FollowFile : public FollowFileBase, public testing::WithParamInterface<NamedSource> {
public:
    FollowFile() : FollowFileBase(GetParam()) {}
};

// With nothing edited, a write in place and a new file renamed over the old
// one are both shown at once, on the tab and slot the user was looking at.
struct Write {
    const char* name;
    void (*write)(const fs::path& file, const Bytes& bytes);
};
void PrintTo(const Write& w, std::ostream* os) { *os << w.name; }
const Write kWrites[] = {
    {"in_place", [](const fs::path& file, const Bytes& bytes) { test::WriteBytes(file, bytes); }},
    {"renamed_over", [](const fs::path& file, const Bytes& bytes) { test::ReplaceByRename(file, bytes); }},
};

class FollowWrite : public FollowFileBase, public testing::WithParamInterface<std::tuple<NamedSource, Write>> {
public:
    FollowWrite() : FollowFileBase(std::get<0>(GetParam())) {}
};

TEST_P(FollowWrite, WithNothingEditedShowsTheNewValuesOnTheSameTabAndSlot) {
    editor.ClickTab(3);
    editor.ScrollToSlot(7);
    std::get<1>(GetParam()).write(path, Changed({{AtkOf(3), 99}, {SlotAt(7), 24}}));
    ASSERT_TRUE(Eventually([&] { return editor.Text("txtAtk") == "99"; })) << editor.Text("txtAtk").toStdString();
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentText(), "24-Elixer");
    EXPECT_EQ(editor.Find<QTabWidget>("tbsOptions")->currentIndex(), 2);
    EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title(), "Item Editor - Item #7");
    EXPECT_EQ(Notice(), nullptr) << "nothing is asked";
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription(), "") << "the file as reloaded is what the marks compare with";

    // Followed still after the first write: a write in place into what is
    // now under the name is shown too.
    test::WriteInPlace(path, AtkOf(3), 98);
    ASSERT_TRUE(Eventually([&] { return editor.Text("txtAtk") == "98"; })) << editor.Text("txtAtk").toStdString();

    editor.Save();
    EXPECT_EQ(ReadBytes(path)[AtkOf(3)], 98) << "a save writes into the file as it now is, without a question";
}

INSTANTIATE_TEST_SUITE_P(Writes, FollowWrite, testing::Combine(testing::ValuesIn(NoticeSources()), testing::ValuesIn(kWrites)),
                         SourceAndCase<Write>);

TEST_P(FollowFile, WithEditsShowsABarThatKeepsTheFocusAndListsWhatDiffers) {
    editor.ClickTab(2);
    editor.Activate();
    editor.Type("txtAtk", "77");
    auto* box = editor.Find("txtAtk");
    ASSERT_EQ(QApplication::focusWidget(), box);
    Bytes theirs = Changed({{SlotAt(5), 99}});
    WriteInt16LE(std::span(theirs).subspan(kPartyOffset + kRecordSize + kHPR), 0, 3333);
    test::WriteBytes(path, theirs);

    ASSERT_TRUE(Eventually([&] { return Notice() != nullptr; })) << "the bar comes up";
    EXPECT_EQ(NoticeText(), "Another program, most often the emulator, changed follow.st1: 2 values changed there. "
                            "Merge keeps your edit. After Keep My Edits, saving would overwrite 3 values in the file.");
    EXPECT_EQ(Notice()->window(), &editor.window()) << "inside the editor's window";
    EXPECT_EQ(QApplication::activeWindow(), &editor.window()) << "the editor stays the active window";
    EXPECT_EQ(QApplication::focusWidget(), box) << "the box being typed into keeps the focus";
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "nothing changes until the user says";
    EXPECT_EQ(editor.Text("txtHPR"), "1002");

    for (auto [name, text] : {std::pair{"cmdMerge", "&Merge"}, {"cmdReload", "&Reload"}, {"cmdKeep", "&Keep My Edits"},
                              {"cmdDifferences", "&Differences…"}}) {
        auto* button = Notice()->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text().toStdString(), text);
        EXPECT_TRUE(button->isVisible()) << name;
    }

    // Differences… lists every difference, the file's value first.
    std::vector<std::string> rows;
    const bool listed = test::AnswerModal<DifferencesWindow>(
        [&] { QTest::mouseClick(Notice()->findChild<QPushButton*>("cmdDifferences"), Qt::LeftButton); },
        [&](DifferencesWindow* window) {
            QTableWidget* table = window->Table();
            for (int r = 0; r < table->rowCount(); ++r) {
                std::string row;
                for (int c = 0; c < table->columnCount(); ++c) row += table->item(r, c)->text().toStdString() + "|";
                rows.push_back(row);
            }
            QTest::keyClick(table, Qt::Key_Escape);
        });
    ASSERT_TRUE(listed);
    EXPECT_EQ(rows, (std::vector<std::string>{"HP (right) of Chr #2|3333|1002||", "Atk of Chr #2|34|77||",
                                              "Item #5|99-Mithril|45-Mirror||"}));
    EXPECT_EQ(editor.window().focusWidget(), box) << "the box keeps the focus in the window";

    QTest::mouseClick(Notice()->findChild<QPushButton*>("cmdReload"), Qt::LeftButton);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(editor.Text("txtHPR"), "3333") << "Reload shows the file's values";
    EXPECT_EQ(editor.Text("txtAtk"), "34");
    EXPECT_EQ(editor.Find("txtHPR")->accessibleDescription(), "");
    editor.Save();
    EXPECT_EQ(ReadBytes(path), theirs) << "and the file as reloaded is what a save then finds";
}

TEST_P(FollowFile, KeepAsksNotAgainForTheSameContentsOnlyForAFurtherChange) {
    editor.Activate();
    editor.Type("txtAtk", "77");
    test::WriteInPlace(path, SlotAt(5), 99);
    ASSERT_TRUE(Eventually([&] { return Notice() != nullptr; })) << "the bar comes up";
    QTest::keyClick(editor.Find("txtAtk"), Qt::Key_K, Qt::AltModifier);  // Keep My Edits
    EXPECT_TRUE(Eventually([&] { return Notice() == nullptr; })) << "the button, pressed by its key, has let go";
    EXPECT_EQ(editor.Text("txtAtk"), "77");
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription(), "In the file: 24")
        << "the marks still compare with the file as loaded";

    AndWaitForALook([this] { test::WriteInPlace(path, SlotAt(5), 99); });  // the same bytes again
    EXPECT_EQ(Notice(), nullptr);
    editor.Activate();
    EXPECT_EQ(Notice(), nullptr);

    test::WriteInPlace(path, SlotAt(6), 98);
    ASSERT_TRUE(Eventually([&] { return Notice() != nullptr; })) << "the bar comes up";
    EXPECT_NE(NoticeText().find("2 values changed there"), std::string::npos) << NoticeText();

    // Unanswered, the file changed since the choice: Save asks, and its
    // question names the differences.
    QString question;
    const bool asked = test::AnswerModal<QMessageBox>([this] { editor.Save(); }, [&question](QMessageBox* box) {
        question = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ASSERT_TRUE(asked);
    EXPECT_TRUE(question.contains("3 values differ")) << question.toStdString();
    EXPECT_TRUE(question.contains("Atk of Chr #1: 24 in the file, 77 here")) << question.toStdString();
    EXPECT_TRUE(question.contains("Item #5: 99-Mithril in the file, 45-Mirror here")) << question.toStdString();
    EXPECT_TRUE(question.contains("Item #6: 98-Battle in the file, 46-Hellfire here")) << question.toStdString();
}

TEST_P(FollowFile, TheEditorsOwnSaveIsNoChange) {
    editor.Type("txtAtk", "77");
    // An edit right after the save, before the editor looks at the file,
    // is one the save's notice must not ask about.
    AndWaitForALook([this] {
        editor.Save();
        editor.Type("txtDef", "5");
    });
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(editor.Text("txtAtk"), "77");
    EXPECT_EQ(editor.Text("txtDef"), "5");
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription(), "");
    EXPECT_EQ(editor.Find("txtDef")->accessibleDescription(), "In the file: 25");
}

TEST_P(FollowFile, AWriteOutsideTheRegionsIsNoChange) {
    editor.Type("txtAtk", "77");
    AndWaitForALook([this] { test::WriteInPlace(path, kPartyOffset - 1, 0x5A); });
    EXPECT_EQ(Notice(), nullptr);
}

TEST_P(FollowFile, ARemovedFileIsToldOfWithOnlyKeepAndSaveThenFails) {
    editor.Type("txtAtk", "77");
    fs::remove(path);
    ASSERT_TRUE(Eventually([&] { return Notice() != nullptr; })) << "a notice comes up";
    EXPECT_NE(NoticeText().find("follow.st1"), std::string::npos) << NoticeText();
    EXPECT_NE(NoticeText().find("the file does not exist. Your edits stay in the window"), std::string::npos)
        << NoticeText();
    for (const char* button : {"cmdMerge", "cmdReload", "cmdDifferences", "cmdClose"}) {
        EXPECT_EQ(Notice()->findChild<QPushButton*>(button), nullptr) << button << ": there is nothing to take in";
    }
    QTest::mouseClick(Notice()->findChild<QPushButton*>("cmdKeep"), Qt::LeftButton);
    EXPECT_EQ(editor.Text("txtAtk"), "77");

    const QString warning = editor.ExpectWarning([this] { editor.Save(); });
    EXPECT_TRUE(warning.contains("Could not save")) << warning.toStdString();
    EXPECT_FALSE(fs::exists(path)) << "a save creates no file";
    EXPECT_EQ(editor.Text("txtAtk"), "77");
}

TEST_P(FollowFile, ALookWhenTheWindowBecomesActiveFindsWhatNoNoticeTold) {
    QWidget elsewhere;  // another program's window
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    {
        // A file system that sends no notices.
        const QSignalBlocker silent(Follower());
        test::WriteInPlace(path, AtkOf(1), 99);
        editor.Activate();
        EXPECT_EQ(editor.Text("txtAtk"), "99");
    }
}

TEST_P(FollowFile, WhileADialogWaitsTheLookWaitsForItToClose) {
    std::string whileOpen;
    const bool opened = test::AnswerModal<AboutWindow>(
        [this] {
            editor.Activate();
            QTest::keyClick(editor.window().windowHandle(), Qt::Key_A, Qt::AltModifier);
        },
        [&](AboutWindow* about) {
            AndWaitForALook([this] { test::WriteInPlace(path, AtkOf(1), 99); });
            whileOpen = editor.Text("txtAtk").toStdString();
            about->windowHandle()->close();
        });
    ASSERT_TRUE(opened) << "Alt+A opens the About box";
    EXPECT_EQ(whileOpen, "24") << "nothing changes behind the dialog";
    EXPECT_TRUE(Eventually([&] { return editor.Text("txtAtk") == "99"; })) << "shown once the dialog has closed";
}

TEST_P(FollowFile, FileReloadReadsTheFileAgainWithoutAQuestion) {
    auto* reload = editor.Find<QAction>("mnuFileReload");
    const QList<QAction*> entries = editor.Find<QMenu>("mnuFile")->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->objectName(), "mnuFileLoad");
    EXPECT_EQ(entries[1], reload);
    EXPECT_EQ(entries[2]->objectName(), "mnuFileSave");
    EXPECT_TRUE(reload->isEnabled());

    editor.ScrollToSlot(4);
    editor.Type("txtAtk", "77");
    editor.Type("txtMoney", "5");
    editor.Activate();
    QTest::keyClick(editor.window().focusWidget(), Qt::Key_F5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question";
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_EQ(editor.Text("txtMoney"), "123456");
    EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title(), "Item Editor - Item #4") << "the slot on display stays";
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription(), "");

    fs::remove(path);
    editor.Type("txtAtk", "76");
    const QString warning = editor.ExpectWarning([this] {
        editor.Activate();
        QTest::keyClick(editor.window().focusWidget(), Qt::Key_F5);
    });
    EXPECT_TRUE(warning.contains("Could not reload")) << warning.toStdString();
    EXPECT_EQ(editor.Text("txtAtk"), "76") << "the edits stay";
}

// Every reload is one step of the history: Undo brings back the window as it
// was before it, whichever way the reload came, and Save then writes that.
struct ReloadWay {
    const char* name;
    bool savedFirst;   // the edit was saved: nothing unsaved when the file changes
    bool theyWrite;    // another program writes Chr #2's Def before the reload
    std::function<void(FollowFileBase&)> reload;
    // What the window shows after the reload: Chr #2's Atk and Def, and the
    // money.
    const char* atk;
    const char* def;
    const char* money;
};
void PrintTo(const ReloadWay& w, std::ostream* os) { *os << w.name; }

constexpr std::size_t kDef = 44;  // within a member's record
std::size_t DefOf(int member) { return kPartyOffset + (member - 1) * kRecordSize + kDef; }

// The fixture's member 2 has Atk 34 and Def 35, and the money is 123456; the
// edits make Atk 77 and the money 999, and the other program's write makes
// Def 5.
const ReloadWay kReloadWays[] = {
    {"at_once_with_nothing_unsaved", true, true, [](FollowFileBase& f) {
         ASSERT_TRUE(Eventually([&] { return f.editor.Text("txtDef") == "5"; })) << "shown at once";
         EXPECT_EQ(f.Notice(), nullptr);
     }, "77", "5", "999"},
    {"file_reload", false, false, [](FollowFileBase& f) {
         f.editor.Activate();
         QTest::keyClick(f.editor.window().focusWidget(), Qt::Key_F5);
     }, "34", "35", "123456"},
    {"the_bars_reload", false, true, [](FollowFileBase& f) {
         ASSERT_TRUE(Eventually([&] { return f.Notice() != nullptr; })) << "the bar comes up";
         QTest::mouseClick(f.Notice()->findChild<QPushButton*>("cmdReload"), Qt::LeftButton);
     }, "34", "5", "123456"},
};

class ReloadStep : public FollowFileBase, public testing::WithParamInterface<std::tuple<NamedSource, ReloadWay>> {
public:
    ReloadStep() : FollowFileBase(std::get<0>(GetParam())) {}

protected:
    QAction* Action(const char* name) { return editor.Find<QAction>(name); }
    QString Mark(const char* box) { return editor.Find(box)->accessibleDescription(); }
    // What Chr #2's Atk and Def boxes and the money box show, with their
    // marks.
    std::string Shown() {
        std::string shown;
        for (const char* box : {"txtAtk", "txtDef", "txtMoney"}) {
            if (!shown.empty()) shown += ", ";
            shown += editor.Text(box).toStdString() + " [" + Mark(box).toStdString() + "]";
        }
        return shown;
    }
    static std::string Marked(const std::string& value, const std::string& inFile) {
        return value + " [" + (inFile.empty() ? "" : "In the file: " + inFile) + "]";
    }
};

TEST_P(ReloadStep, IsOneStepThatUndoTakesBack) {
    const ReloadWay& way = std::get<1>(GetParam());
    editor.ClickTab(2);
    editor.Type("txtAtk", "77");
    editor.Type("txtMoney", "999");
    if (way.savedFirst) editor.Save();
    editor.ScrollToSlot(6);
    if (way.theyWrite) test::WriteInPlace(path, DefOf(2), 5);
    ASSERT_NO_FATAL_FAILURE(way.reload(*this));
    ASSERT_EQ(editor.Text("txtAtk").toStdString(), way.atk);
    ASSERT_EQ(editor.Text("txtDef").toStdString(), way.def);
    EXPECT_EQ(Action("mnuEditUndo")->text(), "&Undo Reload");
    const std::string reloaded = Marked(way.atk, "") + ", " + Marked(way.def, "") + ", " + Marked(way.money, "");
    EXPECT_EQ(Shown(), reloaded) << "the window shows the file";

    // Undo: the window as it was before the reload, marked where the file
    // now holds other values; the tab and the slot stay.
    const std::string inFile = way.savedFirst ? "" : way.atk;
    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(Shown(), Marked("77", inFile) + ", " + Marked("35", way.theyWrite ? "5" : "") + ", " +
                           Marked("999", way.savedFirst ? "" : way.money));
    EXPECT_EQ(editor.Find<QTabWidget>("tbsOptions")->currentIndex(), 1);
    EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title().toStdString(), "Item Editor - Item #6");
    EXPECT_EQ(Action("mnuEditRedo")->text(), "&Redo Reload");
    if (way.savedFirst) {
        EXPECT_EQ(Action("mnuEditUndo")->text(), "&Undo Money") << "the history before the reload stays";
    }

    // Redo: the file's values again, unmarked.
    editor.Shortcut(Qt::Key_Y);
    EXPECT_EQ(Shown(), reloaded);

    // Undo once more, and Save writes the window as it was before the
    // reload, over the file as the reload found it, without a question.
    editor.Shortcut(Qt::Key_Z);
    Bytes expected = ReadBytes(path);
    expected[AtkOf(2)] = 77;
    expected[DefOf(2)] = 35;
    expected[28] = 0xE7, expected[29] = 0x03, expected[30] = 0x00;  // 999
    editor.Save();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(test::Differences(ReadBytes(path), expected), "");
    EXPECT_EQ(Shown(), Marked("77", "") + ", " + Marked("35", "") + ", " + Marked("999", "")) << "saved: the marks go";
}

INSTANTIATE_TEST_SUITE_P(Ways, ReloadStep,
                         testing::Combine(testing::ValuesIn(NoticeSources()), testing::ValuesIn(kReloadWays)),
                         SourceAndCase<ReloadWay>);

TEST_P(FollowFile, AReloadThatChangesNothingIsNoStep) {
    editor.Activate();
    QTest::keyClick(editor.window().focusWidget(), Qt::Key_F5);
    EXPECT_FALSE(editor.Find<QAction>("mnuEditUndo")->isEnabled());
}

// Following the file holds nothing open that would stop the emulator or the
// player from renaming or removing the file or its folder; the editor tells
// when the file is gone from its name and sees it come back.
// Another program makes, rewrites, renames and removes other files in the
// state's folder (the emulator's other slots and pictures): where names are
// told the editor is not told, so it reads nothing and sets no watch anew;
// Qt's watcher tells of them all, and the looks change nothing. A write of
// the file itself still is told.
TEST_P(FollowFile, OtherFilesInTheFolderChangeNothingAndLeadToNoLookWhereNamesAreTold) {
    QSignalSpy looked(Follower(), &FileFollower::MayHaveChanged);
    const fs::path folder = path.parent_path();
    for (int i = 0; i < 20; ++i) {
        const fs::path other = folder / ("slot" + std::to_string(i) + ".st" + std::to_string(i % 10));
        test::WriteBytes(other, test::MakePartyFile());
        test::ReplaceByRename(other, test::MakePartyFile());
        test::WriteInPlace(other, AtkOf(1), 1);
        fs::rename(other, folder / "shot.png");
        fs::remove(folder / "shot.png");
    }
    // Longer than the longest wait after a notice: a look would have come.
    const bool told = looked.wait(static_cast<int>(LookWait::kLongest.count()) + 300);
    if (source.byName) {
        EXPECT_FALSE(told) << "the editor was told";
    } else {
        EXPECT_TRUE(told) << "Qt's watcher tells of every change in the folder";
    }
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    AndWaitForALook([this] { test::WriteInPlace(path, AtkOf(1), 99); });
    EXPECT_TRUE(Eventually([&] { return editor.Text("txtAtk") == "99"; }));
}

// The user comes back to the editor from another program's window.
void ComeBack(test::EditorDriver& editor) {
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    editor.Activate();
}

void Act(const char* what, const std::function<void(std::error_code&)>& step) {
    std::error_code error;
    step(error);
    EXPECT_FALSE(error) << what << ": " << error.message();
}

class FollowedFile : public testing::TestWithParam<NamedSource> {};

TEST_P(FollowedFile, AndItsFolderCanBeRenamedAndRemoved) {
    const NamedSource& source = GetParam();
    test::ScratchDir dir;
    const fs::path folder = dir.path() / "states";
    fs::create_directory(folder);
    const fs::path file = folder / "slot.st2";
    test::WriteBytes(file, test::MakePartyFile());
    test::EditorDriver editor(source.make);
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));
    auto* follower = editor.window().findChild<FileFollower*>();
    ASSERT_NE(follower, nullptr);
    const auto noticeShown = [&editor] {
        auto* notice = editor.window().findChild<NoticeBar*>();
        return notice != nullptr && notice->isVisible();
    };

    const fs::path renamedFile = folder / "renamed.st2";
    const fs::path renamedFolder = dir.path() / "renamed";
    {
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        Act("renaming the file", [&](std::error_code& e) { fs::rename(file, renamedFile, e); });
        EXPECT_TRUE(looked.wait(kWait)) << "the editor was told";
        EXPECT_TRUE(noticeShown()) << "the file is gone from its name";
    }
    {
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        Act("renaming it back", [&](std::error_code& e) { fs::rename(renamedFile, file, e); });
        // Where nothing is watched while the name is empty (a watch would
        // hold the folder), a look once a second finds the file.
        EXPECT_TRUE(looked.wait(kWait)) << "the editor was told";
        EXPECT_TRUE(Eventually([&] { return !noticeShown(); })) << "the file is back";
    }

    // A folder renamed as a whole: told where the source tells of the
    // folders on the way; otherwise the look when the user comes back to
    // the window finds the file gone from its name.
    {
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        Act("renaming the folder", [&](std::error_code& e) { fs::rename(folder, renamedFolder, e); });
        if (source.foldersOnTheWay) {
            EXPECT_TRUE(looked.wait(kWait)) << "the editor was told";
        } else {
            ComeBack(editor);
        }
        EXPECT_TRUE(Eventually(noticeShown)) << "the file is gone from its name";
    }
    Act("renaming the folder back", [&](std::error_code& e) { fs::rename(renamedFolder, folder, e); });
    EXPECT_TRUE(Eventually([&] { return !noticeShown(); })) << "the file is back";

    Act("removing the file", [&](std::error_code& e) { fs::remove(file, e); });
    Act("removing the folder", [&](std::error_code& e) { fs::remove(folder, e); });
    // On Windows a removed folder that a program still watches keeps its name
    // until the watch lets go, which the notice of the file's removal makes
    // it do.
    EXPECT_TRUE(Eventually([&] { return !fs::exists(folder); })) << "the folder is gone";
}

// A folder higher up on the way to the file (games/ff2 of
// games/ff2/states/slot.st2) renamed away, and a folder put under its name
// again: with nothing edited the state there is taken in at once; with
// edits the bar tells, and the way back to the same bytes lets the news go.
// The window stays active throughout, where the source tells of the folders
// on the way.
struct AboveCase {
    const char* name;
    bool edited;
    bool sameBytes;  // the folder renamed back, or another with a new state put there
};
void PrintTo(const AboveCase& c, std::ostream* os) { *os << c.name; }
const AboveCase kAboveCases[] = {
    {"nothing_edited_a_new_folder", false, false},
    {"nothing_edited_renamed_back", false, true},
    {"edited_renamed_back", true, true},
    {"edited_a_new_folder", true, false},
};

class FolderAbove : public testing::TestWithParam<std::tuple<NamedSource, AboveCase>> {};

TEST_P(FolderAbove, RenamedAwayAndBackIsTold) {
    const auto& [source, how] = GetParam();
    test::ScratchDir dir;
    const fs::path above = dir.path() / "games" / "ff2";
    const fs::path file = above / "states" / "slot.st2";
    fs::create_directories(file.parent_path());
    test::WriteBytes(file, test::MakePartyFile());
    test::EditorDriver editor(source.make);
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));
    editor.Activate();
    if (how.edited) editor.Type("txtAtk", "77");
    auto* follower = editor.window().findChild<FileFollower*>();
    ASSERT_NE(follower, nullptr);
    const auto noticeShown = [&editor] {
        auto* notice = editor.ShownBar();
        return notice != nullptr && notice->isVisible();
    };

    {
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        Act("renaming the folder above", [&](std::error_code& e) { fs::rename(above, dir.path() / "games" / "ff2.old", e); });
        if (source.foldersOnTheWay) {
            ASSERT_TRUE(looked.wait(kWait)) << "the editor was told at once";
        } else {
            ComeBack(editor);
        }
        EXPECT_TRUE(Eventually(noticeShown)) << "the file is gone from its name";
    }
    {
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        if (how.sameBytes) {
            Act("renaming it back", [&](std::error_code& e) { fs::rename(dir.path() / "games" / "ff2.old", above, e); });
        } else {
            Bytes state = test::MakePartyFile();
            state[AtkOf(1)] = 99;
            const fs::path made = dir.path() / "games" / "made";
            fs::create_directories(made / "states");
            test::WriteBytes(made / "states" / "slot.st2", state);
            Act("putting another folder there", [&](std::error_code& e) { fs::rename(made, above, e); });
        }
        // Where nothing is watched while the name is empty, a look once a
        // second finds the file.
        EXPECT_TRUE(Eventually([&] { return looked.count() > 0; })) << "the editor looked";
    }
    if (!how.edited) {
        const char* atk = how.sameBytes ? "24" : "99";
        EXPECT_TRUE(Eventually([&] { return editor.Text("txtAtk") == atk && !noticeShown(); }))
            << "taken in at once: shows " << editor.Text("txtAtk").toStdString();
    } else if (how.sameBytes) {
        EXPECT_TRUE(Eventually([&] { return !noticeShown(); })) << "the news went: " << editor.ShownBar();
        EXPECT_EQ(editor.Text("txtAtk"), "77");
    } else {
        EXPECT_TRUE(Eventually([&] {
            return noticeShown() && editor.ShownBar()->Text().contains("changed slot.st2");
        })) << "the bar tells of the new state";
        EXPECT_EQ(editor.Text("txtAtk"), "77") << "the edit stays";
    }
    EXPECT_EQ(QApplication::activeWindow(), &editor.window());
}

INSTANTIATE_TEST_SUITE_P(Sources, FollowFile, testing::ValuesIn(NoticeSources()), SourceName);
INSTANTIATE_TEST_SUITE_P(Sources, FollowedFile, testing::ValuesIn(NoticeSources()), SourceName);
INSTANTIATE_TEST_SUITE_P(Sources, FolderAbove,
                         testing::Combine(testing::ValuesIn(NoticeSources()), testing::ValuesIn(kAboveCases)),
                         SourceAndCase<AboveCase>);

TEST(FileReloadBeforeALoad, IsDisabled) {
    test::EditorDriver editor;
    EXPECT_FALSE(editor.Find<QAction>("mnuFileReload")->isEnabled());
    EXPECT_EQ(editor.window().findChild<FileFollower*>(), nullptr) << "nothing is followed before a load";
}

}  // namespace
}  // namespace quiltmere
