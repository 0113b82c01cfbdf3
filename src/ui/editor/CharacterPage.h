// The left half of the editor: the controls that show and edit the party
// member on display. Every change of the user's is at once an edit asked of
// the editing session (ValueEdited), which the window records as a step of
// its history; the file changes only when it is saved.
#pragma once

#include <QWidget>
#include <QString>
#include <vector>

#include "CarryWords.h"
#include "Differences.h"
#include "EditSession.h"
#include "PageFields.h"
#include "PartyData.h"

class QAbstractItemModel;

namespace quiltmere {

class HistoryKeys;

class CharacterPage : public QWidget {
    Q_OBJECT

public:
    // The page shows what `data` holds (the session's values); `itemNames`
    // holds the 256 item texts the held-item lists show, and `historyKeys`
    // leaves the Edit menu's keys to the menu while a box has the focus.
    CharacterPage(const PartyData& data, HistoryKeys& historyKeys, QAbstractItemModel* itemNames, QWidget* parent);

    // Shows the record of the member on display (data.CurChar). Showing a
    // member stores nothing: every field keeps its value.
    void Display();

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
    // The user edited a field of the member on display in a box, the check
    // box or a held-item list, to `to` (a box's number held within the
    // field's range).
    void ValueEdited(const quiltmere::OneValue& value, std::int32_t to, quiltmere::Typing typing);
    // After a member is displayed: its marks are its own.
    void Displayed();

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
    // Asks for the edit of a field of the member on display.
    void Store(Field field, int value, Typing typing);

    const PartyData& data_;
    std::vector<Shown> controls_;  // in the order of the page's rows
    bool displaying_ = false;
};

}  // namespace quiltmere
