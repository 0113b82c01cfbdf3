// Following the file: the time from another program's write (the file
// written and closed) to its new value shown in the window's box, against
// one File > Reload of the same file (read and shown in the box); in both,
// the painting that follows is left out of the time. And what following costs
// the editor while a program writes the file 50 times a second: the
// processor time of the window's thread as a share of the time that passed;
// and while other programs churn 2,000 other files in the state's folder
// (the emulator's other slots and pictures): the processor time the editor
// takes meanwhile, and how often it read the state file, looked at it and
// changed its watches.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EditorWindow.h"
#include "FileFollower.h"
#include "RatioReporter.h"
#include "StateFixture.h"
#include "StateLayout.h"
#include "SystemCallWatch.h"

// Every watch the process sets or lets go of, the editor's and Qt's: the
// calls are caught here and passed on to the C library's own.
namespace {
std::atomic<long> watchChanges{0};
template <typename Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
int inotify_add_watch(int fd, const char* path, std::uint32_t mask) {
    static auto* real = Real<int(int, const char*, std::uint32_t)>("inotify_add_watch");
    ++watchChanges;
    return real(fd, path, mask);
}
int inotify_rm_watch(int fd, int wd) {
    static auto* real = Real<int(int, int)>("inotify_rm_watch");
    ++watchChanges;
    return real(fd, wd);
}
}

namespace q = quiltmere;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kAtk = q::kPartyOffset + 26;  // Chr #1's, on display

// An editor showing a generated state file, with nothing edited: every
// write is taken in as it comes.
struct FollowingEditor {
    explicit FollowingEditor(bool shown = true) {
        bytes = q::test::MakeStateBytes(16 * 1024, 5);
        file = dir.File("bench.st0", bytes);
        if (shown) window.show();
        window.LoadFile(QString::fromStdString(file.string()));
        atk = window.findChild<QLineEdit*>("txtAtk");
        reload = window.findChild<QAction*>("mnuFileReload");
        follower = window.findChild<q::FileFollower*>();
    }

    // The emulator's save: the whole state written in place, with Chr #1's
    // Atk at `value`, and closed.
    void Write(std::uint8_t value) {
        bytes[kAtk] = value;
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The next value to write, never the one shown.
    std::uint8_t Next() { return static_cast<std::uint8_t>(bytes[kAtk] % 200 + 1); }

    bool Shows(std::uint8_t value) const { return atk->text() == QString::number(value); }

    q::test::ScratchDir dir;
    q::test::Bytes bytes;
    fs::path file;
    q::EditorWindow window;
    QLineEdit* atk = nullptr;
    QAction* reload = nullptr;
    q::FileFollower* follower = nullptr;
};

void WriteToShown(benchmark::State& state) {
    FollowingEditor editor;
    if (editor.atk == nullptr || editor.follower == nullptr) {
        state.SkipWithError("no editor following the file");
        return;
    }
    std::uint8_t value = 0;
    QEventLoop loop;
    QObject::connect(editor.atk, &QLineEdit::textChanged, &loop, [&] {
        if (editor.Shows(value)) loop.quit();
    });
    QTimer never;  // in case a write is never shown
    never.setSingleShot(true);
    QObject::connect(&never, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        // What the last iteration left to do (painting what it showed), as
        // the reload below leaves it too; and the write, which is the other
        // program's work, as it is for the reload: the time runs from the
        // file written and closed.
        state.PauseTiming();
        QCoreApplication::processEvents();
        value = editor.Next();
        editor.Write(value);
        never.start(2000);  // again for each write
        state.ResumeTiming();
        if (!editor.Shows(value)) loop.exec();
        if (!editor.Shows(value)) {
            state.SkipWithError("the write was not shown");
            return;
        }
    }
}

void FileReload(benchmark::State& state) {
    FollowingEditor editor;
    if (editor.reload == nullptr || editor.follower == nullptr) {
        state.SkipWithError("no File > Reload");
        return;
    }
    // Only the reload takes the writes in.
    const QSignalBlocker quiet(editor.follower);
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint8_t value = editor.Next();
        editor.Write(value);
        // The notices of the write, unheard, and what the last iteration
        // left to do (painting what it showed).
        QCoreApplication::processEvents();
        state.ResumeTiming();
        editor.reload->trigger();
        if (!editor.Shows(value)) {
            state.SkipWithError("the reload did not show the write");
            return;
        }
    }
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Counts the paints of a widget and keeps the time of the last.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    int count = 0;
    std::chrono::steady_clock::time_point last;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            last = std::chrono::steady_clock::now();
        }
        return false;
    }
};

constexpr auto kPeriod = std::chrono::milliseconds(20);
constexpr int kWrites = 100;

