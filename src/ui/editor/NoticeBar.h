// The bar at the foot of the editor window that tells the user another
// program changed the file while the window holds edits, or that no state
// file stands under its name any more: an icon, the news in a sentence or
// two and a button for each of the answers the window offers, as actions it
// owns. It lies below the character page and the inventory panel and covers
// neither; showing it takes no focus, and its buttons' access keys work
// wherever the focus is. A screen reader reads its news out as it comes up.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace quiltmere {

class NoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent);

    // Shows `text` and `icon` with a button for each of `actions`, in their
    // order: a button's text is its action's, and a click triggers it. A
    // screen reader is alerted when the bar comes up. Returns whether the
    // bar changed (it came up, or shows other words, another icon or other
    // answers): while it stays the same, nothing is laid out again.
    bool Tell(const QString& text, const QIcon& icon, const QList<QAction*>& actions);

    QString Text() const;

private:
    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QHBoxLayout* answers_ = nullptr;
    qint64 iconKey_ = 0;
    QList<QPointer<QAction>> actions_;
    QList<QPushButton*> buttons_;
};

}  // namespace quiltmere
