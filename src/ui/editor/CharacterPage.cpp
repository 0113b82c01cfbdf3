#include "CharacterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "HistoryKeys.h"
#include "ItemList.h"
#include "ItemNames.h"
#include "KeepPlace.h"
#include "Marks.h"
#include "Messages.h"
#include "NumberRules.h"
#include "Twips.h"

namespace quiltmere {

namespace {

constexpr int kBoxHeight = 255;
constexpr int kListHeight = 330;
constexpr int kWordBoxLength = 6;  // "-32768"

// Corrects a box whose number lies outside the field's range, in the box
// itself. Setting the text runs the box's change handler again.
void ClampBox(QLineEdit* box, FieldRange range) {
    if (const auto corrected = ClampText(box->text().toStdString(), range)) {
        box->setText(QString::fromStdString(*corrected));
    }
}

void AddLine(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, Px(top) - 1, Px(5520), 2);
}

}  // namespace

CharacterPage::CharacterPage(PartyData& data, EditHistory& history, HistoryKeys& historyKeys,
                             QAbstractItemModel* itemNames, QWidget* parent)
    : QWidget(parent), data_(data), history_(history) {
    setObjectName("picOptions");
    BuildLabels();
    BuildBoxes(historyKeys);
    BuildItemLists(itemNames);
    AddLine(this, "Line1", 480);
    AddLine(this, "Line2(0)", 2280);
}

void CharacterPage::BuildLabels() {
    struct LabelRow {
        const char* name;
        const char* text;
        int left, top;
    };
    // The statistics' captions are the game's own, as its screens show
    // them, in every language.
    static constexpr LabelRow kLabels[] = {
        {"Label1(0)", "HP:", 0, 0},         {"Label2", "MP:", 2160, 0},
        {"Label1(1)", "Pwr:", 0, 720},      {"Label1(5)", "Soul:", 2040, 720},  {"Label1(9)", "MDef:", 3840, 720},
        {"Label1(2)", "Agl:", 0, 1080},     {"Label1(6)", "M P.:", 2040, 1080}, {"Label1(10)", "Atk:", 3840, 1080},
        {"Label1(3)", "Vit:", 0, 1440},     {"Label1(7)", "Hit %:", 2040, 1440}, {"Label1(11)", "Def:", 3840, 1440},
        {"Label1(4)", "Int:", 0, 1800},     {"Label1(8)", "Evd:", 2040, 1800},
    };
    for (const LabelRow& row : kLabels) AddLabel(row.name, QString::fromLatin1(row.text), row.left, row.top);
    AddLabel("Label1(12)", tr("Held Item #1:"), 0, 2520);
    AddLabel("Label1(13)", tr("Held Item #2:"), 2760, 2520);
}

void CharacterPage::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->move(Px(left), Px(top));
    label->adjustSize();  // labels size themselves to their text
}

