/*
 * Moves a member's record or the inventory between the edit history and the system clipboard. A
 * copy reads the history's current values and sets raw bytes and text as one clipboard entry. A
 * paste gathers the forms it finds, lets ReadCarried judge them for the wanted kind, and then
 * either warns or hands the result to the window's callbacks. Afterwards the history is read again
 * and compared with the words that came with the bytes.
 */
#include "CarryActions.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Carry.h"
#include "HistoryKeys.h"
#include "CarryWords.h"
#include "MenuWords.h"

namespace quiltmere {

namespace {

const QKeySequence kCopyMemberKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPasteMemberKey(Qt::CTRL | Qt::SHIFT | Qt::Key_V);

QString MimeType(CarryKind kind) { return kind == CarryKind::Member ? MemberMimeType() : InventoryMimeType(); }

// Makes a deep copy, so the result outlives the span's source, such as the local array in
// CopyMember.
QByteArray Raw(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Both forms on the system clipboard: the raw bytes and the text.
void Copy(CarryKind kind, std::span<const std::uint8_t> bytes, const QString& words) {
    auto* mime = new QMimeData;
    mime->setData(MimeType(kind), Raw(bytes));
    mime->setText(QString::fromStdString(CarryText(kind, bytes, words.toStdString())));
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// What the system clipboard holds, in the forms the core reads.
CarryForms ClipboardForms() {
    CarryForms forms;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr) return forms;
    const auto raw = [mime](CarryKind kind) -> std::optional<std::vector<std::uint8_t>> {
        // A missing format gives nullopt, while a format present without bytes gives an empty
        // vector; the two cases stay distinct for ReadCarried.
        if (!mime->hasFormat(MimeType(kind))) return std::nullopt;
        const QByteArray data = mime->data(MimeType(kind));
        return std::vector<std::uint8_t>(data.begin(), data.end());
    };
    // Both kinds are gathered whichever one is wanted, so a clipboard holding the other kind can
    // be told from one holding neither.
    forms.member = raw(CarryKind::Member);
    forms.inventory = raw(CarryKind::Inventory);
    if (mime->hasText()) forms.text = mime->text().toStdString();
    return forms;
}

}  // namespace

QString MemberMimeType() { return QStringLiteral("application/x-quiltmere-member"); }
QString InventoryMimeType() { return QStringLiteral("application/x-quiltmere-inventory"); }

CarryActions::CarryActions(QMenu& menu, HistoryKeys& historyKeys, EditHistory& history, Window window,
                           QObject* parent)
    : QObject(parent), history_(history), window_(std::move(window)) {
    struct Entry {
        const char* name;
        QString text;
        QKeySequence key;
        void (CarryActions::*run)();
    };
    // The order here is the order in the menu. An empty key leaves an entry without a shortcut.
    const Entry entries[] = {
        {"mnuEditCopyMember", MenuWords::CopyMember(), kCopyMemberKey, &CarryActions::CopyMember},
        {"mnuEditPasteMember", MenuWords::PasteMember(), kPasteMemberKey, &CarryActions::PasteMember},
        {"mnuEditCopyInventory", MenuWords::CopyInventory(), {}, &CarryActions::CopyInventory},
        {"mnuEditPasteInventory", MenuWords::PasteInventory(), {}, &CarryActions::PasteInventory},
    };
    for (const Entry& e : entries) {
        // The menu owns the action, and actions_ keeps plain pointers, so SetEnabled may be called
        // only while the menu lives.
        QAction* action = menu.addAction(e.text, this, e.run);
        action->setObjectName(e.name);
        action->setShortcut(e.key);
        action->setEnabled(false);  // until a file has loaded
        actions_ << action;
    }
    // In a box the keys copy and paste the member, never text; the box keeps
    // Ctrl+C and Ctrl+V.
    historyKeys.Claim({kCopyMemberKey, kPasteMemberKey});
}

void CarryActions::SetEnabled(bool enabled) {
    for (QAction* action : actions_) action->setEnabled(enabled);
}

void CarryActions::CopyMember() {
    const PartyData& data = history_.Data();
    // CurChar is 0 when no member is on display, and then there is no record to copy.
    if (data.CurChar == 0) return;
    const CharRecord& record = data.Chars(data.CurChar);
    std::array<std::uint8_t, kRecordSize> bytes{};
    record.ToBytes(bytes);
    Copy(CarryKind::Member, bytes, CarryWords::MemberWords(window_.memberStatistics(record)));
}

void CarryActions::CopyInventory() {
    const Inventory& items = history_.Data().items;
    Copy(CarryKind::Inventory, items, CarryWords::InventoryWords(items));
}

void CarryActions::PasteMember() {
    const PartyData& data = history_.Data();
    if (data.CurChar == 0) return;
    const Carried read = ReadCarried(ClipboardForms(), CarryKind::Member);
    if (read.problem != CarryProblem::None) {
        window_.warn(CarryWords::PasteRefused(CarryKind::Member, read));
        return;
    }
    // Kept in a local so that the paste and the comparison after it concern the same member, even
    // if CurChar changes in between.
    const int member = data.CurChar;
    // Takes kRecordSize bytes from the start of read.bytes without looking at its size, so it
    // relies on a read with no problem holding that many.
    window_.pasteMember(member, CharRecord::FromBytes(CharRecord::Bytes(read.bytes.data(), kRecordSize)));
    CompareWords(CarryKind::Member, read, window_.memberStatistics(data.Chars(member)));
}

void CarryActions::PasteInventory() {
    const Carried read = ReadCarried(ClipboardForms(), CarryKind::Inventory);
    if (read.problem != CarryProblem::None) {
        window_.warn(CarryWords::PasteRefused(CarryKind::Inventory, read));
        return;
    }
    Inventory items{};
    // std::copy does not check the room in items, so this relies on a read with no problem holding
    // no more bytes than there are slots. A slot it did not reach would stay 0.
    std::copy(read.bytes.begin(), read.bytes.end(), items.begin());
    window_.pasteInventory(items);
    CompareWords(CarryKind::Inventory, read, CarryWords::InventoryStatistics(history_.Data().items));
}

void CarryActions::CompareWords(CarryKind kind, const Carried& read, const std::vector<ShownStatistic>& pasted) {
    // The pasted values go through the same Words that a copy uses, so the wording is formed alike
    // on both sides. When nothing differs, the user is told nothing.
    const std::vector<WordOtherwise> otherwise = WordsOtherwise(read.words, CarryWords::Words(pasted));
    if (!otherwise.empty()) window_.warn(CarryWords::PastedOtherwise(kind, otherwise));
}

}  // namespace quiltmere
