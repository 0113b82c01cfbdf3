/*
 * Words the history's steps: the edits of single values pass on the names ValueNames makes, so a
 * step reads like the value it changed, and the others are translated here.
 */
#include "StepNames.h"

#include <QFileInfo>

#include "ValueNames.h"

namespace quiltmere {

QString StepNames::FieldEdit(int member, Field field) { return ValueNames::OfMember(member, field); }
QString StepNames::SlotEdit(int slot) { return ValueNames::Slot(slot); }
QString StepNames::MoneyEdit() { return ValueNames::Money(); }
QString StepNames::PasteMember(int member) { return tr("Paste Member into Chr #%1").arg(member); }
QString StepNames::PasteInventory() { return tr("Paste Inventory"); }
QString StepNames::Reload() { return tr("Reload"); }
QString StepNames::Merge() { return tr("Merge"); }
QString StepNames::Differences() { return tr("Differences"); }
QString StepNames::TakeBack() { return tr("Take Back"); }
// Drops the folders: a path ending in saves/slot.st0 reads "Take from slot.st0".
QString StepNames::TakeFrom(const QString& otherFile) { return tr("Take from %1").arg(QFileInfo(otherFile).fileName()); }

}  // namespace quiltmere
