#include "WindowSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <cstring>
#include <initializer_list>

namespace quiltmere {

namespace {

enum class Kind { Wayland, X11, Other };

// "wayland", "wayland-egl", "xcb", or an entry with options: "xcb:foo=1".
Kind KindOf(const QString& entry) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    if (name.startsWith(QLatin1String("wayland"))) return Kind::Wayland;
    if (name == QLatin1String("xcb")) return Kind::X11;
    return Kind::Other;
}

bool CanStart(Kind kind, const Desktop& d) {
    if (kind == Kind::Wayland) return d.waylandPlugin && d.waylandDisplay;
    if (kind == Kind::X11) return d.xcbPlugin && d.x11Display;
    return false;
}

// Call it only for a Wayland or X11 kind that CanStart refused: Other would be reported as X11.
// With plugin and display both missing, the plugin is the one named.
WindowSystemProblem WhyNot(Kind kind, const Desktop& d) {
    if (kind == Kind::Wayland) {
        return d.waylandPlugin ? WindowSystemProblem::NoWaylandDisplay : WindowSystemProblem::WaylandPluginMissing;
    }
    return d.xcbPlugin ? WindowSystemProblem::NoX11Display : WindowSystemProblem::XcbPluginMissing;
}

QString NameOf(Kind kind) { return kind == Kind::Wayland ? QStringLiteral("wayland") : QStringLiteral("xcb"); }

}  // namespace

WindowSystemChoice ChooseWindowSystem(const Desktop& d) {
    const bool wayland = CanStart(Kind::Wayland, d);
    const bool x11 = CanStart(Kind::X11, d);
    const QStringList entries = d.requested.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!entries.isEmpty()) {
        // Qt tries the platforms asked for in turn.
        for (const QString& entry : entries) {
            // One entry that can start, or one of a kind not judged here, leaves the whole list to
            // Qt: "wayland;xcb" with only X11 working returns an empty choice, as Qt gets to xcb
            // by itself.
            const Kind kind = KindOf(entry);
            if (kind == Kind::Other || CanStart(kind, d)) return {};
        }
        // Here every entry is Wayland or X11 and none can start. With "wayland" from the
        // environment, no Wayland plugin and X11 working, the result is "xcb" with
        // WaylandPluginMissing; asked for by -platform, the name stays empty, so CannotStart() is
        // true.
        const Kind first = KindOf(entries.first());
        const Kind other = first == Kind::Wayland ? Kind::X11 : Kind::Wayland;
        const bool instead = CanStart(other, d) && !d.requestedByArgument;
        return {instead ? NameOf(other) : QString(), WhyNot(first, d)};
    }
    // Nothing asked for: Qt picks one by the session's type where both can
    // start; where only one can, that one.
    if (wayland && x11) return {};
    if (wayland) return {NameOf(Kind::Wayland), WindowSystemProblem::None};
    if (x11) return {NameOf(Kind::X11), WindowSystemProblem::None};
    // A display that is there without its plugin is reported before no display at all; with both
    // displays there, the Wayland plugin is the one named.
    if (d.waylandDisplay) return {{}, WindowSystemProblem::WaylandPluginMissing};
    if (d.x11Display) return {{}, WindowSystemProblem::XcbPluginMissing};
    return {{}, WindowSystemProblem::NoDisplay};
}

std::optional<Desktop> CurrentDesktop(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(QT_STATIC)
    Desktop d;
    d.requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            d.requested = QString::fromLocal8Bit(argv[i + 1]);
            d.requestedByArgument = true;
        }
    }
    d.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    // libwayland-client's rule: a socket handed over, else WAYLAND_DISPLAY
    // (a path, or a name in XDG_RUNTIME_DIR), else wayland-0 there.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        d.waylandDisplay = true;
    } else {
        QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (QDir::isRelativePath(socket)) socket = runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + socket;
        d.waylandDisplay = !socket.isEmpty() && QFileInfo::exists(socket);
    }
    // Where Qt looks for its platforms before the application exists.
    QStringList folders;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    }
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Each platform by its file's name: Qt lists the folders itself when it
    // starts, and a listing here would be a second one at every start.
    const auto installed = [&folders](std::initializer_list<const char*> names) {
        for (const QString& folder : folders) {
            for (const char* name : names) {
                if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name))) return true;
            }
        }
        return false;
    };
    d.waylandPlugin = installed({"libqwayland-generic.so", "libqwayland-egl.so"});
    d.xcbPlugin = installed({"libqxcb.so"});
    return d;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return std::nullopt;
#endif
}

WindowSystemChoice ChooseWindowSystem(int argc, char** argv) {
    const std::optional<Desktop> desktop = CurrentDesktop(argc, argv);
    return desktop ? ChooseWindowSystem(*desktop) : WindowSystemChoice{};
}

}  // namespace quiltmere