// The bytes a write of many values rewrites: the money, every slot of the
// inventory, every byte of the four members' records (every field of each,
// the bytes carried through included), and 93 bytes between the inventory
// and the party block that no value holds; 400 in all, 165 values.
std::vector<std::size_t> ManyValuesBytes() {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < q::kMoneySize; ++i) at.push_back(q::kMoneyOffset + i);
    for (std::size_t i = 0; i < q::kInventorySlots; ++i) at.push_back(q::kInventoryOffset + i);
    for (std::size_t i = 0; i < 93; ++i) at.push_back(q::kInventoryOffset + q::kInventorySlots + 1 + i);
    for (std::size_t i = 0; i < q::kPartySize; ++i) at.push_back(q::kPartyOffset + i);
    return at;
}

// Two seconds of a writer saving 50 times a second; the editor's processor
// time (every thread of the process but the writer: the window's, and on
// X11 the thread that reads the X server's events) against the time that
// passed, in per cent of one core. With the window shown (`shown:1`) that
// includes painting what is shown; hidden (0), only the following and the
// reloads. Each write changes Chr #1's Atk (`values:1`), or rewrites 400
// bytes across the regions so that every value changes with it
// (`values:165`: the money, the 32 slots and the four records' fields).
void BurstOf50WritesASecond(benchmark::State& state) {
    FollowingEditor editor(state.range(0) != 0);
    const bool manyValues = state.range(1) > 1;
    const std::vector<std::size_t> rewritten = manyValues ? ManyValuesBytes() : std::vector<std::size_t>{kAtk};
    int shown = 0;
    QObject::connect(editor.atk, &QLineEdit::textChanged, [&shown] { ++shown; });
    auto* paints = new PaintCount(editor.atk);
    double cpuShare = 0;
    double lastPaintAfter = -1;
    for (auto _ : state) {
        shown = 0;
        paints->count = 0;
        std::chrono::steady_clock::time_point lastWrite;
        std::atomic<bool> done = false;
        double writerSeconds = 0;
        const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        // The writer writes its own copy: the window's thread only reads.
        std::thread writer([&done, &writerSeconds, &lastWrite, &rewritten, start, file = editor.file,
                            bytes = editor.bytes]() mutable {
            const q::test::Bytes first = bytes;
            for (int i = 1; i <= kWrites; ++i) {
                std::this_thread::sleep_until(start + i * kPeriod);
                // Each rewritten byte one more than at the last write: every
                // value differs from the one before.
                for (const std::size_t at : rewritten) bytes[at] = static_cast<std::uint8_t>(first[at] + i);
                bytes[kAtk] = static_cast<std::uint8_t>(i);
                std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
                out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                out.close();
                lastWrite = std::chrono::steady_clock::now();
            }
            writerSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            done = true;
        });
        QEventLoop loop;
        QTimer::singleShot(kWrites * kPeriod + std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
        writer.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuShare = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore - writerSeconds) / wall;
        lastPaintAfter = paints->count > 0 ? std::chrono::duration<double, std::milli>(paints->last - lastWrite).count() : -1;
        state.SetIterationTime(wall);
        if (!done || !editor.Shows(kWrites)) state.SkipWithError("the last write was not shown");
    }
    state.counters["cpu_percent_of_a_core"] = 100 * cpuShare;
    state.counters["shown_per_write"] = static_cast<double>(shown) / kWrites;
    // How often the box was painted, and how long after the last write it
    // last was (a negative time: not after the last write, or never).
    state.counters["paints_per_write"] = static_cast<double>(paints->count) / kWrites;
    state.counters["last_paint_after_ms"] = lastPaintAfter;
}

constexpr int kOtherFiles = 2000;
constexpr auto kChurnTime = std::chrono::seconds(2);

// What happens to the other files, one of them at a time in turn.
enum Churn : int {
    kNoChurn,        // the editor left alone: the floor
    kReplaced,       // a new file written and renamed over it
    kMadeAndRemoved, // removed, or made anew
    kTouched,        // its times set
};

void ChurnOne(Churn churn, const fs::path& file, long n) {
    static const char bytes[1024] = {};
    const auto write = [](const fs::path& to) {
        const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        (void)!::write(fd, bytes, sizeof bytes);
        ::close(fd);
    };
    switch (churn) {
        case kNoChurn:
            break;
        case kReplaced: {
            fs::path made = file;
            made += ".new";
            write(made);
            ::rename(made.c_str(), file.c_str());
            break;
        }
        case kMadeAndRemoved:
            // Each file goes on one round and comes back on the next.
            if ((n / kOtherFiles) % 2 == 0) {
                ::unlink(file.c_str());
            } else {
                write(file);
            }
            break;
        case kTouched:
            ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
            break;
    }
}

