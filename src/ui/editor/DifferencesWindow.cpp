#include "DifferencesWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quiltmere {

namespace {

// The most of the screen's free area the window takes, in each direction.
constexpr double kMostOfTheScreen = 0.9;

}  // namespace

DifferencesWindow::DifferencesWindow(const QString& title, const QStringList& headers,
                                     const std::vector<QStringList>& rows, QWidget* owner)
    : QDialog(owner) {
    setObjectName("DifferencesWindow");
    setWindowTitle(title);

    table_ = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(headers.size()), this);
    table_->setObjectName("tblDifferences");
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const QStringList& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table_->columnCount() && c < cells.size(); ++c) {
            table_->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    if (table_->rowCount() > 0) table_->setCurrentCell(0, 0);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons_);
    table_->setFocus();

    resize(FittedSize());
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
