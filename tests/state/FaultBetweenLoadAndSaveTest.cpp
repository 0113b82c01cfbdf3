// Something else changes the state file on disk after the editor loaded it
// and before it saves: the file is removed, made read-only, replaced by a
// shorter file or cut short, or replaced by a folder (and on Windows, held
// open by another program that lets others only read). Each save must be
// refused with a reason that says what is wrong, leave the file as the
// change left it, and keep the data in memory (with its edits) exactly as
// it was. Every case runs at a plain path and at one with spaces and
// non-ASCII letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "PartyData.h"
#include "OutcomePrinting.h"
#include "PlacedFile.h"
#include "ReadOnlyFile.h"
#include "StateFile.h"
#include "StateFixture.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::MakeStateBytes;
using test::ReadBytes;
using test::ReadOnlyFile;
using test::ScratchDir;

// What is at a path: its kind and, for a regular file, its bytes.
struct OnDisk {
    fs::file_type type = fs::file_type::none;
    Bytes bytes;
    bool operator==(const OnDisk&) const = default;
};

void PrintTo(const OnDisk& disk, std::ostream* os) {
    *os << "file type " << static_cast<int>(disk.type) << " with " << disk.bytes.size() << " bytes";
}

OnDisk Observe(const fs::path& path) {
    const fs::file_type type = fs::status(path).type();
    return {type, type == fs::file_type::regular ? ReadBytes(path) : Bytes{}};
}

// A change made to the file between load and save: what it leaves on disk,
// what holds it in place while the save runs (a read-only file, an open
// handle), and why it could not be made, if it could not.
struct Changed {
    OnDisk after;
    std::shared_ptr<void> hold;
    std::string cannot;
};

struct Change {
    const char* name;
    Changed (*apply)(const fs::path& file, const Bytes& original);
    FileStep step;  // where the save finds it wrong
    FailureKind kind;
};

const Change kChanges[] = {
    {"removed",
     [](const fs::path& file, const Bytes&) {
         fs::remove(file);
         return Changed{{fs::file_type::not_found, {}}, nullptr, ""};
     },
     FileStep::Open, FailureKind::NotFound},
    {"made_read_only",
     [](const fs::path& file, const Bytes& original) {
         auto readOnly = std::make_shared<ReadOnlyFile>(file);
         std::string cannot = readOnly->Refused() ? "" : "the file cannot be made read-only here: " + readOnly->WhyNot();
         return Changed{{fs::file_type::regular, original}, std::move(readOnly), std::move(cannot)};
     },
     FileStep::Open, FailureKind::SystemError},
#if defined(_WIN32)
    // On Windows a program can hold a file open and let others only read it.
    {"held_open_by_another_program",
     [](const fs::path& file, const Bytes& original) {
         const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr);
         if (handle == INVALID_HANDLE_VALUE) {
             return Changed{{}, nullptr, "the file cannot be opened: error " + std::to_string(::GetLastError())};
         }
         return Changed{{fs::file_type::regular, original}, std::shared_ptr<void>(handle, ::CloseHandle), ""};
     },
     FileStep::Open, FailureKind::SystemError},
#endif
    {"replaced_by_a_shorter_file",
     [](const fs::path& file, const Bytes& original) {
         const Bytes shorter(original.begin(), original.begin() + 300);
         test::ReplaceByRename(file, shorter);
         return Changed{{fs::file_type::regular, shorter}, nullptr, ""};
     },
     FileStep::Facts, FailureKind::TooShort},
    {"cut_short_in_place",
     [](const fs::path& file, const Bytes& original) {
         fs::resize_file(file, 528);
         return Changed{{fs::file_type::regular, Bytes(original.begin(), original.begin() + 528)}, nullptr, ""};
     },
     FileStep::Facts, FailureKind::TooShort},
    {"replaced_by_a_folder",
     [](const fs::path& file, const Bytes&) {
         fs::remove(file);
         fs::create_directory(file);
         return Changed{{fs::file_type::directory, {}}, nullptr, ""};
     },
     FileStep::Open, FailureKind::Folder},
};

const test::Place kPlaces[] = {
    {"plain_path", u8"saves", u8"party.st0"},
    {"spaces_and_non_ascii_path", u8"Spielstände und 存档", u8"Ünïcødé Пётр 1.st0"},
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class FaultBetweenLoadAndSave : public testing::TestWithParam<std::tuple<Change, test::Place>> {};

TEST_P(FaultBetweenLoadAndSave, SaveIsRefusedAndChangesNothing) {
    const auto& [change, place] = GetParam();
    ScratchDir dir;
    const Bytes original = MakeStateBytes(2048, 5);
    const fs::path file = test::PlaceFile(dir, place, original);

    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    data = test::Marked(data);  // some edits
    data.Money = 4321;
    const PartyData before = data;

    const Changed changed = change.apply(file, original);
    if (!changed.cannot.empty()) GTEST_SKIP() << changed.cannot;
    ASSERT_EQ(Observe(file), changed.after) << "the change itself";

    const FileOutcome outcome = SaveState(file, data);
    EXPECT_EQ(outcome.result, FileOutcome::Result::Refused) << outcome;
    EXPECT_EQ(outcome.failure.step, change.step) << outcome;
    EXPECT_EQ(outcome.failure.kind, change.kind) << outcome;
    EXPECT_EQ(data, before) << "the data in memory, edits and all, is kept";
    EXPECT_EQ(Observe(file), changed.after) << "the save left the file as it found it";
}

INSTANTIATE_TEST_SUITE_P(StateFile, FaultBetweenLoadAndSave,
                         testing::Combine(testing::ValuesIn(kChanges), testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_at_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace quiltmere
