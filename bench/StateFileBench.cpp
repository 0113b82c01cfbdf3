// A load-and-save cycle of the core on a 16 KiB state file, as the editor
// runs it (the save compares the file with what the load saw), against the
// floor of the same work written by hand in bare system calls: open, fstat,
// read 529 bytes, close; open, fstat, read the regions, three positioned
// writes, fdatasync, read the regions back, close. Both work on the same
// kind of file in the same folder, in the same run.
//
// `quiltmere_bench_state --cycles=cycle|floor N` runs N cycles of one of the
// two without the benchmark library, for counting system calls with
// `strace -c -f`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "FileAccess.h"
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

using Head = std::array<char, q::kMinStateSize>;

// The core's cycle, as the editor runs it.
class CoreCycle {
public:
    explicit CoreCycle(fs::path file) : file_(std::move(file)) {}

    bool Run() {
        if (!q::LoadState(files_, file_, data_, seen_)) return false;
        return static_cast<bool>(q::SaveState(files_, file_, data_, seen_, q::IfChanged::Stop));
    }

private:
    fs::path file_;
    q::SystemFiles files_;
    q::PartyData data_;
    std::optional<q::SeenFile> seen_;
};

bool FullRead(int fd, char* into, std::size_t size, off_t at) {
    return ::pread(fd, into, size, at) == static_cast<ssize_t>(size);
}

bool FullWrite(int fd, const char* bytes, std::size_t size, off_t at) {
    return ::pwrite(fd, bytes, size, at) == static_cast<ssize_t>(size);
}

// The same work by hand, with nothing but the system calls.
bool FloorCycle(const fs::path& file, Head& head) {
    struct stat st {};
    int fd = ::open(file.c_str(), O_RDONLY);
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && FullRead(fd, head.data(), head.size(), 0);
    ok = ::close(fd) == 0 && ok;

    Head back{};
    fd = ::open(file.c_str(), O_RDWR);
    ok = ok && fd >= 0 && ::fstat(fd, &st) == 0 && FullRead(fd, back.data(), back.size(), 0) &&
         FullWrite(fd, head.data() + q::kPartyOffset, q::kPartySize, q::kPartyOffset) &&
         FullWrite(fd, head.data() + q::kInventoryOffset, q::kInventorySlots, q::kInventoryOffset) &&
         FullWrite(fd, head.data() + q::kMoneyOffset, q::kMoneySize, q::kMoneyOffset) && ::fdatasync(fd) == 0 &&
         FullRead(fd, back.data(), back.size(), 0);
    return ::close(fd) == 0 && ok;
}

void LoadSaveCycle(benchmark::State& state) {
    const quiltmere::test::ScratchDir dir;
    CoreCycle cycle(dir.File("cycle.st0", quiltmere::test::MakeStateBytes(kFileSize, 3)));
    for (auto _ : state) {
        if (!cycle.Run()) {
            state.SkipWithError("load or save failed");
            break;
        }
    }
}

void SystemCallFloor(benchmark::State& state) {
    const quiltmere::test::ScratchDir dir;
    const fs::path file = dir.File("floor.st0", quiltmere::test::MakeStateBytes(kFileSize, 3));
    Head head{};
    for (auto _ : state) {
        const bool ok = FloorCycle(file, head);
        benchmark::DoNotOptimize(head);
        if (!ok) {
            state.SkipWithError("a system call failed");
            break;
        }
    }
}

BENCHMARK(LoadSaveCycle)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(SystemCallFloor)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

const q::bench::Comparison kComparisons[] = {
    {"LoadSaveCycle", "SystemCallFloor", 1.2},
};

// Runs `count` cycles of "cycle" or "floor"; returns the exit status.
int RunCycles(const std::string& which, int count) {
    const quiltmere::test::ScratchDir dir;
    const fs::path file = dir.File("count.st0", quiltmere::test::MakeStateBytes(kFileSize, 3));
    CoreCycle cycle(file);
    Head head{};
    for (int i = 0; i < count; ++i) {
        const bool ok = which == "cycle" ? cycle.Run() : FloorCycle(file, head);
        if (!ok) {
            std::fprintf(stderr, "cycle %d failed\n", i + 1);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], "--cycles=", 9) == 0) return RunCycles(argv[1] + 9, std::atoi(argv[2]));
    return q::bench::RunComparisons(argc, argv, kComparisons);
}
