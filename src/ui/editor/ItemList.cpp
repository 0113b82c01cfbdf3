#include "ItemList.h"

#include <QAbstractItemView>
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

}  // namespace

ItemList::ItemList(QAbstractItemModel* itemNames, QWidget* parent) : QComboBox(parent) {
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
