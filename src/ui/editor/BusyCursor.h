// Shows the hourglass over the whole application for as long as the object
// lives, so every way out of a load or save restores the pointer.
#pragma once

#include <QApplication>
#include <QCursor>

namespace quiltmere {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quiltmere
