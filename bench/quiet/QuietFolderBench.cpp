// What following costs while other programs churn 2,000 other files in the
// state's folder (the emulator's other slots and pictures, a sync tool's
// copies), with nothing edited and the state file unchanged: the processor
// time the editor takes meanwhile, in per cent of one core, and how often
// it read the state file, looked at it and set its watches anew. Each case
// runs 5 seconds of churn, 3 times; the figures printed are the median run's.
// The program needs nothing beyond the editor and the tests' system call
// watch, so that it runs on Linux (scripts/bench.sh) and under Wine
// (scripts/windows-tests.sh) alike. The target: at most 1 % of a core at
// 2,000 changes a second, and no read of the state file.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EditorWindow.h"
#include "FileFollower.h"
#include "NoticeSources.h"
#include "StateFixture.h"
#include "SystemCallWatch.h"

namespace q = quiltmere;
namespace fs = std::filesystem;

#ifndef _WIN32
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
#endif

namespace {

// Processor time in seconds: the whole process's, or the calling thread's.
#ifdef _WIN32
double Seconds(const FILETIME& kernel, const FILETIME& user) {
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}
double ProcessSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    return Seconds(kernel, user);
}
double ThreadSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    return Seconds(kernel, user);
}
#else
double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
double ProcessSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
#endif

constexpr int kOtherFiles = 2000;
constexpr auto kChurnTime = std::chrono::seconds(5);
constexpr int kRuns = 3;

// What happens to the other files, one of them at a time in turn.
enum class Churn {
    None,           // the editor left alone: the floor
    Renamed,        // a new file written beside it and renamed over it
    Rewritten,      // written anew in place
    MadeAndRemoved, // removed, or made anew
    Touched,        // its times set
};

const char* NameOf(Churn churn) {
    switch (churn) {
        case Churn::None: return "none";
        case Churn::Renamed: return "renamed";
        case Churn::Rewritten: return "rewritten";
        case Churn::MadeAndRemoved: return "made_and_removed";
        case Churn::Touched: return "touched";
    }
    return "";
}

void Write(const fs::path& to) {
    static const char bytes[1024] = {};
    if (std::FILE* out = std::fopen(to.string().c_str(), "wb")) {
        (void)std::fwrite(bytes, 1, sizeof bytes, out);
        std::fclose(out);
    }
}

void RenameOver(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
#else
    ::rename(from.c_str(), to.c_str());
#endif
}

void ChurnOne(Churn churn, const fs::path& file, long n) {
    std::error_code ignored;
    switch (churn) {
        case Churn::None:
            break;
        case Churn::Renamed: {
            fs::path made = file;
            made += ".new";
            Write(made);
            RenameOver(made, file);
            break;
        }
        case Churn::Rewritten:
            Write(file);
            break;
        case Churn::MadeAndRemoved:
            // Each file goes on one round and comes back on the next.
            if ((n / kOtherFiles) % 2 == 0) {
                fs::remove(file, ignored);
            } else {
                Write(file);
            }
            break;
        case Churn::Touched:
            fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
            break;
    }
}

// Notices of nothing: the editor shown, following nothing, for the share of
// the churn that the process pays whatever it follows (under Wine, say).
class NoNotices final : public q::FileNotices {
public:
    bool Watch(const std::filesystem::path&) override { return true; }
    void Stop() override {}
};

struct Figures {
    double cpuPercent = 0;
    int reads = 0;
    int looks = 0;
    long watchChanges = 0;
    double changesPerSecond = 0;
};

// An editor showing a generated state file, with nothing edited, in a
// folder with 2,000 other files.
struct QuietEditor {
    explicit QuietEditor(q::NoticeSource notices) : window(nullptr, std::move(notices)) {
        file = dir.File("bench.st0", q::test::MakeStateBytes(16 * 1024, 5));
        window.show();
        window.LoadFile(QString::fromStdString(file.string()));
        follower = window.findChild<q::FileFollower*>();
        for (int i = 0; i < kOtherFiles; ++i) {
            others.push_back(dir.File("other" + std::to_string(i) + ".st" + std::to_string(i % 10), {}));
        }
        if (follower != nullptr) QObject::connect(follower, &q::FileFollower::MayHaveChanged, [this] { ++looks; });
        Settle();
    }

    // Whatever making the files started ends first.
    static void Settle() {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
    }

