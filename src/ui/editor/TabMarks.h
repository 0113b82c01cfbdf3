// The mark of a tab whose values Save would change: a pencil in the tab's
// top right corner, a tooltip, and words a screen reader adds to the tab's
// name ("Chr #2, changed"). The pencil is drawn over the tab's own margin
// and takes no room: a mark that comes or goes moves no tab, and a click
// where a tab stood still selects that tab.
#pragma once

class QTabWidget;

namespace quiltmere {

// Readies `strip`'s tabs for their marks, all unmarked.
void ReserveTabMarks(QTabWidget* strip);

// Marks tab `index` of `strip`, or takes its mark away.
void ShowTabMark(QTabWidget* strip, int index, bool marked);

// Whether tab `index` carries the mark.
bool HasTabMark(const QTabWidget* strip, int index);

}  // namespace quiltmere
