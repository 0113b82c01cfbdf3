// Clicks in menus the way a user's mouse does: the pointer moves onto the
// entry, then presses and releases there. A menu that has just opened ignores
// a click until the mouse has moved since (Qt 6.8 and later), so a bare click
// without the move is not something a user can do.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace quiltmere::test {

// Clicks `action`'s entry in the menu bar (a menu's title opens it).
void ClickInMenuBar(QMenuBar* bar, QAction* action);
// Clicks `action`'s entry in the open menu `menu`.
void ClickInMenu(QMenu* menu, QAction* action);

}  // namespace quiltmere::test
