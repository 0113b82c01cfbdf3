/*
 * Turns the enums and structs of a file outcome into text by streaming them. Each enum operator
 * hands its value and a list of names to one shared lookup; the struct operators build their
 * sentence from the enum operators.
 */
#include "OutcomePrinting.h"

namespace quiltmere {

namespace {

// The enum's number is the index into `names`, so each list must follow the order of its
// enumerators. N comes from the list itself: with two names, value 2 prints "?" instead of reading
// past the end.
template <typename Enum, std::size_t N>
std::ostream& Named(std::ostream& os, Enum value, const char* const (&names)[N]) {
    const auto at = static_cast<std::size_t>(value);
    return os << (at < N ? names[at] : "?");
}

}  // namespace

std::ostream& operator<<(std::ostream& os, Access access) { return Named(os, access, {"Read", "ReadWrite"}); }

std::ostream& operator<<(std::ostream& os, FileStep step) {
    return Named(os, step, {"None", "Open", "Facts", "Read", "Write", "Sync", "ReadBack", "Compare", "Close"});
}

std::ostream& operator<<(std::ostream& os, FailureKind kind) {
    return Named(os, kind,
                 {"None", "NoPath", "NotFound", "Folder", "Device", "Pipe", "Socket", "NotRegular", "TooShort",
                  "ChangedOnDisk", "AnotherFile", "Differs", "WroteNothing", "SystemError"});
}

std::ostream& operator<<(std::ostream& os, Region region) {
    return Named(os, region, {"None", "Party", "Inventory", "Money"});
}

std::ostream& operator<<(std::ostream& os, FileOutcome::Result result) {
    return Named(os, result, {"Done", "Refused", "ChangedOnDisk", "PutBack", "MayBePartlySaved"});
}

// Parts that say nothing are left out: a Read that is TooShort at 100 bytes, with no region or
// system text, prints "Read: TooShort (100 bytes)".
std::ostream& operator<<(std::ostream& os, const FileFailure& failure) {
    os << failure.step;
    if (failure.region != Region::None) os << " of " << failure.region;
    os << ": " << failure.kind;
    if (failure.kind == FailureKind::TooShort) os << " (" << failure.size << " bytes)";
    if (!failure.systemText.empty()) os << " (" << failure.systemText << ")";
    return os;
}

std::ostream& operator<<(std::ostream& os, const FileOutcome& outcome) {
    os << outcome.result;
    if (outcome.result == FileOutcome::Result::Done) return os;
    os << " after " << outcome.failure;
    // Only this result has a second failure to show, that of the putting back.
    if (outcome.result == FileOutcome::Result::MayBePartlySaved) os << "; putting back: " << outcome.putBack;
    return os;
}

}  // namespace quiltmere
