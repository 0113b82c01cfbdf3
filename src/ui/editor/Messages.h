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
#include "Comparison.h"
#include "Differences.h"
#include "Merge.h"
#include "PartyData.h"
#include "StateFile.h"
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
    // The Differences window: its title, its columns' headers, and a row of
    // cells for each difference (the value's name, in the file, in the
    // window, and for a value changed on both sides what it was before).
    static QString DifferencesTitle(const QString& file);
    static QStringList DifferenceHeaders();
    static std::vector<QStringList> DifferenceTable(const std::vector<DifferenceRow>& rows, const Captions& captions);

    // File > Compare With…: the menu entry, the window's title naming the
    // other file, the columns' headers (the value, the window's, the other file's), what is said when
    // the other file holds every value as the window does, and the undo
    // step that takes the chosen values ("Take from slot2.st2").
    static QString CompareMenu();
    // A value's name as a row of the choices names it, so that typing its
    // caption finds it: "Def, Chr #1", "HP (left), Chr #2", "Item #5",
    // "Money".
    static QString ChoiceName(const Difference& d, const Captions& captions);
    // The comparison's rows: the value's name, the window's value, the
    // other file's.
    static std::vector<QStringList> CompareTable(const std::vector<ValueChoice>& choices, const Captions& captions);
    static QString CompareTitle(const QString& otherFile);
    static QStringList CompareHeaders(const QString& otherFile);
    static QString NothingDiffers(const QString& otherFile);
    static QString TakeStep(const QString& otherFile);
    // The entries of a row's context menu that check, or uncheck when all
    // are checked, every value of a member ("Chr #2") or of the inventory.
    static QString CheckWholeMember(const QString& member, bool check);
    static QString CheckWholeInventory(bool check);
    // The button that takes the checked values and closes the window.
    static QString ApplyButton();

    // The bar shown when another program wrote the file while the window
    // holds edits: its accessible name, its text (what a merge would do)
    // and its buttons.
    static QString NoticeTitle();
    // `edited`: the window holds edits (values other than the base's).
    static QString FileChanged(const QString& file, const Merged& merged, bool edited);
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
    // Why a paste of `wanted` changed nothing, in one line.
    static QString PasteRefused(CarryKind wanted, const Carried& read);

    // What the program says, before Qt's GUI starts, when no window system
    // platform can start, and what it says once it runs on `platform`
    // ("wayland", "xcb") rather than the one asked for: what is missing and
    // what to do, the package to install where one is.
    static QString CannotOpenWindow(WindowSystemProblem problem);
    static QString RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem);
};

}  // namespace quiltmere
