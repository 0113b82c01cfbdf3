#include "FileSession.h"

namespace quiltmere {

void FileSession::TookIn(const SeenFile& file, const Regions& here, bool automatic) {
    taken_ = file;
    found_ = file;
    here_ = here;
    told_.reset();
    kept_.reset();
    lastAutomatic_ = automatic;
    whole_.reset();
}

void FileSession::Pasted(int member) { whole_.set(static_cast<std::size_t>(member - 1)); }

FileSession::Action FileSession::Looked(const std::optional<SeenFile>& found, const FileOutcome& why) {
    found_ = found;
    lost_ = found ? FileOutcome{} : why;
    const Contents contents = found ? Contents(found->regions) : std::nullopt;
    if (contents == taken_.regions) {
        // The values the window last took, even if another file now stands
        // under the name (which a save still asks about): no news, and any
        // choice about other contents has lapsed.
        told_.reset();
        kept_.reset();
        return Action::Quiet;
    }
    // A choice holds for the one contents it was made about.
    if (kept_ && kept_->contents == contents) return Action::Nothing;
    kept_.reset();
    if (contents && !Edited()) return Action::TakeIn;
    if (told_ && *told_ == contents) return Action::Nothing;
    told_ = contents;
    return Action::Tell;
}

void FileSession::Keep() {
    if (!told_) return;
    kept_ = Choice{*told_, found_ && *told_ ? found_ : std::nullopt};
    told_.reset();
}

FileSession::Action FileSession::HistoryMoved(const Regions& before) const {
    const bool news = told_.has_value() || kept_.has_value();
    return news && found_ && !Edited() && found_->regions != before ? Action::TakeIn : Action::Nothing;
}

const Regions& FileSession::MarksBase() const { return kept_ && kept_->file ? kept_->file->regions : taken_.regions; }

const SeenFile& FileSession::SaveOver() const { return kept_ && kept_->file ? *kept_->file : taken_; }

Merged FileSession::MergeNow() const {
    return Merge(taken_.regions, FileNow(), here_, whole_);
}

std::size_t FileSession::KeepWouldWrite() const {
    return found_ ? Differences(found_->regions, here_).size() : 0;
}

FileSession::Shown FileSession::Reloading(bool automatic) const {
    Shown shown = ShownAs(FileNow());
    // Reloads of the program's own with nothing of the player's between
    // them are one step of the history.
    shown.joins = automatic && lastAutomatic_ && !Edited();
    return shown;
}

FileSession::Shown FileSession::Merging() const { return ShownAs(MergeNow().regions); }

std::vector<ValueChoice> FileSession::NewsChoices() const {
    return ChoicesAsMergeWould(taken_.regions, FileNow(), here_, whole_);
}

FileSession::Shown FileSession::Applying(const std::vector<ValueChoice>& choices) const {
    return ShownAs(ApplyChoices(FileNow(), here_, choices));
}

std::vector<ValueChoice> FileSession::SaveChoices() const { return ChoicesBetween(MarksBase(), here_); }

FileSession::Shown FileSession::TakingBack(const std::vector<ValueChoice>& choices) const {
    return ShownAs(ApplyChoices(MarksBase(), here_, choices));
}

}  // namespace quiltmere