void CharacterPage::BuildBoxes(HistoryKeys& historyKeys) {
    struct BoxRow {
        const char* name;
        int left, top, width;
        const char* caption;  // of the statistic, without its colon
        const char* side;     // "left" or "right" of a pair; none for a single box
        RecordField field;
    };
    const char* const left = QT_TR_NOOP("left");
    const char* const right = QT_TR_NOOP("right");
    // The statistics are named as the game names them; the sides are words
    // of the window's language. In the order a member is displayed.
    const BoxRow kBoxes[] = {
        {"txtHPL", 360, 0, 615, "HP", left, &CharRecord::HPL},
        {"txtHPR", 1080, 0, 615, "HP", right, &CharRecord::HPR},
        {"txtMPL", 2520, 0, 615, "MP", left, &CharRecord::MPL},
        {"txtMPR", 3240, 0, 615, "MP", right, &CharRecord::MPR},
        {"txtPwrL", 480, 720, 375, "Pwr", left, &CharRecord::PwrL},
        {"txtPwrR", 960, 720, 375, "Pwr", right, &CharRecord::PwrR},
        {"txtAglL", 480, 1080, 375, "Agl", left, &CharRecord::AglL},
        {"txtAglR", 960, 1080, 375, "Agl", right, &CharRecord::AglR},
        {"txtVitL", 480, 1440, 375, "Vit", left, &CharRecord::VitL},
        {"txtVitR", 960, 1440, 375, "Vit", right, &CharRecord::VitR},
        {"txtIntL", 480, 1800, 375, "Int", left, &CharRecord::IntL},
        {"txtIntR", 960, 1800, 375, "Int", right, &CharRecord::IntR},
        {"txtSoulL", 2520, 720, 375, "Soul", left, &CharRecord::SoulL},
        {"txtSoulR", 3000, 720, 375, "Soul", right, &CharRecord::SoulR},
        {"txtM_PL", 2520, 1080, 375, "M P.", left, &CharRecord::M_PL},
        {"txtM_PR", 3000, 1080, 375, "M P.", right, &CharRecord::M_PR},
        {"txtHitL", 2520, 1440, 375, "Hit %", left, &CharRecord::HitL},
        {"txtHitR", 3000, 1440, 375, "Hit %", right, &CharRecord::HitR},
        {"txtAtk", 4320, 1080, 375, "Atk", nullptr, &CharRecord::Atk},
        {"txtDef", 4320, 1440, 375, "Def", nullptr, &CharRecord::Def},
        {"txtEvdL", 2520, 1800, 375, "Evd", left, &CharRecord::EvdL},
        {"txtEvdR", 3000, 1800, 375, "Evd", right, &CharRecord::EvdR},
        {"txtMDefL", 4320, 720, 375, "MDef", left, &CharRecord::MDefL},
        {"txtMDefR", 4800, 720, 375, "MDef", right, &CharRecord::MDefR},
    };
    boxes_.reserve(std::size(kBoxes));
    for (const BoxRow& row : kBoxes) {
        const QString caption = QString::fromLatin1(row.caption);
        const QString side = row.side != nullptr ? tr(row.side) : QString();
        auto* edit = new QLineEdit(this);
        edit->setObjectName(row.name);
        // Spoken "Pwr: left"; named "Pwr (left)" in the history.
        edit->setAccessibleName(side.isEmpty() ? caption + u':'
                                               : tr("%1: %2", "a statistic and the side of its box").arg(caption, side));
        edit->setGeometry(TwipsRect(row.left, row.top, row.width, kBoxHeight));
        if (std::holds_alternative<WordField>(row.field)) edit->setMaxLength(kWordBoxLength);
        historyKeys.Watch(edit);
        const std::size_t index = boxes_.size();
        // Boxes are named after their fields: "txtHPL" shows HPL.
        boxes_.push_back({edit, row.field,
                          side.isEmpty() ? caption : tr("%1 (%2)", "a statistic and the side of its box").arg(caption, side),
                          caption, std::string_view(row.name).substr(3)});
        connect(edit, &QLineEdit::textChanged, this, [this, index] { StoreBox(boxes_[index]); });
    }

    chkAilments_ = new QCheckBox(tr("No Ailments"), this);
    chkAilments_->setObjectName("chkAilments");
    chkAilments_->setGeometry(TwipsRect(4200, 0, 1215, kBoxHeight));
    // clicked, not toggled: only the user's click stores the flag.
    connect(chkAilments_, &QCheckBox::clicked, this, &CharacterPage::StoreAilments);
}

void CharacterPage::BuildItemLists(QAbstractItemModel* itemNames) {
    struct ListRow {
        int left;
        const char* caption;  // without its colon
        const char* label;    // the label that shows the caption
    };
    static constexpr ListRow kLists[] = {{1080, QT_TR_NOOP("Held Item #1"), "Label1(12)"},
                                         {3840, QT_TR_NOOP("Held Item #2"), "Label1(13)"}};
    for (int i = 0; i < 2; ++i) {
        auto* list = new ItemList(itemNames, this);
        list->setObjectName(QStringLiteral("cboHItem(%1)").arg(i));
        heldItemNames_[static_cast<std::size_t>(i)] = tr(kLists[i].caption);
        list->setAccessibleName(heldItemNames_[static_cast<std::size_t>(i)] + u':');
        // A list's name on Linux is its label's: Qt gives a list's own
        // name to AT-SPI as the entry it shows.
        if (auto* label = findChild<QLabel*>(QLatin1String(kLists[i].label))) label->setBuddy(list);
        list->setGeometry(TwipsRect(kLists[i].left, 2520, 1455, kListHeight));
        connect(list, &QComboBox::currentIndexChanged, this, [this, i] { StoreHeldItem(i); });
        cboHItem_[static_cast<std::size_t>(i)] = list;
    }
}

void CharacterPage::Display(int member) {
    {
        // Each shown value is stored back as it is; the page tells of it
        // once, below, rather than once for every control.
        const QScopedValueRollback displaying(displaying_, true);
        data_.CurChar = static_cast<std::uint8_t>(member);
        const CharRecord record = data_.Chars(member);
        chkAilments_->setChecked(record.Status == 0);
        // A box keeps the user's cursor and selection where it can.
        for (const Box& box : boxes_) SetTextKeepingPlace(box.edit, QString::number(FieldValue(record, box.field)));
        cboHItem_[0]->setCurrentIndex(record.HeldItem1);
        cboHItem_[1]->setCurrentIndex(record.HeldItem2);
    }
    emit Edited();
}

