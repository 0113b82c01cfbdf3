#include <gtest/gtest.h>

#include "ItemNames.h"

namespace quiltmere {
namespace {

TEST(ItemNames, EveryEntryReadsBackAsItsPosition) {
    const QStringList names = ItemNames();
    ASSERT_EQ(names.size(), 256);
    for (int id = 0; id < 256; ++id) {
        EXPECT_TRUE(names[id].startsWith(QStringLiteral("%1-").arg(id))) << names[id].toStdString();
        EXPECT_EQ(ItemIdFromEntry(names[id]), id) << names[id].toStdString();
    }
}

TEST(ItemNames, SampleEntries) {
    const QStringList names = ItemNames();
    EXPECT_EQ(names[0], "0-Nothing");
    EXPECT_EQ(names[6], "6-G. Bell");
    EXPECT_EQ(names[15], "15-???");
    EXPECT_EQ(names[23], "23-FenixDn");
    EXPECT_EQ(names[232], "232-Treasure..");
    EXPECT_EQ(names[246], "246-Goddess Bell");
    EXPECT_EQ(names[255], "255-Ekume");
}

TEST(ItemNames, IdsReadFromTheFirstThreeCharacters) {
    EXPECT_EQ(ItemIdFromEntry("7-EgilTrch"), 7);
    EXPECT_EQ(ItemIdFromEntry("12-B.Mask"), 12);
    EXPECT_EQ(ItemIdFromEntry("255"), 255);
    EXPECT_EQ(ItemIdFromEntry("1234"), 123);
}

}  // namespace
}  // namespace quiltmere
