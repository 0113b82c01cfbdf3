/*
 * Turns a WindowSystemProblem into text for the user. One switch gives the cause as a clause
 * without a full stop, the other gives the cure as a whole sentence, and the two public methods
 * set both into one frame. The free functions call tr() through WindowSystemWords, so their texts
 * share its translation context.
 */
#include "WindowSystemWords.h"

namespace quiltmere {

namespace {

// Why a window system cannot start, and what the user can do about it.
QString Reason(WindowSystemProblem problem) {
    switch (problem) {
        case WindowSystemProblem::WaylandPluginMissing:
            return WindowSystemWords::tr("this desktop runs Wayland, and Qt's Wayland support is not installed");
        case WindowSystemProblem::XcbPluginMissing:
            return WindowSystemWords::tr("this desktop runs X11, and Qt's X11 support is not installed");
        case WindowSystemProblem::NoWaylandDisplay:
            return WindowSystemWords::tr("QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here");
        case WindowSystemProblem::NoX11Display:
            return WindowSystemWords::tr("QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)");
        // NoDisplay and None leave the switch for the text below it, so these values get a
        // sentence too.
        case WindowSystemProblem::NoDisplay:
        case WindowSystemProblem::None: break;
    }
    return WindowSystemWords::tr("there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)");
}

QString Remedy(WindowSystemProblem problem) {
    switch (problem) {
        case WindowSystemProblem::WaylandPluginMissing:
            return WindowSystemWords::tr("Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.");
        case WindowSystemProblem::XcbPluginMissing:
            return WindowSystemWords::tr(
                "Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.");
        case WindowSystemProblem::NoWaylandDisplay:
            return WindowSystemWords::tr("Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.");
        case WindowSystemProblem::NoX11Display:
            return WindowSystemWords::tr("Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.");
        case WindowSystemProblem::NoDisplay:
        case WindowSystemProblem::None: break;
    }
    return WindowSystemWords::tr("Start Quiltmere from a desktop session.");
}

}  // namespace

QString WindowSystemWords::CannotOpenWindow(WindowSystemProblem problem) {
    // The two-argument arg() fills both places in one pass, so a percent sign inside a cause is
    // not taken for a place marker.
    return tr("Quiltmere cannot open its window: %1. %2").arg(Reason(problem), Remedy(problem));
}

QString WindowSystemWords::RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem) {
    // Only "xcb" is told as X11; any other name, an empty one included, is told as Wayland. "xcb"
    // with WaylandPluginMissing begins "Quiltmere runs on X11 (through XWayland): this desktop
    // runs Wayland, and Qt's Wayland support is not installed."
    const QString runsOn = platform == QLatin1String("xcb") ? tr("Quiltmere runs on X11 (through XWayland)")
                                                            : tr("Quiltmere runs on Wayland");
    return tr("%1: %2. %3").arg(runsOn, Reason(problem), Remedy(problem));
}

}  // namespace quiltmere
