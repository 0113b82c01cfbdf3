// Following the file: the time from another program's write (the file
// written and closed) to its new value shown in the window's box, against
// one File > Reload of the same file (read and shown in the box); in both,
// the painting that follows is left out of the time. And what following costs
// the editor while a program writes the file 50 times a second: the
// processor time of the window's thread as a share of the time that passed.
// What other files churned in the state's folder cost is
// quiet/QuietFolderBench.cpp, which runs under Wine too.
#include <benchmark/benchmark.h>

#include <time.h>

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
    // The writes the window took in: after each look (the window's own
    // handler runs first), Chr #1's Atk it holds, one more at each write.
    int taken = 0;
    int lastTaken = editor.window.Data().Chars(1).Atk;
    QObject::connect(editor.follower, &q::FileFollower::MayHaveChanged, [&] {
        const int atk = editor.window.Data().Chars(1).Atk;
        if (atk != lastTaken) ++taken;
        lastTaken = atk;
    });
    auto* paints = new PaintCount(editor.atk);
    double cpuShare = 0;
    double lastPaintAfter = -1;
    for (auto _ : state) {
        taken = 0;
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
    state.counters["taken_per_write"] = static_cast<double>(taken) / kWrites;
    // How often the box was painted, and how long after the last write it
    // last was (a negative time: not after the last write, or never).
    state.counters["paints_per_write"] = static_cast<double>(paints->count) / kWrites;
    state.counters["last_paint_after_ms"] = lastPaintAfter;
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

const q::bench::Comparison kComparisons[] = {
    {"WriteToShown", "FileReload", 1.2},
};

// With the window shown, a storm of writes costs at most 2% of a core; every
// write is taken in and the last one is painted within 100 ms. (What other
// files churned beside the state cost, quiet/QuietFolderBench.cpp checks
// against its own target.)
std::vector<q::bench::Limit> Limits() {
    std::vector<q::bench::Limit> limits;
    for (const char* burst : {"BurstOf50WritesASecond/shown:1/values:1", "BurstOf50WritesASecond/shown:1/values:165"}) {
        limits.push_back({burst, "cpu_percent_of_a_core", 2.0, std::nullopt});
        limits.push_back({burst, "taken_per_write", std::nullopt, 1.0});
        limits.push_back({burst, "last_paint_after_ms", 100.0, 0.0});
    }
    return limits;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return q::bench::RunComparisons(argc, argv, kComparisons, Limits());
}
