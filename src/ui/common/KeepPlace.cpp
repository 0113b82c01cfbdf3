/*
 * Swaps a line edit's text, noting first whether all of it was selected, since setText drops the
 * selection.
 */
#include "KeepPlace.h"

#include <QLineEdit>
#include <QString>

namespace quiltmere {

void SetTextKeepingPlace(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const bool whollySelected = box->hasSelectedText() && box->selectedText() == box->text();
    box->setText(text);
    if (whollySelected) box->selectAll();
}

}  // namespace quiltmere
