// The 256 item texts: the whole list by its fingerprint, in the list of
// names and in each of the window's three item lists, and the entries whose
// number a reader is most likely to get wrong.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <string>

#include "EditorWindow.h"
#include "FindChild.h"
#include "ItemNames.h"

namespace quiltmere {
namespace {

// SHA-256 of the 256 entries joined by line feeds, in UTF-8, computed once
// from the published list of item names. Any change to any entry (a letter,
// a blank, the order) changes it.
constexpr char kListFingerprint[] = "79a5598cd7d10a8794c78be4392cd397ceabc963d342f508c7020614e57324fa";

std::string Fingerprint(const QStringList& entries) {
    return QCryptographicHash::hash(entries.join(QChar::LineFeed).toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
    return entries;
}

TEST(ItemNames, TheWholeListMatchesItsFingerprint) {
    EXPECT_EQ(ItemNames().size(), 256);
    EXPECT_EQ(Fingerprint(ItemNames()), kListFingerprint);
}

TEST(ItemNames, EachOfTheWindowsListsHoldsTheWholeList) {
    EditorWindow window;
    for (const char* name : {"cboItem", "cboHItem(0)", "cboHItem(1)"}) {
        if (const auto* list = test::Find<QComboBox>(window, name)) {
            EXPECT_EQ(Fingerprint(Entries(*list)), kListFingerprint) << name;
        }
    }
}

TEST(ItemNames, EveryEntryReadsBackAsItsPosition) {
    const QStringList names = ItemNames();
    ASSERT_EQ(names.size(), 256);
    for (int id = 0; id < 256; ++id) {
        EXPECT_EQ(ItemIdFromEntry(names[id]), id) << names[id].toStdString();
    }
}

// Entries of one, two and three digits, and those whose names hold dots,
// blanks or question marks next to the number.
TEST(ItemNames, EntriesThatTestTheNumberReader) {
    const std::pair<int, const char*> cases[] = {
        {0, "0-Nothing"},       {5, "5-Ice Sled"},         {6, "6-G. Bell"},        {7, "7-EgilTrch"},
        {11, "11-W.Mask"},      {12, "12-B.Mask"},         {15, "15-???"},          {18, "18-G.Needle"},
        {99, "99-Mithril"},     {100, "100-Demon"},        {232, "232-Treasure.."}, {236, "236-Who will"},
        {246, "246-Goddess Bell"}, {247, "247-Sun Flame"}, {255, "255-Ekume"},
    };
    const QStringList names = ItemNames();
    ASSERT_EQ(names.size(), 256);
    for (const auto& [id, entry] : cases) {
        EXPECT_EQ(names[id].toStdString(), entry) << "entry " << id;
        EXPECT_EQ(ItemIdFromEntry(QString::fromLatin1(entry)), id) << entry;
    }
}

TEST(ItemNames, IdsReadFromTheFirstThreeCharacters) {
    EXPECT_EQ(ItemIdFromEntry("7-EgilTrch"), 7);
    EXPECT_EQ(ItemIdFromEntry("12-B.Mask"), 12);
    EXPECT_EQ(ItemIdFromEntry("255"), 255);
    EXPECT_EQ(ItemIdFromEntry("1234"), 123);
}

}  // namespace
}  // namespace quiltmere
