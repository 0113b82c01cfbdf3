#include "MenuClick.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace quiltmere::test {
namespace {

// Moves the pointer onto the entry's corner and then its centre (two moves,
// so that it moves even when it was over the entry already), then clicks.
void MoveThenClick(QWidget* widget, const QRect& entry) {
    QTest::mouseMove(widget, entry.topLeft() + QPoint(1, 1));
    QTest::mouseMove(widget, entry.center());
    QTest::mouseClick(widget, Qt::LeftButton, {}, entry.center());
}

}  // namespace

void ClickInMenuBar(QMenuBar* bar, QAction* action) { MoveThenClick(bar, bar->actionGeometry(action)); }

void ClickInMenu(QMenu* menu, QAction* action) { MoveThenClick(menu, menu->actionGeometry(action)); }

}  // namespace quiltmere::test
