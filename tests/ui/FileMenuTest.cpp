// Loading and saving through the File menu, end to end against real files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "EditorDriver.h"
#include "MenuClick.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFile.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::AnswerModal;
using test::Bytes;
using test::EditorDriver;
using test::MakePartyFile;
using test::QPath;
using test::ReadBytes;
using test::ScratchDir;

// Returns the offsets, counted from the start of the file, at which the two differ within the
// length they share. A byte overwritten with the value it already had does not appear.
std::set<std::size_t> ChangedOffsets(const Bytes& before, const Bytes& after) {
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) changed.insert(i);
    }
    return changed;
}

// Each test starts with a valid file on disk, the same bytes in `original`, and the editor showing
// that file. If the load in SetUp does not succeed, the test's body is skipped.
class FileMenuTest : public testing::Test {
protected:
    void SetUp() override {
        original = MakePartyFile();
        path = dir.File("party.st1", original);
        editor.LoadThroughDialog(QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), QPath(path));
    }

    bool SaveEnabled() { return editor.Find<QAction>("mnuFileSave")->isEnabled(); }

    ScratchDir dir;
    Bytes original;
    fs::path path;
    // Declared last, so it is destroyed first: the window is gone before the scratch folder whose
    // file it has open.
    EditorDriver editor;
};

TEST_F(FileMenuTest, SavingWithoutAnEditKeepsEveryByte) {
    // Values that a narrow display would cut: HP 9999, money 16,777,215, an
    // ailment byte of 4.
    Bytes bytes = original;
    // `r` is a copy. The changes below reach the file's bytes only through PutRecord.
    CharRecord r = test::RecordIn(bytes, 2);
    r.HPL = r.HPR = 9999;
    // This is the lowest value a signed 16-bit field can hold.
    r.MPL = -32768;
    r.Status = 4;
    test::PutRecord(bytes, 2, r);
    // Money takes three bytes, lowest first. All set to 0xFF they make 0xFFFFFF = 16,777,215, the
    // most that fits.
    bytes[28] = bytes[29] = bytes[30] = 0xFF;
    const fs::path wide = dir.File("wide.st2", bytes);
    editor.LoadThroughDialog(QPath(wide));
    // Going through the tabs fills the controls from each member in turn, and from member 2 twice.
    // Had showing a member written anything back, a value the control cannot express, such as the
    // 4 behind a check box, would be lost in the save.
    for (int member : {2, 1, 2, 4, 3}) editor.ClickTab(member);
    EXPECT_EQ(editor.Text("txtMoney"), "16777215");

    editor.Save();
    EXPECT_EQ(ReadBytes(wide), bytes);
}

TEST_F(FileMenuTest, AnEditChangesExactlyItsFieldsBytes) {
    struct Case {
        const char* what;
        std::function<void(EditorDriver&)> edit;
        std::map<std::size_t, std::uint8_t> bytes;  // offset -> stored byte
    };
    // Records are 68 bytes apart: members 1 to 4 start at 257, 325, 393 and 461. Numbers are
    // stored lowest byte first, so -2 is FE FF and 9999999 = 0x98967F is 7F 96 98. A new value
    // must differ from the original in every byte listed, or its offset will be missing from the
    // changed ones and the case fails.
    const Case cases[] = {
        {"Int left of member 2", [](EditorDriver& e) { e.ClickTab(2); e.Type("txtIntL", "77"); },
         {{257 + 68 + 20, 77}}},
        {"HP right of member 1", [](EditorDriver& e) { e.Type("txtHPR", "-2"); }, {{269, 0xFE}, {270, 0xFF}}},
        {"held item 2 of member 3", [](EditorDriver& e) { e.ClickTab(3); e.Choose("cboHItem(1)", "99-"); },
         {{393 + 34, 99}}},
        {"slot 32", [](EditorDriver& e) { e.ScrollToSlot(32); e.Choose("cboItem", "24-"); }, {{127, 24}}},
        {"money", [](EditorDriver& e) { e.Type("txtMoney", "9999999"); }, {{28, 0x7F}, {29, 0x96}, {30, 0x98}}},
        {"ailments of member 4", [](EditorDriver& e) { e.ClickTab(4); QTest::mouseClick(e.Find("chkAilments"), Qt::LeftButton); },
         {{461, 0}}},
    };
    for (const Case& c : cases) {
        // Puts the original bytes back and loads them, so that no case sees the edits of the one
        // before it.
        test::WriteBytes(path, original);
        editor.LoadThroughDialog(QPath(path));
        // Cases that click no tab, such as the HP of member 1, rely on member 1 being on display.
        editor.ClickTab(1);
        c.edit(editor);
        editor.Save();
        const Bytes saved = ReadBytes(path);
        std::set<std::size_t> expectedOffsets;
        for (const auto& [offset, value] : c.bytes) {
            expectedOffsets.insert(offset);
            EXPECT_EQ(saved[offset], value) << c.what << " at " << offset;
        }
        // The loop above shows that the right bytes were written; comparing the sets shows that no
        // other byte was touched.
        EXPECT_EQ(ChangedOffsets(original, saved), expectedOffsets) << c.what;
    }
}

