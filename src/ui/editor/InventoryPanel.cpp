/*
 * Shows one inventory slot and the money from party data it only reads, and sends the user's edits
 * out as ValueEdited for others to store. Moving the scroll bar leads to ShowSlot, which fills the
 * list and emits Displayed so that the marks can be made anew. Qt reports a change of the list or
 * the money box whether the user or the panel made it, so the panel sets showing_ around its own
 * changes and the Store methods return while it is set.
 */
#include "InventoryPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <utility>

#include "HistoryKeys.h"
#include "ItemList.h"
#include "ItemNames.h"
#include "KeepPlace.h"
#include "LeadingNumber.h"
#include "Marks.h"
#include "ValueNames.h"
#include "MoneyCodec.h"
#include "Twips.h"
#include "WebAddress.h"
#include "WebLinkLabel.h"

namespace quiltmere {

namespace {

// Eight digits also allow numbers above this one, such as 99999999; what becomes of those is up to
// MoneyFromNumber.
constexpr int kMoneyLength = 8;  // "16777215"

QString SlotCaption(int slot) { return InventoryPanel::tr("Item Editor - Item #%1").arg(slot); }

}  // namespace

// The panel keeps a reference to the data, not a copy, so the data must outlive it.
InventoryPanel::InventoryPanel(const PartyData& data, HistoryKeys& historyKeys, QAbstractItemModel* itemNames,
                               QWidget* parent)
    : QWidget(parent), data_(data) {
    setObjectName("Picture1");

    frame1_ = new QGroupBox(SlotCaption(1), this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(TwipsRect(0, 120, 3255, 855));

    vsItem_ = new QScrollBar(Qt::Vertical, frame1_);
    vsItem_->setObjectName("vsItem");
    vsItem_->setAccessibleName(tr("Item slot"));
    vsItem_->setGeometry(TwipsRect(240, 360, 135, 330));
    vsItem_->setRange(1, static_cast<int>(kInventorySlots));
    vsItem_->setSingleStep(1);
    // A click beside the thumb moves one slot too, where Qt's default would jump ten.
    vsItem_->setPageStep(1);
    vsItem_->setTracking(false);  // a dragged thumb counts when it is released
    // A scroll bar takes no keyboard focus by default, and FocusOrder lists this one.
    vsItem_->setFocusPolicy(Qt::StrongFocus);
    // Connected after setRange, which lifts the value from 0 to 1 and would otherwise call
    // ShowSlot while cboItem_ is still null.
    connect(vsItem_, &QScrollBar::valueChanged, this, &InventoryPanel::ShowSlot);

    cboItem_ = new ItemList(itemNames, frame1_);
    cboItem_->setObjectName("cboItem");
    cboItem_->setAccessibleName(tr("Item"));
    cboItem_->setGeometry(TwipsRect(360, 360, 2535, 330));
    connect(cboItem_, &QComboBox::currentIndexChanged, this, &InventoryPanel::StoreItem);

    auto* frame2 = new QGroupBox(ValueNames::Money(), this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(TwipsRect(0, 1200, 3255, 1815));

    auto* label3 = new QLabel(ValueNames::Labelled(ValueNames::Money()), frame2);
    label3->setObjectName("Label3");
    label3->move(Px(120), Px(480));
    label3->adjustSize();

    txtMoney_ = new QLineEdit(frame2);
    txtMoney_->setObjectName("txtMoney");
    txtMoney_->setAccessibleName(label3->text());
    txtMoney_->setGeometry(TwipsRect(840, 480, 2055, 315));
    txtMoney_->setMaxLength(kMoneyLength);
    label3->setBuddy(txtMoney_);
    historyKeys.Watch(txtMoney_);
    connect(txtMoney_, &QLineEdit::textChanged, this, &InventoryPanel::StoreMoney);

    // The web address, sized to its text; a click opens it in the browser.
    auto* lblLink = new WebLinkLabel(WebAddress(), frame2);
    lblLink->setObjectName("lblLink");
    lblLink->move(Px(120), Px(1200));
}

void InventoryPanel::ShowLoaded() {
    // The namespace is needed, since the member MoneyText hides the free function.
    Show(1, QString::fromStdString(quiltmere::MoneyText(data_.Money)));
}

void InventoryPanel::Show(int slot, const QString& money) {
    {
        // The slot is shown just below, whether or not the value changes.
        const QSignalBlocker blocker(vsItem_);
        vsItem_->setValue(slot);
    }
    // Displayed is emitted in here, before the money box gets its new text, so a receiver that
    // asks for MoneyText still gets the old one.
    ShowSlot();
    ShowMoney(money);
}

void InventoryPanel::SelectSlot(int slot) {
    if (vsItem_->value() == slot) {
        // Setting the value it already has emits no signal, so the slot is shown directly; its
        // item may have changed meanwhile.
        ShowSlot();
    } else {
        vsItem_->setValue(slot);  // shows it
    }
}

void InventoryPanel::ShowMoney(const QString& text) {
    const QScopedValueRollback showing(showing_, true);
    // StoreMoney returns early here, so money_ is set by hand; otherwise the next edit would
    // record a stale text as the one before it.
    money_ = text;
    SetTextKeepingPlace(txtMoney_, text);
}

QString InventoryPanel::MoneyText() const { return txtMoney_->text(); }

int InventoryPanel::Slot() const { return vsItem_->value(); }

void InventoryPanel::ShowMarks(const std::vector<Difference>& differences) {
    std::optional<QString> slotInFile, moneyInFile;
    for (const Difference& d : differences) {
        // Only the slot on display can be marked: with slot 3 shown, a difference in slot 5 leaves
        // slotInFile empty.
        if (d.kind == Difference::Kind::Slot && d.slot == vsItem_->value()) slotInFile = ValueNames::Item(d.inFile);
        if (d.kind == Difference::Kind::Money) moneyInFile = QString::number(d.inFile);
    }
    ShowMark(cboItem_, slotInFile);
    ShowMark(txtMoney_, moneyInFile);
}

void InventoryPanel::StoreMoney(const QString& text) {
    if (showing_) return;
    // The box's text becomes the money as it is typed; the text itself
    // stays as typed until a save shows the money stored.
    moneyBefore_ = std::exchange(money_, text);
    const std::uint32_t money = MoneyFromNumber(ReadLeadingNumber(text.toStdString()));
    // Emitted last, so that a receiver finds both texts up to date: typing 3 after "12" gives 123,
    // with "12" as the text before.
    emit ValueEdited(OneValue::OfMoney(), static_cast<std::int32_t>(money), Typing::Joins);
}

void InventoryPanel::ShowSlot() {
    const int slot = vsItem_->value();
    {
        const QScopedValueRollback showing(showing_, true);
        // The item's number is used as the row, so the model must list its entries in the order of
        // their numbers.
        cboItem_->setCurrentIndex(data_.Items(slot));
    }
    frame1_->setTitle(SlotCaption(slot));
    emit Displayed();  // the slot now shown has its own mark
}

void InventoryPanel::StoreItem() {
    // An index below 0 means no entry is chosen, so there is no text to read an item from.
    if (showing_ || cboItem_->currentIndex() < 0) return;
    emit ValueEdited(OneValue::OfSlot(vsItem_->value()), ItemIdFromEntry(cboItem_->currentText()), Typing::Joins);
}

std::vector<QWidget*> InventoryPanel::FocusOrder() const { return {vsItem_, cboItem_, txtMoney_}; }

}  // namespace quiltmere
