// When the editor looks at the file it follows, after each notice: at once
// after a writer's close or a name renamed in whole; otherwise once the
// notices have been quiet for 150 ms, and never later than 200 ms after the
// first notice not yet looked at. Each case is a run of notices at given
// times and the wait each one leaves until the look. No time passes in the
// test: the times are given.
#include <gtest/gtest.h>

#include <vector>

#include "LookWait.h"

namespace quiltmere {
namespace {

using Ms = LookWait::Time;
using N = FileNotice;

struct Step {
    int at;              // ms
    N notice;
    int wait;            // ms from `at` to the look, 0 for at once
    bool lookedBefore = false;  // the look was made before this notice
};

struct WaitCase {
    const char* name;
    std::vector<Step> steps;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

const WaitCase kCases[] = {
    {"a_writers_close_at_once", {{0, N::Closed, 0}}},
    {"a_name_renamed_in_at_once", {{0, N::Replaced, 0}}},
    {"a_write_waits_for_150_ms_of_quiet", {{0, N::Changed, 150}}},
    {"a_close_during_a_wait_ends_it", {{0, N::Changed, 150}, {30, N::Changed, 150}, {60, N::Closed, 0}}},
    {"a_rename_during_a_wait_ends_it", {{0, N::Changed, 150}, {90, N::Replaced, 0}}},
    {"each_write_starts_the_quiet_again_until_200_ms", {
        {0, N::Changed, 150}, {40, N::Changed, 150}, {80, N::Changed, 120}, {120, N::Changed, 80},
        {160, N::Changed, 40}, {199, N::Changed, 1}}},
    {"a_notice_past_200_ms_not_yet_looked_at_is_looked_at_at_once", {
        {0, N::Changed, 150}, {140, N::Changed, 60}, {200, N::Changed, 0}, {260, N::Changed, 0}}},
    {"after_a_look_the_next_write_waits_afresh", {
        {0, N::Changed, 150}, {150, N::Changed, 150, true}, {250, N::Changed, 100}}},
    {"after_a_close_the_next_write_waits_afresh", {
        {0, N::Changed, 150}, {100, N::Closed, 0}, {110, N::Changed, 150, true}, {300, N::Changed, 10}}},
    {"a_close_starts_no_longest_wait", {{0, N::Closed, 0}, {190, N::Changed, 150, true}}},
};

class LookWaitAfter : public testing::TestWithParam<WaitCase> {};

TEST_P(LookWaitAfter, EachNotice) {
    LookWait wait;
    for (const Step& step : GetParam().steps) {
        if (step.lookedBefore) wait.Looked();
        EXPECT_EQ(wait.Notice(step.notice, Ms{step.at}), Ms{step.wait}) << "the notice at " << step.at << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Notices, LookWaitAfter, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// What the platform's notices come to: a close wins over anything told with
// it, a name renamed in over a write; nothing told is no notice at all, so
// that an event the platform dropped (another file's) leads to no look.
struct Told {
    FileNotices::Told told;
    std::optional<FileNotice> notice;
};

TEST(LookWait, TakesWhatThePlatformTellsAsOneNotice) {
    using T = FileNotices::Told;
    const Told kTold[] = {
        {T{}, std::nullopt},
        {T{.closed = true}, N::Closed},
        {T{.closed = true, .written = true, .replaced = true, .renamed = true}, N::Closed},
        {T{.replaced = true}, N::Replaced},
        {T{.written = true, .replaced = true}, N::Replaced},
        {T{.written = true}, N::Changed},
        {T{.renamed = true}, N::Changed},
    };
    for (const Told& t : kTold) {
        EXPECT_EQ(NoticeOf(t.told), t.notice) << "closed " << t.told.closed << ", written " << t.told.written
                                              << ", replaced " << t.told.replaced << ", renamed " << t.told.renamed;
    }
}

}  // namespace
}  // namespace quiltmere
