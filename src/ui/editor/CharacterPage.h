// The left half of the editor: the controls that show and edit the party
// member on display. Every change is written into that member's record at
// once and recorded as a step of the window's history; the file changes only
// when it is saved.
#pragma once

#include <QWidget>
#include <QString>
#include <array>
#include <string_view>
#include <vector>

#include "Differences.h"
#include "EditCommands.h"
#include "Messages.h"
#include "PartyData.h"

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLineEdit;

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
    // The record fields those controls show, in the same order.
    std::vector<std::string_view> FieldOrder() const;

    // Marks the controls whose field of the member on display is among
    // `differences` (between the file and the party data), and unmarks the rest.
    void ShowMarks(const std::vector<Difference>& differences);

    // The caption of the control that shows a record field ("HP (right)",
    // "Atk", "No Ailments", "Held Item #1"); empty for a field no control shows.
    QString FieldCaption(std::string_view field) const;

    // The statistics the page shows of `record`, in its reading order: the
    // boxes, a pair under one caption ("HP": "211", "197"), then the check
    // box and the held items.
    std::vector<ShownStatistic> Statistics(const CharRecord& record) const;

signals:
    // After a box, the check box or a held-item list has stored its value,
    // and after a member is displayed.
    void Edited();

private:
    struct Box {
        QLineEdit* edit;
        RecordField field;
        QString name;                // of the field, in the steps of the history and the differences
        QString caption;             // of the statistic ("HP"), shared by the boxes of a pair
        std::string_view fieldName;  // the record field's name ("HPL")
    };

    void BuildLabels();
    void BuildBoxes(HistoryKeys& historyKeys);
    void BuildItemLists(QAbstractItemModel* itemNames);
    void AddLabel(const char* name, const QString& text, int left, int top);
    void StoreBox(const Box& box);
    void StoreHeldItem(int list);
    void StoreAilments(bool checked);
    // Stores a field of the member on display and records the edit.
    void Store(RecordField field, const QString& name, int value, EditHistory::Joins joins);

    PartyData& data_;
    EditHistory& history_;
    std::vector<Box> boxes_;  // in the order a member is displayed
    QCheckBox* chkAilments_ = nullptr;
    std::array<QComboBox*, 2> cboHItem_{};
    std::array<QString, 2> heldItemNames_;  // "Held Item #1", in the history
    bool displaying_ = false;
};

}  // namespace quiltmere
