// What the program says, before Qt's GUI starts, when no window system
// platform can start, and what it says once it runs on `platform`
// ("wayland", "xcb") rather than the one asked for: what is missing and
// what to do, the package to install where one is.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "WindowSystem.h"

namespace quiltmere {

class WindowSystemWords {
    Q_DECLARE_TR_FUNCTIONS(WindowSystemWords)

public:
    static QString CannotOpenWindow(WindowSystemProblem problem);
    static QString RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem);
};

}  // namespace quiltmere
