// The editing session: the values the window shows (the party data, the
// money in it, the members the player holds whole), the file they come from
// and go back to, and the session with that file while another program may
// write it (FileSession). Everything the window does with the file or its
// values is asked of it, and each answer is one Change: the values before
// and after, whether that is a step of the history, whether the history is
// clean after it, what the bar about the file shows, and which values and
// tabs carry marks. The window only shows the Change; it reads and writes
// no file itself. One rule holds after every Change: a value is marked
// exactly when Save would change it in the file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "Comparison.h"
#include "Differences.h"
#include "FileAccess.h"
#include "FileSession.h"
#include "Merge.h"
#include "PartyData.h"
#include "StateFile.h"
#include "ValueChoices.h"

namespace quiltmere {

// What the window holds: the party data, the money in it, and the members
// whose whole record is one edit of the player's (pasted, or taken whole
// from another file) that a merge keeps whole.
struct Held {
    PartyData data;
    WholeMembers whole;
    // The member on display is where the window is, not what it holds.
    bool operator==(const Held& other) const;
};

// What carries a mark: every value Save would change, the tabs of the
// members among them, and the Misc. tab for a slot or the money.
struct Marks {
    std::vector<Difference> values;
    std::array<bool, kPartyMembers> members{};
    bool misc = false;
    bool operator==(const Marks&) const = default;
};

// One value a control edits: a field of a member's record, an inventory
// slot, or the money.
struct OneValue {
    enum class Kind { Field, Slot, Money };
    Kind kind = Kind::Money;
    int member = 0;  // 1 to 4, for a field
    Field field{};
    int slot = 0;  // 1 to 32, for a slot
    static OneValue OfField(int member, Field field) { return {Kind::Field, member, field, 0}; }
    static OneValue OfSlot(int slot) { return {Kind::Slot, 0, Field{}, slot}; }
    static OneValue OfMoney() { return {}; }
    bool operator==(const OneValue&) const = default;
};

// The value `value` names in `data`: the field's number, the item id or the
// money.
std::int32_t ValueIn(const PartyData& data, const OneValue& value);

// Whether an edit may join the step of the edits before it: typing into a
// box or keys in a list (Joins), or each edit a step of its own (a click on
// the check box).
enum class Typing { Joins, Alone };

// The bar's answers to the file's news.
enum class Answer { Merge, Reload, Keep, Differences, Close };

// What the bar tells of the file: its new contents, what a merge of them
// with the window's edits makes and how many values Keep My Edits would
// write over; or that no state file stands under its name, and why.
struct News {
    bool gone = false;
    Merged merge;                    // while not gone
    std::size_t keepWouldWrite = 0;  // while not gone
    FileOutcome lost;                // while gone
    bool edited = false;             // the window holds edits of the player's
};

struct Change {
    // What the session did: the history names its step after it.
    enum class Kind {
        Nothing,
        Load,
        Look,             // a look at the file after a notice
        Reload,           // File > Reload, the bar's Reload
        AutomaticReload,  // a reload the program made on its own
        Merge,
        Keep,
        Apply,            // the Differences window's choices
        Take,             // values taken from another file (Compare With)
        TakeBack,         // values taken back from the file (Show Changes)
        PasteMember,
        PasteInventory,
        Edit,             // the player's edit of one value (`value`)
        Moved,            // an undo or a redo
        Save,
        Ask,              // the save waits for the player's answer (`question`)
    };
    // What the history does with the change.
    enum class Step {
        None,     // nothing: no step
        Own,      // a step of its own
        // Joins the step before it: a reload of the program's own joins the
        // reloads of its run, typing into one value the step its run of
        // typing began (and when the values are back where that step
        // began, the step is gone).
        Joins,
        Restart,  // the history starts anew (a load)
    };

    Kind kind = Kind::Nothing;
    FileOutcome outcome;  // of what read or wrote the file
    // The values before and after (after a move through the history, both
    // the values now: the step holds what came before).
    Held before;
    Held after;
    Step step = Step::None;
    // The history is clean after it: Save would change nothing.
    bool clean = false;
    // The bar tells `told` of the file's news (or its loss), offering
    // `answers`; hidden when empty.
    std::vector<Answer> answers;
    News told;
    // A look found new contents in the file, taken in or told.
    bool news = false;
    // The window then asks Settle(): the news is out while the window holds
    // nothing of the player's own.
    bool settle = false;
    Marks marks;
    // Ask: what the file holds otherwise than the save would write.
    std::vector<Difference> question;
    // PasteMember: the member pasted.
    int member = 0;
    // Edit: the value edited.
    OneValue value;
};

class EditSession {
public:
    explicit EditSession(FileSystem& files) : files_(files) {}

