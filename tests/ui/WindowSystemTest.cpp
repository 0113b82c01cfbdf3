// The window system the program starts on, chosen before Qt's GUI starts:
// for each desktop, the platform taken or what the program says instead of
// letting Qt abort; and the real program, started where no window system
// can start, saying so and ending with a failure status.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "WindowSystemWords.h"
#include "WindowSystem.h"

namespace quiltmere {
namespace {

using P = WindowSystemProblem;

// One row of the table: a desktop and what ChooseWindowSystem must answer for it. The last two
// fields are read together. P::None means the program starts, a problem with a platform means it
// starts on that one instead, and a problem with "" means it cannot start.
struct Case {
    const char* name;
    Desktop desktop;
    const char* platform;  // what QT_QPA_PLATFORM is set to; "" for as it is
    // May be set although a platform is given: asked_wayland_without_plugin expects "xcb" together
    // with WaylandPluginMissing.
    P problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Desktop{requested, byArgument, waylandDisplay, x11Display, waylandPlugin, xcbPlugin}
const Case kCases[] = {
    {"x11_desktop", {"", false, false, true, true, true}, "xcb", P::None},
    {"wayland_desktop_with_xwayland", {"", false, true, true, true, true}, "", P::None},
    {"wayland_only", {"", false, true, false, true, true}, "wayland", P::None},
    {"wayland_without_plugin_with_xwayland", {"", false, true, true, false, true}, "xcb", P::None},
    {"wayland_only_without_plugin", {"", false, true, false, false, true}, "", P::WaylandPluginMissing},
    {"x11_without_plugin", {"", false, false, true, true, false}, "", P::XcbPluginMissing},
    {"x11_without_plugin_on_wayland", {"", false, true, true, true, false}, "wayland", P::None},
    {"no_display", {"", false, false, false, true, true}, "", P::NoDisplay},
    {"no_display_no_plugins", {"", false, false, false, false, false}, "", P::NoDisplay},
    {"asked_wayland", {"wayland", false, true, true, true, true}, "", P::None},
    {"asked_wayland_egl", {"wayland-egl", false, true, false, true, false}, "", P::None},
    {"asked_wayland_without_plugin", {"wayland", false, true, true, false, true}, "xcb", P::WaylandPluginMissing},
    {"asked_wayland_without_plugin_or_x11", {"wayland", false, true, false, false, true}, "", P::WaylandPluginMissing},
    {"asked_wayland_without_compositor", {"wayland", false, false, false, true, true}, "", P::NoWaylandDisplay},
    {"asked_wayland_without_compositor_on_x11", {"wayland", false, false, true, true, true}, "xcb", P::NoWaylandDisplay},
    {"asked_wayland_by_argument_on_x11", {"wayland", true, false, true, true, true}, "", P::NoWaylandDisplay},
    {"asked_xcb_without_x11", {"xcb", false, true, false, true, true}, "wayland", P::NoX11Display},
    {"asked_xcb_with_options", {"xcb:nograb", false, false, true, true, true}, "", P::None},
    {"asked_list_second_starts", {"wayland;xcb", false, false, true, true, true}, "", P::None},
    {"asked_list_none_starts", {"wayland;xcb", false, false, false, true, true}, "", P::NoWaylandDisplay},
    {"asked_offscreen", {"offscreen", false, false, false, true, true}, "", P::None},
    {"asked_list_with_other", {"wayland;eglfs", false, false, false, true, true}, "", P::None},
};

class Choice : public testing::TestWithParam<Case> {};

TEST_P(Choice, TakesThePlatformThatCanStartOrSaysWhy) {
    const Case& c = GetParam();
    const WindowSystemChoice choice = ChooseWindowSystem(c.desktop);
    EXPECT_EQ(choice.platform.toStdString(), c.platform);
    EXPECT_EQ(choice.problem, c.problem);
    // Derived from the row, not stored in it. wayland_only_without_plugin has a problem and "", so
    // true; asked_wayland_without_plugin has a problem but "xcb", so false;
    // wayland_desktop_with_xwayland has "" but no problem, so false.
    EXPECT_EQ(choice.CannotStart(), c.problem != P::None && *c.platform == '\0');
}

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Desktops, Choice, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WindowSystemWords, NameWhatToInstallOrWhatToDo) {
    EXPECT_EQ(WindowSystemWords::CannotOpenWindow(P::WaylandPluginMissing).toStdString(),
              "Quiltmere cannot open its window: this desktop runs Wayland, and Qt's Wayland support is not "
              "installed. Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.");
    EXPECT_EQ(WindowSystemWords::CannotOpenWindow(P::NoDisplay).toStdString(),
              "Quiltmere cannot open its window: there is no desktop to show it on (neither WAYLAND_DISPLAY nor "
              "DISPLAY is set). Start Quiltmere from a desktop session.");
    // The reason and the advice are the same as in CannotOpenWindow for this problem; only the
    // opening differs, and it depends on the platform passed in.
    EXPECT_EQ(WindowSystemWords::RunsOnOtherWindowSystem("xcb", P::WaylandPluginMissing).toStdString(),
              "Quiltmere runs on X11 (through XWayland): this desktop runs Wayland, and Qt's Wayland support is not "
              "installed. Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.");
    // Every problem has words of its own.
    QStringList seen;
    // Written out by hand, without P::None: a new problem is checked only once it is added here.
    for (P problem : {P::WaylandPluginMissing, P::XcbPluginMissing, P::NoWaylandDisplay, P::NoX11Display, P::NoDisplay}) {
        const QString words = WindowSystemWords::CannotOpenWindow(problem);
        EXPECT_FALSE(seen.contains(words)) << words.toStdString();
        seen.append(words);
    }
}

#if defined(QUILTMERE_PROGRAM) && defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// One start of the real program: the two variables it is given and the text it must answer with.
struct Start {
    const char* name;
    const char* platform;        // QT_QPA_PLATFORM, or nullptr for none
    const char* waylandDisplay;  // WAYLAND_DISPLAY, or nullptr for none
    const char* words;           // what standard error says
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class NoWindowSystem : public testing::TestWithParam<Start> {};

// Runs the built program as a child process, so the choice, the words and the exit status are
// checked together.
TEST_P(NoWindowSystem, TheProgramSaysWhyAndFails) {
    const Start& s = GetParam();
    QTemporaryDir runtime;  // an XDG_RUNTIME_DIR without a compositor's socket
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The machine running the test may have a desktop of its own. A DISPLAY left over from it
    // could let the window open, and the program would then run until the wait below gives up. The
    // rest of the environment stays as it is.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    // Wayland clients look up a name such as wayland-gone as a socket in this directory. It is new
    // and empty, so no compositor can be reached, not even one running for the user.
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // A nullptr leaves the variable unset, as the loop above made it, which is not the same as
    // setting it to an empty text.
    if (s.platform) env.insert("QT_QPA_PLATFORM", s.platform);
    if (s.waylandDisplay) env.insert("WAYLAND_DISPLAY", s.waylandDisplay);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUILTMERE_PROGRAM), QStringList());
    // Also false when the program could not be started at all. The ASSERT ends the test here,
    // since exit status and output mean something only after the process has ended.
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
    // Checked before the exit code, which is valid only after a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal (Qt's abort)";
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
    // The whole of standard error must match, apart from white space at its ends, so an extra
    // warning from Qt fails the test too.
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).trimmed().toStdString(), s.words);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

// The first two rows expect the same words: a name in WAYLAND_DISPLAY does not count as a
// compositor when nothing listens behind it. The last row asks for no platform, so it gets the
// words for P::NoDisplay.
const Start kStarts[] = {
    {"wayland_without_compositor", "wayland", nullptr,
     "Quiltmere cannot open its window: QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here. "
     "Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM."},
    {"wayland_display_gone", "wayland", "wayland-gone",
     "Quiltmere cannot open its window: QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here. "
     "Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM."},
    {"no_display", nullptr, nullptr,
     "Quiltmere cannot open its window: there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is "
     "set). Start Quiltmere from a desktop session."},
};

INSTANTIATE_TEST_SUITE_P(Starts, NoWindowSystem, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace quiltmere
