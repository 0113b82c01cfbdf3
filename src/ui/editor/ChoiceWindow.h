// The Differences window as a window of choices, value by value: each row's
// name cell carries a check box (checked: the window takes the other side's
// value). Typing a value's name moves to its row, Space toggles the row's
// check, Shift+Space or the row's context menu checks every value of the
// row's member, or of the inventory, at once (and unchecks them when all
// are checked), and Apply (Alt+A) closes the window with the choices made.
// The choices are the core's (Comparison.h); the window only shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Comparison.h"
#include "DifferencesWindow.h"

class QAction;
class QMenu;
class QPushButton;

namespace quiltmere {

class ChoiceWindow : public DifferencesWindow {
    Q_OBJECT

public:
    // The words of the entry that checks (or unchecks) every value of row
    // `row`'s block; empty where the row stands alone.
    using BlockWords = std::function<QString(std::size_t row, bool check)>;

    // `rows` hold a cell for each of `headers`, one row for each of
    // `choices`, the value's name first.
    ChoiceWindow(const QString& title, const QStringList& headers, const std::vector<QStringList>& rows,
                 std::vector<ValueChoice> choices, BlockWords blockWords, QWidget* owner);

    const std::vector<ValueChoice>& Choices() const { return choices_; }

private:
    // Shows the choices' checks in the rows.
    void ShowChecks();
    // The row the keys act on.
    std::size_t CurrentRow() const;
    // Checks, or unchecks, every value of the current row's block.
    void ToggleCurrentBlock();
    // Names the block entry after the current row's block.
    void NameBlockAction();
    void ShowContextMenu(const QPoint& at);

    std::vector<ValueChoice> choices_;
    BlockWords blockWords_;
    QAction* block_ = nullptr;
    QMenu* contextMenu_ = nullptr;
};

}  // namespace quiltmere
