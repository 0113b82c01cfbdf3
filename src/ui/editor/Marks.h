// The marks on values that differ from the file: a tinted background with
// text chosen to read on it, and a tooltip and accessible description that
// say what the file holds. The layout and every caption stay as they are.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QPalette;
class QWidget;

namespace quiltmere {

// A marked control's background and the text on it: a box's, and a list's
// (a button's).
struct MarkColours {
    QColor tint;
    QColor text;
    QColor button;
    QColor buttonText;
};

// The mark's colours in `palette`: a light amber in a light scheme, a dark
// amber in a dark one, and the palette's own text where it reads on that
// tint, else black or white.
MarkColours MarkColoursIn(const QPalette& palette);

// Marks `widget` when `inFile` holds the file's value in words ("58",
// "17-Potion"), and takes the mark away when it holds nothing. The colours
// come from the palette the widget inherits; call it again when that
// palette changes.
void ShowMark(QWidget* widget, const std::optional<QString>& inFile);

}  // namespace quiltmere
