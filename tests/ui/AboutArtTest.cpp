// The program's pictures: the icon at every size the desktop asks for, on
// both windows, and the About picture where the About box shows it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

#include "AboutWindow.h"
#include "EditorWindow.h"
#include "ProgramArt.h"
#include "Twips.h"

namespace quiltmere {
namespace {

// How much of a picture is opaque, 0 to 1.
double Coverage(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
    return double(opaque) / (image.width() * image.height());
}

TEST(AboutArt, IconIsDrawnAtEverySizeTheDesktopAsksFor) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // It lists the sizes a window manager draws a window's icon at, which a
    // window hands it on X11 each time it is made; the larger ones it draws
    // all the same.
    const QList<QSize> listed{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(icon.availableSizes(), listed);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QSize want(size, size);
        // Drawn at that size, not scaled from another.
        const QImage image = icon.pixmap(want).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), want) << size;
        const QPixmap drawn(QStringLiteral(":/quiltmere/icons/quiltmere-%1.png").arg(size));
        EXPECT_EQ(image, drawn.toImage().convertToFormat(QImage::Format_ARGB32)) << size;
        // A square quilt with rounded corners: most of it opaque, the corners
        // clear.
        EXPECT_GT(Coverage(image), 0.7) << size;
        EXPECT_LT(qAlpha(image.pixel(0, 0)), 128) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

TEST(AboutArt, IconBetweenTwoSizesIsTheLargerOneScaledDown) {
    const QIcon icon = ProgramIcon();
    for (const auto& [asked, shown] : {std::pair{20, 20}, {40, 40}, {300, 256}, {8, 8}}) {
        EXPECT_EQ(icon.actualSize(QSize(asked, asked)), QSize(shown, shown)) << asked;
        EXPECT_EQ(icon.pixmap(asked, asked).size(), QSize(shown, shown)) << asked;
    }
}

TEST(AboutArt, TheAboutBoxShowsThePictureAtItsPlaceAndSize) {
    EditorWindow editor;
    AboutWindow about(&editor);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The box as it is drawn, one image pixel to each of its pixels.
    QImage shown(about.size(), QImage::Format_ARGB32);
    about.render(&shown);

    // The picture's place in the layout: 4680, 120, 480 x 480 twips.
    const QRect place(Px(4680), Px(120), Px(480), Px(480));
    const QImage picture = shown.copy(place);
    EXPECT_TRUE(picture == AboutPicture().toImage().convertToFormat(QImage::Format_ARGB32)) << "the program's picture";
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    EXPECT_GE(colours.size(), 4) << "a picture, not a plain square";

    // Just around it, the box's black: the picture is neither larger nor
    // elsewhere.
    const QRect ring = place.adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        EXPECT_EQ(shown.pixel(x, ring.top()), qRgb(0, 0, 0)) << x << "," << ring.top();
        EXPECT_EQ(shown.pixel(x, ring.bottom()), qRgb(0, 0, 0)) << x << "," << ring.bottom();
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        EXPECT_EQ(shown.pixel(ring.left(), y), qRgb(0, 0, 0)) << ring.left() << "," << y;
        EXPECT_EQ(shown.pixel(ring.right(), y), qRgb(0, 0, 0)) << ring.right() << "," << y;
    }
}

// At the pixel ratio of the screen the test runs on: QT_SCALE_FACTOR gives
// it, and QUILTMERE_EXPECT_PIXEL_RATIO the ratio the test is meant for
// (tests/CMakeLists.txt runs it at 1.5 and 2).
TEST(AboutArt, PicturesAreDrawnAtTheScreensPixelRatio) {
    EditorWindow editor;
    AboutWindow about(&editor);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const qreal ratio = about.devicePixelRatioF();
    if (!qEnvironmentVariableIsEmpty("QUILTMERE_EXPECT_PIXEL_RATIO")) {
        ASSERT_EQ(ratio, qEnvironmentVariable("QUILTMERE_EXPECT_PIXEL_RATIO").toDouble()) << "the screen's ratio";
    }
    const int side = qRound(32 * ratio);
    // (Through a pixmap, as the windows hold them.)
    const auto rendered = [](const QString& file) {
        return QPixmap(file).toImage().convertToFormat(QImage::Format_ARGB32);
    };

    // The About picture at the screen's pixels: rendered at that ratio where
    // there is a picture of it, else from the next larger one.
    const QPixmap picture = about.findChild<QLabel*>("imgAbout")->pixmap();
    EXPECT_EQ(picture.size(), QSize(side, side));
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    const QImage pictureImage = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (ratio == 1) {
        EXPECT_TRUE(pictureImage == rendered(":/quiltmere/about.png"));
    } else if (ratio == 2 || ratio == 3) {
        EXPECT_TRUE(pictureImage == rendered(QStringLiteral(":/quiltmere/about@%1x.png").arg(int(ratio))));
    }
    // And drawn so in the box, one pixel of it to each of the screen's.
    QImage shown(about.size() * ratio, QImage::Format_ARGB32);
    shown.setDevicePixelRatio(ratio);
    about.render(&shown);
    const QRect place(qRound(Px(4680) * ratio), qRound(Px(120) * ratio), side, side);
    EXPECT_TRUE(shown.copy(place) == pictureImage) << "the picture as the box draws it";

    // The window icon at its 32 pixels on this screen: the icon's picture of
    // that many pixels, not a smaller one scaled up.
    const QPixmap icon = editor.windowIcon().pixmap(QSize(32, 32), ratio);
    EXPECT_EQ(icon.size(), QSize(side, side));
    EXPECT_TRUE(icon.toImage().convertToFormat(QImage::Format_ARGB32) ==
                rendered(QStringLiteral(":/quiltmere/icons/quiltmere-%1.png").arg(side)))
        << side;
}

TEST(AboutArt, BothWindowsCarryTheProgramIcon) {
    EditorWindow editor;
    AboutWindow about(&editor);
    const QImage want = ProgramIcon().pixmap(48, 48).toImage();
    for (QWidget* window : {static_cast<QWidget*>(&editor), static_cast<QWidget*>(&about)}) {
        EXPECT_EQ(window->windowIcon().pixmap(48, 48).toImage(), want) << window->objectName().toStdString();
    }
}

}  // namespace
}  // namespace quiltmere
