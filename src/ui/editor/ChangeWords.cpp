/*
 * Turns differences between a state file and the editor window into text for the user. Lines makes
 * the list, with FieldValue and Item putting raw numbers into the form the controls show;
 * FileChanged and SaveOverChanges set such a list into a longer message. Nothing here keeps state,
 * and the names of members and fields come from the caller through Captions.
 */
#include "ChangeWords.h"

#include <QDir>

#include "ItemNames.h"

namespace quiltmere {

namespace {

bool IsHeldItem(std::string_view field) { return field == "HeldItem1" || field == "HeldItem2"; }

}  // namespace

QString ChangeWords::InFile(const QString& value) { return tr("In the file: %1").arg(value); }

// An id that has no entry gives an empty string, as value() returns a default instead of failing.
QString ChangeWords::Item(int id) { return ItemNames().value(id); }

QString ChangeWords::FieldValue(std::string_view field, std::int32_t value) {
    if (IsHeldItem(field)) return Item(value);
    if (field == "Status") {
        // The box is checked for 0 and clear for anything else.
        if (value == 0) return tr("checked");
        if (value == 1) return tr("not checked");
        // Other ailment bytes leave the box unchecked just as 1 does, so the number is added to
        // tell them apart: 4 gives "not checked (ailment byte 4)".
        return tr("not checked (ailment byte %1)").arg(value);
    }
    return QString::number(value);
}

// The lines keep the order of the differences. Both functions in `captions` must be set, since
// calling an empty std::function throws.
QStringList ChangeWords::Lines(const std::vector<Difference>& differences, const Captions& captions) {
    QStringList lines;
    for (const Difference& d : differences) {
        switch (d.kind) {
            case Difference::Kind::Field:
                // One arg() call fills all four places in a single pass, so a percent sign in a
                // caption or value is not taken for a place to fill.
                lines << tr("%1 %2: %3 in the file, %4 here")
                             .arg(captions.member(d.member), captions.field(d.field), FieldValue(d.field, d.inFile),
                                  FieldValue(d.field, d.here));
                break;
            case Difference::Kind::Unshown:
                lines << tr("%1: bytes that the window does not show").arg(captions.member(d.member));
                break;
            case Difference::Kind::Slot:
                // The slot number takes %1 first; the two item texts then fill %2 and %3 together.
                lines << tr("Item #%1: %2 in the file, %3 here").arg(d.slot).arg(Item(d.inFile), Item(d.here));
                break;
            case Difference::Kind::Money:
                lines << tr("Money: %1 in the file, %2 here").arg(d.inFile).arg(d.here);
                break;
        }
    }
    return lines;
}

QString ChangeWords::FileChanged(const QString& file, const QStringList& lines) {
    // Path and lines go in with one arg() call, so a file name that contains "%2" is shown as it
    // is.
    return tr("Another program, for example the emulator saving into this slot, changed the party, inventory or "
              "money in \"%1\". The window has edits that are not saved.\n\n%2\n\n"
              "Reload to show what the file holds now, or keep your edits in the window.")
        .arg(QDir::toNativeSeparators(file), lines.join(QLatin1Char('\n')));
}

QString ChangeWords::FileGone(const QString& file, const QString& reason) {
    return tr("\"%1\" can no longer be read as a state file: %2.\n\n"
              "Your edits stay in the window; saving fails until the file is back.")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString ChangeWords::SaveOverChanges(const QString& file, const QStringList& lines) {
    // Without a differing value the question would give no reason for being asked, so one sentence
    // takes the place of the list.
    const QStringList what =
        lines.isEmpty() ? QStringList{tr("Another file with the same values has taken its place.")} : lines;
    return tr("The party, inventory or money in \"%1\" changed on disk since it was loaded, "
              "for example by the emulator saving into this slot.\n\n%2\n\n"
              "Save your edits over them, or cancel and keep your edits in the editor?")
        .arg(QDir::toNativeSeparators(file), what.join(QLatin1Char('\n')));
}

}  // namespace quiltmere
