// The editor's session with its file while another program (most often the
// emulator) may write it: what the window last took from the file, what the
// file holds as the last look found it, what the window holds, and the
// player's choice about the file's news. It answers, for each look at the
// file, what the window does (nothing, take the file in, tell the player),
// what the marks compare the window with and what a save checks the file
// against. One rule holds throughout: a value is marked exactly when Save
// would change it in the file.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Merge.h"
#include "StateFile.h"
#include "ValueChoices.h"

namespace quiltmere {

class FileSession {
public:
    // What the window does after a look at the file or a move through its
    // history.
    enum class Action {
        Nothing,  // all stays as it is
        Quiet,    // the file holds what the window last took: no news to tell
        TakeIn,   // the window takes in the file as it is now, as a reload does
        Tell,     // the player hears of the file's new contents (or its loss)
    };

    // New values for the window and whether showing them is a step of the
    // history: a step that would change nothing the window shows is none.
    struct Shown {
        Regions regions;
        bool step = false;
        // The step joins the one before it: both are reloads the program
        // made on its own, with no edit of the player's between them.
        bool joins = false;
    };

    // The window took `file` in (a load, a reload, a merge, a save, the
    // choices of the Differences window) and now holds `here`; `automatic`
    // for a reload the program made on its own.
    void TookIn(const SeenFile& file, const Regions& here, bool automatic = false);
    // The window holds `here` now: after every edit, undo and redo.
    void Holds(const Regions& here) { here_ = here; }
    // The player pasted a whole record in place of member `member`'s.
    void Pasted(int member);
    // The members whose whole record the window holds as one edit, in
    // place of those a take-in left (none).
    void SetWhole(WholeMembers whole) { whole_ = whole; }

    // A look at the file found `found`, or no state file under its name,
    // for the reason a load gives as `why`.
    Action Looked(const std::optional<SeenFile>& found, const FileOutcome& why = {});
    // The player keeps their edits over the file's news: the window holds
    // the file's contents as read, and a save writes over them without
    // asking, as long as the file holds them.
    void Keep();
    // After an undo or a redo from `before`: when the window holds nothing
    // of the player's own while the file has news, the window takes the
    // file in, unless the file holds `before`: taking it in would only
    // take the undo back.
    Action HistoryMoved(const Regions& before) const;

    // What the marks compare the window with, and what Save writes over
    // without asking: the file as the window last read it.
    const Regions& MarksBase() const;
    const SeenFile& SaveOver() const;
    // The window holds values the player changed since it last took the
    // file in.
    bool Edited() const { return here_ != taken_.regions; }
    // The news is out and unanswered.
    bool Told() const { return told_.has_value(); }
    // The file as the last look found it; nothing when no state file stood
    // under its name.
    const std::optional<SeenFile>& Found() const { return found_; }
    // Why the last look found no state file, when it found none.
    const FileOutcome& Lost() const { return lost_; }
    const Regions& Here() const { return here_; }
    WholeMembers Whole() const { return whole_; }

    // What a merge of the file's news with the window's edits makes, with
    // its counts; and the values Save would write over the file's after
    // Keep My Edits. Only while the file holds contents.
    Merged MergeNow() const;
    std::size_t KeepWouldWrite() const;
    // The window's values after a reload (`automatic`: one the program made
    // on its own), a merge or the player's choices between the file's news
    // and the window (Differences).
    Shown Reloading(bool automatic) const;
    Shown Merging() const;
    std::vector<ValueChoice> NewsChoices() const;
    Shown Applying(const std::vector<ValueChoice>& choices) const;
    // Every value Save would change (the marked ones), none taken, and the
    // window's values once the checked ones take the file's value back.
    std::vector<ValueChoice> SaveChoices() const;
    Shown TakingBack(const std::vector<ValueChoice>& choices) const;

private:
    using Contents = std::optional<Regions>;
    struct Choice {
        Contents contents;            // what the file held when the player chose
        std::optional<SeenFile> file;  // the file then, when it held contents
    };

    Shown ShownAs(const Regions& regions) const { return {regions, regions != here_, false}; }
    // The file's regions as the last look found them, or as last taken
    // when it found no state file.
    const Regions& FileNow() const { return found_ ? found_->regions : taken_.regions; }

    SeenFile taken_;
    std::optional<SeenFile> found_;
    FileOutcome lost_;
    Regions here_;
    std::optional<Contents> told_;  // the contents the news is about
    std::optional<Choice> kept_;    // the contents the player kept their edits over
    bool lastAutomatic_ = false;    // the last take-in was a reload of the program's own
    WholeMembers whole_;
};

}  // namespace quiltmere
