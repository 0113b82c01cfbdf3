// While another program writes the file over and over, the window paints
// what it took in at the pace the eye needs: a write after a quiet moment at
// once, a write soon after a paint once the interval is over, with every
// value it brought; and a reload sets no mark on its way to the new values.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <chrono>

#include "EditorDriver.h"
#include "OtherProgram.h"
#include "PaintPace.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateLayout.h"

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

}  // namespace
}  // namespace quiltmere