// After a save the window shows what was stored. The typed "0012" comes back as "12", and the
// scroll bar returns from slot 5 to slot 1.
TEST_F(FileMenuTest, SaveShowsTheStoredMoneyAndSlotOne) {
    editor.ScrollToSlot(5);
    editor.Type("txtMoney", "0012");
    editor.Save();
    EXPECT_EQ(editor.Text("txtMoney"), "12");
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentIndex(), 41) << "slot 1 holds item 41";
    EXPECT_EQ(ReadBytes(path)[28], 12);
}

TEST_F(FileMenuTest, CancelInTheOpenDialogChangesNothing) {
    editor.Type("txtAtk", "99");
    // The copy is taken after the edit, so the comparison shows that cancelling keeps unsaved
    // changes as well as the loaded file.
    const PartyData before = editor.window().Data();
    editor.CancelLoad();
    EXPECT_EQ(editor.window().Data(), before);
    EXPECT_EQ(editor.window().CurrentFile(), QPath(path));
    EXPECT_EQ(editor.Text("txtAtk"), "99");
}

TEST_F(FileMenuTest, TheOpenDialogReturnsToTheLastLoadedFileWithItsNameChosen) {
    // Elsewhere than the first file, and than the folder the runner started in.
    const fs::path folder = dir.path() / "slots";
    fs::create_directory(folder);
    const fs::path second = folder / "second.st7";
    test::WriteBytes(second, original);
    editor.LoadThroughDialog(QPath(second));
    ASSERT_EQ(editor.window().CurrentFile(), QPath(second));

    // Filled in while the dialog is open and checked after it has closed. The dialog is then
    // rejected, so nothing is loaded.
    QString shownFolder;
    QString typedName;
    QStringList chosen;
    AnswerModal<QFileDialog>([&] { editor.Shortcut(Qt::Key_L); },
                             [&](QFileDialog* dialog) {
                                 shownFolder = dialog->directory().absolutePath();
                                 typedName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
                                 chosen = dialog->selectedFiles();
                                 dialog->reject();
                             });
    EXPECT_EQ(shownFolder, QPath(folder));
    // The name box holds the bare file name, while selectedFiles() gives the whole path.
    EXPECT_EQ(typedName, "second.st7");
    EXPECT_EQ(chosen, QStringList{QPath(second)});
}

TEST_F(FileMenuTest, TheOpenDialogTakesOnlyExistingFiles) {
    const fs::path missing = dir.path() / "typo.st0";
    bool nestedWarning = false;
    AnswerModal<QFileDialog>([&] { editor.Shortcut(Qt::Key_L); },
                [&](QFileDialog* dialog) {
                    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                    // A second modal box inside the first: pressing Return on a missing name opens
                    // a message box on top of the file dialog. The inner call has to close that
                    // box before the outer answer can go on to check the dialog and reject it.
                    nestedWarning = AnswerModal<QMessageBox>(
                        [&] { test::TypeFileName(name, QPath(missing)); },
                        [](QMessageBox* warning) { warning->close(); });
                    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
                    dialog->reject();
                });
    EXPECT_TRUE(nestedWarning) << "the dialog says the file does not exist";
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(editor.window().CurrentFile(), QPath(path));
}

