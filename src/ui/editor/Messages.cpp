#include "Messages.h"

#include <QDir>
#include <optional>

namespace quiltmere {

namespace {

QString Words(const std::string& text) { return QString::fromStdString(text); }

// "the party", "the inventory", "the money".
QString RegionName(Region region) {
    switch (region) {
        case Region::Party: return Messages::tr("the party");
        case Region::Inventory: return Messages::tr("the inventory");
        case Region::Money: return Messages::tr("the money");
        case Region::None: break;
    }
    return Messages::tr("the file");
}

// What a system call's failure, or a write that moved nothing, says.
QString Cause(const FileFailure& failure) {
    if (failure.kind == FailureKind::WroteNothing) return Messages::tr("the system wrote nothing");
    return Words(failure.systemText);
}

QString TooShort(const FileFailure& failure) {
    return Messages::tr("the file is too short to be a state file (%1 bytes; at least %2 are needed)")
        .arg(failure.size)
        .arg(kMinStateSize);
}

// Why the file is not a state file, as far as the handle tells.
std::optional<QString> NotAStateFile(const FileFailure& failure) {
    switch (failure.kind) {
        case FailureKind::Folder: return Messages::tr("it is a folder, not a file");
        case FailureKind::Device: return Messages::tr("it is a device, not a state file");
        case FailureKind::Pipe: return Messages::tr("it is a pipe, not a state file");
        case FailureKind::Socket: return Messages::tr("it is a socket, not a state file");
        case FailureKind::NotRegular: return Messages::tr("it is not a regular file");
        case FailureKind::TooShort: return TooShort(failure);
        default: return std::nullopt;
    }
}

// What went wrong first, in a load or a save.
QString Reason(FileTask task, const FileFailure& failure) {
    const bool load = task == FileTask::Load;
    switch (failure.step) {
        case FileStep::None: break;
        case FileStep::Open:
            if (failure.kind == FailureKind::NotFound) return Messages::tr("the file does not exist: %1").arg(Cause(failure));
            if (failure.kind == FailureKind::Folder) return Messages::tr("it is a folder, not a file: %1").arg(Cause(failure));
            return (load ? Messages::tr("the file could not be opened for reading: %1")
                         : Messages::tr("the file could not be opened for writing: %1"))
                .arg(Cause(failure));
        case FileStep::Facts:
            if (auto why = NotAStateFile(failure)) return *why;
            return Messages::tr("what the file is could not be found out: %1").arg(Cause(failure));
        case FileStep::Read:
            if (failure.kind == FailureKind::ChangedOnDisk) {
                return Messages::tr("the party, inventory or money in the file changed on disk since it was loaded, "
                                    "so nothing was written");
            }
            if (failure.kind == FailureKind::TooShort) return TooShort(failure);
            return (load ? Messages::tr("the file could not be read: %1")
                         : Messages::tr("the file could not be read before writing: %1"))
                .arg(Cause(failure));
        case FileStep::Write:
            return Messages::tr("writing %1 failed: %2").arg(RegionName(failure.region), Cause(failure));
        case FileStep::Sync: return Messages::tr("syncing the file to the disk failed: %1").arg(Cause(failure));
        case FileStep::ReadBack:
            if (failure.kind == FailureKind::TooShort) return TooShort(failure);
            return Messages::tr("reading the file back failed: %1").arg(Cause(failure));
        case FileStep::Compare: return Messages::tr("the file read back did not hold what was written");
        case FileStep::Close: return Messages::tr("closing the file failed: %1").arg(Cause(failure));
    }
    return Messages::tr("no file was chosen");
}

// What went wrong while putting the file back.
QString PutBackReason(const FileFailure& failure) {
    switch (failure.step) {
        case FileStep::Open: return Messages::tr("opening it again failed: %1").arg(Cause(failure));
        case FileStep::Facts:
            if (failure.kind == FailureKind::AnotherFile) return Messages::tr("another file has taken its place");
            return Messages::tr("what the file is could not be found out again: %1").arg(Cause(failure));
        case FileStep::Write:
            return Messages::tr("writing %1 back failed: %2").arg(RegionName(failure.region), Cause(failure));
        case FileStep::Sync: return Messages::tr("syncing it failed: %1").arg(Cause(failure));
        case FileStep::Close: return Messages::tr("closing it failed: %1").arg(Cause(failure));
        default: return Cause(failure);
    }
}

// What became of the file, and why.
QString Outcome(FileTask task, const FileOutcome& outcome) {
    const QString reason = Reason(task, outcome.failure);
    switch (outcome.result) {
        case FileOutcome::Result::PutBack:
            return Messages::tr("not saved: the file was put back as it was after %1").arg(reason);
        case FileOutcome::Result::MayBePartlySaved:
            return Messages::tr("the file may be partly saved: %1, and putting it back failed too: %2")
                .arg(reason, PutBackReason(outcome.putBack));
        default: return reason;
    }
}

}  // namespace

QString Messages::Failed(FileTask task, const QString& file, const FileOutcome& outcome) {
    const QString shown = QDir::toNativeSeparators(file);
    // The closing full stop is put here, after the system's words, which
    // come without one.
    if (task == FileTask::Load) return tr("Could not load \"%1\":\n%2.").arg(shown, Outcome(task, outcome));
    return tr("Could not save \"%1\":\n%2.\n\nYour changes are still in the editor; save again once the cause is fixed.")
        .arg(shown, Outcome(task, outcome));
}

QString Messages::ChangedOnDisk(const QString& file) {
    return tr("The party, inventory or money in \"%1\" changed on disk since it was loaded, "
              "for example by the emulator saving into this slot.\n\n"
              "Save your edits over them, or cancel and keep your edits in the editor?")
        .arg(QDir::toNativeSeparators(file));
}

QString Messages::SaveOverChanges() { return tr("&Save Over Them"); }

}  // namespace quiltmere
