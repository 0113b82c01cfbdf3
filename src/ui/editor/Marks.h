// The marks on values that differ from the file: a tinted background, and a
// tooltip and accessible description that say what the file holds. The
// layout and every caption stay as they are.
#pragma once

#include <QIcon>
#include <QString>
#include <optional>

class QStyle;
class QWidget;

namespace quiltmere {

// Marks `widget` when `inFile` holds the file's value in words ("58",
// "17-Potion"), and takes the mark away when it holds nothing.
void ShowMark(QWidget* widget, const std::optional<QString>& inFile);

// The icon of a tab whose values differ from the file.
QIcon ChangedTabIcon(const QStyle* style);

}  // namespace quiltmere
