// The editor's words about files: every sentence the user reads about a
// load, a reload or a save, made from what the core reports, and the words
// for what differs between the file and the window (the marks, the notice
// when another program wrote the file, the question a save asks then).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Differences.h"
#include "StateFile.h"
#include "WindowSystem.h"

namespace quiltmere {

enum class FileTask { Load, Reload, Save };

// How the window names what it shows: a member (1 to 4) by its tab's
// caption ("Chr #2"), a record field by the caption of the control that
// shows it ("HP (right)", "No Ailments").
struct Captions {
    std::function<QString(int member)> member;
    std::function<QString(std::string_view field)> field;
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
    // none when another file with the same values took its place.
    static QString ChangedOnDisk(const QString& file, const QStringList& lines);
    static QString SaveOverChanges();

    // A mark's tooltip and accessible description: "In the file: 58".
    static QString InFile(const QString& value);
    // A record field's value as its control shows it: "58", "17-Potion",
    // "checked".
    static QString ShownValue(std::string_view field, std::int32_t value);
    // An item id as the item lists show it: "24-Elixer".
    static QString Item(int id);
    // One line for each difference, the file's value first:
    // "Chr #2 HP (right): 3333 in the file, 468 here".
    static QStringList DifferenceLines(const std::vector<Difference>& differences, const Captions& captions);

    // The notice shown when another program wrote the file while the window
    // holds edits: its title, its text, and its two buttons.
    static QString NoticeTitle();
    static QString FileChanged(const QString& file, const QStringList& lines);
    // The notice's text when a look at the file found no state file under
    // its name; `outcome` is that look's, as a load reports it.
    static QString FileGone(const QString& file, const FileOutcome& outcome);
    static QString ReloadButton();
    static QString KeepButton();

    // What the program says, before Qt's GUI starts, when no window system
    // platform can start, and what it says once it runs on `platform`
    // ("wayland", "xcb") rather than the one asked for: what is missing and
    // what to do, the package to install where one is.
    static QString CannotOpenWindow(WindowSystemProblem problem);
    static QString RunsOnOtherWindowSystem(const QString& platform, WindowSystemProblem problem);
};

}  // namespace quiltmere
