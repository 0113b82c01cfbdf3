#include "CharacterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

#include "HistoryKeys.h"
#include "ItemList.h"
#include "ItemNames.h"
#include "KeepPlace.h"
#include "Marks.h"
#include "NumberRules.h"
#include "Twips.h"
#include "ValueNames.h"

namespace quiltmere {

namespace {

// Positions and sizes on this page are in twips, and Px and TwipsRect turn them into pixels.
constexpr int kBoxHeight = 255;
constexpr int kListHeight = 330;
constexpr int kWordBoxLength = 6;  // "-32768"

// Corrects a box whose number lies outside the field's range, in the box
// itself. Setting the text runs the box's change handler again.
void ClampBox(QLineEdit* box, FieldRange range) {
    // The text is set only when there is a correction, so the nested run of the handler stops as
    // soon as the text needs none.
    if (const auto corrected = ClampText(box->text().toStdString(), range)) {
        box->setText(QString::fromStdString(*corrected));
    }
}

// `top` is in twips. The frame is two pixels high and starts one pixel above that position, which
// centres the line on it.
void AddLine(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, Px(top) - 1, Px(5520), 2);
}

}  // namespace

CharacterPage::CharacterPage(const PartyData& data, HistoryKeys& historyKeys, QAbstractItemModel* itemNames,
                             QWidget* parent)
    : QWidget(parent), data_(data) {
    setObjectName("picOptions");
    BuildLabels();
    BuildControls(historyKeys, itemNames);
    AddLine(this, "Line1", 480);
    AddLine(this, "Line2(0)", 2280);
}

void CharacterPage::BuildLabels() {
    // The game's captions are as its screens show them, in every language.
    for (const PageField& row : PageFields()) {
        if (row.label == nullptr) continue;
        const QString caption = ValueNames::Caption(row);
        AddLabel(row.label, row.gameCaption ? caption + u':' : ValueNames::Labelled(caption), row.labelLeft,
                 row.labelTop);
    }
}

void CharacterPage::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->move(Px(left), Px(top));
    label->adjustSize();  // labels size themselves to their text
}

void CharacterPage::BuildControls(HistoryKeys& historyKeys, QAbstractItemModel* itemNames) {
    const auto& rows = PageFields();
    controls_.reserve(rows.size());
    for (const PageField& row : rows) {
        const std::size_t index = controls_.size();
        QWidget* widget = nullptr;
        switch (row.control) {
            case PageField::Control::Box: {
                auto* edit = new QLineEdit(this);
                edit->setGeometry(TwipsRect(row.left, row.top, row.width, kBoxHeight));
                if (IsWord(row.field)) edit->setMaxLength(kWordBoxLength);
                historyKeys.Watch(edit);
                connect(edit, &QLineEdit::textChanged, this, [this, index] { StoreBox(controls_[index]); });
                widget = edit;
                break;
            }
            case PageField::Control::Check: {
                auto* check = new QCheckBox(ValueNames::Caption(row), this);
                check->setGeometry(TwipsRect(row.left, row.top, row.width, kBoxHeight));
                // clicked, not toggled: only the user's click stores the flag.
                connect(check, &QCheckBox::clicked, this, [this, index] { StoreAilments(controls_[index]); });
                widget = check;
                break;
            }
            case PageField::Control::List: {
                auto* list = new ItemList(itemNames, this);
                list->setGeometry(TwipsRect(row.left, row.top, row.width, kListHeight));
                connect(list, &QComboBox::currentIndexChanged, this, [this, index] { StoreHeldItem(controls_[index]); });
                widget = list;
                break;
            }
        }
        widget->setObjectName(row.name);
        // Spoken "Pwr: left", "Atk:", "Held Item #1:"; the check box by its own text.
        if (row.control != PageField::Control::Check) widget->setAccessibleName(ValueNames::Spoken(row));
        // A list's name on Linux is its label's: Qt gives a list's own name
        // to AT-SPI as the entry it shows.
        if (row.control == PageField::Control::List && row.label != nullptr) {
            if (auto* label = findChild<QLabel*>(QLatin1String(row.label))) label->setBuddy(widget);
        }
        controls_.push_back({&row, widget});
    }
}

