// The editor's words about files: every sentence the user reads about a
// load, a reload or a save, made from what the core reports, and the words
// for what differs between the file and the window (the marks, the notice
// when another program wrote the file, the question a save asks then), and
// the words of a member or inventory carried through the clipboard.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Carry.h"
#include "CheckRow.h"
#include "Differences.h"
#include "Merge.h"
#include "PartyData.h"
#include "StateFile.h"
#include "ValueChoices.h"
#include "WindowSystem.h"

namespace quiltmere {

enum class FileTask { Load, Reload, Merge, Save, Compare };

// How the window names what it shows: a member (1 to 4) by its tab's
// caption ("Chr #2"), a record field by the caption of the control that
// shows it ("HP (right)", "No Ailments").
struct Captions {
    std::function<QString(int member)> member;
    std::function<QString(std::string_view field)> field;
};

// One statistic of a member as the character page shows it: its caption
// ("HP", "No Ailments", "Held Item #1") and its values, the left box first
// ("211", "197").
struct ShownStatistic {
    QString caption;
    QStringList values;
};

class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)

public:
    // The warning shown when loading or saving `file` (as the user would
    // write it) did not succeed: the file, what went wrong (ending with the
    // system's own words when a system call failed) and, for a save, that the
    // edits are still there.
    static QString Failed(FileTask task, const QString& file, const FileOutcome& outcome);

    // The question asked when the regions of `file` changed on disk since the
    // last load or save; `lines` are the differences (DifferenceLines), and
    // none when another file with the same values took its place. It names
    // their count and the first few; the details hold them all when there
    // are more (and are empty otherwise).
    static QString ChangedOnDisk(const QString& file, const QStringList& lines);
    static QString ChangedOnDiskDetails(const QStringList& lines);
    static QString SaveOverChanges();

    // A mark's tooltip and accessible description: "In the file: 58".
    static QString InFile(const QString& value);
    // A record field's value as its control shows it: "58", "17-Potion",
    // "checked".
    static QString ShownValue(std::string_view field, std::int32_t value);
    // An item id as the item lists show it: "24-Elixer".
    static QString Item(int id);
    // What a difference is about: "Chr #2 HP (right)", "Item #5", "Money".
    static QString DifferenceName(const Difference& d, const Captions& captions);
    // One line for each difference, the file's value first:
    // "Chr #2 HP (right): 3333 in the file, 468 here".
    static QStringList DifferenceLines(const std::vector<Difference>& differences, const Captions& captions);
    // The Differences window about the file's news: its title, its columns'
    // headers and what a check means above them.
    static QString DifferencesTitle(const QString& file);
    static QStringList DifferenceHeaders();
    static QString DifferencesNote();
    // Edit > Show Changes: its menu entry, and its window's title, headers
    // and note; and what it says when Save would change nothing.
    static QString ShowChangesEntry();
    static QString ChangesTitle(const QString& file);
    static QStringList ChangesHeaders();
    static QString ChangesNote();
    static QString NothingToChange(const QString& file);
    // A value's name in a row of the window, its caption first so that
    // typing it finds the row: "Def, Chr #1", "HP (left), Chr #2", "Item #5",
    // "Money".
    static QString ChoiceName(const Difference& d, const Captions& captions);
    // A row for each choice: the value's name, the other side's value, the
    // window's and, for a value changed on both sides, what it was before;
    // checked as the choice is.
    static std::vector<CheckRow> ChoiceTable(const std::vector<ValueChoice>& choices, const Captions& captions);
    // How a row changed on both sides is described, and the button that
    // takes the checked values.
    static QString ConflictNote();
    static QString ApplyButton();

    // File > Compare With…: the menu entry, the window's title naming the
    // other file, its columns' headers (the value, the other file's, the
    // window's) and what a check means (`file` is the one Save writes), what
    // it says when the other file holds every value as the window does, and
    // the undo step that takes the checked values ("Take from slot2.st2").
    static QString CompareMenu();
    static QString CompareTitle(const QString& otherFile);
    static QStringList CompareHeaders(const QString& otherFile);
    static QString CompareNote(const QString& otherFile, const QString& file);
    static QString NothingDiffers(const QString& otherFile);
    static QString TakeStep(const QString& otherFile);
    // The entry of a row's context menu that checks, or unchecks when all
    // are checked, every value of a member ("Chr #2") or of the inventory.
    static QString CheckWholeMember(const QString& member, bool check);
    static QString CheckWholeInventory(bool check);

    // The bar shown when another program wrote the file while the window
    // holds edits: its accessible name, its text (what a merge would do)
    // and its buttons.
    static QString NoticeTitle();
    // `edited`: the window holds edits (values other than the base's);
    // `keepWouldWrite`: the values Save would write over the file's after
    // Keep My Edits.
    static QString FileChanged(const QString& file, const Merged& merged, bool edited, std::size_t keepWouldWrite);
    // The bar's text when a look at the file found no state file under its
    // name; `outcome` is that look's, as a load reports it. Only when the
    // window holds edits (`edited`) does it speak of them.
    static QString FileGone(const QString& file, const FileOutcome& outcome, bool edited);
    static QString MergeButton();
    static QString ReloadButton();
    static QString KeepButton();
    static QString DifferencesButton();
    static QString CloseButton();

    // A copied member's or inventory's values in words, for a person who
    // reads the clipboard's text: "HP 211 / 197, MP 12 / 30, ..., Held Item
    // #2 21-Echoscn"; "Item #1 41-DrgnBean, Item #2 42-Valium, ...".
    static QString MemberWords(const std::vector<ShownStatistic>& statistics);
    static QString InventoryWords(const Inventory& items);
    // The same words one by one, each with its caption, as the core compares
    // them with the words of a pasted text ("Item #1" and "Item #1
    // 41-DrgnBean").
    static std::vector<CarryWord> Words(const std::vector<ShownStatistic>& statistics);
    static std::vector<ShownStatistic> InventoryStatistics(const Inventory& items);
    // Why a paste of `wanted` changed nothing, in one line.
    static QString PasteRefused(CarryKind wanted, const Carried& read);
    // What a paste of `wanted` says, in one line, when the words on the
    // clipboard gave values otherwise than the bytes it pasted: which, as
    // they were given and as the bytes hold them.
    static QString PastedOtherwise(CarryKind wanted, const std::vector<WordOtherwise>& otherwise);

    // What the program says, before Qt's GUI starts, when no window system
    // platform can start, and what it says once it runs on `platform`
    // ("wayland", "xcb") rather than the one asked for: what is missing and
    // what to do, the package to install where one is.
    static QString CannotOpenWindow(WindowSystemProblem problem);
    static QString RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem);
};

}  // namespace quiltmere