    // What the window shows; the controls store nothing in it themselves,
    // but ask Edit.
    const PartyData& Data() const { return data_; }
    // Shows member `member` (1 to 4) on the character page: where the
    // window is, which changes no value.
    void Display(int member);
    Held Holding() const { return {data_, whole_}; }
    // The file Save writes into: the last one that loaded; empty before.
    const std::filesystem::path& Path() const { return path_; }
    bool Loaded() const { return !path_.empty(); }
    const FileSession& File() const { return file_; }
    Marks MarksNow() const;

    // Loads the file at `path`: on success, a new history.
    Change Load(const std::filesystem::path& path);
    // Looks whether another program changed the file, and takes it in or
    // tells, as the file session says.
    Change Look();
    // Reads the file again and takes it in: wholly, or merged with the
    // window's edits.
    Change Reload();
    Change Merge();
    // Keep My Edits (or Close, for a file gone).
    Change Keep();
    // The file's new contents are news not yet answered: the Differences
    // window's choices between them and the window, and what applying them
    // makes.
    bool NewsOut() const { return file_.Told() && file_.Found(); }
    std::vector<ValueChoice> NewsChoices();
    Change Apply(const std::vector<ValueChoice>& choices);
    // Another file read once (Compare With), the choices between its values
    // and the window's, and the values checked taken from it.
    OtherFile ReadOther(const std::filesystem::path& path) const;
    std::vector<ValueChoice> ChoicesWith(const OtherFile& other) const;
    Change Take(const OtherFile& other, const std::vector<ValueChoice>& choices);
    // Every value Save would change (Show Changes), and the checked ones
    // taken back from the file.
    std::vector<ValueChoice> SaveChoices();
    Change TakeBack(const std::vector<ValueChoice>& choices);
    // After a change that asked for it: takes the file in when the news is
    // out while the window holds nothing of the player's own.
    Change Settle();
    // A whole record in place of member `member`'s, or 32 slots in place of
    // the inventory.
    Change PasteMember(int member, const CharRecord& record);
    Change PasteInventory(const Inventory& items);
    // The player's edit of one value in a control: `to` stored there, as
    // the value's kind keeps it; no step when the value holds `to` already.
    // Before a load the inventory and the money take edits too, which mark
    // nothing and which the load replaces. Typing on into the same value joins
    // the step its run of typing began, until the run ends (EndTyping, a
    // move through the history, any other step) or the history is clean:
    // an undo comes back to the values Save would leave as they are.
    Change Edit(const OneValue& value, std::int32_t to, Typing typing);
    // The run of typing ends (the focus moved): the next edit is a step of
    // its own.
    void EndTyping() { typing_.reset(); }
    // An undo or a redo puts back all the values of a step that holds them,
    // or the one value of an edit's step; Moved follows once the step is
    // done.
    void Restore(const Held& held);
    void Restore(const OneValue& value, std::int32_t to);
    Change Moved();
    // Saves into the file. When another program wrote it since the window
    // took it in, nothing is written and the Change asks (Kind::Ask);
    // SaveOver then saves over the contents the question was about, and
    // asks again when the file changed while the question waited.
    Change Save();
    Change SaveOver();

private:
    Regions Here() const { return EncodeRegions(data_); }
    // Tells the file session what the window holds now.
    void Sync();
    Change Made(Change::Kind kind, const Held& before);
    // Nothing changed: `outcome` says why.
    Change Failed(Change::Kind kind, const FileOutcome& outcome);
    // Reads the file as a look does.
    FileOutcome Read(std::optional<SeenFile>& now) const;
    Change TakeIn(const FileSession::Shown& shown, Change::Kind kind);
    // Reads the file for a reload or a merge, and takes it in.
    Change ReadAndTakeIn(Change::Kind kind);
    Change Saving(IfChanged ifChanged, std::optional<SeenFile> over);
    std::vector<Answer> Answers() const;

    FileSystem& files_;
    std::filesystem::path path_;
    PartyData data_;
    WholeMembers whole_;
    FileSession file_;
    // The last step is a reload of the program's own, with nothing done
    // since: the next one joins it.
    bool runOpen_ = false;
    // The file as the save's question was about it.
    std::optional<SeenFile> asked_;
    // The value the player is typing into while the run of typing lasts,
    // and what the window held before the run's step.
    std::optional<OneValue> typing_;
    Held typedFrom_;
};

}  // namespace quiltmere
