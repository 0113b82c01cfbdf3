/*
 * Turns results of file, merge, clipboard and window system work into translated sentences for the
 * user. The helpers in the unnamed namespace build clauses without a closing full stop, and the
 * public methods set them into whole sentences: a failure goes through Reason, then Outcome, then
 * Failed or FileGone. Differences take their values from ValueOf, whether they end up as lines of
 * text or as rows of a table of choices. Nothing is stored between calls, so a text depends on the
 * arguments and the translation in force.
 */
#include "Messages.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "ItemNames.h"

namespace quiltmere {

namespace {

// How many differences a save's question names before "and n more".
constexpr qsizetype kFirstFew = 3;

// Reads the string as UTF-8. Messages::Words hides this name inside the class's methods, so only
// the free functions here can call it unqualified.
QString Words(const std::string& text) { return QString::fromStdString(text); }

// "the party", "the inventory", "the money".
QString RegionName(Region region) {
    // Region::None leaves the switch for the general words after it. The second argument of tr is
    // a note to translators and also part of the lookup key, so a changed note no longer finds its
    // translation.
    switch (region) {
        case Region::Party: return Messages::tr("the party", "what was written: writing %1 failed");
        case Region::Inventory: return Messages::tr("the inventory", "what was written: writing %1 failed");
        case Region::Money: return Messages::tr("the money", "what was written: writing %1 failed");
        case Region::None: break;
    }
    return Messages::tr("the file", "what was written: writing %1 failed");
}

// What a system call's failure, or a write that moved nothing, says.
QString Cause(const FileFailure& failure) {
    if (failure.kind == FailureKind::WroteNothing) return Messages::tr("the system wrote nothing");
    return Words(failure.systemText);
}

QString TooShort(const FileFailure& failure) {
    // tr itself replaces %n with the size and picks the plural form by it, which is why the size
    // must be an int. %1 is left over for arg.
    return Messages::tr("the file is too short to be a state file (%n byte(s); at least %1 are needed)", nullptr,
                        static_cast<int>(failure.size))
        .arg(kMinStateSize);
}

// Why the file is not a state file, as far as the handle tells.
std::optional<QString> NotAStateFile(const FileFailure& failure) {
    // These kinds explain themselves, so no system text is added. An empty result tells Reason to
    // fall back on its general sentence with the cause.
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
    // Only Save gets the wording about writing; Load, Reload, Merge and Compare all read as loads.
    const bool load = task != FileTask::Save;  // a reload reads as a load does
    // The step says where the work stopped and the kind says why. Kinds with their own sentence
    // are tested first in each case, and what remains takes the general sentence with Cause.
    // FileStep::None falls out of the switch to the words about no file chosen.
    switch (failure.step) {
        case FileStep::None: break;
        case FileStep::Open:
            // The system's words would only say these again.
            if (failure.kind == FailureKind::NotFound) return Messages::tr("the file does not exist");
            if (failure.kind == FailureKind::Folder) return Messages::tr("it is a folder, not a file");
            return (load ? Messages::tr("the file could not be opened for reading: %1")
                         : Messages::tr("the file could not be opened for writing: %1"))
                .arg(Cause(failure));
        case FileStep::Facts:
            if (auto why = NotAStateFile(failure)) return *why;
            return Messages::tr("what the file is could not be found out: %1").arg(Cause(failure));
        case FileStep::Read:
            // Tested ahead of the load and save wordings, because it is a refusal to write and not
            // a failed read; Cause would have nothing fitting to add.
            if (failure.kind == FailureKind::ChangedOnDisk) {
                return Messages::tr("the party, inventory or money in the file changed on disk since it was loaded, "
                                    "so nothing was written");
            }
            if (failure.kind == FailureKind::TooShort) return TooShort(failure);
            return (load ? Messages::tr("the file could not be read: %1")
                         : Messages::tr("the file could not be read before writing: %1"))
                .arg(Cause(failure));
        case FileStep::Write:
            // The arg call with two strings fills both places in one pass. Two chained calls would
            // search the inserted text again, and a percent sign with a digit in it could be taken
            // for a place.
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
    // Worded to follow Reason's clause in the same sentence, hence "again" and "back". Steps
    // without a case of their own give the bare cause.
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
    // For example, a failed write of the money with the system text "No space left on device",
    // then put back, reads "not saved: the file was put back as it was after writing the money
    // failed: No space left on device". Only MayBePartlySaved looks at the second failure,
    // outcome.putBack.
    const QString reason = Reason(task, outcome.failure);
    switch (outcome.result) {
        case FileOutcome::Result::PutBack:
            return Messages::tr("not saved: the file was put back as it was after %1").arg(reason);
        case FileOutcome::Result::MayBePartlySaved:
            return Messages::tr("the file may be partly saved: %1, and putting it back failed too: %2")
                .arg(reason, PutBackReason(outcome.putBack));
        // For any other result the first failure is the whole story, so a load that fails at
        // opening gives just Reason's clause.
        default: return reason;
    }
}

// Why a window system cannot start, and what the user can do about it.
QString Reason(WindowSystemProblem problem) {
    // Overload resolution by argument type keeps this apart from the Reason for files. NoDisplay
    // and None share the sentence after the switch.
    switch (problem) {
        case WindowSystemProblem::WaylandPluginMissing:
            return Messages::tr("this desktop runs Wayland, and Qt's Wayland support is not installed");
        case WindowSystemProblem::XcbPluginMissing:
            return Messages::tr("this desktop runs X11, and Qt's X11 support is not installed");
        case WindowSystemProblem::NoWaylandDisplay:
            return Messages::tr("QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here");
        case WindowSystemProblem::NoX11Display:
            return Messages::tr("QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)");
        case WindowSystemProblem::NoDisplay:
        case WindowSystemProblem::None: break;
    }
    return Messages::tr("there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)");
}

// Its cases mirror those of Reason above, because the two texts are shown side by side; a new
// problem needs an entry in both. Unlike a reason, a remedy is a whole sentence with its own full
// stop.
QString Remedy(WindowSystemProblem problem) {
    switch (problem) {
        case WindowSystemProblem::WaylandPluginMissing:
            return Messages::tr("Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.");
        case WindowSystemProblem::XcbPluginMissing:
            return Messages::tr(
                "Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.");
        case WindowSystemProblem::NoWaylandDisplay:
            return Messages::tr("Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.");
        case WindowSystemProblem::NoX11Display:
            return Messages::tr("Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.");
        case WindowSystemProblem::NoDisplay:
        case WindowSystemProblem::None: break;
    }
    return Messages::tr("Start Quiltmere from a desktop session.");
}

}  // namespace

QString Messages::Failed(FileTask task, const QString& file, const FileOutcome& outcome) {
    // For display only: on Windows the slashes become backslashes, elsewhere the path stays as it
    // is.
    const QString shown = QDir::toNativeSeparators(file);
    // The closing full stop is put here, after the system's words, which
    // come without one.
    switch (task) {
        case FileTask::Load: return tr("Could not load \"%1\":\n%2.").arg(shown, Outcome(task, outcome));
        case FileTask::Reload:
            return tr("Could not reload \"%1\":\n%2.\n\nYour changes are still in the editor.")
                .arg(shown, Outcome(task, outcome));
        case FileTask::Merge:
            return tr("Could not merge \"%1\":\n%2.\n\nYour changes are still in the editor.")
                .arg(shown, Outcome(task, outcome));
        case FileTask::Compare:
            // Load is passed in place of Compare. Outcome uses the task only to pick between the
            // reading and writing words, so the clause is that of a failed load.
            return tr("Could not compare with \"%1\":\n%2.\n\nNothing in the editor changed.")
                .arg(shown, Outcome(FileTask::Load, outcome));
        // Save leaves the switch for the return below it, which also covers a value outside the
        // enumeration.
        case FileTask::Save: break;
    }
    return tr("Could not save \"%1\":\n%2.\n\nYour changes are still in the editor; save again once the cause is fixed.")
        .arg(shown, Outcome(task, outcome));
}

// An empty list means that the file was replaced but no value differs. Otherwise the first
// kFirstFew lines are quoted and the rest only counted: five lines give three quoted and "and 2
// more", while three lines give no such ending.
QString Messages::ChangedOnDisk(const QString& file, const QStringList& lines) {
    QString what = tr("Another file with the same values has taken its place.");
    if (!lines.isEmpty()) {
        what = tr("%n value(s) differ:\n%1", nullptr, static_cast<int>(lines.size()))
                   .arg(lines.mid(0, kFirstFew).join(QLatin1Char('\n')));
        if (lines.size() > kFirstFew) {
            what += QLatin1Char('\n') +
                    tr("and %n more (Show Details lists them all)", nullptr, static_cast<int>(lines.size() - kFirstFew));
        }
    }
    // File name and value lines go in through one arg call, so a percent sign in the name cannot
    // swallow the second text.
    return tr("The party, inventory or money in \"%1\" changed on disk since it was loaded, "
              "for example by the emulator saving into this slot.\n\n%2\n\n"
              "Save your edits over them, or cancel and keep your edits in the editor?")
        .arg(QDir::toNativeSeparators(file), what);
}

QString Messages::ChangedOnDiskDetails(const QStringList& lines) {
    // Empty when the question already quotes every line. The condition has to stay the same as the
    // one in ChangedOnDisk, whose "and n more" text promises the details.
    return lines.size() > kFirstFew ? lines.join(QLatin1Char('\n')) : QString();
}

QString Messages::SaveOverChanges() { return tr("&Save Over Them"); }

QString Messages::InFile(const QString& value) { return tr("In the file: %1").arg(value); }

// QStringList::value gives an empty string for an index outside the list, negative ones included,
// where at or the index operator would require a valid one.
QString Messages::Item(int id) { return ItemNames().value(id); }

QString Messages::ShownValue(std::string_view field, std::int32_t value) {
    // The names compared are the internal field names, not the translated captions, so this works
    // in every language. A held item reads as its entry in the item list, and a field not named
    // here as a plain number.
    if (field == "HeldItem1" || field == "HeldItem2") return Item(value);
    if (field == "Status") {
        // The box is checked for 0 and clear for anything else.
        if (value == 0) return tr("checked");
        if (value == 1) return tr("not checked");
        // The byte is spelled out because several values leave the box clear. With 1 in the file
        // and 4 in the window, both sides would otherwise read "not checked" and the difference
        // would seem to be none.
        return tr("not checked (ailment byte %1)").arg(value);
    }
    return QString::number(value);
}

QString Messages::DifferenceName(const Difference& d, const Captions& captions) {
    // Money needs neither member nor slot, so it leaves the switch for the plain word below.
    switch (d.kind) {
        case Difference::Kind::Field: return tr("%1 %2").arg(captions.member(d.member), captions.field(d.field));
        case Difference::Kind::Unshown: return tr("%1 bytes that the window does not show").arg(captions.member(d.member));
        case Difference::Kind::Slot: return tr("Item #%1").arg(d.slot);
        case Difference::Kind::Money: break;
    }
    return tr("Money");
}

namespace {

// A value of the difference's kind in words: the file's, the window's or
// the one before.
QString ValueOf(const Difference& d, std::int32_t value) {
    // Which reading applies depends on the kind: a slot's value is an item id, a field's goes
    // through ShownValue, and money is the number itself. For Unshown the value is ignored, so
    // both sides of such a difference get the same words.
    switch (d.kind) {
        case Difference::Kind::Field: return Messages::ShownValue(d.field, value);
        case Difference::Kind::Unshown: return Messages::tr("other bytes");
        case Difference::Kind::Slot: return Messages::Item(value);
        case Difference::Kind::Money: break;
    }
    return QString::number(value);
}

}  // namespace

QStringList Messages::DifferenceLines(const std::vector<Difference>& differences, const Captions& captions) {
    QStringList lines;
    for (const Difference& d : differences) {
        // Handled apart because ValueOf has only "other bytes" to say for either side; the general
        // pattern would repeat that for the file and the window and tell the reader nothing.
        if (d.kind == Difference::Kind::Unshown) {
            lines << tr("%1: bytes that the window does not show").arg(captions.member(d.member));
        } else {
            lines << tr("%1: %2 in the file, %3 here")
                         .arg(DifferenceName(d, captions), ValueOf(d, d.inFile), ValueOf(d, d.here));
        }
    }
    return lines;
}

QStringList Messages::DifferenceHeaders() {
    // The order is that of the cells ChoiceTable puts in a row: name, file's value, window's
    // value, value before. Moving one means moving the other.
    return {tr("Value"), tr("In the File"), tr("In the Window"), tr("Before (Changed in Both)")};
}

// Puts the field ahead of the member, the reverse of DifferenceName. Slots and money have no
// member to move, so they take their wording from there.
QString Messages::ChoiceName(const Difference& d, const Captions& captions) {
    switch (d.kind) {
        case Difference::Kind::Field: return tr("%1, %2").arg(captions.field(d.field), captions.member(d.member));
        case Difference::Kind::Unshown: return tr("Bytes the window does not show, %1").arg(captions.member(d.member));
        case Difference::Kind::Slot:
        case Difference::Kind::Money: break;
    }
    return DifferenceName(d, captions);
}

// Makes one row for each choice and keeps their order, so row n always belongs to choice n. The
// starting check comes from the choice's take and is not worked out here.
std::vector<CheckRow> Messages::ChoiceTable(const std::vector<ValueChoice>& choices, const Captions& captions) {
    std::vector<CheckRow> table;
    table.reserve(choices.size());
    for (const ValueChoice& c : choices) {
        const Difference& d = c.row.difference;
        QString before;
        // The value before is shown only for a conflict, where file and window both moved away
        // from it. In other rows the cell stays empty.
        if (c.row.conflict) before = ValueOf(d, c.row.before);
        table.push_back({{ChoiceName(d, captions), ValueOf(d, d.inFile), ValueOf(d, d.here), before}, c.take,
                         c.row.conflict});
    }
    return table;
}

QString Messages::DifferencesTitle(const QString& file) {
    // Titles carry the name without its folder: "/games/one.dat" gives "Differences: one.dat".
    // Messages that must tell apart files of the same name, such as NothingToChange, show the
    // path.
    return tr("Differences: %1").arg(QFileInfo(file).fileName());
}

QString Messages::DifferencesNote() {
    return tr("A checked value takes the file's value; an unchecked one keeps the window's. To begin with, the values "
              "changed only in the file are checked. Apply takes the choices in as one step.");
}

QString Messages::ShowChangesEntry() { return tr("Show &Changes…"); }

QString Messages::ChangesTitle(const QString& file) { return tr("Changes: %1").arg(QFileInfo(file).fileName()); }

// The columns of DifferenceHeaders without the last, since this comparison has just two sides.
QStringList Messages::ChangesHeaders() { return {tr("Value"), tr("In the File"), tr("In the Window")}; }

QString Messages::ChangesNote() {
    return tr("Save would write each of these values over the file's. A checked value takes the file's value back; "
              "Apply does so as one step.");
}

QString Messages::NothingToChange(const QString& file) {
    return tr("Save would change nothing in \"%1\": the window holds what the file holds.")
        .arg(QDir::toNativeSeparators(file));
}

QString Messages::ConflictNote() { return tr("Changed both in the file and in the window"); }

QString Messages::CompareMenu() { return tr("&Compare With…"); }

QString Messages::CompareTitle(const QString& otherFile) {
    return tr("Compare With %1").arg(QFileInfo(otherFile).fileName());
}

QStringList Messages::CompareHeaders(const QString& otherFile) {
    // The other file stands in the column that the remaining tables give to the loaded file, so
    // its name goes into the header to keep the two from being confused.
    return {tr("Value"), tr("In %1").arg(QFileInfo(otherFile).fileName()), tr("In the Window")};
}

// Two files play a part: values are taken from otherFile, and a later Save writes them into file.
// Swapping the arguments would tell the user that the wrong file gets written.
QString Messages::CompareNote(const QString& otherFile, const QString& file) {
    return tr("A checked value takes the value of %1; an unchecked one keeps the window's. Apply takes the checked "
              "values in as one step, and Save writes them into %2.")
        .arg(QFileInfo(otherFile).fileName(), QFileInfo(file).fileName());
}

QString Messages::NothingDiffers(const QString& otherFile) {
    return tr("\"%1\" holds the same party, inventory and money as the window: there is nothing to take from it.")
        .arg(QDir::toNativeSeparators(otherFile));
}

QString Messages::TakeStep(const QString& otherFile) { return tr("Take from %1").arg(QFileInfo(otherFile).fileName()); }

QString Messages::CheckWholeMember(const QString& member, bool check) {
    // Check and uncheck are separate full phrases instead of a joined prefix, so a translation can
    // change word order and access key in each.
    return check ? tr("&Check Every Value of %1").arg(member) : tr("Un&check Every Value of %1").arg(member);
}

QString Messages::CheckWholeInventory(bool check) {
    return check ? tr("Check the Whole &Inventory") : tr("Uncheck the Whole &Inventory");
}

QString Messages::ApplyButton() { return tr("&Apply"); }

QString Messages::NoticeTitle() { return tr("File Changed on Disk"); }

// Composes the notice from up to three sentences: what changed in the file, what Merge does with
// the edits, and what Save would write after keeping them. With changedThere 5, kept 3, conflicts
// 2 and keepWouldWrite 4 it says that 5 values changed there, that Merge keeps 3 edits of which 2
// were changed there too, and that Save would write 4 values.
QString Messages::FileChanged(const QString& file, const Merged& merged, bool edited, std::size_t keepWouldWrite) {
    const QString name = QFileInfo(file).fileName();
    // Only that the file changed is known, not who changed it.
    QString text = tr("Another program, most often the emulator, changed %1: %n value(s) changed there.", nullptr,
                      static_cast<int>(merged.changedThere))
                       .arg(name);
    text += QLatin1Char(' ');
    // Without edits there is nothing to keep or overwrite, so the text ends here and the counts
    // below are not used.
    if (!edited) {
        text += tr("Nothing is edited in the window; Merge or Reload shows the file's values.");
        return text;
    }
    const int kept = static_cast<int>(merged.kept);
    const int conflicts = static_cast<int>(merged.conflicts);
    // The order of the tests matters: kept is checked for zero first, so the later branches can
    // speak of at least one edit that differs from the file. Zero here, though the window is
    // edited, means that the file has come to hold the same values.
    if (kept == 0) {
        text += tr("Your edits hold what the file holds now; Merge takes in the rest.");
    } else if (conflicts == 0) {
        text += tr("Merge keeps your %n edit(s).", nullptr, kept);
    } else if (kept == 1) {
        // Reached only with a conflict present, so the single edit must be the one in conflict and
        // needs no count.
        text += tr("Merge keeps your edit, which was changed there too.");
    } else {
        // Two or more edits, so only the edits changed there too take a
        // count of their own.
        text += tr("Merge keeps your %1 edits; %n of them were changed there too.", nullptr, conflicts).arg(kept);
    }
    text += QLatin1Char(' ');
    // Added after every branch for an edited window, also when Merge has no edit to keep, because
    // keeping the window's values can still overwrite what changed in the file.
    text += tr("After Keep My Edits, Save would write %n value(s) over the file's.", nullptr,
               static_cast<int>(keepWouldWrite));
    return text;
}

QString Messages::FileGone(const QString& file, const FileOutcome& outcome, bool edited) {
    // Outcome's clause has no full stop, so the pattern adds it, as in Failed.
    QString text = tr("\"%1\" can no longer be read as a state file: %2.")
                       .arg(QDir::toNativeSeparators(file), Outcome(FileTask::Reload, outcome));
    if (edited) text += QLatin1Char(' ') + tr("Your edits stay in the window; saving fails until the file is back.");
    return text;
}

QString Messages::ReloadButton() { return tr("&Reload"); }

QString Messages::KeepButton() { return tr("&Keep My Edits"); }

QString Messages::MergeButton() { return tr("&Merge"); }

QString Messages::DifferencesButton() { return tr("&Differences…"); }

QString Messages::CloseButton() { return tr("&Close"); }

// Gives for each statistic its caption alone and the caption with its values, both in UTF-8.
// Caption "HP" with the values 58 and 120 becomes "HP" and "HP 58 / 120"; a single value has no
// slash.
std::vector<CarryWord> Messages::Words(const std::vector<ShownStatistic>& statistics) {
    std::vector<CarryWord> words;
    words.reserve(statistics.size());
    for (const ShownStatistic& s : statistics) {
        words.push_back({s.caption.toStdString(),
                         tr("%1 %2").arg(s.caption, s.values.join(QStringLiteral(" / "))).toStdString()});
    }
    return words;
}

QString Messages::MemberWords(const std::vector<ShownStatistic>& statistics) {
    QStringList words;
    // Goes through Words instead of formatting again, so this text and the words made for carrying
    // cannot drift apart.
    for (const CarryWord& word : Words(statistics)) words << QString::fromStdString(word.word);
    return words.join(QStringLiteral(", "));
}

std::vector<ShownStatistic> Messages::InventoryStatistics(const Inventory& items) {
    std::vector<ShownStatistic> statistics;
    // Slots count from 1 in the captions while the array counts from 0, hence slot - 1: "Item #1"
    // shows items[0]. Every slot gets an entry, so positions stay in step with the inventory.
    for (std::size_t slot = 1; slot <= items.size(); ++slot) {
        statistics.push_back({tr("Item #%1").arg(slot), {Item(items[slot - 1])}});
    }
    return statistics;
}

QString Messages::InventoryWords(const Inventory& items) {
    constexpr std::size_t kSlotsToALine = 8;
    const std::vector<CarryWord> words = Words(InventoryStatistics(items));
    QStringList lines;
    QStringList line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        line << QString::fromStdString(words[i].word);
        // A line is closed after every eighth word and after the last one. Twenty words make lines
        // of 8, 8 and 4; with sixteen, both conditions hold on the last word, so it is closed once
        // and no empty line follows.
        if ((i + 1) % kSlotsToALine == 0 || i + 1 == words.size()) {
            lines << line.join(QStringLiteral(", "));
            line.clear();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Picks a clause by the problem and sets it into one closing sentence. An empty string means that
// there was no problem, so a caller has to test for that before showing it.
QString Messages::PasteRefused(CarryKind wanted, const Carried& read) {
    // A sentence for each kind: a language may word the member and the
    // inventory in other forms.
    const bool member = wanted == CarryKind::Member;
    QString why;
    switch (read.problem) {
        case CarryProblem::None: return {};
        case CarryProblem::NotCarried:
            why = member ? tr("the clipboard holds no member copied by Quiltmere")
                         : tr("the clipboard holds no inventory copied by Quiltmere");
            break;
        case CarryProblem::OtherKind:
            // Names the opposite of what was wanted, which holds as long as there are just two
            // kinds to carry.
            why = member ? tr("the clipboard holds an inventory, not a member")
                         : tr("the clipboard holds a member, not an inventory");
            break;
        case CarryProblem::CutOff:
            why = member ? tr("the member on the clipboard is cut off before its end line")
                         : tr("the inventory on the clipboard is cut off before its end line");
            break;
        case CarryProblem::NoTitle:
            why = member ? tr("the member on the clipboard begins after its first line, \"Quiltmere member\"")
                         : tr("the inventory on the clipboard begins after its first line, \"Quiltmere inventory\"");
            break;
        case CarryProblem::Several:
            // For this problem read.found counts the copies on the clipboard; for WrongLength it
            // is a number of bytes.
            why = member ? tr("the clipboard holds %n members; copy only the one to paste", nullptr,
                              static_cast<int>(read.found))
                         : tr("the clipboard holds %n inventories; copy only the one to paste", nullptr,
                              static_cast<int>(read.found));
            break;
        case CarryProblem::Malformed:
            why = member ? tr("the member on the clipboard is not in the form Quiltmere copies")
                         : tr("the inventory on the clipboard is not in the form Quiltmere copies");
            break;
        case CarryProblem::WrongLength:
            // The parentheses make arg apply to whichever text was chosen. Without them it would
            // belong to the inventory's text alone, and the member's would show a bare %1. The
            // expected size depends on the kind wanted.
            why = (member ? tr("the member on the clipboard has %n byte(s), not %1", nullptr, static_cast<int>(read.found))
                          : tr("the inventory on the clipboard has %n byte(s), not %1", nullptr,
                               static_cast<int>(read.found)))
                      .arg(CarrySize(wanted));
            break;
        case CarryProblem::WrongCheck:
            why = member ? tr("the bytes of the member on the clipboard do not match their check, so some changed on "
                              "the way")
                         : tr("the bytes of the inventory on the clipboard do not match their check, so some changed "
                              "on the way");
            break;
    }
    return tr("Nothing was pasted: %1.").arg(why);
}

QString Messages::PastedOtherwise(CarryKind wanted, const std::vector<WordOtherwise>& otherwise) {
    // No disagreement gives an empty string, so there is nothing to report after an ordinary
    // paste.
    if (otherwise.empty()) return {};
    QStringList values;
    for (const WordOtherwise& w : otherwise) {
        // The claimed words come from beside the bytes and could hold anything, such as a percent
        // sign and a digit. Filling both places in one call keeps them from being read as a place
        // for the held value.
        values << tr("\"%1\" (the bytes: %2)").arg(QString::fromStdString(w.claimed), QString::fromStdString(w.held));
    }
    const QString list = values.join(QStringLiteral("; "));
    return wanted == CarryKind::Member
               ? tr("The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.")
                     .arg(list)
               : tr("The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.")
                     .arg(list);
}

QString Messages::CannotOpenWindow(WindowSystemProblem problem) {
    // The pattern puts a full stop after the reason only, since the remedy brings its own.
    return tr("Quiltmere cannot open its window: %1. %2").arg(Reason(problem), Remedy(problem));
}

QString Messages::RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem) {
    // "xcb" is Qt's name for its X11 platform plugin. Any other name gets the Wayland words, so
    // the method suits only a program that runs on one of these two.
    const QString runsOn = platform == QLatin1String("xcb") ? tr("Quiltmere runs on X11 (through XWayland)")
                                                            : tr("Quiltmere runs on Wayland");
    // With "xcb" and WaylandPluginMissing the text says that the program runs on X11 through
    // XWayland, that Qt's Wayland support is not installed, and which package to install.
    return tr("%1: %2. %3").arg(runsOn, Reason(problem), Remedy(problem));
}

}  // namespace quiltmere