    Figures Run(Churn churn, long perSecond) {
        looks = 0;
        const q::test::SystemCallWatch calls(file);
#ifdef _WIN32
        const q::test::HandleOpenings openings;
#else
        const long watchesBefore = watchChanges;
#endif
        std::atomic<bool> stop = false;
        double churnerSeconds = 0;
        long changes = 0;
        const double cpuBefore = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::thread churner([&] {
            long n = 0;
            while (!stop) {
                ChurnOne(churn, others[static_cast<std::size_t>(n % kOtherFiles)], n);
                ++n;
                if (perSecond > 0) {
                    std::this_thread::sleep_until(start + n * std::chrono::microseconds(1000000 / perSecond));
                }
                if (churn == Churn::None) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            changes = churn == Churn::None ? 0 : n;
            churnerSeconds = ThreadSeconds();
        });
        QEventLoop loop;
        QTimer::singleShot(kChurnTime, &loop, [&] { stop = true; });
        QTimer::singleShot(kChurnTime + std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
        churner.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Figures figures;
        figures.cpuPercent = 100 * (ProcessSeconds() - cpuBefore - churnerSeconds) / wall;
        const std::vector<q::test::SystemCall> made = calls.Calls();
        figures.reads = static_cast<int>(std::count(made.begin(), made.end(), q::test::SystemCall::Read));
        figures.looks = looks;
#ifdef _WIN32
        // Each watch set anew opens the folders on the way again.
        for (const auto& opening : openings.Openings()) {
            std::error_code ignored;
            if (fs::is_directory(opening.path, ignored)) ++figures.watchChanges;
        }
#else
        figures.watchChanges = watchChanges - watchesBefore;
#endif
        figures.changesPerSecond = static_cast<double>(changes) / std::chrono::duration<double>(kChurnTime).count();
        return figures;
    }

    q::test::ScratchDir dir;
    fs::path file;
    std::vector<fs::path> others;
    q::EditorWindow window;  // last: it goes before the files do
    q::FileFollower* follower = nullptr;
    int looks = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --source=NAME follows with another of the platform's sources of
    // notices (NoticeSources.h), Qt's watcher say, for comparison.
    // --source=none follows with no notices at all; --churn=NAME runs that
    // churn's cases alone.
    q::NamedSource source = q::NoticeSources().front();
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--churn=", 0) == 0) only = arg.substr(8);
        if (arg.rfind("--source=", 0) != 0) continue;
        for (const q::NamedSource& named : q::NoticeSources()) {
            if ("--source=" + named.name == arg) source = named;
        }
        if (arg == "--source=none") source = {"none", [] { return std::make_unique<NoNotices>(); }, true, false, true};
    }
    QuietEditor editor(source.make);
    if (editor.follower == nullptr) {
        std::fprintf(stderr, "no editor following the file\n");
        return 1;
    }
    struct Case {
        Churn churn;
        long perSecond;  // 0: as fast as the churner can
    };
    const Case cases[] = {
        {Churn::None, 0},     {Churn::Renamed, 2000},        {Churn::Rewritten, 2000}, {Churn::MadeAndRemoved, 2000},
        {Churn::Touched, 2000}, {Churn::Renamed, 0},         {Churn::Rewritten, 0},    {Churn::MadeAndRemoved, 0},
        {Churn::Touched, 0},
    };
    bool met = true;
    std::printf("Quiet folder, notices %s: 2,000 other files churned beside the state, %d runs of %lld s each, "
                "the median run\n",
                source.name.c_str(), kRuns, static_cast<long long>(kChurnTime.count()));
    for (const Case& c : cases) {
        if (!only.empty() && only != NameOf(c.churn)) continue;
        std::vector<Figures> runs;
        for (int i = 0; i < kRuns; ++i) runs.push_back(editor.Run(c.churn, c.perSecond));
        std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.cpuPercent < b.cpuPercent; });
        const Figures& median = runs[runs.size() / 2];
        int reads = 0;
        for (const Figures& run : runs) reads = std::max(reads, run.reads);
        char perSecond[32];
        std::snprintf(perSecond, sizeof perSecond, c.perSecond > 0 ? "%ld" : "flat_out", c.perSecond);
        std::printf("QuietFolder/churn:%s/per_second:%s  cpu_percent_of_a_core=%.3f state_file_reads=%d looks=%d "
                    "watch_changes=%ld changes_per_second=%.0f\n",
                    NameOf(c.churn), perSecond, median.cpuPercent, reads, median.looks, median.watchChanges,
                    median.changesPerSecond);
        if (c.perSecond == 2000 && (median.cpuPercent > 1.0 || reads > 0)) met = false;
    }
    std::printf("Target at 2,000 changes a second: at most 1%% of a core and no read of the state file: %s\n",
                met ? "met" : "NOT met");
    std::fflush(stdout);
    return 0;
}
