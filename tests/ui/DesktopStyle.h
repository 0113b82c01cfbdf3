// Tests under each desktop style installed here: the application's style as
// a desktop would set it, then the program's own choice over it (Fusion
// where the desktop's style cannot hold the fixed layout), as main() makes.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

// How gtest shows a QString parameter: as its text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace quiltmere::test {

// Every style QStyleFactory can make here: Fusion and Windows always, the
// Adwaita styles where adwaita-qt6 is installed.
QStringList InstalledStyles();

// The test's name for a style: its name without what gtest refuses.
std::string StyleTestName(const testing::TestParamInfo<QString>& info);

// Sets the desktop's style `name` and the program's choice over it for its
// lifetime, and then the style and palette the runner had.
class DesktopStyle {
public:
    explicit DesktopStyle(const QString& name);
    ~DesktopStyle();
    DesktopStyle(const DesktopStyle&) = delete;
    DesktopStyle& operator=(const DesktopStyle&) = delete;

private:
    QString before_;
};

// A base for a fixture whose parameter is a style: the style is set before
// the fixture's windows are made.
class UnderEachStyle : public testing::WithParamInterface<QString> {
protected:
    DesktopStyle style_{GetParam()};
};

}  // namespace quiltmere::test
