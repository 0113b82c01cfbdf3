// Paths that name something other than a state file: a FIFO, devices, a
// socket, links that dangle or loop, a path longer than the system allows,
// a file of /proc. Load and save refuse each promptly with a reason, change
// nothing in memory and create nothing. A symbolic link to a state file
// works, and stays a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "PartyData.h"
#include "StateFile.h"
#include "OutcomePrinting.h"
#include "StateFixture.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ScratchDir;

// A path to try, or why this platform has no such thing.
struct Made {
    fs::path path;
    std::string skip;
    std::shared_ptr<void> hold;  // keeps a socket bound while the test runs
};

Made At(fs::path path, std::shared_ptr<void> hold = nullptr) { return {std::move(path), "", std::move(hold)}; }
Made Skip(std::string why) { return {{}, std::move(why), nullptr}; }

// What a load and a save find wrong with it: the step, the kinds that may
// be reported (the first is this system's), and words the system's text must
// hold when a system call failed.
struct Special {
    const char* name;
    Made (*make)(const ScratchDir&);
    FileStep step;
    std::vector<FailureKind> kinds;
    const char* systemText;
};

void PrintTo(const Special& s, std::ostream* os) { *os << s.name; }

std::string LongPath(const ScratchDir& dir) {
    std::string path = dir.path().string();
    while (path.size() < 70'000) path += "/much-too-deep";
    return path + "/slot.st0";
}

#if defined(_WIN32)
constexpr const char* kNoSuch = "Windows has no such thing in the file system";
const Special kSpecials[] = {
    {"fifo", [](const ScratchDir&) { return Skip(kNoSuch); }, {}, {}, ""},
    {"null_device", [](const ScratchDir&) { return At("NUL"); }, FileStep::Facts, {FailureKind::Device}, ""},
    {"link_to_a_device", [](const ScratchDir&) { return Skip("symbolic links need a privilege on Windows"); }, {}, {}, ""},
    {"socket", [](const ScratchDir&) { return Skip(kNoSuch); }, {}, {}, ""},
    {"dangling_link", [](const ScratchDir&) { return Skip("symbolic links need a privilege on Windows"); }, {}, {}, ""},
    {"link_loop", [](const ScratchDir&) { return Skip("symbolic links need a privilege on Windows"); }, {}, {}, ""},
    {"path_too_long", [](const ScratchDir& d) { return At(LongPath(d)); }, FileStep::Open,
     {FailureKind::SystemError, FailureKind::NotFound}, ""},
    {"proc_file", [](const ScratchDir&) { return Skip("Windows has no /proc"); }, {}, {}, ""},
};
#else
const Special kSpecials[] = {
    {"fifo",
     [](const ScratchDir& d) {
         const fs::path fifo = d.path() / "fifo.st0";
         return ::mkfifo(fifo.c_str(), 0600) == 0 ? At(fifo) : Skip("mkfifo failed");
     },
     FileStep::Facts, {FailureKind::Pipe}, ""},
    {"null_device", [](const ScratchDir&) { return At("/dev/null"); }, FileStep::Facts, {FailureKind::Device}, ""},
    {"link_to_a_device",
     [](const ScratchDir& d) {
         const fs::path link = d.path() / "zero.st0";
         fs::create_symlink("/dev/zero", link);
         return At(link);
     },
     FileStep::Facts, {FailureKind::Device}, ""},
    {"socket",
     [](const ScratchDir& d) {
         const fs::path path = d.path() / "socket.st0";
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.string().size() >= sizeof address.sun_path) return Skip("the scratch folder's path is too long for a socket");
         std::copy_n(path.c_str(), path.string().size(), address.sun_path);
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
             return Skip("cannot bind a socket here");
         }
         return At(path, std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); }));
     },
     FileStep::Open, {FailureKind::SystemError}, "No such device or address"},
    {"dangling_link",
     [](const ScratchDir& d) {
         fs::create_symlink(d.path() / "gone.st0", d.path() / "dangling.st0");
         return At(d.path() / "dangling.st0");
     },
     FileStep::Open, {FailureKind::NotFound}, "No such file or directory"},
    {"link_loop",
     [](const ScratchDir& d) {
         fs::create_symlink(d.path() / "b.st0", d.path() / "a.st0");
         fs::create_symlink(d.path() / "a.st0", d.path() / "b.st0");
         return At(d.path() / "a.st0");
     },
     FileStep::Open, {FailureKind::SystemError}, "Too many levels of symbolic links"},
    {"path_too_long", [](const ScratchDir& d) { return At(LongPath(d)); }, FileStep::Open, {FailureKind::SystemError},
     "File name too long"},
    {"proc_file", [](const ScratchDir&) { return At("/proc/self/status"); }, FileStep::Facts, {FailureKind::TooShort}, ""},
};
#endif

// What is in the scratch folder: names and what each link points to.
std::set<std::string> Listing(const ScratchDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
        names.insert(name);
    }
    return names;
}

class PathKind : public testing::TestWithParam<Special> {};

TEST_P(PathKind, IsRefusedPromptlyAndNothingIsCreated) {
    const Special& special = GetParam();
    ScratchDir dir;
    const Made made = special.make(dir);
    if (!made.skip.empty()) GTEST_SKIP() << made.skip;
    const std::set<std::string> before = Listing(dir);

    // Each call runs aside, so that one that hangs fails the test instead
    // of stopping the suite.
    const auto refused = [&](const char* what, auto call) {
        PartyData data = test::Marked();
        auto running = std::async(std::launch::async, [&] { return call(data); });
        if (running.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#if !defined(_WIN32)
            // Give a FIFO its other end, so that the hanging open returns.
            const int fd = ::open(made.path.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
#endif
            ADD_FAILURE() << what << " did not return";
            running.wait();
            return;
        }
        const FileOutcome outcome = running.get();
        EXPECT_EQ(outcome.result, FileOutcome::Result::Refused) << what << ": " << outcome;
        EXPECT_EQ(outcome.failure.step, special.step) << what << ": " << outcome;
        EXPECT_NE(std::find(special.kinds.begin(), special.kinds.end(), outcome.failure.kind), special.kinds.end())
            << what << ": " << outcome;
        EXPECT_NE(outcome.failure.systemText.find(special.systemText), std::string::npos) << what << ": " << outcome;
        EXPECT_EQ(data, test::Marked()) << what << " leaves the data alone";
    };
    refused("the load", [&](PartyData& data) { return LoadState(made.path, data); });
    refused("the save", [&](PartyData& data) { return SaveState(made.path, data); });
    EXPECT_EQ(Listing(dir), before) << "nothing is created";
}

INSTANTIATE_TEST_SUITE_P(StateFile, PathKind, testing::ValuesIn(kSpecials),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StateFileLink, ALinkToAStateFileWorksAndStaysALink) {
#if defined(_WIN32)
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    ScratchDir dir;
    const Bytes original = test::MakeStateBytes(700, 8);
    const fs::path target = dir.File("real.st0", original);
    const fs::path link = dir.path() / "link.st0";
    fs::create_symlink(target, link);

    PartyData data;
    ASSERT_TRUE(LoadState(link, data));
    data.Items(32) = 201;
    data.Money = 66;
    const FileOutcome saved = SaveState(link, data);
    ASSERT_TRUE(saved) << saved;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
    const Bytes after = test::ReadBytes(target);
    EXPECT_EQ(after[127], 201);
    EXPECT_EQ(after[28], 66);
    EXPECT_EQ(after.size(), original.size());
#endif
}

}  // namespace
}  // namespace quiltmere
