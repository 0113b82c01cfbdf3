/*
 * Swaps the application-wide style for the length of a test, and turns style names into test
 * names.
 */
#include "DesktopStyle.h"

#include <QApplication>
#include <cctype>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "WindowStyle.h"

namespace quiltmere::test {

QStringList InstalledStyles() { return QStyleFactory::keys(); }

std::string StyleTestName(const testing::TestParamInfo<QString>& info) {
    std::string name = info.param.toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Only the name is kept, because setStyle deletes the style it replaces; the destructor creates it
// again. UseFixedLayoutStyle runs last, so that its choice stands over the desktop's.
DesktopStyle::DesktopStyle(const QString& name) : before_(QApplication::style()->name()) {
    QStyle* style = QStyleFactory::create(name);
    EXPECT_NE(style, nullptr) << name.toStdString();
    if (style != nullptr) QApplication::setStyle(style);
    UseFixedLayoutStyle();
}

DesktopStyle::~DesktopStyle() {
    QApplication::setStyle(QStyleFactory::create(before_));
    QApplication::setPalette(QPalette());  // the style's and the platform's again
}

}  // namespace quiltmere::test
