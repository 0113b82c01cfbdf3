/*
 * Gives Qt's accessibility layer a description of plain QLineEdit boxes that exposes their text,
 * selection, cursor and editing. Once the factory is installed, Qt calls it for an object and gets
 * back an interface wrapping that box. The interface keeps no text or selection of its own:
 * queries read the box as it is at that moment, and edits go back into it.
 */
#include "LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace quiltmere {

namespace {

class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The class has several bases at different addresses, so each cast must yield the pointer of
    // the base asked for; a bare this passed through void* would point at the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString words = t == QAccessible::Value ? Box()->text() : QString();
        if (words.isEmpty()) words = QAccessibleWidget::text(t);
        // The placeholder serves as description only when the base class has none to give.
        if (words.isEmpty() && t == QAccessible::Description) words = Box()->placeholderText();
        return words;
    }
    void setText(QAccessible::Text t, const QString& words) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, words);
            return;
        }
        // QLineEdit::setText changes even a read-only box, since that flag stops only the user, so
        // the check has to be made here.
        if (!Box()->isReadOnly()) Box()->setText(words);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A box has at most one selection, index 0. The end is exclusive: two characters selected
        // from 1 give 1 and 3.
        if (index != 0 || !Box()->hasSelectedText()) return;
        *start = Box()->selectionStart();
        *end = *start + static_cast<int>(Box()->selectedText().size());
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3.
        Box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        // Without this, 3 to 2 would pass mid a length of -1, which means the rest of the text.
        if (start > end) return {};
        return Box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override {
        // From the cursor's place, which Qt's box tells, by the widths of
        // the characters between.
        const QString words = Box()->text();
        if (offset < 0 || offset >= words.size()) return {};
        const QFontMetrics metrics(Box()->font());
        const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int at = Box()->cursorPosition();
        // With "211", the cursor at 3 and offset 1, this is the cursor's x plus the width of "2"
        // less that of "211". Starting from the cursor keeps the result right when the box has
        // scrolled sideways.
        const int x = cursor.x() + metrics.horizontalAdvance(words.left(offset)) - metrics.horizontalAdvance(words.left(at));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(words.at(offset)), cursor.height());
        return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Box()->mapFromGlobal(point);
        return Box()->cursorPositionAt(local);
    }
    // The box scrolls to keep its cursor in view, so moving the cursor does the scrolling.
    void scrollToSubstring(int, int end) override { Box()->setCursorPosition(end); }
    QString attributes(int, int* start, int* end) const override {
        // One run of no attributes of its own, the whole text.
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& words) override { replaceText(offset, offset, words); }
    // Deleting and inserting both end here: an empty replacement deletes, and equal offsets remove
    // nothing. Replacing 1 to 2 of "211" with "30" gives "2301".
    void replaceText(int start, int end, const QString& words) override {
        if (Box()->isReadOnly()) return;
        QString now = Box()->text();
        now.replace(start, end - start, words);
        Box()->setText(now);
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
    // Returning null leaves the object to Qt's other factories and its own interface. Qt asks by
    // the object's class name, then by its base classes' names, so subclasses arrive here too.
    if (className != QLatin1String("QLineEdit") || !object->isWidgetType()) return nullptr;
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box == nullptr || box->echoMode() != QLineEdit::Normal) return nullptr;
    return new LineEditInterface(box);
}

}  // namespace

void InstallLineEditAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(LineEditFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quiltmere
