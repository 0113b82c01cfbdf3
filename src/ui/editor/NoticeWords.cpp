#include "NoticeWords.h"

#include <QDir>
#include <QFileInfo>

#include "FileWords.h"

namespace quiltmere {

namespace {

// Two sentences one after the other: with a space between them in most
// languages, none in Japanese.
QString Then(const QString& first, const QString& next) {
    return NoticeWords::tr("%1 %2", "one sentence after another").arg(first, next);
}

}  // namespace

QString NoticeWords::NoticeTitle() { return tr("File Changed on Disk"); }

QString NoticeWords::FileChanged(const QString& file, const Merged& merged, bool edited, std::size_t keepWouldWrite) {
    const QString name = QFileInfo(file).fileName();
    // Only that the file changed is known, not who changed it.
    const QString text = tr("Another program, most often the emulator, changed %1: %n value(s) changed there.", nullptr,
                      static_cast<int>(merged.changedThere))
                       .arg(name);
    if (!edited) return Then(text, tr("Nothing is edited in the window; Merge or Reload shows the file's values."));
    const int kept = static_cast<int>(merged.kept);
    const int conflicts = static_cast<int>(merged.conflicts);
    QString merge;
    if (kept == 0) {
        merge = tr("Your edits hold what the file holds now; Merge takes in the rest.");
    } else if (conflicts == 0) {
        merge = tr("Merge keeps your %n edit(s).", nullptr, kept);
    } else if (kept == 1) {
        merge = tr("Merge keeps your edit, though that value changed in the file too.");
    } else {
        // Two or more edits, so only the edits changed there too take a
        // count of their own.
        merge = tr("Merge keeps your %1 edits; %n of them were changed there too.", nullptr, conflicts).arg(kept);
    }
    return Then(Then(text, merge), tr("After Keep My Edits, saving would overwrite %n value(s) in the file.", nullptr,
                                      static_cast<int>(keepWouldWrite)));
}

QString NoticeWords::FileGone(const QString& file, const FileOutcome& outcome, bool edited) {
    QString text = tr("\"%1\" can no longer be read as a state file: %2.")
                       .arg(QDir::toNativeSeparators(file), FileWords::Outcome(FileTask::Reload, outcome));
    if (edited) text = Then(text, tr("Your edits stay in the window; saving fails until the file is back."));
    return text;
}

QString NoticeWords::ReloadButton() { return tr("&Reload"); }

QString NoticeWords::KeepButton() { return tr("&Keep My Edits"); }

QString NoticeWords::MergeButton() { return tr("&Merge"); }

QString NoticeWords::DifferencesButton() { return tr("&Differences…"); }

QString NoticeWords::CloseButton() { return tr("&Close"); }

}  // namespace quiltmere