// Two seconds of another program churning the other files of the state's
// folder, at `range(1)` changes a second (0: as fast as it can), while the
// editor shows the state with nothing edited and the state file does not
// change. The editor's processor time is the process's less the churning
// thread's, against the time that passed (the churn and 300 ms after it, in
// which a look that was started would end), in per cent of one core.
void QuietFolder(benchmark::State& state) {
    const auto churn = static_cast<Churn>(state.range(0));
    const long perSecond = state.range(1);
    FollowingEditor editor;
    std::vector<fs::path> others;
    for (int i = 0; i < kOtherFiles; ++i) {
        others.push_back(editor.dir.File("other" + std::to_string(i) + ".st" + std::to_string(i % 10), {}));
    }
    int looks = 0;
    QObject::connect(editor.follower, &q::FileFollower::MayHaveChanged, [&looks] { ++looks; });
    // Whatever making the files started ends first.
    {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
    }
    double cpuShare = 0;
    long changes = 0;
    int reads = 0;
    for (auto _ : state) {
        looks = 0;
        const q::test::SystemCallWatch calls(editor.file);
        const long watchesBefore = watchChanges;
        std::atomic<bool> stop = false;
        double churnerSeconds = 0;
        const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        std::thread churner([&] {
            long n = 0;
            while (!stop) {
                ChurnOne(churn, others[static_cast<std::size_t>(n % kOtherFiles)], n);
                ++n;
                if (perSecond > 0) std::this_thread::sleep_until(start + n * std::chrono::microseconds(1000000 / perSecond));
                if (churn == kNoChurn && perSecond == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            changes = churn == kNoChurn ? 0 : n;
            churnerSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
        QEventLoop loop;
        QTimer::singleShot(kChurnTime, &loop, [&] { stop = true; });
        QTimer::singleShot(kChurnTime + std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
        churner.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuShare = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore - churnerSeconds) / wall;
        state.SetIterationTime(wall);
        const std::vector<q::test::SystemCall> made = calls.Calls();
        reads = static_cast<int>(std::count(made.begin(), made.end(), q::test::SystemCall::Read));
        state.counters["watch_changes"] = static_cast<double>(watchChanges - watchesBefore);
    }
    state.counters["cpu_percent_of_a_core"] = 100 * cpuShare;
    state.counters["state_file_reads"] = reads;
    state.counters["looks"] = looks;
    state.counters["changes_per_second"] =
        static_cast<double>(changes) / std::chrono::duration<double>(kChurnTime).count();
}

BENCHMARK(WriteToShown)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(FileReload)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BurstOf50WritesASecond)
    ->ArgNames({"shown", "values"})
    ->Args({1, 1})
    ->Args({1, 165})
    ->Args({0, 1})
    ->Args({0, 165})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(QuietFolder)
    ->ArgNames({"churn", "per_second"})
    ->Args({kNoChurn, 0})
    ->Args({kReplaced, 2000})
    ->Args({kMadeAndRemoved, 2000})
    ->Args({kTouched, 2000})
    ->Args({kReplaced, 0})
    ->Args({kMadeAndRemoved, 0})
    ->Args({kTouched, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

const q::bench::Comparison kComparisons[] = {
    {"WriteToShown", "FileReload", 1.2},
};

// With the window shown, a storm of writes costs at most 2% of a core; every
// write is taken in and the last one is painted within 100 ms. Other files
// churned beside the state cost at most 1% and no read of it.
std::vector<q::bench::Limit> Limits() {
    std::vector<q::bench::Limit> limits;
    for (const char* burst : {"BurstOf50WritesASecond/shown:1/values:1", "BurstOf50WritesASecond/shown:1/values:165"}) {
        limits.push_back({burst, "cpu_percent_of_a_core", 2.0, std::nullopt});
        limits.push_back({burst, "shown_per_write", std::nullopt, 1.0});
        limits.push_back({burst, "last_paint_after_ms", 100.0, 0.0});
    }
    for (const Churn churn : {kReplaced, kMadeAndRemoved, kTouched}) {
        for (const int perSecond : {2000, 0}) {
            const std::string churned =
                "QuietFolder/churn:" + std::to_string(churn) + "/per_second:" + std::to_string(perSecond);
            limits.push_back({churned, "cpu_percent_of_a_core", 1.0, std::nullopt});
            limits.push_back({churned, "state_file_reads", 0.0, std::nullopt});
        }
    }
    return limits;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return q::bench::RunComparisons(argc, argv, kComparisons, Limits());
}
