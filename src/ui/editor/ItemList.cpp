#include "ItemList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>

#include "CommandKeys.h"

namespace quiltmere {

namespace {

// The text a key types into a search, or an empty text for a key that is no
// part of one (a shortcut, a movement, the space that opens the list).
QString SearchText(const QKeyEvent* key) {
    if (!TypesText(*key) || key->text().front().isSpace()) return {};
    return key->text();
}

// The part of an entry a search compares with: the name after the number
// and the hyphen, or the whole entry for a search that begins with a digit.
QStringView Searched(const QString& entry, const QString& search) {
    if (search.front().isDigit()) return entry;
    const qsizetype hyphen = entry.indexOf(u'-');
    return QStringView(entry).mid(hyphen + 1);
}

// What a screen reader learns of a list: Qt's account of it (on Linux its
// name is the entry it shows, and its caption comes from the label beside
// it), with the entry also as its text, where AT-SPI's readers look for a
// list's value beside its label, and its open list as its one child.
class ItemListInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ItemListInterface(ItemList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override {
#ifdef Q_OS_UNIX
        // As Qt names a list for AT-SPI, whose readers speak a change of
        // the entry as a change of the name.
        if (t == QAccessible::Name) return List()->currentText();
#endif
        if (t == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString& name) override {
        if (name == showMenuAction()) {
            List()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The entry shown, as text a reader may read but not change.
    QString text(int start, int end) const override { return List()->currentText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(List()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    ItemList* List() const { return static_cast<ItemList*>(widget()); }
};

QAccessibleInterface* ItemListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ItemList::staticMetaObject.className()) && object->isWidgetType()) {
        return new ItemListInterface(static_cast<ItemList*>(object));
    }
    return nullptr;
}

}  // namespace

ItemList::ItemList(QAbstractItemModel* itemNames, QWidget* parent) : QComboBox(parent) {
    static const bool spoken = [] {
        QAccessible::installFactory(ItemListFactory);
        return true;
    }();
    Q_UNUSED(spoken);
    setModel(itemNames);
    setCurrentIndex(-1);
}

int ItemList::Search(const QString& typed, int current) {
    const bool paused = !sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval();
    sinceKey_.start();
    search_ = paused ? typed : search_ + typed;

    const int rows = count();
    const int from = current < 0 ? 0 : current;
    for (int i = 0; i < rows; ++i) {
        const int row = (from + i) % rows;
        const QString entry = itemText(row);
        if (Searched(entry, search_).startsWith(search_, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

void ItemList::keyPressEvent(QKeyEvent* event) {
    const QString typed = SearchText(event);
    if (typed.isEmpty()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const int row = Search(typed, currentIndex());
    if (row >= 0 && row != currentIndex()) {
        setCurrentIndex(row);
        emit activated(row);
        emit textActivated(itemText(row));
    }
}

void ItemList::showPopup() {
    if (!watchingPopup_) {
        // The open list's keys reach its view, which searches whole entries.
        view()->installEventFilter(this);
        watchingPopup_ = true;
    }
    QComboBox::showPopup();
}

bool ItemList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const QString typed = SearchText(static_cast<QKeyEvent*>(event));
        if (!typed.isEmpty()) {
            const int row = Search(typed, view()->currentIndex().row());
            if (row >= 0) view()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace quiltmere
