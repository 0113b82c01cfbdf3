// The platform's own file layer on real files: what a load's handle may do,
// what other programs may do while the editor holds the file open, and the
// system's own words in a reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FileAccess.h"
#include "OutcomePrinting.h"
#include "ReadOnlyFile.h"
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
using test::ReadBytes;
using test::ScratchDir;

// The write is tried on a handle opened for Access::Read, and the refusal has to come from that
// handle itself. Comparing the whole file after Close also catches a write that reported failure
// but still changed bytes.
TEST(SystemFiles, ALoadsHandleCannotWrite) {
    ScratchDir dir;
    const Bytes original = test::MakeStateBytes(600, 2);
    const fs::path file = dir.File("slot.st0", original);
    SystemFiles files;
    Opened opened = files.Open(file, Access::Read);
    ASSERT_TRUE(opened.file) << opened.error;
    const std::uint8_t byte = 0x5A;
    EXPECT_FALSE(opened.file->WriteAt(0, std::span(&byte, 1))) << "a handle for reading wrote";
    EXPECT_TRUE(opened.file->Close());
    EXPECT_EQ(ReadBytes(file), original);
}

// LoadState must succeed on a file that refuses writes, so it cannot ask for more than read
// access. Where the refusal cannot be arranged the test is skipped, since a load would then pass
// whatever access it had asked for.
TEST(SystemFiles, AFileThatRefusesWritesLoads) {
    ScratchDir dir;
    const Bytes original = test::MakeStateBytes(600, 3);
    const fs::path file = dir.File("slot.st0", original);
    const test::ReadOnlyFile readOnly(file);
    if (!readOnly.Refused()) GTEST_SKIP() << readOnly.WhyNot();
    PartyData data;
    const FileOutcome outcome = LoadState(file, data);
    EXPECT_TRUE(outcome) << outcome;
}

// While a load or a save holds the file open, another program (the
// emulator) can still read it, write it, rename it and remove it.
class HeldOpen : public testing::TestWithParam<Access> {};

// The handle stays open through every step and is closed last, so each outside operation runs
// against a file that is in use.
TEST_P(HeldOpen, OthersMayStillReadWriteRenameAndRemoveTheFile) {
    ScratchDir dir;
    Bytes bytes = test::MakeStateBytes(600, 4);
    const fs::path file = dir.File("slot.st0", bytes);
    SystemFiles files;
    Opened held = files.Open(file, GetParam());
    ASSERT_TRUE(held.file) << held.error;

    EXPECT_EQ(ReadBytes(file), bytes) << "another program reads it";
    {
        // Opening with in as well as out keeps the contents; out alone would truncate the file to
        // nothing.
        std::fstream other(file, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(other.is_open()) << "another program opens it for writing";
        // Offset 599 is the last of the 600 bytes, so the put replaces a byte and the length stays
        // the same.
        other.seekp(600 - 1);
        other.put('\x42');
        // The byte sits in the stream's buffer until the flush, so good() tells about the real
        // write only after it.
        other.flush();
        EXPECT_TRUE(other.good()) << "another program writes it";
    }
    bytes.back() = 0x42;
    EXPECT_EQ(ReadBytes(file), bytes);

    const fs::path renamed = dir.path() / "renamed.st0";
    std::error_code ec;
    fs::rename(file, renamed, ec);
    EXPECT_FALSE(ec) << "another program renames it: " << ec.message();
    // If the rename failed, the file still has its old name and that one is removed, so the
    // removal is tested either way. The name is chosen before remove overwrites ec.
    fs::remove(ec ? file : renamed, ec);
    EXPECT_FALSE(ec) << "another program removes it: " << ec.message();
    EXPECT_TRUE(held.file->Close());
}

INSTANTIATE_TEST_SUITE_P(SystemFiles, HeldOpen, testing::Values(Access::Read, Access::ReadWrite),
                         [](const auto& info) { return std::string(info.param == Access::Read ? "load" : "save"); });

// The system's own sentence for "no such file", trimmed as the layer trims it.
std::string NoSuchFileText() {
#if defined(_WIN32)
    return test::SystemWordsFor(ERROR_FILE_NOT_FOUND);
#else
    return test::SystemWordsFor(ENOENT);
#endif
}

TEST(SystemFiles, AReasonHoldsTheSystemsOwnWordsWithoutAClosingStop) {
    ScratchDir dir;
    PartyData data;
    const FileOutcome outcome = LoadState(dir.path() / "gone.st0", data);
    ASSERT_EQ(outcome.failure.kind, FailureKind::NotFound) << outcome;
    const std::string& words = outcome.failure.systemText;
    const std::string expected = NoSuchFileText();
    // An empty string is found in any text, so without this check the search below could pass
    // while proving nothing.
    ASSERT_FALSE(expected.empty());
    // The words may hold more than the bare sentence, so it is searched for rather than compared
    // whole.
    EXPECT_NE(words.find(expected), std::string::npos) << "\"" << words << "\" for \"" << expected << "\"";
    ASSERT_FALSE(words.empty());
    const char last = words.back();
    EXPECT_TRUE(last != '.' && last != '\r' && last != '\n' && last != ' ')
        << "\"" << words << "\" ends with a stop or a line break: the editor puts its own";
}

// Trimming takes off a run of endings, not just one character: "Access is denied. \n" loses the
// line break, the space and the stop. Text without such an ending, and empty text, come back
// unchanged.
TEST(SystemWords, DropsTheSystemsClosingStopAndLineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {"The system cannot find the file specified.\r\n", "The system cannot find the file specified"},
        {"No such file or directory", "No such file or directory"},
        {"Access is denied. \n", "Access is denied"},
        {"", ""},
    };
    for (const auto& [raw, trimmed] : cases) EXPECT_EQ(SystemWords(raw), trimmed) << '"' << raw << '"';
}

}  // namespace
}  // namespace quiltmere
