// The Differences window with whole blocks checked at once: Shift+Space, or
// the entry of a row's context menu, checks every value of the row's
// member, or of the inventory (and unchecks them when all are checked
// already). The choices are the core's (Comparison.h, ValueChoices.h); the
// window only shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Comparison.h"
#include "DifferencesWindow.h"

class QAction;
class QMenu;

namespace quiltmere {

class ChoiceWindow : public DifferencesWindow {
    Q_OBJECT

public:
    // The words of the entry that checks (or unchecks) every value of row
    // `row`'s block; empty where the row stands alone.
    using BlockWords = std::function<QString(std::size_t row, bool check)>;

    // `rows` show `choices`, one row for each (ChoiceWords::ChoiceTable).
    ChoiceWindow(const QString& title, const QString& note, const QStringList& headers,
                 const std::vector<CheckRow>& rows, std::vector<ValueChoice> choices, BlockWords blockWords,
                 QWidget* owner);

    // The choices, each taken as its row is checked.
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
