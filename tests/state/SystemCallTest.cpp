// A save through the platform's own file layer on a real file, with the
// real system calls watched and made to fail (pread, pwrite, fdatasync and
// close on Linux; ReadFile, WriteFile, FlushFileBuffers and CloseHandle on
// Windows): the calls come in the order a save promises (read, write the
// three regions, sync, read back, close), so that the save is on the disk
// before it is reported done; an interrupted call is made again (Linux),
// and a call that fails is reported in the system's own words at its step,
// the file put back.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "OutcomePrinting.h"
#include "StateFile.h"
#include "StateFixture.h"

#include "SystemCallWatch.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::SystemCall;
using test::SystemCallWatch;
using Result = FileOutcome::Result;

struct Edited {
    Bytes original;
    Bytes saved;  // what the save writes
    PartyData data;
};

// A file of `dir` loaded and edited in each region.
Edited LoadAndEdit(const fs::path& file) {
    Edited e{test::MakeStateBytes(700, 6), {}, {}};
    test::WriteBytes(file, e.original);
    EXPECT_TRUE(LoadState(file, e.data));
    e.data.Chars(3).Def = static_cast<std::uint8_t>(e.data.Chars(3).Def + 1);
    e.data.Items(9) = static_cast<std::uint8_t>(e.data.Items(9) + 1);
    e.data.Money = 100;
    e.saved = e.original;
    e.saved[kPartyOffset + 2 * kRecordSize + 44] = e.data.Chars(3).Def;
    e.saved[kInventoryOffset + 8] = e.data.Items(9);
    e.saved[28] = 100, e.saved[29] = 0, e.saved[30] = 0;
    return e;
}

TEST(SystemCalls, ASaveReadsWritesSyncsReadsBackAndCloses) {
    test::ScratchDir dir;
    const fs::path file = dir.path() / "slot.st0";
    Edited e = LoadAndEdit(file);
    SystemCallWatch watch(file);
    const FileOutcome outcome = SaveState(file, e.data);
    ASSERT_TRUE(outcome) << outcome;
    using C = SystemCall;
    EXPECT_EQ(watch.Calls(), (std::vector<C>{C::Read, C::Write, C::Write, C::Write, C::Sync, C::Read, C::Close}));
    EXPECT_EQ(test::ReadBytes(file), e.saved);
}

struct CallFault {
    const char* name;
    SystemCall call;
    int nth;
    int error;
    Result result;
    FileStep step;
    Region region;
};

void PrintTo(const CallFault& f, std::ostream* os) { *os << f.name; }

#if defined(_WIN32)
constexpr int kDiskFull = ERROR_DISK_FULL;
constexpr int kDeviceError = ERROR_IO_DEVICE;
#else
constexpr int kDiskFull = ENOSPC;
constexpr int kDeviceError = EIO;
#endif

const CallFault kCallFaults[] = {
    {"inventory_write_fails", SystemCall::Write, 2, kDiskFull, Result::PutBack, FileStep::Write, Region::Inventory},
    {"sync_fails", SystemCall::Sync, 1, kDeviceError, Result::PutBack, FileStep::Sync, Region::None},
    {"read_back_fails", SystemCall::Read, 2, kDeviceError, Result::PutBack, FileStep::ReadBack, Region::None},
    {"close_fails", SystemCall::Close, 1, kDeviceError, Result::PutBack, FileStep::Close, Region::None},
    {"first_read_fails", SystemCall::Read, 1, kDeviceError, Result::Refused, FileStep::Read, Region::None},
#if !defined(_WIN32)
    // An interrupted call is made again; an interrupted close is not (the
    // descriptor is gone), and is reported.
    {"read_interrupted", SystemCall::Read, 1, EINTR, Result::Done, FileStep::None, Region::None},
    {"write_interrupted", SystemCall::Write, 3, EINTR, Result::Done, FileStep::None, Region::None},
    {"sync_interrupted", SystemCall::Sync, 1, EINTR, Result::Done, FileStep::None, Region::None},
    {"close_interrupted", SystemCall::Close, 1, EINTR, Result::PutBack, FileStep::Close, Region::None},
#endif
};

class SystemCallFault : public testing::TestWithParam<CallFault> {};

TEST_P(SystemCallFault, IsReportedInTheSystemsWordsAndTheFilePutBack) {
    const CallFault& f = GetParam();
    test::ScratchDir dir;
    const fs::path file = dir.path() / "slot.st0";
    Edited e = LoadAndEdit(file);
    const PartyData edited = e.data;
    SystemCallWatch watch(file);
    watch.Fail(f.call, f.nth, f.error);
    const FileOutcome outcome = SaveState(file, e.data);

    EXPECT_EQ(outcome.result, f.result) << outcome;
    if (f.result == Result::Done) {
        EXPECT_EQ(test::ReadBytes(file), e.saved);
        return;
    }
    const FileFailure expected{f.step, FailureKind::SystemError, f.region, test::SystemWordsFor(f.error), 0};
    EXPECT_EQ(outcome.failure, expected) << outcome;
    EXPECT_EQ(test::ReadBytes(file), e.original) << "the file is as it was";
    EXPECT_EQ(e.data, edited) << "the edits stay";
}

INSTANTIATE_TEST_SUITE_P(SystemCalls, SystemCallFault, testing::ValuesIn(kCallFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
