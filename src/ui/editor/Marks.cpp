#include "Marks.h"

#include <QPalette>
#include <QWidget>

#include "Contrast.h"
#include "ValueNames.h"

namespace quiltmere {

namespace {

// A light amber: the text stays as readable as on white.
const QColor kLightTint(255, 236, 179);
// A dark amber for dark schemes, where light text stands on it at 9:1.
const QColor kDarkTint(92, 64, 0);
// The lists of a light scheme: Fusion draws a button paler and greyer than
// its colour, and draws this one about as the light amber.
const QColor kLightButtonTint(255, 222, 128);

// The palette the marks are chosen from: the window's, which every control
// inherits. (When the scheme changes, the window has it before its
// controls.)
QPalette InheritedPalette(const QWidget* widget) { return widget->window()->palette(); }

}  // namespace

MarkColours MarkColoursIn(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const bool light = IsLightScheme(palette.color(QPalette::Base), text);
    const QColor tint = light ? kLightTint : kDarkTint;
    const QColor button = light ? kLightButtonTint : kDarkTint;
    return {tint, FirstReadable({text}, tint, kEasilyReadableContrast), button,
            FirstReadable({palette.color(QPalette::ButtonText)}, button, kEasilyReadableContrast)};
}

void ShowMark(QWidget* widget, const std::optional<QString>& inFile) {
    const QString description = inFile ? ValueNames::InFile(*inFile) : QString();
    const bool marked = widget->testAttribute(Qt::WA_SetPalette);
    if (widget->accessibleDescription() == description && marked == bool(inFile)) {
        if (!inFile) return;  // already shown so
        const MarkColours colours = MarkColoursIn(InheritedPalette(widget));
        const QPalette& shown = widget->palette();
        if (shown.color(QPalette::Base) == colours.tint && shown.color(QPalette::Text) == colours.text &&
            shown.color(QPalette::Button) == colours.button && shown.color(QPalette::ButtonText) == colours.buttonText) {
            return;
        }
    }
    widget->setAccessibleDescription(description);
    widget->setToolTip(description);
    if (inFile) {
        // Both backgrounds a control may stand on (a box's and a list's),
        // each with its text.
        const MarkColours colours = MarkColoursIn(InheritedPalette(widget));
        QPalette tinted = widget->palette();
        tinted.setColor(QPalette::Base, colours.tint);
        tinted.setColor(QPalette::Text, colours.text);
        tinted.setColor(QPalette::Button, colours.button);
        tinted.setColor(QPalette::ButtonText, colours.buttonText);
        widget->setPalette(tinted);
    } else {
        widget->setPalette(QPalette());  // back to the palette it inherits
    }
}

}  // namespace quiltmere