TEST_F(FileMenuTest, ARefusedLoadLeavesEverythingAsItWas) {
    editor.ClickTab(2);
    editor.Type("txtAtk", "99");
    const PartyData before = editor.window().Data();
    // Far too short for a party: member 1's record starts at 257 and ends before 325, so 300 bytes
    // stop in the middle of it.
    const fs::path shortFile = dir.File("short.st3", Bytes(300, 7));

    // Two dialogs in a row: LoadThroughDialog answers the file dialog, and ExpectWarning waits for
    // the message box that follows. Each answers only its own type of dialog.
    const QString warning = editor.ExpectWarning([&] { editor.LoadThroughDialog(QPath(shortFile)); });
    EXPECT_TRUE(warning.contains("short.st3")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("too short")) << warning.toStdString();
    EXPECT_EQ(editor.window().Data(), before);
    EXPECT_EQ(editor.Text("txtAtk"), "99");
    EXPECT_EQ(editor.window().CurrentFile(), QPath(path));
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(ReadBytes(shortFile), Bytes(300, 7));

    editor.Save();  // into the file that did load
    // The edit made to member 2 before the refused load is still there, and it goes to the earlier
    // file and not to the one that was refused.
    EXPECT_EQ(test::RecordIn(ReadBytes(path), 2).Atk, 99);
}

