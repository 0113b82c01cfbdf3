/*
 * Builds the translated texts and table rows for the windows that list values with checks. Titles,
 * headers and notes shorten a path to its file name, while the messages that nothing differs give
 * the whole path with the platform's separators.
 */
#include "ChoiceWords.h"

#include <QDir>
#include <QFileInfo>

#include "ValueNames.h"

namespace quiltmere {

// One header for each of the four cells ChoiceTable puts in a row, in the same order.
QStringList ChoiceWords::DifferenceHeaders() {
    return {tr("Value"), tr("In the File"), tr("In the Window"), tr("Before (Changed in Both)")};
}

// Keeps the order of `choices`, one row each, because ChoiceWindow uses a row's number as the
// index of its choice.
std::vector<CheckRow> ChoiceWords::ChoiceTable(const std::vector<ValueChoice>& choices) {
    std::vector<CheckRow> table;
    table.reserve(choices.size());
    for (const ValueChoice& c : choices) {
        const Difference& d = c.row.difference;
        QString before;
        // Stays empty unless both sides changed the value. A number that was 20, is 25 in the file
        // and 30 in the window gives the cells name, 25, 30, 20.
        if (c.row.conflict) before = ValueNames::Value(d, c.row.before);
        table.push_back({{ValueNames::Name(d), ValueNames::Value(d, d.inFile), ValueNames::Value(d, d.here), before}, c.take,
                         c.row.conflict});
    }
    return table;
}

QString ChoiceWords::DifferencesTitle(const QString& file) {
    return tr("Differences: %1").arg(QFileInfo(file).fileName());
}

QString ChoiceWords::DifferencesNote() {
    return tr("A checked value takes the file's value; an unchecked one keeps the window's. To begin with, the values "
              "changed only in the file are checked. Apply takes the choices in as one step.");
}

QString ChoiceWords::ChangesTitle(const QString& file) { return tr("Changes: %1").arg(QFileInfo(file).fileName()); }

// Names the first three cells of a ChoiceTable row; the value from before has no header here.
QStringList ChoiceWords::ChangesHeaders() { return {tr("Value"), tr("In the File"), tr("In the Window")}; }

QString ChoiceWords::ChangesNote() {
    return tr("Saving would overwrite the file's values with these. A checked value takes the file's value back; "
              "Apply does so as one step.");
}

QString ChoiceWords::NothingToChange(const QString& file) {
    return tr("Save would change nothing in \"%1\": the window holds what the file holds.")
        .arg(QDir::toNativeSeparators(file));
}

QString ChoiceWords::ConflictNote() { return tr("Changed both in the file and in the window"); }

QString ChoiceWords::CompareTitle(const QString& otherFile) {
    return tr("Compare With %1").arg(QFileInfo(otherFile).fileName());
}

QStringList ChoiceWords::CompareHeaders(const QString& otherFile) {
    return {tr("Value"), tr("In %1").arg(QFileInfo(otherFile).fileName()), tr("In the Window")};
}

QString ChoiceWords::CompareNote(const QString& otherFile, const QString& file) {
    return tr("A checked value takes the value of %1; an unchecked one keeps the window's. Apply takes the checked "
              "values in as one step, and Save writes them into %2.")
        .arg(QFileInfo(otherFile).fileName(), QFileInfo(file).fileName());
}

QString ChoiceWords::NothingDiffers(const QString& otherFile) {
    return tr("\"%1\" holds the same party, inventory and money as the window: there is nothing to take from it.")
        .arg(QDir::toNativeSeparators(otherFile));
}

// The number is shown as given, with nothing added, so the caller passes the one the user knows.
// The mnemonic is C in both texts.
QString ChoiceWords::CheckWholeMember(int member, bool check) {
    return check ? tr("&Check Every Value of Chr #%1").arg(member) : tr("Un&check Every Value of Chr #%1").arg(member);
}

QString ChoiceWords::CheckWholeInventory(bool check) {
    return check ? tr("Check the Whole &Inventory") : tr("Uncheck the Whole &Inventory");
}

QString ChoiceWords::ApplyButton() { return tr("&Apply"); }

}  // namespace quiltmere
