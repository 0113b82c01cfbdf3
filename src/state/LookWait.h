// How long the editor waits, after a notice that the file it follows may
// have changed, before it looks at the file. What is complete is looked at
// at once: a writer has closed the file, or a whole file, folder or link was
// renamed in under a missing step of the way to it (or a folder on the way
// went). Anything else (a write not yet closed, the file or a link on the
// way removed, renamed away or renamed over, a name made) waits until
// the notices have been quiet for 150 ms, and no longer than 200 ms after
// the first of them, so that a writer that never pauses is still looked at
// within a quarter of a second, the look included. Times are the caller's
// clock, in milliseconds from any start.
#pragma once

#include <chrono>
#include <optional>

#include "FileNotices.h"

namespace quiltmere {

enum class FileNotice {
    Closed,    // a writer closed the file
    Replaced,  // a missing step's name holds something, renamed there whole; a folder on the way went
    Changed,   // anything else: written, a name lost, made or removed
};

// What the platform's notices come to: none when they tell of nothing the
// editor follows.
std::optional<FileNotice> NoticeOf(const FileNotices::Told& told);

class LookWait {
public:
    using Time = std::chrono::milliseconds;

    static constexpr Time kQuiet{150};
    static constexpr Time kLongest{200};

    // A notice taken at `now`: the wait from `now` until the look, zero for
    // at once. A notice that comes while a wait runs replaces that wait.
    Time Notice(FileNotice notice, Time now);
    // The look has been made: the next notice starts afresh.
    void Looked() { firstWaiting_.reset(); }

private:
    std::optional<Time> firstWaiting_;  // when the first notice not yet looked at came
};

}  // namespace quiltmere
