#include "NoticeWords.h"

#include <QDir>
#include <QFileInfo>

#include "FileWords.h"

namespace quiltmere {

QString NoticeWords::NoticeTitle() { return tr("File Changed on Disk"); }

QString NoticeWords::FileChanged(const QString& file, const Merged& merged, bool edited, std::size_t keepWouldWrite) {
    const QString name = QFileInfo(file).fileName();
    // Only that the file changed is known, not who changed it.
    QString text = tr("Another program, most often the emulator, changed %1: %n value(s) changed there.", nullptr,
                      static_cast<int>(merged.changedThere))
                       .arg(name);
    text += QLatin1Char(' ');
    if (!edited) {
        text += tr("Nothing is edited in the window; Merge or Reload shows the file's values.");
        return text;
    }
    const int kept = static_cast<int>(merged.kept);
    const int conflicts = static_cast<int>(merged.conflicts);
    if (kept == 0) {
        text += tr("Your edits hold what the file holds now; Merge takes in the rest.");
    } else if (conflicts == 0) {
        text += tr("Merge keeps your %n edit(s).", nullptr, kept);
    } else if (kept == 1) {
        text += tr("Merge keeps your edit, which was changed there too.");
    } else {
        // Two or more edits, so only the edits changed there too take a
        // count of their own.
        text += tr("Merge keeps your %1 edits; %n of them were changed there too.", nullptr, conflicts).arg(kept);
    }
    text += QLatin1Char(' ');
    text += tr("After Keep My Edits, Save would write %n value(s) over the file's.", nullptr,
               static_cast<int>(keepWouldWrite));
    return text;
}

QString NoticeWords::FileGone(const QString& file, const FileOutcome& outcome, bool edited) {
    QString text = tr("\"%1\" can no longer be read as a state file: %2.")
                       .arg(QDir::toNativeSeparators(file), FileWords::Outcome(FileTask::Reload, outcome));
    if (edited) text += QLatin1Char(' ') + tr("Your edits stay in the window; saving fails until the file is back.");
    return text;
}

QString NoticeWords::ReloadButton() { return tr("&Reload"); }

QString NoticeWords::KeepButton() { return tr("&Keep My Edits"); }

QString NoticeWords::MergeButton() { return tr("&Merge"); }

QString NoticeWords::DifferencesButton() { return tr("&Differences…"); }

QString NoticeWords::CloseButton() { return tr("&Close"); }

}  // namespace quiltmere
