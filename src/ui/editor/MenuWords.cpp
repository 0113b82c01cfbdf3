/*
 * Supplies menu captions through tr, where the ampersand marks the access key. The forms of Undo
 * and Redo that take a step insert it after the translation lookup, so one translated pattern
 * serves every step.
 */
#include "MenuWords.h"

namespace quiltmere {

QString MenuWords::File() { return tr("&File"); }
QString MenuWords::Load() { return tr("&Load"); }
QString MenuWords::Reload() { return tr("&Reload"); }
QString MenuWords::Save() { return tr("&Save"); }
QString MenuWords::CompareWith() { return tr("&Compare With…"); }
QString MenuWords::Exit() { return tr("&Exit"); }
QString MenuWords::About() { return tr("&About"); }

QString MenuWords::Edit() { return tr("&Edit"); }
QString MenuWords::Undo() { return tr("&Undo"); }
QString MenuWords::Undo(const QString& step) { return tr("&Undo %1", "%1: the step undone").arg(step); }
QString MenuWords::Redo() { return tr("&Redo"); }
QString MenuWords::Redo(const QString& step) { return tr("&Redo %1", "%1: the step redone").arg(step); }
QString MenuWords::ShowChanges() { return tr("Show &Changes…"); }
QString MenuWords::CopyMember() { return tr("Copy &Member"); }
QString MenuWords::PasteMember() { return tr("&Paste Member"); }
QString MenuWords::CopyInventory() { return tr("Copy &Inventory"); }
QString MenuWords::PasteInventory() { return tr("Paste I&nventory"); }

}  // namespace quiltmere
