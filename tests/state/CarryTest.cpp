// A member's record or the inventory as clipboard text and back: every byte
// value survives, and so does a text whose whitespace a chat has changed;
// anything else is refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "Carry.h"

namespace quiltmere {
namespace {

using Bytes = std::vector<std::uint8_t>;

// `size` bytes counting up from `first`, wrapping past 0xFF.
Bytes Counting(std::size_t size, int first) {
    // The start value is cast to a byte, so counting goes from 255 to 0: 68 bytes from 0xF0 end at
    // 0x33.
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(first));
    return bytes;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains what it replaces,
    // such as "\r\n" for "\n", is not found again without end. `from` must not be empty, since an
    // empty text matches everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The test below
    // then keeps replace from throwing on a position that was not found, and the message names the
    // text that was missing.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text's line `n` (0 first).
std::string Line(const std::string& text, int n) {
    // Steps past `n` line breaks, then cuts at the next one. A last line without a break works
    // too, since substr stops at the end of the text. Line `n` must exist: a failed find plus 1 is
    // 0, and the count would start over.
    std::size_t begin = 0;
    for (int i = 0; i < n; ++i) begin = text.find('\n', begin) + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
}

// The first value is the published check value of CRC-32. The zeros make sure that leading zero
// bytes count: a register that started at zero would stay there, and 32 zeros would give the same
// check as no bytes.
TEST(Crc32, MatchesTheStandardCheckValues) {
    const std::string nine = "123456789";
    EXPECT_EQ(Crc32(Bytes(nine.begin(), nine.end())), 0xCBF43926U);
    EXPECT_EQ(Crc32(Bytes{}), 0U);
    EXPECT_EQ(Crc32(Bytes(32, 0)), 0x190A55ADU);
}

TEST(CarryText, SaysWhatItIsAndGivesTheBytesWithTheirCheck) {
    // Starting at 0xF0 makes the bytes wrap within the record and puts letters in the first line,
    // which fixes upper case as the written form.
    const Bytes bytes = Counting(kRecordSize, 0xF0);
    const std::string text = CarryText(CarryKind::Member, bytes, "HP 211 / 197");
    EXPECT_EQ(Line(text, 0), "Quiltmere member");
    EXPECT_EQ(Line(text, 1), "HP 211 / 197");
    // Eight digits and the closing null. The width of 8 in the format keeps leading zeros, which
    // the text must have as well.
    char check[9];
    std::snprintf(check, sizeof check, "%08X", Crc32(bytes));
    EXPECT_EQ(Line(text, 2), "Bytes 68, CRC-32 " + std::string(check) + ":");
    EXPECT_EQ(Line(text, 3), "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF");
    EXPECT_EQ(Line(text, 7), "30 31 32 33");
    EXPECT_EQ(Line(text, 8), "End of Quiltmere member");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(Line(CarryText(CarryKind::Inventory, Counting(kInventorySlots, 0), ""), 0), "Quiltmere inventory");
}

// What a chat may do to the text's whitespace on the way.
struct Passage {
    const char* name;
    std::function<std::string(const std::string&)> pass;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as the type;
// a failed case then prints its name and not the raw bytes of the struct.
void PrintTo(const Passage& p, std::ostream* os) { *os << p.name; }

// The names become part of the test names, so they may hold only letters, digits and underscores
// and must differ from each other.
const Passage kPassages[] = {
    {"unchanged", [](const std::string& t) { return t; }},
    {"lines_joined_by_spaces", [](const std::string& t) { return ReplaceAll(t, "\n", " "); }},
    {"windows_line_breaks", [](const std::string& t) { return ReplaceAll(t, "\n", "\r\n"); }},
    {"spaces_turned_to_line_breaks", [](const std::string& t) { return ReplaceAll(t, " ", "\n"); }},
    {"spaces_doubled_and_tabs",
     [](const std::string& t) { return ReplaceAll(ReplaceAll(t, " ", "  "), "\n", "\t\n"); }},
    {"no_break_spaces", [](const std::string& t) { return ReplaceAll(t, " ", "\xC2\xA0"); }},
    {"every_space_removed",
     [](const std::string& t) { return ReplaceAll(ReplaceAll(t, " ", ""), "\n", ""); }},
    {"wrapped_every_20_characters",
     [](const std::string& t) {
         std::string out;
         for (std::size_t i = 0; i < t.size(); ++i) {
             // A byte and its space take 3 characters and 20 is no multiple of 3, so some breaks
             // fall between the two digits of a byte, which the reader must join again.
             if (i > 0 && i % 20 == 0) out += '\n';
             out += t[i];
         }
         return out;
     }},
    {"quoted_with_blank_lines_around", [](const std::string& t) { return "\n\n   " + t + "\n\n  "; }},
    {"lower_case_hexadecimal",
     [](const std::string& t) {
         std::string out = t;
         // Lowers only the check and the bytes; the title, the words and the end line keep their
         // case. This relies on the words not containing "CRC-32", as find takes the first one.
         const std::size_t from = t.find("CRC-32") + 6;
         const std::size_t to = t.find("End of");
         for (std::size_t i = from; i < to; ++i) out[i] = static_cast<char>(std::tolower(out[i]));
         return out;
     }},
};

class CarryRoundTrip : public testing::TestWithParam<Passage> {};

TEST_P(CarryRoundTrip, EveryByteValueComesBack) {
    // Four records and eight inventories between them hold every value
    // from 0 to 255, at every place of the text.
    struct Thing {
        CarryKind kind;
        std::size_t size;
        const char* words;
    };
    const Thing things[] = {
        {CarryKind::Member, kRecordSize, "HP 211 / 197, MP 12 / 30, Held Item #1 17-Antidote"},
        {CarryKind::Inventory, kInventorySlots, "Item #1 41-DrgnBean, Item #2 42-Valium"},
    };
    for (const Thing& thing : things) {
        std::vector<bool> seen(256, false);
        // Records start at 0, 68, 136 and 204, the last one wrapping past 255 to 15; inventories
        // start at each multiple of 32 up to 224.
        for (std::size_t first = 0; first < 256; first += thing.size) {
            const Bytes bytes = Counting(thing.size, static_cast<int>(first));
            for (const std::uint8_t b : bytes) seen[b] = true;
            const std::string text = GetParam().pass(CarryText(thing.kind, bytes, thing.words));
            const Carried back = ReadCarryText(text, thing.kind);
            EXPECT_EQ(back.problem, CarryProblem::None) << text;
            EXPECT_EQ(back.bytes, bytes) << text;
        }
        // Checks the test's own reach: if a size or the step changed so that some byte value were
        // left out, this would fail rather than let the loop prove less.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
    }
}

INSTANTIATE_TEST_SUITE_P(Passages, CarryRoundTrip, testing::ValuesIn(kPassages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarryText, WordsThatLookLikeTheFormAreNotRead) {
    const Bytes bytes = Counting(kRecordSize, 7);
    // The words hold a count line of their own, with three bytes and a check, and the title. A
    // reader that took the first "Bytes" it met would find these, so the right bytes coming back
    // show that it went on to the real count line.
    const std::string words = "Bytes 3, CRC-32 00000000: 01 02 03 Quiltmere member";
    const Carried back = ReadCarryText(CarryText(CarryKind::Member, bytes, words), CarryKind::Member);
    EXPECT_EQ(back.problem, CarryProblem::None);
    EXPECT_EQ(back.bytes, bytes);
}

// --- Texts that are refused, and why.

struct Refused {
    const char* name;
    // Is given a good member text and a good inventory text and returns the one to be refused; a
    // row uses whichever it needs, or neither.
    std::function<std::string(const std::string& member, const std::string& inventory)> text;
    CarryKind wanted;
    CarryProblem problem;
    std::size_t found;  // bytes found, for a wrong length
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// A member text whose count and check are those of `bytes`, with the words
// of the window.
std::string MemberText(const Bytes& bytes) { return CarryText(CarryKind::Member, bytes, "HP 1 / 2"); }

// The member text given to these rows counts from 00, so its first line of bytes holds "0C 0D",
// which many rows change. The expected problems also fix which fault is named when several apply:
// a missing byte spoils the check as well, yet WrongLength is expected. A text whose count and
// check fit its own 67 bytes is still refused, because the length is held against the wanted kind.
const Refused kRefused[] = {
    {"empty", [](auto&, auto&) { return std::string(); }, CarryKind::Member, CarryProblem::NotCarried, 0},
    {"only_whitespace", [](auto&, auto&) { return std::string(" \n\t "); }, CarryKind::Member,
     CarryProblem::NotCarried, 0},
    {"a_number", [](auto&, auto&) { return std::string("77"); }, CarryKind::Member, CarryProblem::NotCarried, 0},
    {"junk", [](auto&, auto&) { return std::string("\x01\xFF junk Bytes 68, CRC-32"); }, CarryKind::Member,
     CarryProblem::NotCarried, 0},
    {"chat_prefix_before_the_title", [](auto& m, auto&) { return "[12:03] Ann: " + m; }, CarryKind::Member,
     CarryProblem::NotCarried, 0},
    {"inventory_where_a_member_was_wanted", [](auto&, auto& i) { return i; }, CarryKind::Member,
     CarryProblem::OtherKind, 0},
    {"member_where_the_inventory_was_wanted", [](auto& m, auto&) { return m; }, CarryKind::Inventory,
     CarryProblem::OtherKind, 0},
    {"cut_off_after_the_title", [](auto& m, auto&) { return m.substr(0, m.find('\n')); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"cut_off_in_the_bytes", [](auto& m, auto&) { return m.substr(0, m.size() / 2); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"end_line_cut_short", [](auto& m, auto&) { return m.substr(0, m.size() - 3); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"a_byte_changed", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C 0E"); }, CarryKind::Member,
     CarryProblem::WrongCheck, 0},
    {"two_bytes_swapped", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0D 0C"); }, CarryKind::Member,
     CarryProblem::WrongCheck, 0},
    {"check_changed",
     [](auto& m, auto&) {
         std::string t = m;
         // "CRC-32 " has 7 characters, so this is the first digit of the check. It is a reference
         // into the copy, and the next line gives it a different value whatever it was.
         char& digit = t[t.find("CRC-32 ") + 7];
         digit = digit == '0' ? '1' : '0';
         return t;
     },
     CarryKind::Member, CarryProblem::WrongCheck, 0},
    {"a_byte_missing", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C"); }, CarryKind::Member,
     CarryProblem::WrongLength, 67},
    {"a_byte_too_many", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C 0D 0D"); }, CarryKind::Member,
     CarryProblem::WrongLength, 69},
    {"count_and_check_of_67_bytes", [](auto&, auto&) { return MemberText(Counting(67, 0)); }, CarryKind::Member,
     CarryProblem::WrongLength, 67},
    {"count_and_check_of_an_inventory_under_a_member_title",
     [](auto&, auto& i) { return ReplaceAll(i, "inventory", "member"); }, CarryKind::Member,
     CarryProblem::WrongLength, 32},
    {"half_a_byte_missing", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C 0"); }, CarryKind::Member,
     CarryProblem::Malformed, 0},
    {"a_letter_among_the_bytes", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C 0G"); }, CarryKind::Member,
     CarryProblem::Malformed, 0},
    {"no_count_line",
     [](auto& m, auto&) { return ReplaceFirst(m, m.substr(m.find("Bytes"), m.find(":\n") + 2 - m.find("Bytes")), ""); },
     CarryKind::Member, CarryProblem::Malformed, 0},
    {"no_colon_after_the_check", [](auto& m, auto&) { return ReplaceFirst(m, ":\n", "\n"); }, CarryKind::Member,
     CarryProblem::Malformed, 0},
    {"check_a_digit_short", [](auto& m, auto&) { return std::string(m).erase(m.find(":\n") - 1, 1); },
     CarryKind::Member, CarryProblem::Malformed, 0},
    {"count_not_a_number", [](auto& m, auto&) { return ReplaceFirst(m, "Bytes 68", "Bytes many"); },
     CarryKind::Member, CarryProblem::Malformed, 0},
    {"text_after_the_end_line", [](auto& m, auto&) { return m + "thanks!"; }, CarryKind::Member,
     CarryProblem::Malformed, 0},
    {"the_text_twice", [](auto& m, auto&) { return m + m; }, CarryKind::Member, CarryProblem::Malformed, 0},
};

class CarryRefused : public testing::TestWithParam<Refused> {};

TEST_P(CarryRefused, GivesNoBytesAndSaysWhy) {
    const Refused& r = GetParam();
    const std::string member = MemberText(Counting(kRecordSize, 0));
    const std::string inventory = CarryText(CarryKind::Inventory, Counting(kInventorySlots, 0), "Item #1 0-Nothing");
    // The untouched text must be readable first; otherwise a reader that refuses everything would
    // pass many of these rows.
    ASSERT_EQ(ReadCarryText(member, CarryKind::Member).problem, CarryProblem::None);
    const std::string text = r.text(member, inventory);
    const Carried read = ReadCarryText(text, r.wanted);
    EXPECT_EQ(read.problem, r.problem) << text;
    // A refusal hands out no bytes, even where they could be decoded and only the check or the
    // count is wrong.
    EXPECT_TRUE(read.bytes.empty());
    // Rows other than those with a wrong length expect 0 here.
    EXPECT_EQ(read.found, r.found);
}

INSTANTIATE_TEST_SUITE_P(Texts, CarryRefused, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Which of a clipboard's forms counts.

struct FormsCase {
    const char* name;
    // In the rows below the order is the raw member, the raw inventory and the text, each of which
    // may be absent.
    CarryForms forms;
    CarryKind wanted;
    CarryProblem problem;
    Bytes bytes;
};

void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.name; }

// The three contents start at different values, so bytes taken from the wrong form cannot pass for
// the right ones. They must stay above kForms, whose rows copy them while globals are set up in
// the order they are defined.
const Bytes kMember = Counting(kRecordSize, 100);
const Bytes kOtherMember = Counting(kRecordSize, 200);
const Bytes kInventory = Counting(kInventorySlots, 50);

// Together the rows fix an order. The raw form of the wanted kind decides alone: with 67 bytes it
// is refused although a good text lies beside it. Without it the text is tried, and a readable
// text wins over a raw form of the other kind. That other raw form matters only when the text does
// not help, and then gives OtherKind rather than NotCarried.
const FormsCase kForms[] = {
    {"raw_member", {kMember, std::nullopt, "junk"}, CarryKind::Member, CarryProblem::None, kMember},
    {"raw_member_before_its_text", {kMember, std::nullopt, MemberText(kOtherMember)}, CarryKind::Member,
     CarryProblem::None, kMember},
    {"raw_inventory", {std::nullopt, kInventory, std::nullopt}, CarryKind::Inventory, CarryProblem::None, kInventory},
    {"raw_member_of_67_bytes", {Counting(67, 0), std::nullopt, MemberText(kMember)}, CarryKind::Member,
     CarryProblem::WrongLength, {}},
    {"member_text_only", {std::nullopt, std::nullopt, MemberText(kOtherMember)}, CarryKind::Member, CarryProblem::None,
     kOtherMember},
    {"raw_inventory_where_a_member_was_wanted", {std::nullopt, kInventory, std::nullopt}, CarryKind::Member,
     CarryProblem::OtherKind, {}},
    {"raw_inventory_and_junk_text", {std::nullopt, kInventory, "hello"}, CarryKind::Member, CarryProblem::OtherKind,
     {}},
    {"raw_member_where_the_inventory_was_wanted", {kMember, std::nullopt, MemberText(kMember)},
     CarryKind::Inventory, CarryProblem::OtherKind, {}},
    {"raw_inventory_and_a_member_text", {std::nullopt, kInventory, MemberText(kOtherMember)}, CarryKind::Member,
     CarryProblem::None, kOtherMember},
    {"cut_off_text", {std::nullopt, std::nullopt, MemberText(kMember).substr(0, 40)}, CarryKind::Member,
     CarryProblem::CutOff, {}},
    {"nothing", {}, CarryKind::Member, CarryProblem::NotCarried, {}},
};

class CarryForm : public testing::TestWithParam<FormsCase> {};

TEST_P(CarryForm, TheOwnFormOfTheWantedKindCountsFirst) {
    const FormsCase& c = GetParam();
    const Carried read = ReadCarried(c.forms, c.wanted);
    EXPECT_EQ(read.problem, c.problem);
    // Compared for refused rows too, where the empty list demands that no bytes come back.
    EXPECT_EQ(read.bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Clipboards, CarryForm, testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