void CharacterPage::Display() {
    if (data_.CurChar == 0) return;  // no member on display
    {
        // The controls show the values; they store nothing.
        const QScopedValueRollback displaying(displaying_, true);
        const CharRecord& record = data_.Chars(data_.CurChar);
        for (const Shown& c : controls_) {
            const int value = FieldValue(record, c.row->field);
            switch (c.row->control) {
                // A box keeps the user's cursor and selection where it can.
                case PageField::Control::Box:
                    SetTextKeepingPlace(static_cast<QLineEdit*>(c.widget), QString::number(value));
                    break;
                case PageField::Control::Check: static_cast<QCheckBox*>(c.widget)->setChecked(value == 0); break;
                case PageField::Control::List: static_cast<QComboBox*>(c.widget)->setCurrentIndex(value); break;
            }
        }
    }
    emit Displayed();
}

void CharacterPage::StoreBox(const Shown& box) {
    if (data_.CurChar == 0 || displaying_) return;  // no member on display, or no edit
    auto* edit = static_cast<QLineEdit*>(box.widget);
    const bool isWord = IsWord(box.row->field);
    ClampBox(edit, isWord ? kWordRange : kByteRange);
    const std::string text = edit->text().toStdString();
    Store(box.row->field, isWord ? int{WordFieldValue(text)} : int{ByteFieldValue(text)}, Typing::Joins);
}

void CharacterPage::StoreHeldItem(const Shown& list) {
    auto* combo = static_cast<QComboBox*>(list.widget);
    if (data_.CurChar == 0 || displaying_ || combo->currentIndex() < 0) return;
    Store(list.row->field, ItemIdFromEntry(combo->currentText()), Typing::Joins);
}

void CharacterPage::StoreAilments(const Shown& check) {
    if (data_.CurChar == 0 || displaying_) return;
    Store(check.row->field, static_cast<QCheckBox*>(check.widget)->isChecked() ? 0 : 1, Typing::Alone);
}

void CharacterPage::Store(Field field, int value, Typing typing) {
    emit ValueEdited(OneValue::OfField(data_.CurChar, field), value, typing);
}

void CharacterPage::ShowMarks(const std::vector<Difference>& differences) {
    // The file's value of a field of the member on display, if it differs.
    const auto inFile = [&](Field field) -> std::optional<QString> {
        for (const Difference& d : differences) {
            if (d.kind == Difference::Kind::Field && d.member == data_.CurChar && d.field == field) {
                return ValueNames::Shown(field, d.inFile);
            }
        }
        return std::nullopt;
    };
    for (const Shown& c : controls_) ShowMark(c.widget, inFile(c.row->field));
}

std::vector<ShownStatistic> CharacterPage::Statistics(const CharRecord& record) const {
    std::vector<ShownStatistic> statistics;
    for (const Shown& c : controls_) {
        const QString value = ValueNames::Shown(c.row->field, FieldValue(record, c.row->field));
        const bool pairsRight = c.row->side == PageField::Side::Right;
        // The boxes of a pair follow each other, the left one first, under
        // one caption; a number stands after its caption, a check or an item
        // as a named value.
        if (pairsRight && !statistics.empty()) {
            statistics.back().values << value;
        } else {
            statistics.push_back({ValueNames::Caption(*c.row), {value}, c.row->control == PageField::Control::Box});
        }
    }
    return statistics;
}

std::vector<QWidget*> CharacterPage::FocusOrder() const {
    std::vector<const Shown*> shown;
    for (const Shown& c : controls_) shown.push_back(&c);
    std::ranges::sort(shown, {}, [](const Shown* c) { return c->row->reading; });
    std::vector<QWidget*> widgets;
    for (const Shown* c : shown) widgets.push_back(c->widget);
    return widgets;
}

}  // namespace quiltmere
