/*
 * Keeps a list of choices in step with the check boxes of the table and lets one action flip a
 * whole block. A single check goes from the item to choices_; a block goes the other way, changed
 * in choices_ first and then shown by ShowChecks. Row r of the table stands for choices_[r], so
 * the rows must not be sorted or moved. The action is renamed after each change of check or
 * current row.
 */
#include "ChoiceWindow.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace quiltmere {

ChoiceWindow::ChoiceWindow(const QString& title, const QString& note, const QStringList& headers,
                           const std::vector<CheckRow>& rows, std::vector<ValueChoice> choices, BlockWords blockWords,
                           QWidget* owner)
    : DifferencesWindow(title, note, headers, rows, owner),
      choices_(std::move(choices)),
      blockWords_(std::move(blockWords)) {
    // What the base constructor puts into the table comes before this connection and does not
    // reach choices_.
    QTableWidget* table = Table();
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const auto row = static_cast<std::size_t>(item->row());
        if (item->column() != 0 || row >= choices_.size()) return;
        choices_[row].take = item->checkState() == Qt::Checked;
        NameBlockAction();
    });

    block_ = new QAction(this);
    block_->setObjectName("actCheckBlock");
    block_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Space));
    block_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(block_);
    connect(block_, &QAction::triggered, this, &ChoiceWindow::ToggleCurrentBlock);
    connect(table, &QTableWidget::currentCellChanged, this, &ChoiceWindow::NameBlockAction);
    NameBlockAction();

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName("mnuChoice");
    contextMenu_->addAction(block_);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &ChoiceWindow::ShowContextMenu);
}

void ChoiceWindow::ShowChecks() {
    // Blocks the widget's signals but not its model's, so the view still repaints. Unblocked, each
    // changed row would write its value back and rename the action.
    const QSignalBlocker blocker(Table());
    for (std::size_t r = 0; r < choices_.size(); ++r) {
        if (QTableWidgetItem* name = Table()->item(static_cast<int>(r), 0)) {
            name->setCheckState(choices_[r].take ? Qt::Checked : Qt::Unchecked);
        }
    }
}

std::size_t ChoiceWindow::CurrentRow() const {
    const int row = Table()->currentRow();
    // With no current row the answer is one past the last choice, which the callers' range tests
    // turn away.
    return row < 0 ? choices_.size() : static_cast<std::size_t>(row);
}

void ChoiceWindow::ToggleCurrentBlock() {
    const std::size_t row = CurrentRow();
    if (row >= choices_.size() || blockWords_(row, true).isEmpty()) return;
    ToggleBlock(choices_, row);
    ShowChecks();
    NameBlockAction();
}

void ChoiceWindow::NameBlockAction() {
    const std::size_t row = CurrentRow();
    const std::vector<std::size_t> block = SameBlock(choices_, row);
    // One unchecked value is enough to offer checking: takes of true, false, true ask for the
    // words with check = true.
    const bool allTaken = std::ranges::all_of(block, [this](std::size_t r) { return choices_[r].take; });
    const QString words = row < choices_.size() ? blockWords_(row, !allTaken) : QString();
    block_->setText(words);
    // Disabling the action also turns off its shortcut.
    block_->setEnabled(!words.isEmpty());
}

void ChoiceWindow::ShowContextMenu(const QPoint& at) {
    QTableWidget* table = Table();
    // A click names its row; the keyboard's menu key the current one.
    const QModelIndex clicked = table->indexAt(at);
    // This renames the action at once through currentCellChanged, so the test below is about the
    // clicked row.
    if (clicked.isValid()) table->setCurrentCell(clicked.row(), 0);
    if (!block_->isEnabled()) return;
    const QRect cell = table->visualItemRect(table->item(table->currentRow(), 0));
    const QPoint place = clicked.isValid() ? at : cell.center();
    contextMenu_->popup(table->viewport()->mapToGlobal(place));
}

}  // namespace quiltmere
