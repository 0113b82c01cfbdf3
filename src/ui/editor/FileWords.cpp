/*
 * Turns what the core reports about a load, save or comparison into the sentences the user reads,
 * and builds the question asked before a save overwrites changes on disk. Failed picks the frame
 * for the task and fills it through OutcomeOf, which takes the first failure from Reason and, when
 * putting the file back failed too, the second from PutBackReason. These inner texts are fragments
 * without a closing full stop, because they are set into the middle of longer sentences. For the
 * question, DifferenceLines makes the lines that ChangedOnDisk shortens and ChangedOnDiskDetails
 * gives in full. Nothing here keeps state between calls.
 */
#include "FileWords.h"

#include <QDir>
#include <QCoreApplication>
#include <optional>

#include "ValueNames.h"

namespace quiltmere {

namespace {

// How many differences a save's question names before "and n more".
constexpr qsizetype kFirstFew = 3;

// QString::fromStdString reads the bytes as UTF-8, so text in another encoding has to be converted
// before it gets here.
QString Words(const std::string& text) { return QString::fromStdString(text); }

// "the party", "the inventory", "the money".
QString RegionName(Region region) {
    switch (region) {
        // The second argument is part of the key a translation is looked up by. Changing it, even
        // by a letter, loses the existing translations of these words.
        case Region::Party: return FileWords::tr("the party", "what was written: writing %1 failed");
        case Region::Inventory: return FileWords::tr("the inventory", "what was written: writing %1 failed");
        case Region::Money: return FileWords::tr("the money", "what was written: writing %1 failed");
        case Region::None: break;
    }
    // Region::None ends here, so a failed write that names no region still reads as a sentence:
    // "writing the file failed: ...".
    return FileWords::tr("the file", "what was written: writing %1 failed");
}

// What a system call's failure, or a write that moved nothing, says.
QString Cause(const FileFailure& failure) {
    if (failure.kind == FailureKind::WroteNothing) return FileWords::tr("the system wrote nothing");
    return Words(failure.systemText);
}

QString TooShort(const FileFailure& failure) {
    // tr itself puts the size in for %n and picks the plural form by it; %1 is left for arg, which
    // fills in the least size.
    return FileWords::tr("the file is too short to be a state file (%n byte(s); at least %1 are needed)", nullptr,
                        static_cast<int>(failure.size))
        .arg(kMinStateSize);
}

// Why the file is not a state file, as far as the handle tells.
std::optional<QString> NotAStateFile(const FileFailure& failure) {
    switch (failure.kind) {
        case FailureKind::Folder: return FileWords::tr("it is a folder, not a file");
        case FailureKind::Device: return FileWords::tr("it is a device, not a state file");
        case FailureKind::Pipe: return FileWords::tr("it is a pipe, not a state file");
        case FailureKind::Socket: return FileWords::tr("it is a socket, not a state file");
        case FailureKind::NotRegular: return FileWords::tr("it is not a regular file");
        case FailureKind::TooShort: return TooShort(failure);
        // An empty result means the kind says nothing about the type of file, and Reason then
        // falls back on the system's words.
        default: return std::nullopt;
    }
}

// What went wrong first, in a load or a save.
QString Reason(FileTask task, const FileFailure& failure) {
    const bool load = task != FileTask::Save;  // a reload reads as a load does
    switch (failure.step) {
        case FileStep::None: break;
        case FileStep::Open:
            // The system's words would only say these again.
            if (failure.kind == FailureKind::NotFound) return FileWords::tr("the file does not exist");
            if (failure.kind == FailureKind::Folder) return FileWords::tr("it is a folder, not a file");
            // Both sentences stand whole as literals, since the translation tools collect only
            // literal texts from tr calls.
            return (load ? FileWords::tr("the file could not be opened for reading: %1")
                         : FileWords::tr("the file could not be opened for writing: %1"))
                .arg(Cause(failure));
        case FileStep::Facts:
            // The kind is asked first, because a folder or a pipe can be named plainly; the
            // system's text is used only for what NotAStateFile does not know.
            if (auto why = NotAStateFile(failure)) return *why;
            return FileWords::tr("what the file is could not be found out: %1").arg(Cause(failure));
        case FileStep::Read:
            // This is a read that found other values than those loaded, not a failed system call,
            // so no cause is added.
            if (failure.kind == FailureKind::ChangedOnDisk) {
                return FileWords::tr("the party, inventory or money in the file changed on disk since it was loaded, "
                                    "so nothing was written");
            }
            if (failure.kind == FailureKind::TooShort) return TooShort(failure);
            return (load ? FileWords::tr("the file could not be read: %1")
                         : FileWords::tr("the file could not be read before writing: %1"))
                .arg(Cause(failure));
        case FileStep::Write:
            return FileWords::tr("writing %1 failed: %2").arg(RegionName(failure.region), Cause(failure));
        case FileStep::Sync: return FileWords::tr("syncing the file to the disk failed: %1").arg(Cause(failure));
        case FileStep::ReadBack:
            if (failure.kind == FailureKind::TooShort) return TooShort(failure);
            return FileWords::tr("reading the file back failed: %1").arg(Cause(failure));
        case FileStep::Compare: return FileWords::tr("the file read back did not hold what was written");
        case FileStep::Close: return FileWords::tr("closing the file failed: %1").arg(Cause(failure));
    }
    // Only FileStep::None gets here, as every other step returns above.
    return FileWords::tr("no file was chosen");
}

// What went wrong while putting the file back.
QString PutBackReason(const FileFailure& failure) {
    switch (failure.step) {
        case FileStep::Open: return FileWords::tr("opening it again failed: %1").arg(Cause(failure));
        case FileStep::Facts:
            if (failure.kind == FailureKind::AnotherFile) return FileWords::tr("another file has taken its place");
            return FileWords::tr("what the file is could not be found out again: %1").arg(Cause(failure));
        case FileStep::Write:
            return FileWords::tr("writing %1 back failed: %2").arg(RegionName(failure.region), Cause(failure));
        case FileStep::Sync: return FileWords::tr("syncing it failed: %1").arg(Cause(failure));
        case FileStep::Close: return FileWords::tr("closing it failed: %1").arg(Cause(failure));
        // For the remaining steps the cause stands alone, without saying what was being done.
        default: return Cause(failure);
    }
}

// What became of the file, and why.
QString OutcomeOf(FileTask task, const FileOutcome& outcome) {
    const QString reason = Reason(task, outcome.failure);
    switch (outcome.result) {
        case FileOutcome::Result::PutBack:
            // The reason follows "after", so the fragments must read well there too: "put back as
            // it was after writing the money failed: ...".
            return FileWords::tr("not saved: the file was put back as it was after %1").arg(reason);
        case FileOutcome::Result::MayBePartlySaved:
            return FileWords::tr("the file may be partly saved: %1, and putting it back failed too: %2")
                .arg(reason, PutBackReason(outcome.putBack));
        default: return reason;
    }
}

}  // namespace

// Meant for an outcome that failed. One with FileStep::None and nothing put back would read "no
// file was chosen".
QString FileWords::Outcome(FileTask task, const FileOutcome& outcome) { return OutcomeOf(task, outcome); }

QString FileWords::Failed(FileTask task, const QString& file, const FileOutcome& outcome) {
    const QString shown = QDir::toNativeSeparators(file);
    // The closing full stop is put here, after the system's words, which
    // come without one.
    switch (task) {
        // Both markers are filled by one arg call. With two calls in a row, a file named "a%2.st0"
        // would have its own "%2" replaced by the reason.
        case FileTask::Load: return tr("Could not load \"%1\":\n%2.").arg(shown, OutcomeOf(task, outcome));
        case FileTask::Reload:
            return tr("Could not reload \"%1\":\n%2.\n\nYour changes are still in the editor.")
                .arg(shown, OutcomeOf(task, outcome));
        case FileTask::Merge:
            return tr("Could not merge \"%1\":\n%2.\n\nYour changes are still in the editor.")
                .arg(shown, OutcomeOf(task, outcome));
        case FileTask::Compare:
            return tr("Could not compare with \"%1\":\n%2.\n\nNothing in the editor changed.")
                .arg(shown, OutcomeOf(FileTask::Load, outcome));
        case FileTask::Save: break;
    }
    // Only a save gets here. It stands after the switch so that the function returns a text on
    // every path.
    return tr("Could not save \"%1\":\n%2.\n\nYour changes are still in the editor; save again once the cause is fixed.")
        .arg(shown, OutcomeOf(task, outcome));
}

QString FileWords::DetailsButton() {
    // The words of Qt's own button, in Qt's translation, without its dots
    // and access key. Its context and text are named apart, so that the
    // program's catalogue does not take them for one of its own.
    const char* const context = "QMessageBox";
    const char* const text = "Show Details...";
    QString button = QCoreApplication::translate(context, text);
    // Qt marks the access key with an ampersand, which would show as a plain character inside a
    // sentence.
    button.remove(QLatin1Char('&'));
    while (button.endsWith(QLatin1Char('.')) || button.endsWith(QChar(0x2026))) button.chop(1);
    // A translation may have a space before its dots, which is left at the end once they are gone.
    return button.trimmed();
}

QString FileWords::ChangedOnDisk(const QString& file, const QStringList& lines) {
    // Kept when there are no lines, that is when the values are equal but the file is another one.
    QString what = tr("Another file with the same values has taken its place.");
    if (!lines.isEmpty()) {
        what = tr("%n value(s) differ:\n%1", nullptr, static_cast<int>(lines.size()))
                   .arg(lines.mid(0, kFirstFew).join(QLatin1Char('\n')));
        // With five lines the text names three and adds "and 2 more"; with exactly three it adds
        // nothing.
        if (lines.size() > kFirstFew) {
            // arg applies to this tr text alone, not to the sum, so a "%1" within the lines
            // already in the text stays untouched.
            what += QLatin1Char('\n') + tr("and %n more (%1 lists them all)", "%1: the message box's button",
                                            static_cast<int>(lines.size() - kFirstFew))
                                             .arg(DetailsButton());
        }
    }
    return tr("The party, inventory or money in \"%1\" changed on disk since it was loaded, "
              "for example by the emulator saving into this slot.\n\n%2\n\n"
              "Save your edits over them, or cancel and keep your edits in the editor?")
        .arg(QDir::toNativeSeparators(file), what);
}

QString FileWords::ChangedOnDiskDetails(const QStringList& lines) {
    // The same limit as in ChangedOnDisk, and it must stay the same: the question mentions the
    // details button only when this text is not empty.
    return lines.size() > kFirstFew ? lines.join(QLatin1Char('\n')) : QString();
}

// "Them" is the values on disk that ChangedOnDisk speaks of, so the label makes sense only beneath
// that question.
QString FileWords::SaveOverChanges() { return tr("&Save Over Them"); }

// The lines keep the order of the differences, which therefore decides which three the question
// names.
QStringList FileWords::DifferenceLines(const std::vector<Difference>& differences) {
    QStringList lines;
    for (const Difference& d : differences) {
        // A difference of this kind is told by its name alone, without the two values.
        if (d.kind == Difference::Kind::Unshown) {
            lines << ValueNames::Name(d);
        } else {
            // All three texts go in with one call, so a percent sign in a name or value is not
            // taken for a marker.
            lines << tr("%1: %2 in the file, %3 here")
                         .arg(ValueNames::Name(d), ValueNames::Value(d, d.inFile), ValueNames::Value(d, d.here));
        }
    }
    return lines;
}

// The last star takes any ending that begins with "st", such as .st0 or .sta. It only narrows what
// the dialog lists and says nothing about what a file holds.
QString FileWords::OpenFilter() {
    //: The Open dialog's file type; the pattern in brackets stays as it is.
    return tr("Nesticle States (*.st*)");
}

}  // namespace quiltmere
