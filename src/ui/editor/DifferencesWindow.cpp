#include "DifferencesWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "CheckTable.h"
#include "ChoiceWords.h"

namespace quiltmere {

namespace {

// The most of the screen's free area the window takes, in each direction.
constexpr double kMostOfTheScreen = 0.9;

}  // namespace

DifferencesWindow::DifferencesWindow(const QString& title, const QString& note, const QStringList& headers,
                                     const std::vector<CheckRow>& rows, QWidget* owner)
    : QDialog(owner) {
    setObjectName("DifferencesWindow");
    setWindowTitle(title);

    auto* noteLabel = new QLabel(note, this);
    noteLabel->setObjectName("lblNote");
    noteLabel->setWordWrap(true);
    noteLabel->setTextFormat(Qt::PlainText);

    table_ = new CheckTable(static_cast<int>(rows.size()), static_cast<int>(headers.size()), this);
    table_->setObjectName("tblDifferences");
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // Heard as the table's name and description when the focus comes to it
    // (and, as the table's label, not once more as the window opens).
    noteLabel->setBuddy(table_);
    table_->setAccessibleName(title);
    table_->setAccessibleDescription(note);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const CheckRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table_->columnCount() && c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (row.conflict) {
                // Marked in every cell, and in words for a screen reader.
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(ChoiceWords::ConflictNote());
                item->setData(Qt::AccessibleDescriptionRole, ChoiceWords::ConflictNote());
            }
            if (c == 0) {
                // The name cell holds the check, which a screen reader speaks
                // with the name.
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
            }
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    if (table_->rowCount() > 0) table_->setCurrentCell(0, 0);
    // Typing a name finds its row, and Space toggles the row's check: both
    // act on the current cell, which stays in the name column whichever cell
    // of the row a click chose.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column != 0) table_->setCurrentCell(row, 0);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(ChoiceWords::ApplyButton(), QDialogButtonBox::AcceptRole);
    apply->setObjectName("cmdApply");
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    // Enter in the table presses neither: only Apply's click or its key
    // changes the window.
    for (QPushButton* button : {apply, close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    table_->setFocus();

    resize(FittedSize());
}

std::vector<bool> DifferencesWindow::Checks() const {
    std::vector<bool> checks;
    for (int r = 0; r < table_->rowCount(); ++r) checks.push_back(table_->item(r, 0)->checkState() == Qt::Checked);
    return checks;
}

void DifferencesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the editor, but never past an edge of the screen's free
    // area (which centring, rounded at a scaling such as 150 %, may be).
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint place = frame.topLeft();
    place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - frame.width())));
    place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - frame.height())));
    if (place != frame.topLeft()) move(place);
}

QSize DifferencesWindow::FittedSize() const {
    // The whole table: its columns and rows, its header and frame, and room
    // for a scroll bar should it need one.
    const int frame = 2 * table_->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    const QSize tableSize(table_->horizontalHeader()->length() + frame + scrollBar,
                          table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
    const QSize chrome = sizeHint() - table_->sizeHint();
    QSize wanted = tableSize + chrome;
    wanted = wanted.expandedTo(minimumSizeHint());
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr) return wanted;
    // The window's frame comes on top of this size.
    const QSize available = screen->availableGeometry().size() * kMostOfTheScreen;
    return wanted.boundedTo(available);
}

}  // namespace quiltmere
