// The window system the program shows its window on, chosen before Qt's GUI
// starts. Qt ends the program (an abort, with words that name no package)
// when none of the platforms it tries can start: on a Wayland desktop
// without Qt's Wayland platform, say, or where there is no display at all.
// So the program looks first, takes the platform that can start where Qt
// would try one that cannot, and otherwise says what is missing.
#pragma once

#include <QString>
#include <optional>

namespace quiltmere {

// What the program finds before it starts Qt's GUI.
struct Desktop {
    QString requested;            // the platforms asked for (-platform, else QT_QPA_PLATFORM), or empty
    bool requestedByArgument = false;  // by -platform, which no QT_QPA_PLATFORM overrides
    bool waylandDisplay = false;  // a Wayland compositor's socket to connect to
    bool x11Display = false;      // DISPLAY names an X server
    bool waylandPlugin = false;   // Qt's Wayland platform is installed (qt6-wayland)
    bool xcbPlugin = false;       // Qt's X11 platform is installed (libqt6gui6)
};

// Why the platform asked for, or every one, cannot start.
enum class WindowSystemProblem {
    None,
    WaylandPluginMissing,  // a Wayland display, and no Wayland platform
    XcbPluginMissing,      // an X display, and no X11 platform
    NoWaylandDisplay,      // Wayland asked for, and no compositor to connect to
    NoX11Display,          // X11 asked for, and no X server
    NoDisplay,             // neither a Wayland nor an X display
};

struct WindowSystemChoice {
    // What QT_QPA_PLATFORM is to hold when Qt starts; empty: as it is.
    QString platform;
    // With `platform` empty, why the program cannot open its window; with
    // `platform` set, why it runs on that platform rather than the one
    // asked for. None when Qt's own choice, or `platform`, simply works.
    WindowSystemProblem problem = WindowSystemProblem::None;

    bool CannotStart() const { return problem != WindowSystemProblem::None && platform.isEmpty(); }
};

// The choice for `desktop`. Platforms other than Wayland and X11 asked for
// (offscreen, vnc, eglfs) are left to Qt.
WindowSystemChoice ChooseWindowSystem(const Desktop& desktop);

// The desktop as this process finds it, given the program's arguments
// (Qt's -platform among them); none where Qt has its platform linked in
// (Windows) or runs on neither Wayland nor X11.
std::optional<Desktop> CurrentDesktop(int argc, char** argv);

// ChooseWindowSystem for CurrentDesktop: a choice of nothing where there is
// none to make.
WindowSystemChoice ChooseWindowSystem(int argc, char** argv);

}  // namespace quiltmere
