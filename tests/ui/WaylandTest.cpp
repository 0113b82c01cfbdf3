// Asked to maximize, the fixed-size window takes the size it is given, with
// its controls at their places, and its one size again once it is back; on
// a Wayland compositor the program keeps running and the edits stay. The test runs
// when the runner itself runs on the wayland platform (tests/wayland.sh
// starts a headless compositor for it) as on the offscreen platform, and
// says it is skipped where a window manager decides.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

// The size a maximized window is given, frame included, where the test
// knows it: the offscreen platform gives the screen's whole available area.
// On Wayland the compositor chooses it; none where a window manager may as
// well ignore the request.
enum class Given { AvailableArea, Larger, Unknown };

Given WhatMaximizeGives() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen")) return Given::AvailableArea;
    if (platform.startsWith(QLatin1String("wayland"))) return Given::Larger;
    return Given::Unknown;
}

TEST(Maximize, KeepsTheProgramItsControlsAtTheirPlacesAndItsEdits) {
    const Given given = WhatMaximizeGives();
    if (given == Given::Unknown) {
        GTEST_SKIP() << "on " << QGuiApplication::platformName().toStdString()
                     << " the window manager decides whether, and how far, a window is maximized";
    }
    test::ScratchDir dir;
    test::EditorDriver editor;
    QWidget& window = editor.window();
    // Loaded without the open dialog, whose keys a compositor gives only to
    // a window it has activated.
    editor.window().LoadFile(test::QPath(dir.File("max.st0", test::MakePartyFile())));
    editor.ClickTab(2);
    // The edit by mouse: a headless compositor has no keyboard, and Qt's
    // Wayland platform cannot take a key without one.
    QTest::mouseClick(editor.Find("chkAilments"), Qt::LeftButton);
    ASSERT_EQ(editor.window().Data().Chars(2).Status, 0) << "the file's member 2 has ailment byte 4";
    const QSize size = window.size();
    const QPoint atk = editor.Find("txtAtk")->mapTo(&window, QPoint());
    const QPoint money = editor.Find("txtMoney")->mapTo(&window, QPoint());

    window.windowHandle()->showMaximized();  // as the title bar's button or the compositor asks
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); })) << "the platform's answer";
    if (given == Given::AvailableArea) {
        const QSize available = window.screen()->availableGeometry().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().size() == available; }))
            << "the window takes the size it is given: " << window.frameGeometry().width() << "x"
            << window.frameGeometry().height() << " in a frame, for " << available.width() << "x" << available.height();
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() > size.width() && window.height() > size.height(); }))
            << "the window takes the size the compositor gives";
    }
    // And holds it: no largest size of its own that a new layout of the
    // window (the bar coming, say) would shrink it back to.
    EXPECT_GE(window.maximumWidth(), window.width());
    EXPECT_GE(window.maximumHeight(), window.height());
    window.repaint();  // drawn at its new size

    EXPECT_EQ(editor.Find("txtAtk")->mapTo(&window, QPoint()), atk);
    EXPECT_EQ(editor.Find("txtMoney")->mapTo(&window, QPoint()), money);
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 0);
    EXPECT_EQ(editor.Find("chkAilments")->accessibleDescription().toStdString(), "In the file: not checked (ailment byte 4)");

    window.windowHandle()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized() && window.size() == size; }))
        << "back at its one size, not " << window.width() << "x" << window.height();
    // (On Wayland the window has no largest size; see FitWindowState.)
    if (!QGuiApplication::platformName().startsWith("wayland")) {
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
    }
    EXPECT_EQ(editor.Find("txtAtk")->mapTo(&window, QPoint()), atk);
}

TEST(Maximize, RunsOnTheWaylandPlatformWhenAskedTo) {
    if (qgetenv("QUILTMERE_EXPECT_PLATFORM").isEmpty()) GTEST_SKIP() << "no platform asked for";
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), qgetenv("QUILTMERE_EXPECT_PLATFORM").toStdString());
}

}  // namespace
}  // namespace quiltmere
