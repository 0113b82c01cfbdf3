// While another program writes the file over and over, the window paints
// what it took in at the pace the eye needs: a write after a quiet moment at
// once, a write soon after a paint once the interval is over, with every
// value it brought; and a reload sets no mark on its way to the new values.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <chrono>

#include "EditorDriver.h"
#include "FileFollower.h"
#include "OtherProgram.h"
#include "PaintPace.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateLayout.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;

// Counts one kind of event a widget receives, and keeps when it last came
// and what a label showed then.
class EventCount : public QObject {
public:
    EventCount(QWidget* widget, QEvent::Type type) : QObject(widget), type_(type) { widget->installEventFilter(this); }

    int count = 0;
    QString painted;
    QElapsedTimer since;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_) return false;
        ++count;
        since.start();
        if (auto* label = qobject_cast<QLabel*>(watched)) painted = label->text();
        return false;
    }

private:
    QEvent::Type type_;
};

class PaintPaceTest : public testing::Test {
protected:
    PaintPaceTest() {
        window.resize(200, 100);
        label = new QLabel(QStringLiteral("0"), &window);
        label->setGeometry(10, 10, 100, 30);
        paints = new EventCount(label, QEvent::Paint);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor([this] { return paints->count > 0; }));
    }

    // Values taken in: the label shows `text`.
    void TakeIn(PaintPace& pace, const QString& text) {
        pace.TakingIn();
        label->setText(text);
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLabel* label = nullptr;
    EventCount* paints = nullptr;
};

TEST_F(PaintPaceTest, AWriteAfterQuietIsPaintedAtOnce) {
    constexpr std::chrono::milliseconds interval{100};
    PaintPace pace(&window, interval);
    TakeIn(pace, QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return paints->painted == "1"; }));
    // Quiet: more than an interval since the last paint.
    ASSERT_TRUE(QTest::qWaitFor([this, interval] { return paints->since.elapsed() > 2 * interval.count(); }));

    const int before = paints->count;
    TakeIn(pace, QStringLiteral("2"));
    EXPECT_EQ(paints->count, before + 1);
    EXPECT_EQ(paints->painted, "2");
}

TEST_F(PaintPaceTest, WritesSoonAfterAPaintArePaintedTogetherWhenTheIntervalIsOver) {
    // Long enough that nothing in the test outlasts it by chance.
    constexpr std::chrono::milliseconds interval{1000};
    PaintPace pace(&window, interval);
    TakeIn(pace, QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return paints->painted == "1"; }, 3 * interval.count()));

    const int before = paints->count;
    for (const QString& text : {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) TakeIn(pace, text);
    EXPECT_EQ(paints->count, before) << "within the interval of the last paint";
    EXPECT_EQ(label->text(), "4") << "every value is taken in as it comes";

    EXPECT_TRUE(QTest::qWaitFor([this, before] { return paints->count > before; }, 3 * interval.count()));
    EXPECT_EQ(paints->count, before + 1) << "one paint for the three";
    EXPECT_EQ(paints->painted, "4");
}

TEST(ReloadMarks, AReloadFromTheFileSetsNoMarkOnItsWay) {
    test::ScratchDir dir;
    const fs::path file = dir.File("marks.st0", test::MakePartyFile());
    test::EditorDriver editor;
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));
    auto* money = editor.Find<QLineEdit>("txtMoney");
    const QString before = money->text();
    // A mark is a tooltip that says what the file holds; setting one and
    // taking it away again within the reload is work, and a flash of it
    // painted under a storm of writes.
    const EventCount markChanges(money, QEvent::ToolTipChange);

    test::WriteInPlace(file, kMoneyOffset, 7);  // the low byte of the money
    ASSERT_TRUE(test::Eventually([&] { return money->text() != before; }));
    EXPECT_EQ(markChanges.count, 0);
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
}

// Writes that come while a paint waits are taken in at once, and go into the
// controls when the window paints, the last one's values among them; what
// the player does meanwhile meets the values taken in.
class WaitingPaint : public testing::Test {
protected:
    static constexpr std::size_t kAtk1 = test::RecordAt(1) + 26;
    static constexpr std::size_t kAtk2 = test::RecordAt(2) + 26;

    void SetUp() override {
        file = dir.File("storm.st0", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(file));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));
        pace = editor.window().findChild<PaintPace*>();
        ASSERT_NE(pace, nullptr);
        // The window the player works in, before the writes come.
        editor.Activate();
        // Long enough that every write and step below comes within it.
        pace->SetInterval(std::chrono::milliseconds(3000));
        auto* atk = editor.Find<QLineEdit>("txtAtk");
        EventCount paints(atk, QEvent::Paint);
        atk->update();
        ASSERT_TRUE(test::Eventually([&] { return paints.count > 0; }));
    }

    // Another program's write of the file as `bytes`, looked at.
    void WriteAndWaitForALook(const test::Bytes& bytes) {
        QSignalSpy looked(editor.window().findChild<FileFollower*>(), &FileFollower::MayHaveChanged);
        test::WriteBytes(file, bytes);
        ASSERT_TRUE(looked.wait(test::kNoticeWait)) << "the editor was told of the write";
    }

    // A burst of three writes, Chr #1's and Chr #2's Atk, the money's low
    // byte and slot 1's item one more each time; the last one is
    // `last`. The window paints none of them: it waits.
    void Burst() {
        last = test::ReadBytes(file);
        for (int i = 0; i < 3; ++i) {
            for (const std::size_t at : {kAtk1, kAtk2, kMoneyOffset, test::SlotAt(1)}) ++last[at];
            WriteAndWaitForALook(last);
        }
        ASSERT_EQ(editor.window().Data().Chars(1).Atk, last[kAtk1]) << "every write is taken in at once";
        ASSERT_EQ(editor.window().Data().Money & 0xFF, last[kMoneyOffset]);
        ASSERT_EQ(editor.Text("txtAtk"), QString::number(first[kAtk1])) << "the paint waits";
        ASSERT_TRUE(pace->Waiting());
    }

    test::ScratchDir dir;
    std::filesystem::path file;
    test::EditorDriver editor;
    PaintPace* pace = nullptr;
    const test::Bytes first = test::MakePartyFile();
    test::Bytes last;
};

