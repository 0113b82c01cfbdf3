/*
 * Gives the table a tree of accessible cells that Qt asks for on demand, and tells screen readers
 * when focus arrives or a check changes. TableFactory hands Qt a TableInterface for a CheckTable;
 * that makes a CellInterface per cell when first asked and keeps its id, so the same place is
 * answered with the same object until rows or columns come or go. Cells store no text or state,
 * they read the table at each call. A check changed by mouse, key, code or screen reader takes one
 * path: the item, the model's dataChanged, then TellChecks.
 */
#include "CheckTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>

namespace quiltmere {

namespace {

// The cells a screen reader sees, numbered as Qt's table views number them
// in their own events (the current cell's focus, a selection): a header row
// first, and a header column before each row (the row header, hidden here).
struct Place {
    int row;     // -1 for the column headers
    int column;  // -1 for the row headers
};

// One cell, known by its place alone. The place never follows a row that moves, which is why
// TableInterface drops its cells when rows or columns change. The QPointer turns null when the
// table is destroyed, so a cell that outlives it reports itself invalid.
class CellInterface : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface {
public:
    CellInterface(CheckTable* table, Place place) : table_(table), place_(place) {}

    // Only the upper ends are tested, so the headers at -1 count as valid. In a table of 3 rows, a
    // cell kept for row 3 is not.
    bool isValid() const override {
        if (table_ == nullptr) return false;
        return place_.row < table_->rowCount() && place_.column < table_->columnCount();
    }
    // A cell is no QObject, so an event about it must carry its interface, as TellChecks does, or
    // the table with a child index, as focusInEvent does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ != nullptr ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (IsHeader()) {
            const Qt::Orientation side = place_.row < 0 ? Qt::Horizontal : Qt::Vertical;
            const int section = place_.row < 0 ? place_.column : place_.row;
            return t == QAccessible::Name ? table_->model()->headerData(section, side).toString() : QString();
        }
        // From here on the cell is a valid one inside the table; headers have returned above,
        // since Index() would give them no usable index.
        const QModelIndex index = Index();
        switch (t) {
            case QAccessible::Name: {
                const QString value = index.data(Qt::DisplayRole).toString();
                // The name cell is the row's name; a value is heard with
                // its column's.
                if (place_.column == 0 || value.isEmpty()) return value;
                const QString column = table_->model()->headerData(place_.column, Qt::Horizontal).toString();
                return CheckTable::tr("%1: %2", "a column's name and the value in it").arg(column, value);
            }
            case QAccessible::Description: return index.data(Qt::AccessibleDescriptionRole).toString();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // visualRect answers in the viewport's coordinates, while accessibility wants the screen's,
    // hence the mapping through the viewport rather than the table.
    QRect rect() const override {
        if (!isValid() || IsHeader()) return {};
        const QRect cell = table_->visualRect(Index());
        return QRect(table_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    // The corner, at -1 in both directions, fails the first test and so counts as a row header.
    QAccessible::Role role() const override {
        if (place_.row < 0 && place_.column >= 0) return QAccessible::ColumnHeader;
        if (place_.column < 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        if (IsHeader()) {
            state.invisible = place_.column < 0;  // the rows have no header
            return state;
        }
        const QModelIndex index = Index();
        state.focusable = true;
        state.selectable = true;
        state.selected = table_->selectionModel()->isSelected(index);
        state.focused = table_->currentIndex() == index;
        // A cell scrolled wholly out of the viewport is invisible but stays focusable and
        // selectable; one that shows in part is visible.
        state.invisible = !table_->viewport()->rect().intersects(table_->visualRect(index));
        if (IsCheck()) {
            state.checkable = true;
            state.checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        return state;
    }

    // Value cells offer the action interface too, but their actionNames() is empty. Headers are
    // refused the table cell interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && !IsHeader()) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The cell's place and neighbours.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* table = parent();
        QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
        if (cells == nullptr) return {};
        // The table's first children are its header row, after the corner at 0. For column 1 of a
        // 3-column table this asks for child 2, which TableInterface turns back into row 2 / 4 - 1
        // = -1 and column 2 % 4 - 1 = 1.
        return {table->child(place_.column + 1)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Only the check is an action.
    QStringList actionNames() const override {
        if (!IsCheck()) return {};
        return {CheckTable::CheckAction()};
    }
    QString localizedActionDescription(const QString& name) const override {
        // Qt has words for its own action names, so it is asked about toggleAction() and not about
        // `name`, which is a different string where CheckAction() returns "toggle".
        return name == CheckTable::CheckAction() ? QAccessibleActionInterface::localizedActionDescription(toggleAction())
                                                 : QString();
    }
    QString localizedActionName(const QString& name) const override {
        return name == CheckTable::CheckAction() ? QAccessibleActionInterface::localizedActionName(toggleAction())
                                                 : QString();
    }
    // Flips the check on the item itself, so that the table's signals fire as for a user's click
    // and listeners such as ChoiceWindow's hear of it. The row is made current first, so the
    // current cell is the one that changes.
    void doAction(const QString& name) override {
        if (!IsCheck() || name != CheckTable::CheckAction()) return;
        QTableWidgetItem* item = table_->item(place_.row, 0);
        if (item == nullptr) return;
        table_->setCurrentCell(place_.row, 0);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == CheckTable::CheckAction() ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                                                 : QStringList();
    }

private:
    bool IsHeader() const { return place_.row < 0 || place_.column < 0; }
    bool IsCheck() const {
        // isValid() must stay first: Index() uses table_, which may be null by then. A name cell
        // whose item lacks the checkable flag offers no check.
        return isValid() && !IsHeader() && place_.column == 0 && (Index().flags() & Qt::ItemIsUserCheckable);
    }
    QModelIndex Index() const { return table_->model()->index(place_.row, place_.column); }

    QPointer<CheckTable> table_;
    Place place_;
};

// The table as Qt's accessibility sees it. Children are numbered row by row with the header row
// and header column counted in, and child(), IndexOf() and Columns() must agree on that numbering.
class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableInterface(CheckTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
    ~TableInterface() override { Forget(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // With 5 rows and 3 columns this is (5 + 1) * 4 = 24.
    int childCount() const override { return (Table()->rowCount() + 1) * Columns(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // The reverse of IndexOf: with 3 columns, child 9 is row 9 / 4 - 1 = 1 and column 9 % 4 -
        // 1 = 0, and IndexOf gives (1 + 1) * 4 + 0 + 1 = 9 again.
        return Cell({index / Columns() - 1, index % Columns() - 1});
    }
    // Finds the cell by its id among those already made, walking through them all in the worst
    // case. An interface that did not come from Cell() gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (auto i = ids_.cbegin(); i != ids_.cend(); ++i) {
            if (i.value() == id) return IndexOf(Unkey(i.key()));
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Table()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = Table()->indexAt(at);
        // A point over no cell, such as the empty space below the last row, has no child.
        return index.isValid() ? Cell({index.row(), index.column()}) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = Table()->currentIndex();
        return current.isValid() ? Cell({current.row(), current.column()}) : nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= Table()->rowCount() || column >= Table()->columnCount()) return nullptr;
        return Cell({row, column});
    }
    int columnCount() const override { return Table()->columnCount(); }
    int rowCount() const override { return Table()->rowCount(); }
    QString columnDescription(int column) const override {
        return Table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return static_cast<int>(Table()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Table()->selectionModel()->selectedIndexes()) {
            cells.append(Cell({index.row(), index.column()}));
        }
        return cells;
    }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : Table()->selectionModel()->selectedRows()) rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return Table()->selectionModel()->isRowSelected(row); }
    // Selects by making the row's name cell current, so what becomes selected follows the table's
    // own selection settings. Columns cannot be selected, nor a row unselected, through this
    // interface.
    bool selectRow(int row) override {
        if (row < 0 || row >= Table()->rowCount()) return false;
        Table()->setCurrentCell(row, 0);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A mere change of data keeps the cells, since they read the model afresh. After row 0 is
    // removed, though, the cell kept for row 2 would speak for what was row 3.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Rows or columns that came or went move the cells' places.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) Forget();
    }

private:
    CheckTable* Table() const { return static_cast<CheckTable*>(widget()); }
    int Columns() const { return Table()->columnCount() + 1; }
    int IndexOf(Place place) const { return (place.row + 1) * Columns() + place.column + 1; }
    // Packs a place into one number, the row in the upper 32 bits. Adding 1 first turns the
    // headers' -1 into 0, so neither half is negative: row 2, column 1 becomes 3 above and 2
    // below, and Unkey takes the 1 off again.
    static quint64 Key(Place place) {
        return (quint64(quint32(place.row + 1)) << 32) | quint32(place.column + 1);
    }
    static Place Unkey(quint64 key) { return {int(key >> 32) - 1, int(key & 0xffffffffU) - 1}; }

    // One interface for each cell, made when first asked for and known to
    // Qt by its id until the table goes.
    QAccessibleInterface* Cell(Place place) const {
        // The place is not checked here; callers pass one that is within the table or its headers.
        const quint64 key = Key(place);
        if (const auto known = ids_.constFind(key); known != ids_.cend()) {
            return QAccessible::accessibleInterface(known.value());
        }
        auto* cell = new CellInterface(Table(), place);
        // Registering hands the cell to Qt, which owns it from now on; it is deleted through its
        // id, in Forget, and not with delete.
        ids_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    // Deletes the cell objects themselves, so a pointer got from Cell() must not be kept across a
    // change of rows or columns.
    void Forget() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    mutable QHash<quint64, QAccessible::Id> ids_;
};

// Qt calls this with the names of an object's classes, from its own up through its bases, so a
// class derived from CheckTable is served as well. Null leaves the object to other factories.
QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CheckTable::staticMetaObject.className()) && object->isWidgetType()) {
        return new TableInterface(static_cast<CheckTable*>(object));
    }
    return nullptr;
}

}  // namespace

CheckTable::CheckTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    // The static makes the first table install the factory for the whole process; later tables
    // skip it.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                // The changed range is a rectangle, so it touches the name column only if it
                // starts there. An empty role list means that any role may have changed, the check
                // included.
                if (topLeft.column() == 0 && (roles.isEmpty() || roles.contains(Qt::CheckStateRole))) {
                    TellChecks(topLeft.row(), bottomRight.row());
                }
            });
}

