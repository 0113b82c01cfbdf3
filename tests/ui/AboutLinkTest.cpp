// The web address under the money: how it looks, and that a click on it
// hands the address to the desktop exactly once, and only a click does.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QUrl>
#include <functional>

#include "AboutText.h"
#include "EditorWindow.h"
#include "WindowFonts.h"

namespace quiltmere {
namespace {

// Stands in for the browser: QDesktopServices hands it the URLs it would
// open, for as long as it lives.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    explicit UrlRecorder(const QString& scheme) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(scheme_); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }

private:
    QString scheme_;
};

class AboutLink : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        link = window.findChild<QLabel*>("lblLink");
        ASSERT_NE(link, nullptr);
    }

    EditorWindow window;
    QLabel* link = nullptr;
    UrlRecorder browser{QUrl(WebAddress()).scheme()};
};

TEST_F(AboutLink, ShowsTheAddressInBlueCourierAtItsTextsSize) {
    EXPECT_EQ(link->text(), WebAddress());
    EXPECT_EQ(link->textFormat(), Qt::PlainText);
    EXPECT_EQ(link->parentWidget()->objectName(), "Frame2");
    EXPECT_EQ(link->pos(), QPoint(8, 80));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(link->font().family(), fonts::FixedFont(9.75).family());
    EXPECT_DOUBLE_EQ(link->font().pointSizeF(), 9.75);
    EXPECT_EQ(link->size(), link->sizeHint());
    EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(WebAddress()));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // The whole address shows: the money box does not cut it off.
    EXPECT_TRUE(link->parentWidget()->contentsRect().contains(link->geometry()))
        << link->geometry().width() << " pixels wide";
    EXPECT_FALSE(link->accessibleName().isEmpty());
}

TEST_F(AboutLink, EachClickOpensTheAddressOnce) {
    const QUrl address(WebAddress());
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front(), address);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(browser.opened, (QList<QUrl>{address, address}));
}

TEST_F(AboutLink, OnlyALeftClickOnTheLabelOpens) {
    struct Case { const char* what; std::function<void(QLabel*)> act; };
    const Case cases[] = {
        {"right click", [](QLabel* l) { QTest::mouseClick(l, Qt::RightButton); }},
        {"middle click", [](QLabel* l) { QTest::mouseClick(l, Qt::MiddleButton); }},
        {"press only", [](QLabel* l) { QTest::mousePress(l, Qt::LeftButton); }},
        {"pressed on it, released off it",
         [](QLabel* l) {
             QTest::mousePress(l, Qt::LeftButton);
             QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 20, l->height() + 20));
         }},
        {"release without a press", [](QLabel* l) { QTest::mouseRelease(l, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        c.act(link);
        EXPECT_TRUE(browser.opened.isEmpty()) << c.what;
        browser.opened.clear();
    }
}

}  // namespace
}  // namespace quiltmere

#include "AboutLinkTest.moc"
