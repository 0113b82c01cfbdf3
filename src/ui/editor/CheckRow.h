// One row of the Differences window: a value's cells (its name first, then
// its two sides), whether its check box is checked (take the other side's
// value) and whether both sides changed it.
#pragma once

#include <QStringList>

namespace quiltmere {

struct CheckRow {
    QStringList cells;
    bool checked = false;
    bool conflict = false;
};

}  // namespace quiltmere
