/*
 * Wraps another file system and spoils chosen calls on their way to it. Open puts each handle it
 * gets inside a FaultyFile that refers back to the FaultyFiles object, so all handles share one
 * plan and one set of counters, and that object must outlive them. Each wrapped operation except
 * Facts asks Planned exactly once, which both counts the call and looks up its fault; asking twice
 * would shift the numbering of later calls.
 */
#include "FaultyFiles.h"

#include <algorithm>
#include <memory>

namespace quiltmere::test {

namespace {

const char* Name(Call call) {
    switch (call) {
        case Call::Read: return "read";
        case Call::Write: return "write";
        case Call::Sync: return "sync";
        case Call::Close: return "close";
        case Call::Open: return "open";
    }
    return "call";
}

// Rounds down but never below 1: 7 gives 3 and 1 gives 1. A short call thus still makes progress
// and stays distinct from one that moves nothing.
std::size_t Half(std::size_t size) { return std::max<std::size_t>(size / 2, 1); }

// What a call planned to fail or to move nothing returns in its place.
std::optional<IoResult> Instead(const PlannedFault* planned, Call call) {
    // An empty optional tells the caller to go on to the inner file. Short and Corrupt also end
    // that way, because they need the real call to happen.
    if (planned == nullptr) return std::nullopt;
    if (planned->fault == Fault::Fail) return IoResult::Failed(FaultText(call, planned->nth));
    if (planned->fault == Fault::Nothing) return IoResult::Ok();
    return std::nullopt;
}

class FaultyFile final : public OpenFile {
public:
    FaultyFile(FaultyFiles& files, std::unique_ptr<OpenFile> inner) : files_(files), inner_(std::move(inner)) {}

    IoResult Facts(FileFacts& facts) override { return inner_->Facts(facts); }

    IoResult ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        const PlannedFault* planned = files_.Planned(Call::Read);
        if (auto instead = Instead(planned, Call::Read)) return *instead;
        if (planned == nullptr) return inner_->ReadAt(offset, into);
        if (planned->fault == Fault::Short) return inner_->ReadAt(offset, into.first(Half(into.size())));
        // Only Corrupt is left here. The inner read runs first, and just the bytes it delivered
        // are inverted, so 0x0F becomes 0xF0. The chosen offset counts from the start of the file:
        // with 100 chosen, a read at 96 changes into[4].
        IoResult read = inner_->ReadAt(offset, into);
        for (std::size_t i = 0; i < read.bytes; ++i) {
            if (!planned->only || *planned->only == offset + i) into[i] = static_cast<std::uint8_t>(~into[i]);
        }
        return read;
    }

    IoResult WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        const PlannedFault* planned = files_.Planned(Call::Write);
        if (auto instead = Instead(planned, Call::Write)) return *instead;
        if (planned != nullptr && planned->fault == Fault::Short) return inner_->WriteAt(offset, bytes.first(Half(bytes.size())));
        // A Corrupt fault planned for a write has no effect; the bytes pass through as given.
        return inner_->WriteAt(offset, bytes);
    }

    IoResult Sync() override {
        // Fail is the only fault that acts on a sync, and the inner file is then not synced at
        // all.
        const PlannedFault* planned = files_.Planned(Call::Sync);
        if (planned != nullptr && planned->fault == Fault::Fail) return IoResult::Failed(FaultText(Call::Sync, planned->nth));
        return inner_->Sync();
    }

    IoResult Close() override {
        // As on POSIX, a failing close still releases the handle.
        const IoResult closed = inner_->Close();
        const PlannedFault* planned = files_.Planned(Call::Close);
        if (planned != nullptr && planned->fault == Fault::Fail) return IoResult::Failed(FaultText(Call::Close, planned->nth));
        return closed;
    }

private:
    FaultyFiles& files_;
    std::unique_ptr<OpenFile> inner_;
};

}  // namespace

std::string FaultText(Call call, int nth) { return "injected failure of " + std::string(Name(call)) + " " + std::to_string(nth); }

const PlannedFault* FaultyFiles::Planned(Call call) {
    // Counting comes before the lookup, so the first call is number 1, and calls without a fault
    // count too. Each kind has its own counter: reads in between do not move "write 2".
    const int nth = ++counts_[static_cast<std::size_t>(call)];
    const auto found = std::find_if(plan_.begin(), plan_.end(),
                                    [&](const PlannedFault& p) { return p.call == call && p.nth == nth; });
    // The pointer leads into plan_, which stays unchanged after construction. If two entries name
    // the same call and number, the first one wins.
    return found == plan_.end() ? nullptr : &*found;
}

Opened FaultyFiles::Open(const std::filesystem::path& path, Access access) {
    const PlannedFault* planned = Planned(Call::Open);
    if (planned != nullptr && planned->fault == Fault::Fail) {
        return {nullptr, OpenProblem::Other, FaultText(Call::Open, planned->nth)};
    }
    Opened opened = inner_.Open(path, access);
    // A refused open has no handle to wrap, so the inner result goes back as it is.
    if (opened.file) opened.file = std::make_unique<FaultyFile>(*this, std::move(opened.file));
    return opened;
}

}  // namespace quiltmere::test
