// The left half of the editor: the controls that show and edit the party
// member on display. Every change is written into that member's record at
// once and recorded as a step of the window's history; the file changes only
// when it is saved.
#pragma once

#include <QWidget>
#include <QString>
#include <vector>

#include "CarryWords.h"
#include "Differences.h"
#include "EditCommands.h"
#include "PageFields.h"
#include "PartyData.h"

class QAbstractItemModel;

namespace quiltmere {

class HistoryKeys;

class CharacterPage : public QWidget {
    Q_OBJECT

public:
    // `itemNames` holds the 256 item texts the held-item lists show; the
    // user's edits go into `history`, and `historyKeys` leaves the Edit
    // menu's keys to the menu while a box has the focus.
    CharacterPage(PartyData& data, EditHistory& history, HistoryKeys& historyKeys, QAbstractItemModel* itemNames,
                  QWidget* parent);

    // Makes `member` (1 to 4) the member on display and shows its record.
    // Showing a member stores nothing new: every field keeps its value.
    void Display(int member);

    // The page's controls that take the keyboard focus, in reading order.
    std::vector<QWidget*> FocusOrder() const;

    // Marks the controls whose field of the member on display is among
    // `differences` (between the file and the party data), and unmarks the rest.
    void ShowMarks(const std::vector<Difference>& differences);

    // The statistics the page shows of `record`, in the order of its rows:
    // the boxes, a pair under one caption ("HP": "211", "197"), then the
    // check box and the held items.
    std::vector<ShownStatistic> Statistics(const CharRecord& record) const;

signals:
    // After a box, the check box or a held-item list has stored its value,
    // and after a member is displayed.
    void Edited();

private:
    // A control and the row it was built from.
    struct Shown {
        const PageField* row;
        QWidget* widget;
    };

    void BuildLabels();
    void BuildControls(HistoryKeys& historyKeys, QAbstractItemModel* itemNames);
    void AddLabel(const char* name, const QString& text, int left, int top);
    void StoreBox(const Shown& box);
    void StoreHeldItem(const Shown& list);
    void StoreAilments(const Shown& check);
    // Stores a field of the member on display and records the edit.
    void Store(Field field, int value, EditHistory::Joins joins);

    PartyData& data_;
    EditHistory& history_;
    std::vector<Shown> controls_;  // in the order of the page's rows
    bool displaying_ = false;
};

}  // namespace quiltmere
