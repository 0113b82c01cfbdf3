/*
 * Ranks what was told by urgency, then turns the resulting notice into a wait.
 */
#include "LookWait.h"

#include <algorithm>

namespace quiltmere {

std::optional<FileNotice> NoticeOf(const FileNotices::Told& told) {
    if (told.closed) return FileNotice::Closed;
    if (told.replaced) return FileNotice::Replaced;
    if (told.written || told.renamed) return FileNotice::Changed;
    return std::nullopt;
}

LookWait::Time LookWait::Notice(FileNotice notice, Time now) {
    if (notice != FileNotice::Changed) return Time{0};
    if (!firstWaiting_) firstWaiting_ = now;
    // With the first notice at 0 and this one at 120, 80 ms remain, not 150; past 200 the clamp
    // gives zero.
    const Time longest = *firstWaiting_ + kLongest - now;
    return std::clamp(longest, Time{0}, kQuiet);
}

}  // namespace quiltmere
