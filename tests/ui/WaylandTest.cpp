// Asked to maximize, the fixed-size window takes the size it is given, with
// its controls at their places, and its one size again once it is back; on
// a Wayland compositor the program keeps running and the edits stay. The test runs
// when the runner itself runs on the wayland platform (tests/wayland.sh
// starts a headless compositor for it) as on every other platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

TEST(Maximize, KeepsTheProgramItsControlsAtTheirPlacesAndItsEdits) {
    test::ScratchDir dir;
    test::EditorDriver editor;
    // Loaded without the open dialog, whose keys a compositor gives only to
    // a window it has activated.
    editor.window().LoadFile(test::QPath(dir.File("max.st0", test::MakePartyFile())));
    editor.ClickTab(2);
    // The edit by mouse: a headless compositor has no keyboard, and Qt's
    // Wayland platform cannot take a key without one.
    QTest::mouseClick(editor.Find("chkAilments"), Qt::LeftButton);
    ASSERT_EQ(editor.window().Data().Chars(2).Status, 0) << "the file's member 2 has ailment byte 4";
    const QSize size = editor.window().size();
    const QPoint atk = editor.Find("txtAtk")->mapTo(&editor.window(), QPoint());
    const QPoint money = editor.Find("txtMoney")->mapTo(&editor.window(), QPoint());

    editor.window().windowHandle()->showMaximized();  // as the title bar's button or the compositor asks
    QTest::qWait(500);  // the compositor's answer, and the redraws after it
    editor.window().update();
    QTest::qWait(200);

    // Larger, or as it was, with the controls where they were.
    EXPECT_GE(editor.window().width(), size.width());
    EXPECT_GE(editor.window().height(), size.height());
    EXPECT_EQ(editor.Find("txtAtk")->mapTo(&editor.window(), QPoint()), atk);
    EXPECT_EQ(editor.Find("txtMoney")->mapTo(&editor.window(), QPoint()), money);
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 0);
    EXPECT_EQ(editor.Find("chkAilments")->accessibleDescription().toStdString(), "In the file: not checked (ailment byte 4)");

    editor.window().windowHandle()->showNormal();
    QTest::qWait(300);
    EXPECT_EQ(editor.window().size(), size) << "back at its one size";
    // (On Wayland the window has no largest size; see FitWindowState.)
    if (!QGuiApplication::platformName().startsWith("wayland")) {
        EXPECT_EQ(editor.window().minimumSize(), editor.window().maximumSize());
    }
    EXPECT_EQ(editor.Find("txtAtk")->mapTo(&editor.window(), QPoint()), atk);
}

TEST(Maximize, RunsOnTheWaylandPlatformWhenAskedTo) {
    if (qgetenv("QUILTMERE_EXPECT_PLATFORM").isEmpty()) GTEST_SKIP() << "no platform asked for";
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), qgetenv("QUILTMERE_EXPECT_PLATFORM").toStdString());
}

}  // namespace
}  // namespace quiltmere