TEST_F(WaitingPaint, TheLastWriteIsShownWhenTheWindowPaintsUnmarked) {
    Burst();
    auto* atk = editor.Find<QLineEdit>("txtAtk");
    ASSERT_TRUE(test::Eventually([&] { return editor.ShowsWhatItHolds(); })) << "the last write is shown";
    EXPECT_EQ(atk->text(), QString::number(last[kAtk1]));
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentIndex(), last[test::SlotAt(1)]);
    EXPECT_EQ(atk->toolTip(), QString()) << "the file holds what the box shows";
    EXPECT_EQ(editor.Find<QLineEdit>("txtMoney")->toolTip(), QString());
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
    EXPECT_EQ(editor.Find<QAction>("mnuEditUndo")->text(), "&Undo Reload");
}

// The player's step comes by the keyboard or the mouse, or as a screen
// reader asks for it (the menu entry or the tab activated, no key pressed).
enum class By { Keys, ScreenReader };
class WaitingPaintStep : public WaitingPaint, public testing::WithParamInterface<By> {
protected:
    void Menu(const char* entry, Qt::Key key) {
        if (GetParam() == By::Keys) {
            editor.Shortcut(key);
        } else {
            editor.Find<QAction>(entry)->trigger();
        }
    }
    void Tab(int member) {
        if (GetParam() == By::Keys) {
            editor.ClickTab(member);
        } else {
            editor.Find<QTabWidget>("tbsOptions")->setCurrentIndex(member - 1);
        }
    }
};

TEST_P(WaitingPaintStep, UndoTakesBackTheWholeBurstAndMarksWhatTheFileHolds) {
    Burst();
    Menu("mnuEditUndo", Qt::Key_Z);
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(editor.window().Data().Chars(1).Atk, first[kAtk1]) << "one step for the writes";
    EXPECT_EQ(editor.window().Data().Money & 0xFF, first[kMoneyOffset]);
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentIndex(), first[test::SlotAt(1)]);
    auto* atk = editor.Find<QLineEdit>("txtAtk");
    EXPECT_EQ(atk->text(), QString::number(first[kAtk1]));
    EXPECT_TRUE(atk->toolTip().contains(QString::number(last[kAtk1]))) << atk->toolTip().toStdString();
    EXPECT_EQ(test::TabIcons(editor), (std::vector<bool>{true, true, false, false, true}));
    // And Redo brings the last write back, unmarked.
    Menu("mnuEditRedo", Qt::Key_Y);
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(atk->text(), QString::number(last[kAtk1]));
    EXPECT_EQ(atk->toolTip(), QString());
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
}

TEST_P(WaitingPaintStep, SaveWritesAndShowsTheLastWrite) {
    Burst();
    Menu("mnuFileSave", Qt::Key_S);
    EXPECT_EQ(test::ReadBytes(file), last) << "nothing of the window's own to write";
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(editor.Text("txtAtk"), QString::number(last[kAtk1]));
    EXPECT_TRUE(editor.window().UndoStack().isClean());
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
}

TEST_P(WaitingPaintStep, ATabSwitchShowsTheMemberAsTheLastWriteLeftIt) {
    Burst();
    Tab(2);
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(editor.Text("txtAtk"), QString::number(last[kAtk2]));
    Tab(1);
    EXPECT_EQ(editor.Text("txtAtk"), QString::number(last[kAtk1]));
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaitingPaintStep, testing::Values(By::Keys, By::ScreenReader),
                         [](const auto& info) { return info.param == By::Keys ? "keys" : "screen_reader"; });

TEST_F(WaitingPaint, TypingMeetsTheLastWriteAndKeepsWhatIsTyped) {
    Burst();
    editor.Type("txtMoney", "5");
    EXPECT_EQ(editor.Text("txtMoney"), "5");
    EXPECT_EQ(editor.window().Data().Money, 5U);
    EXPECT_EQ(editor.Text("txtAtk"), QString::number(last[kAtk1]));
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(test::TabIcons(editor), (std::vector<bool>{false, false, false, false, true}));
    // Undo takes back the typing: the money of the last write.
    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.window().Data().Money & 0xFF, last[kMoneyOffset]);
    EXPECT_TRUE(editor.ShowsWhatItHolds());
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
}

}  // namespace
}  // namespace quiltmere
