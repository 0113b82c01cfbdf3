// Puts a new text into a box without losing the user's place in it: a text
// that did not change keeps its cursor and selection, and a box whose whole
// text was selected (Ctrl+A, to type over it) has its new text wholly
// selected, so that what the user types next still replaces all of it.
// QLineEdit::setText alone puts the cursor at the end and drops the
// selection.
#pragma once

class QLineEdit;
class QString;

namespace quiltmere {

void SetTextKeepingPlace(QLineEdit* box, const QString& text);

}  // namespace quiltmere
