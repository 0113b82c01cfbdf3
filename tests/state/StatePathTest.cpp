// Loading and saving at paths whose folder and file names hold spaces and
// letters beyond ASCII, given in UTF-8: the file is found under exactly
// that name, the save writes the edits and nothing else, and no other file
// appears beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "MoneyCodec.h"
#include "PartyData.h"
#include "PlacedFile.h"
#include "OutcomePrinting.h"
#include "StateFile.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

const test::Place kPlaces[] = {
    {"spaces", u8"my saves", u8" party one .st0"},
    {"accented_latin", u8"Spielstände", u8"Ünïcødé façade.st0"},
    {"cyrillic_and_cjk", u8"Пётр", u8"存档 セーブ.st0"},
    {"beyond_the_basic_plane", u8"🎮 saves", u8"slot 𝟙.st0"},
};

class StatePath : public testing::TestWithParam<test::Place> {};

TEST_P(StatePath, LoadAndSaveUseExactlyThatFile) {
    test::ScratchDir dir;
    const Bytes original = test::MakeStateBytes(1024, 9);
    const fs::path file = test::PlaceFile(dir, GetParam(), original);

    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
    ASSERT_EQ(names, std::vector<fs::path>{fs::path(GetParam().file)}) << "the file is stored under its name";

    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    data.Chars(3).MPR = -300;
    data.Items(32) = 200;
    data.Money = 777;
    const PartyData edited = data;
    const FileOutcome saved = SaveState(file, data);
    ASSERT_TRUE(saved) << saved;

    const Bytes after = test::ReadBytes(file);
    ASSERT_EQ(after.size(), original.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!test::InEditedRegion(i)) {
            ASSERT_EQ(after[i], original[i]) << "offset " << i;
        }
    }
    PartyData reread;
    ASSERT_TRUE(LoadState(file, reread));
    EXPECT_EQ(reread.Chars(3), edited.Chars(3));
    EXPECT_EQ(reread.Items(32), 200);
    EXPECT_EQ(MoneyText(reread.Money), "777");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "a save makes no other file";
}

INSTANTIATE_TEST_SUITE_P(StateFile, StatePath, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