TEST_F(FileMenuTest, AFailedSaveKeepsTheEdits) {
    editor.Type("txtHPL", "4321");
    const PartyData edited = editor.window().Data();
    // The file vanishes while the editor has it loaded, which makes the next save fail.
    fs::remove(path);

    const QString warning = editor.ExpectWarning([&] { editor.Save(); });
    EXPECT_TRUE(warning.contains("party.st1")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("does not exist")) << warning.toStdString();
    EXPECT_FALSE(fs::exists(path)) << "a save never creates the file";
    EXPECT_EQ(editor.window().Data(), edited);
    EXPECT_EQ(editor.Text("txtHPL"), "4321");

    test::WriteBytes(path, original);  // the user puts the file back
    // It is another file than the one loaded, so the save asks first, unless
    // the system gave the new file the old one's number.
    AnswerModal<QMessageBox>([&] { editor.Save(); }, [](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
    // The value typed before the failed save arrives in the file without being typed again.
    EXPECT_EQ(test::RecordIn(ReadBytes(path), 1).HPL, 4321);
}

TEST_F(FileMenuTest, LoadingAgainReplacesTheEdits) {
    // One edit in each kind of place: a member's field, an inventory slot and the money. The load
    // has to discard all three.
    editor.Type("txtAtk", "1");
    editor.ScrollToSlot(3);
    editor.Choose("cboItem", "9-");
    editor.Type("txtMoney", "5");
    editor.LoadThroughDialog(QPath(path));
    PartyData onFile;
    ASSERT_TRUE(LoadState(path, onFile));
    // CurChar says which member the window displays. It is set to 1, as in the window after a
    // load, so that the two structures can be compared whole.
    onFile.CurChar = 1;
    EXPECT_EQ(editor.window().Data(), onFile);
    EXPECT_EQ(editor.Text("txtMoney"), "123456");
    EXPECT_EQ(editor.Text("txtAtk"), QString::number(onFile.Chars(1).Atk));
}

// Drags `file` onto the editor and drops it; returns whether the drag was
// accepted. The drop handler returns before the file loads.
bool DropFile(EditorDriver& editor, const fs::path& file) {
    // The events keep only a pointer to the data, so it has to outlive both of them. sendEvent
    // returns after the event is handled, which makes a local variable enough.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QPath(file))});
    const QPoint at = editor.window().rect().center();
    // A drop comes after an accepted entry, so the events are sent in the order the window would
    // get them from a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor.window(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor.window(), &drop);
    return enter.isAccepted() && drop.isAccepted();
}

TEST_F(FileMenuTest, DroppingAFileLoadsIt) {
    Bytes other = original;
    // The first inventory byte is slot 1. Changing it makes the dropped file's contents differ
    // from those of the file already loaded.
    other[kInventoryOffset] = 200;
    const fs::path dropped = dir.File("dropped.st5", other);
    EXPECT_TRUE(DropFile(editor, dropped));
    // Not yet: the file loads once the drop has ended.
    EXPECT_EQ(editor.window().CurrentFile(), QPath(path));

    // Returns control to the event loop for a moment, which lets the load that the drop handler
    // put off take place.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.window().CurrentFile(), QPath(dropped));
    EXPECT_EQ(editor.window().Data().Items(1), 200);
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentIndex(), 200);
}

TEST_F(FileMenuTest, ARefusedDropWarnsOnlyAfterTheDropHasEnded) {
    const fs::path shortFile = dir.File("tiny.st0", Bytes(10, 1));
    // The drop runs as the step of AnswerModal, although no box is expected, so that a box opened
    // too early is noticed and rejected and does not block the test.
    const bool boxDuringDrop = AnswerModal<QMessageBox>([&] { EXPECT_TRUE(DropFile(editor, shortFile)); },
                                                        [](QMessageBox* box) { box->reject(); });
    EXPECT_FALSE(boxDuringDrop) << "the warning opened inside the drop handler";
    // The load, and with it the warning, happens only when the waiting events are processed.
    const QString text = editor.ExpectWarning([] { QCoreApplication::processEvents(); });
    EXPECT_TRUE(text.contains(QStringLiteral("tiny.st0"))) << text.toStdString();
    EXPECT_EQ(editor.window().CurrentFile(), QPath(path));
}

TEST_F(FileMenuTest, DraggingTwoFilesIsNotAccepted) {
    QMimeData mime;
    // The same valid file twice, so it is the number of files that is refused and not what is in
    // them.
    mime.setUrls({QUrl::fromLocalFile(QPath(path)), QUrl::fromLocalFile(QPath(path))});
    QDragEnterEvent enter(editor.window().rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so the flag can be set afterwards only if a handler accepts the drag.
    enter.setAccepted(false);
    QApplication::sendEvent(&editor.window(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// Stands outside the fixture because that one loads a file in SetUp, and here no load may have
// succeeded before the refused one.
TEST(FileMenuBeforeLoad, ARefusedFirstLoadKeepsSaveDisabled) {
    ScratchDir dir;
    EditorDriver editor;
    const fs::path shortFile = dir.File("tiny.st0", Bytes(10, 1));
    editor.ExpectWarning([&] { editor.LoadThroughDialog(QPath(shortFile)); });
    EXPECT_FALSE(editor.Find<QAction>("mnuFileSave")->isEnabled());
    EXPECT_TRUE(editor.window().CurrentFile().isEmpty());
    EXPECT_FALSE(editor.Find("picOptions")->isEnabled());
}

// File > Exit, chosen with the mouse and with the access keys, while the
// application's main loop runs as main() runs it.
struct ExitRoute {
    const char* name;
    std::function<void(EditorWindow&)> choose;
};

// gtest finds this by the type's namespace and uses it to show the parameter in its messages by
// name.
void PrintTo(const ExitRoute& route, std::ostream* os) { *os << route.name; }

class FileExit : public testing::TestWithParam<ExitRoute> {};

TEST_P(FileExit, ClosesTheWindowAndEndsTheProgram) {
    EditorDriver editor;
    editor.Activate();
    bool ended = true;
    // Set to fire as soon as the loop runs, since exec() below does not return until the program
    // ends. The choice is therefore made inside the running loop.
    QTimer::singleShot(0, &editor.window(), [&] { GetParam().choose(editor.window()); });
    // Should the program go on running, its main loop is ended from here.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [&] {
        ended = false;
        // A code other than 0 also makes the check on `code` fail. The five seconds are spent only
        // when the exit did not work.
        QApplication::exit(1);
    });
    stillRunning.start(5000);
    const int code = QApplication::exec();
    EXPECT_TRUE(ended) << "the program still runs after File > Exit";
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(editor.window().isVisible());
}

const ExitRoute kExitRoutes[] = {
    {"Mouse",
     [](EditorWindow& editor) {
         auto* file = test::Find<QMenu>(editor, "mnuFile");
         test::ClickInMenuBar(editor.menuBar(), file->menuAction());
         // A failed ASSERT leaves only this function, not the test. The main loop then runs on
         // until the timer in the test ends it.
         ASSERT_TRUE(file->isVisible()) << "the File menu opens";
         test::ClickInMenu(file, test::Find<QAction>(editor, "mnuFileExit"));
     }},
    {"AltFThenE",
     [](EditorWindow& editor) {
         // Sent to the native window handle and not to a widget, so the key takes the path of a
         // real key press, on which Alt+F is matched against the menu's access key.
         QTest::keyClick(editor.windowHandle(), Qt::Key_F, Qt::AltModifier);
         auto* file = test::Find<QMenu>(editor, "mnuFile");
         ASSERT_TRUE(file->isVisible()) << "the File menu opens";
         // An open menu takes the keyboard, so the plain letter goes to it; E is the access key of
         // "&Exit".
         QTest::keyClick(file, Qt::Key_E);
     }},
};

// Test names may hold only letters, digits and underscores, and each must be unique, so a new
// route needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Routes, FileExit, testing::ValuesIn(kExitRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