QString CheckTable::CheckAction() {
#ifdef Q_OS_WIN
    // UI Automation gives a cell with Qt's name for it a toggle.
    return QAccessibleActionInterface::toggleAction();
#else
    // AT-SPI's readers hear a cell's check only with its toolkits' own name
    // for the action.
    return QStringLiteral("toggle");
#endif
}

void CheckTable::keyboardSearch(const QString& search) {
    // Qt's views begin a new search after the current row, so with the
    // first row current they would pass it by ("Def" finding Chr #2's Def
    // before Chr #1's); from the first row, the search begins at the top.
    if (currentRow() == 0) selectionModel()->clearCurrentIndex();
    QTableWidget::keyboardSearch(search);
    // Clearing the current cell above would leave the table without one when the search finds
    // nothing, so the first row is made current again. An empty table has no cell to set.
    if (!currentIndex().isValid() && rowCount() > 0) setCurrentCell(0, 0);
}

void CheckTable::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Qt tells of the table's focus once this event is over; then the
    // current cell's follows, which a screen reader reads.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // By the time this runs the focus may have moved on or the current cell gone. If the
            // table itself is destroyed first, Qt drops the call, as `this` is its context.
            if (!hasFocus() || !currentIndex().isValid()) return;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
            QAccessibleInterface* cell = table != nullptr ? table->focusChild() : nullptr;
            if (cell == nullptr) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            // focusChild() has just made or found the cell through Cell(), so indexOfChild() knows
            // its id. For the first name cell of a 3-column table the index is (0 + 1) * 4 + 0 + 1
            // = 5.
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void CheckTable::TellChecks(int first, int last) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
    if (cells == nullptr) return;
    QAccessible::State changed;
    // This marks which state changed, not its new value: it is set for an unchecked row too, and
    // the reader asks the cell's state() for the rest.
    changed.checked = true;
    for (int row = first; row <= last; ++row) {
        if (QAccessibleInterface* cell = cells->cellAt(row, 0)) {
            QAccessibleStateChangeEvent event(cell, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace quiltmere
