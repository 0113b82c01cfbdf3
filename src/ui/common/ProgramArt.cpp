#include "ProgramArt.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <map>

namespace quiltmere {

namespace {

// The program icon: one square picture per size, each decoded only when it
// is first drawn (QIcon::addFile decodes every file as it is added). The
// same picture serves every mode and state.
class ProgramIconEngine : public QIconEngine {
public:
    // Picture files by their width in pixels.
    explicit ProgramIconEngine(std::map<int, QString> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new ProgramIconEngine(files_); }
    QString key() const override { return QStringLiteral("quiltmere-program-icon"); }
    bool isNull() override { return files_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : files_) sizes.append(QSize(side, side));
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
    return QIcon(new ProgramIconEngine(std::move(files)));
}

QPixmap AboutPicture() { return QPixmap(QStringLiteral(":/quiltmere/about.png")); }

}  // namespace quiltmere
