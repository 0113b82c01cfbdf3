#include "EditSession.h"

#include <algorithm>
#include <span>
#include <utility>

#include "MoneyCodec.h"

namespace quiltmere {

namespace {

using Kind = Change::Kind;
using Step = Change::Step;

std::span<const std::uint8_t> RecordIn(const Regions& regions, int member) {
    return std::span<const std::uint8_t>(regions.party).subspan((member - 1) * kRecordSize, kRecordSize);
}

// The members whose record `a` holds otherwise than `b`.
WholeMembers MembersDiffering(const Regions& a, const Regions& b) {
    WholeMembers differing;
    for (int member = 1; member <= static_cast<int>(kPartyMembers); ++member) {
        if (!std::ranges::equal(RecordIn(a, member), RecordIn(b, member))) differing.set(member - 1);
    }
    return differing;
}

// Stores `to` as the value's kind keeps it.
void StoreIn(PartyData& data, const OneValue& value, std::int32_t to) {
    switch (value.kind) {
        case OneValue::Kind::Field: SetFieldValue(data.Chars(value.member), value.field, to); break;
        case OneValue::Kind::Slot: data.Items(value.slot) = static_cast<std::uint8_t>(to); break;
        case OneValue::Kind::Money:
            data.Money = static_cast<std::uint32_t>(std::clamp<std::int32_t>(to, 0, static_cast<std::int32_t>(kMaxMoney)));
            break;
    }
}

}  // namespace

std::int32_t ValueIn(const PartyData& data, const OneValue& value) {
    switch (value.kind) {
        case OneValue::Kind::Field: return FieldValue(data.Chars(value.member), value.field);
        case OneValue::Kind::Slot: return data.Items(value.slot);
        case OneValue::Kind::Money: return static_cast<std::int32_t>(data.Money);
    }
    return 0;
}

bool Held::operator==(const Held& other) const {
    PartyData mine = data;
    mine.CurChar = other.data.CurChar;
    return mine == other.data && whole == other.whole;
}

Marks EditSession::MarksNow() const {
    Marks marks;
    if (!Loaded()) return marks;
    marks.values = Differences(file_.MarksBase(), Here());
    for (const Difference& d : marks.values) {
        if (d.member >= 1) marks.members.at(static_cast<std::size_t>(d.member - 1)) = true;
        if (d.kind == Difference::Kind::Slot || d.kind == Difference::Kind::Money) marks.misc = true;
    }
    return marks;
}

void EditSession::Sync() {
    file_.Holds(Here());
    file_.SetWhole(whole_);
}

std::vector<Answer> EditSession::Answers() const {
    if (!file_.Told()) return {};
    if (file_.Found()) return {Answer::Merge, Answer::Reload, Answer::Keep, Answer::Differences};
    return {file_.Edited() ? Answer::Keep : Answer::Close};
}

Change EditSession::Made(Kind kind, const Held& before) {
    Sync();
    Change change;
    change.kind = kind;
    change.before = before;
    change.after = Holding();
    change.marks = MarksNow();
    // The window shows what the file holds exactly when nothing is marked
    // (and before a load, with no file, only where the history starts).
    change.clean = Loaded() && change.marks.values.empty();
    // Typing on after a clean point is a step of its own: an undo comes
    // back here.
    if (change.clean) typing_.reset();
    change.answers = Answers();
    if (!change.answers.empty()) {
        change.told.gone = !file_.Found();
        change.told.edited = file_.Edited();
        if (change.told.gone) {
            change.told.lost = file_.Lost();
        } else {
            change.told.merge = file_.MergeNow();
            change.told.keepWouldWrite = file_.KeepWouldWrite();
        }
    }
    return change;
}

Change EditSession::Failed(Kind kind, const FileOutcome& outcome) {
    Change failed = Made(kind, Holding());
    failed.outcome = outcome;
    return failed;
}

FileOutcome EditSession::Read(std::optional<SeenFile>& now) const {
    PartyData read = data_;
    return LoadState(files_, path_, read, now);
}

Change EditSession::Load(const std::filesystem::path& path) {
    PartyData loaded = data_;
    std::optional<SeenFile> seen;
    const FileOutcome outcome = LoadState(files_, path, loaded, seen);
    if (!outcome) {
        return Failed(Kind::Load, outcome);
    }
    const Held before = Holding();
    path_ = path;
    data_ = loaded;
    whole_.reset();
    runOpen_ = false;
    typing_.reset();
    asked_.reset();
    file_.TookIn(*seen, Here());
    Change change = Made(Kind::Load, before);
    change.step = Step::Restart;
    return change;
}

Change EditSession::Look() {
    if (!Loaded()) return {};
    std::optional<SeenFile> now;
    const FileOutcome outcome = Read(now);
    Sync();
    switch (file_.Looked(outcome ? now : std::nullopt, outcome)) {
        case FileSession::Action::TakeIn: {
            Change change = TakeIn(file_.Reloading(true), Kind::AutomaticReload);
            change.news = true;
            return change;
        }
        case FileSession::Action::Tell: {
            Change change = Made(Kind::Look, Holding());
            change.news = true;
            return change;
        }
        case FileSession::Action::Nothing:
        case FileSession::Action::Quiet: break;
    }
    return Made(Kind::Look, Holding());
}

Change EditSession::Reload() { return ReadAndTakeIn(Kind::Reload); }

Change EditSession::Merge() { return ReadAndTakeIn(Kind::Merge); }

Change EditSession::ReadAndTakeIn(Kind kind) {
    if (!Loaded()) return {};
    std::optional<SeenFile> now;
    const FileOutcome outcome = Read(now);
    if (!outcome) {
        return Failed(kind, outcome);
    }
    Sync();
    file_.Looked(now);
    return TakeIn(kind == Kind::Merge ? file_.Merging() : file_.Reloading(false), kind);
}

Change EditSession::TakeIn(const FileSession::Shown& shown, Kind kind) {
    const std::optional<SeenFile> file = file_.Found();
    if (!file) return Made(Kind::Nothing, Holding());  // nothing to take in
    const Held before = Holding();
    const bool automatic = kind == Kind::AutomaticReload;
    // Reloads of the program's own are one step only while nothing else
    // happened between them: no edit, undo, redo or other step.
    const bool joins = shown.joins && runOpen_;
    data_ = DecodeRegions(shown.regions, data_);
    // A member held whole stays whole while the window holds it otherwise
    // than the file: its record is still the player's one edit.
    whole_ &= MembersDiffering(shown.regions, file->regions);
    // The file as taken in is what the marks compare with from the first
    // look at the values shown.
    file_.TookIn(*file, shown.regions, automatic);
    Change change = Made(kind, before);
    // Values that change nothing on screen are no step either: an undo
    // would show nothing change.
    if (shown.step) {
        change.step = joins ? Step::Joins : Step::Own;
        runOpen_ = automatic;
        typing_.reset();
    }
    return change;
}

Change EditSession::Keep() {
    file_.Keep();
    runOpen_ = false;
    return Made(Kind::Keep, Holding());
}

std::vector<ValueChoice> EditSession::NewsChoices() {
    Sync();
    return file_.NewsChoices();
}

Change EditSession::Apply(const std::vector<ValueChoice>& choices) {
    Sync();
    if (!NewsOut()) return Made(Kind::Nothing, Holding());
    return TakeIn(file_.Applying(choices), Kind::Apply);
}

OtherFile EditSession::ReadOther(const std::filesystem::path& path) const { return ReadOtherFile(files_, path); }

std::vector<ValueChoice> EditSession::ChoicesWith(const OtherFile& other) const {
    return ChoicesBetween(other.regions, Here());
}

Change EditSession::Take(const OtherFile& other, const std::vector<ValueChoice>& choices) {
    const Regions here = Here();
    const Regions taken = ApplyChoices(other.regions, here, choices);
    if (taken == here) return Made(Kind::Nothing, Holding());
    const Held before = Holding();
    // A member taken whole is carried as a paste carries it: a merge keeps
    // it whole.
    whole_ |= MembersCarried(other.regions, here, taken);
    data_ = DecodeRegions(taken, data_);
    runOpen_ = false;
    typing_.reset();
    Change change = Made(Kind::Take, before);
    change.step = Step::Own;
    return change;
}

std::vector<ValueChoice> EditSession::SaveChoices() {
    Sync();
    return file_.SaveChoices();
}

Change EditSession::TakeBack(const std::vector<ValueChoice>& choices) {
    Sync();
    const FileSession::Shown shown = file_.TakingBack(choices);
    if (!shown.step) return Made(Kind::Nothing, Holding());
    const Held before = Holding();
    data_ = DecodeRegions(shown.regions, data_);
    // A member taken back whole is the file's again.
    whole_ &= MembersDiffering(shown.regions, file_.MarksBase());
    runOpen_ = false;
    typing_.reset();
    Change change = Made(Kind::TakeBack, before);
    change.step = Step::Own;
    change.settle = NewsOut() && !file_.Edited();
    return change;
}

Change EditSession::Settle() {
    Sync();
    if (!NewsOut() || file_.Edited()) return Made(Kind::Nothing, Holding());
    return TakeIn(file_.Reloading(true), Kind::AutomaticReload);
}

Change EditSession::PasteMember(int member, const CharRecord& record) {
    const Held before = Holding();
    if (data_.Chars(member) == record) return Made(Kind::Nothing, before);  // changes nothing
    data_.Chars(member) = record;
    whole_.set(static_cast<std::size_t>(member - 1));
    runOpen_ = false;
    typing_.reset();
    Change change = Made(Kind::PasteMember, before);
    change.step = Step::Own;
    change.member = member;
    return change;
}

Change EditSession::PasteInventory(const Inventory& items) {
    const Held before = Holding();
    if (data_.items == items) return Made(Kind::Nothing, before);
    data_.items = items;
    runOpen_ = false;
    typing_.reset();
    Change change = Made(Kind::PasteInventory, before);
    change.step = Step::Own;
    return change;
}

void EditSession::Display(int member) { data_.CurChar = static_cast<std::uint8_t>(member); }

Change EditSession::Edit(const OneValue& value, std::int32_t to, Typing typing) {
    const Held before = Holding();
    StoreIn(data_, value, to);
    if (Holding() == before) return Made(Kind::Nothing, before);  // changes nothing
    const bool joins = typing == Typing::Joins && typing_ == value;
    if (!joins) typedFrom_ = before;
    typing_ = typing == Typing::Joins ? std::optional(value) : std::nullopt;
    runOpen_ = false;
    Change change = Made(Kind::Edit, before);
    change.step = joins ? Step::Joins : Step::Own;
    change.value = value;
    // Typed back to where its step began: the step is gone, and typing on
    // begins another.
    if (joins && change.after == typedFrom_) typing_.reset();
    return change;
}

void EditSession::Restore(const Held& held) {
    const std::uint8_t member = data_.CurChar;
    data_ = held.data;
    data_.CurChar = member;
    whole_ = held.whole;
}

void EditSession::Restore(const OneValue& value, std::int32_t to) { StoreIn(data_, value, to); }

Change EditSession::Moved() {
    // What the window held before the move, as the session last heard.
    const Regions before = file_.Here();
    runOpen_ = false;
    typing_.reset();  // typing after an undo or a redo is a step of its own
    Sync();
    if (file_.HistoryMoved(before) == FileSession::Action::TakeIn) {
        return TakeIn(file_.Reloading(true), Kind::AutomaticReload);
    }
    return Made(Kind::Moved, Holding());
}

Change EditSession::Save() {
    if (!Loaded()) return {};
    asked_.reset();
    // The file as the window last read it (or as the player kept their
    // edits over it) is what a save writes over without asking.
    return Saving(IfChanged::Stop, file_.SaveOver());
}

Change EditSession::SaveOver() {
    if (!Loaded()) return {};
    // A choice holds only for the contents it was made about; when the file
    // could not be read for the question, over whatever it holds.
    if (!asked_) return Saving(IfChanged::Overwrite, file_.SaveOver());
    return Saving(IfChanged::Stop, std::exchange(asked_, std::nullopt));
}

Change EditSession::Saving(IfChanged ifChanged, std::optional<SeenFile> over) {
    Sync();
    const Held before = Holding();
    PartyData saved = data_;
    const FileOutcome outcome = SaveState(files_, path_, saved, over, ifChanged);
    if (outcome.result == FileOutcome::Result::ChangedOnDisk) {
        // What the file holds now against what the save would write.
        std::optional<SeenFile> now;
        Change ask = Made(Kind::Ask, before);
        ask.outcome = outcome;
        if (Read(now)) {
            ask.question = Differences(now->regions, Here());
            asked_ = now;
        }
        return ask;
    }
    if (!outcome) {
        return Failed(Kind::Save, outcome);
    }
    data_ = saved;
    whole_.reset();
    runOpen_ = false;
    file_.TookIn(*over, Here());
    return Made(Kind::Save, before);
}

}  // namespace quiltmere
