// A load-and-save cycle of the core on a 16 KiB state file, against the
// floor of the same work done with bare system calls: open, read the
// regions, close; open, write the regions, close. A save also reads the
// file back, so a second floor adds that read (open, read, close) to show
// how much of the gap it explains. All work on the same kind of file in
// the same folder, in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "MoneyCodec.h"
#include "PartyData.h"
#include "RatioReporter.h"
#include "StateFile.h"
#include "StateFixture.h"
#include "StateLayout.h"

namespace {

namespace fs = std::filesystem;
namespace q = quiltmere;

constexpr std::size_t kFileSize = 16 * 1024;
constexpr int kRepetitions = 15;

void LoadSaveCycle(benchmark::State& state) {
    const q::testing::ScratchDir dir;
    const fs::path file = dir.File("cycle.st0", q::testing::MakeStateBytes(kFileSize, 3));
    q::PartyData data;
    if (!q::LoadState(file, data)) {
        state.SkipWithError("the state file does not load");
        return;
    }
    const double money = q::JoinMoney(q::WordToUnsigned(data.MoneyLow), data.MoneyHigh);

    for (auto _ : state) {
        const q::FileOutcome loaded = q::LoadState(file, data);
        const q::FileOutcome saved = q::SaveState(file, data, money);
        benchmark::DoNotOptimize(data);
        if (!loaded || !saved) {
            state.SkipWithError("load or save failed");
            break;
        }
    }
}

bool WriteRegion(int fd, const std::array<char, q::kMinStateSize>& head, std::size_t offset, std::size_t size) {
    return ::pwrite(fd, head.data() + offset, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// Opens, reads the file's first 529 bytes (which hold the three regions)
// and closes.
bool ReadRegions(const fs::path& file, std::array<char, q::kMinStateSize>& head) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    const bool ok = fd >= 0 && ::read(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    return ::close(fd) == 0 && ok;
}

// Opens, writes the three regions and closes.
bool WriteRegions(const fs::path& file, const std::array<char, q::kMinStateSize>& head) {
    const int fd = ::open(file.c_str(), O_WRONLY);
    const bool ok = fd >= 0 && WriteRegion(fd, head, q::kPartyOffset, q::kPartySize) &&
                    WriteRegion(fd, head, q::kInventoryOffset, q::kInventorySlots) &&
                    WriteRegion(fd, head, q::kMoneyOffset, q::kMoneySize);
    return ::close(fd) == 0 && ok;
}

void SystemCallFloor(benchmark::State& state) {
    const q::testing::ScratchDir dir;
    const fs::path file = dir.File("floor.st0", q::testing::MakeStateBytes(kFileSize, 3));
    std::array<char, q::kMinStateSize> head{};
    for (auto _ : state) {
        const bool ok = ReadRegions(file, head) && WriteRegions(file, head);
        benchmark::DoNotOptimize(head);
        if (!ok) {
            state.SkipWithError("a system call failed");
            break;
        }
    }
}

void SystemCallFloorWithReadBack(benchmark::State& state) {
    const q::testing::ScratchDir dir;
    const fs::path file = dir.File("floor2.st0", q::testing::MakeStateBytes(kFileSize, 3));
    std::array<char, q::kMinStateSize> head{};
    for (auto _ : state) {
        const bool ok = ReadRegions(file, head) && WriteRegions(file, head) && ReadRegions(file, head);
        benchmark::DoNotOptimize(head);
        if (!ok) {
            state.SkipWithError("a system call failed");
            break;
        }
    }
}

BENCHMARK(LoadSaveCycle)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(SystemCallFloor)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(SystemCallFloorWithReadBack)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

const q::bench::Comparison kComparisons[] = {
    {"LoadSaveCycle", "SystemCallFloor", 1.5},
    {"LoadSaveCycle", "SystemCallFloorWithReadBack", 1.5},
};

}  // namespace

int main(int argc, char** argv) { return q::bench::RunComparisons(argc, argv, kComparisons); }
