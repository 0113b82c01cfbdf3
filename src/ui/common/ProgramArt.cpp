#include "ProgramArt.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace quiltmere {

namespace {

// The program icon: one square picture per size, each decoded only when it
// is first drawn (QIcon::addFile decodes every file as it is added). The
// same picture serves every mode and state. It lists the sizes up to
// `listed` pixels, and draws every size.
class ProgramIconEngine : public QIconEngine {
public:
    // Picture files by their width in pixels.
    ProgramIconEngine(std::map<int, QString> files, int listed) : files_(std::move(files)), listed_(listed) {}

    QIconEngine* clone() const override { return new ProgramIconEngine(files_, listed_); }
    QString key() const override { return QStringLiteral("quiltmere-program-icon"); }
    bool isNull() override { return files_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : files_) {
            if (side <= listed_) sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = Nearest(size);
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (files_.empty() || size.isEmpty()) return {};
        // QPixmap caches what it has loaded, so drawing a size again is cheap.
        const QPixmap picture(files_.at(Nearest(size)));
        const QSize shown = actualSize(size, mode, state);
        return picture.size() == shown ? picture : picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        QRect target(QPoint(), picture.size());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

private:
    // The smallest picture at least as large as `size`, else the largest.
    int Nearest(const QSize& size) const {
        const auto fits = files_.lower_bound(std::max(size.width(), size.height()));
        return fits != files_.end() ? fits->first : files_.rbegin()->first;
    }

    std::map<int, QString> files_;
    int listed_;
};

}  // namespace

QIcon ProgramIcon() {
    // The folder holds only the icon's pictures: quiltmere-N.png is N pixels
    // square. (No name filter: matching one would compile a regular
    // expression, and load its library, at every start.)
    std::map<int, QString> files;
    QDirIterator pictures(QStringLiteral(":/quiltmere/icons"), QDir::Files);
    while (pictures.hasNext()) {
        const QString file = pictures.next();
        const int side = QFileInfo(file).completeBaseName().section(QLatin1Char('-'), -1).toInt();
        if (side > 0) files.emplace(side, file);
    }
    // On X11 a window hands the window manager its icon at every size the
    // icon lists, each decoded and sent when the window is made: 128 and 256
    // pixels took a tenth of the start-up's work, and 0.7 MiB. A window
    // manager draws a window's own icon (title bar, task bar, switcher) at
    // up to 64; the desktop takes larger ones from the icon theme, where the
    // packages install every size for the menu entry.
    constexpr int kLargestListed = 64;
    return QIcon(new ProgramIconEngine(std::move(files), kLargestListed));
}

QPixmap AboutPicture(qreal pixelRatio) {
    constexpr int kSide = 32;
    const int rendered = std::clamp(int(std::ceil(pixelRatio - 0.01)), 1, 3);
    QPixmap picture(rendered == 1 ? QStringLiteral(":/quiltmere/about.png")
                                  : QStringLiteral(":/quiltmere/about@%1x.png").arg(rendered));
    const int side = qRound(kSide * std::max(pixelRatio, 1.0));
    if (picture.width() != side) {
        picture = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(qreal(side) / kSide);
    return picture;
}

}  // namespace quiltmere