void CharacterPage::StoreBox(const Box& box) {
    if (data_.CurChar == 0) return;  // no member on display
    const bool isWord = std::holds_alternative<WordField>(box.field);
    ClampBox(box.edit, isWord ? kWordRange : kByteRange);
    const std::string text = box.edit->text().toStdString();
    Store(box.field, box.name, isWord ? int{WordFieldValue(text)} : int{ByteFieldValue(text)}, EditHistory::Joins::Typing);
}

void CharacterPage::StoreHeldItem(int list) {
    QComboBox* combo = cboHItem_[static_cast<std::size_t>(list)];
    if (data_.CurChar == 0 || combo->currentIndex() < 0) return;
    Store(list == 0 ? &CharRecord::HeldItem1 : &CharRecord::HeldItem2, heldItemNames_[static_cast<std::size_t>(list)],
          ItemIdFromEntry(combo->currentText()), EditHistory::Joins::Typing);
}

void CharacterPage::StoreAilments(bool checked) {
    if (data_.CurChar == 0) return;
    Store(&CharRecord::Status, chkAilments_->text(), checked ? 0 : 1, EditHistory::Joins::Never);
}

void CharacterPage::Store(RecordField field, const QString& name, int value, EditHistory::Joins joins) {
    CharRecord& record = data_.Chars(data_.CurChar);
    const int before = FieldValue(record, field);
    SetFieldValue(record, field, value);
    // Displaying a member stores every shown value back unchanged, and so
    // records nothing.
    history_.FieldEdited(data_.CurChar, field, name, before, FieldValue(record, field), joins);
    if (!displaying_) emit Edited();
}

void CharacterPage::ShowMarks(const std::vector<Difference>& differences) {
    // The file's value of a field of the member on display, if it differs.
    const auto inFile = [&](std::string_view field) -> std::optional<QString> {
        for (const Difference& d : differences) {
            if (d.kind == Difference::Kind::Field && d.member == data_.CurChar && d.field == field) {
                return Messages::ShownValue(field, d.inFile);
            }
        }
        return std::nullopt;
    };
    for (const Box& box : boxes_) ShowMark(box.edit, inFile(box.fieldName));
    ShowMark(chkAilments_, inFile("Status"));
    ShowMark(cboHItem_[0], inFile("HeldItem1"));
    ShowMark(cboHItem_[1], inFile("HeldItem2"));
}

QString CharacterPage::FieldCaption(std::string_view field) const {
    for (const Box& box : boxes_) {
        if (box.fieldName == field) return box.name;
    }
    if (field == "Status") return chkAilments_->text().remove(QLatin1Char('&'));
    if (field == "HeldItem1") return heldItemNames_[0];
    if (field == "HeldItem2") return heldItemNames_[1];
    return {};
}

std::vector<ShownStatistic> CharacterPage::Statistics(const CharRecord& record) const {
    std::vector<ShownStatistic> statistics;
    for (const Box& box : boxes_) {
        // The boxes of a pair follow each other, the left one first.
        if (statistics.empty() || statistics.back().caption != box.caption) statistics.push_back({box.caption, {}});
        statistics.back().values << Messages::ShownValue(box.fieldName, FieldValue(record, box.field));
    }
    statistics.push_back({FieldCaption("Status"), {Messages::ShownValue("Status", record.Status)}});
    statistics.push_back({heldItemNames_[0], {Messages::ShownValue("HeldItem1", record.HeldItem1)}});
    statistics.push_back({heldItemNames_[1], {Messages::ShownValue("HeldItem2", record.HeldItem2)}});
    return statistics;
}

std::vector<QWidget*> CharacterPage::FocusOrder() const {
    std::vector<QWidget*> widgets;
    for (const Box& box : boxes_) widgets.push_back(box.edit);
    widgets.push_back(chkAilments_);
    widgets.push_back(cboHItem_[0]);
    widgets.push_back(cboHItem_[1]);
    // Reading order: top to bottom, then left to right.
    std::sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return widgets;
}

std::vector<std::string_view> CharacterPage::FieldOrder() const {
    std::vector<std::string_view> fields;
    for (const QWidget* w : FocusOrder()) {
        const auto box = std::find_if(boxes_.begin(), boxes_.end(), [w](const Box& b) { return b.edit == w; });
        if (box != boxes_.end()) {
            fields.push_back(box->fieldName);
        } else if (w == chkAilments_) {
            fields.push_back("Status");
        } else {
            fields.push_back(w == cboHItem_[0] ? "HeldItem1" : "HeldItem2");
        }
    }
    return fields;
}

}  // namespace quiltmere
