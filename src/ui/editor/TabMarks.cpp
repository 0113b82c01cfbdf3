#include "TabMarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace quiltmere {

namespace {

class TabMarkWords {
    Q_DECLARE_TR_FUNCTIONS(TabMarkWords)

public:
    static QString Name(const QString& caption) {
        return tr("%1, changed", "the name a screen reader gives a tab whose values Save would change")
            .arg(QString(caption).remove(QLatin1Char('&')));
    }
    static QString Tip() { return tr("Save would change values on this tab"); }
};

// The pencil's side, and how far it stands in from the tab's top right
// corner: inside the margin every style leaves beside a tab's caption.
constexpr int kMarkSide = 10;
constexpr int kInset = 2;

// Lies over the tab bar, draws the marked tabs' pencils and lets every
// click through to the tabs.
class MarkLayer : public QWidget {
public:
    explicit MarkLayer(QTabBar* bar) : QWidget(bar), bar_(bar) {
        setObjectName("TabMarks");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // The pencil, drawn from resources/changed.svg at one and two times
        // its pixels.
        icon_.addFile(QStringLiteral(":/quiltmere/changed.png"));
        icon_.addFile(QStringLiteral(":/quiltmere/changed@2x.png"));
        setGeometry(bar->rect());
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The layer is drawn again with each part of the bar drawn under
        // it, at the tabs' places then.
        if (watched == bar_ && event->type() == QEvent::Resize) setGeometry(bar_->rect());
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < bar_->count(); ++i) {
            if (!bar_->tabData(i).toBool()) continue;
            const QRect tab = bar_->tabRect(i);
            const QRect place(tab.right() - kInset - kMarkSide + 1, tab.top() + kInset, kMarkSide, kMarkSide);
            icon_.paint(&painter, place);
        }
    }

private:
    QTabBar* bar_;
    QIcon icon_;
};

}  // namespace

void ReserveTabMarks(QTabWidget* strip) {
    QTabBar* bar = strip->tabBar();
    for (int i = 0; i < strip->count(); ++i) bar->setTabData(i, false);
    new MarkLayer(bar);
}

void ShowTabMark(QTabWidget* strip, int index, bool marked) {
    if (HasTabMark(strip, index) == marked) return;
    QTabBar* bar = strip->tabBar();
    bar->setTabData(index, marked);
    strip->setTabToolTip(index, marked ? TabMarkWords::Tip() : QString());
    bar->setAccessibleTabName(index, marked ? TabMarkWords::Name(strip->tabText(index)) : QString());
    if (auto* layer = bar->findChild<QWidget*>("TabMarks", Qt::FindDirectChildrenOnly)) layer->update();
}

bool HasTabMark(const QTabWidget* strip, int index) { return strip->tabBar()->tabData(index).toBool(); }

}  // namespace quiltmere
