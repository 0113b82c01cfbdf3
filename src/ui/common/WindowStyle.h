// The style the windows are drawn in. Their layout is fixed, in twips, for
// controls of the sizes the Fusion style and the Windows 10 native one draw:
// a 17-pixel box with its frame, a 9-pixel scroll bar with both arrows, a
// check box's caption beside a 13-pixel square. Desktop styles drawn for
// larger controls (Adwaita's, say) cut captions, frames and the scroll bar,
// so under them the windows take Fusion, keeping the colours the desktop's
// style would have given; on Windows 11 with a Qt before 6.7, the Windows 10
// native style.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quiltmere {

// Whether the Windows 10 native style of this Qt holds the layout: up to
// Qt 6.6. From 6.7 on the windows on Windows take Fusion too.
inline constexpr bool kNativeStyleHoldsLayout = QT_VERSION < QT_VERSION_CHECK(6, 7, 0);

// Whether the fixed layout holds under the style named `styleName` (as
// QStyle::name() or QStyleFactory give it; any case).
bool HoldsFixedLayout(const QString& styleName);

// The style that replaces the desktop's style `desktop` when the styles
// `available` (QStyleFactory::keys()) are installed: none (empty) where the
// layout holds under it, "windowsvista" for "windows11" where that holds,
// else "fusion".
QString FixedLayoutStyle(const QString& desktop, const QStringList& available);

// Keeps the application's style where the layout holds under it; else sets
// the one FixedLayoutStyle names: Fusion with the palette of the style it
// replaces (a dark one stays dark) beneath whatever the platform's theme
// sets. Call it once the QApplication exists, before any window.
void UseFixedLayoutStyle();

}  // namespace quiltmere
