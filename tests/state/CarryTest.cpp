// A member's record or the inventory as clipboard text and back: every byte
// value survives, and so does a text that went through a chat (whitespace
// changed, invisible marks put in, other words around it); anything else is
// refused with its reason. Words beside the bytes that give other values
// are found and named.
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

// How gtest shows a word given otherwise (found by argument lookup).
void PrintTo(const WordOtherwise& w, std::ostream* os) { *os << '"' << w.claimed << "\" for \"" << w.held << '"'; }

namespace {

using Bytes = std::vector<std::uint8_t>;

// `size` bytes counting up from `first`, wrapping past 0xFF.
Bytes Counting(std::size_t size, int first) {
    Bytes bytes(size);
    // The count runs in a byte and so wraps by itself: Counting(68, 0xF0) gives F0 to FF, then 00
    // to 33.
    std::iota(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(first));
    return bytes;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the text just put in. Otherwise a replacement that contains what
    // it replaces, such as one space by two, would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A `from` that is not there fails the running test, so a case whose edit misses its place cannot
// go on unnoticed with an unchanged text. This is an EXPECT because an ASSERT returns without a
// value and fits only void functions.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text's line `n` (0 first).
std::string Line(const std::string& text, int n) {
    std::size_t begin = 0;
    // The text must have at least `n` line breaks: past the last one, find gives npos, and npos +
    // 1 is 0, which starts again at the first line.
    for (int i = 0; i < n; ++i) begin = text.find('\n', begin) + 1;
    // On a last line without a break, find gives npos; the length is then more than what is left,
    // and substr stops at the end of the text.
    return text.substr(begin, text.find('\n', begin) - begin);
}

// The words as the window joins them: "HP 211 / 197, MP 12 / 30".
std::string Joined(const std::vector<CarryWord>& words) {
    std::string out;
    for (const CarryWord& w : words) out += (out.empty() ? "" : ", ") + w.word;
    return out;
}

// These values pin down which CRC-32 is meant. A different variant could still agree with itself
// in the round trips below, but would refuse texts copied by a program that uses this one.
TEST(Crc32, MatchesTheStandardCheckValues) {
    const std::string nine = "123456789";
    EXPECT_EQ(Crc32(Bytes(nine.begin(), nine.end())), 0xCBF43926U);
    // With no bytes, the start value and the closing inversion cancel out.
    EXPECT_EQ(Crc32(Bytes{}), 0U);
    // Zeros must count too: a CRC started from 0 would give the same result for zeros of any
    // length.
    EXPECT_EQ(Crc32(Bytes(32, 0)), 0x190A55ADU);
}

TEST(CarryText, SaysWhatItIsAndGivesTheBytesWithTheirCheck) {
    // Starting at 0xF0 puts the wrap from FF to 00 at the end of the first line of bytes, so the
    // last line holds the values 30 to 33.
    const Bytes bytes = Counting(kRecordSize, 0xF0);
    const std::string text = CarryText(CarryKind::Member, bytes, "HP 211 / 197");
    EXPECT_EQ(Line(text, 0), "Quiltmere member");
    EXPECT_EQ(Line(text, 1), "HP 211 / 197");
    char check[9];
    // Eight digits, padded with zeros, and the closing null fill the nine characters exactly.
    std::snprintf(check, sizeof check, "%08X", Crc32(bytes));
    EXPECT_EQ(Line(text, 2), "Bytes 68, CRC-32 " + std::string(check) + ":");
    EXPECT_EQ(Line(text, 3), "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF");
    EXPECT_EQ(Line(text, 7), "30 31 32 33");
    EXPECT_EQ(Line(text, 8), "End of Quiltmere member");
    // The cases further down count on this last break: reply_on_the_end_line takes off one
    // character to write on the end line itself, and end_line_cut_short takes off three to cut
    // into its last word.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(Line(CarryText(CarryKind::Inventory, Counting(kInventorySlots, 0), ""), 0), "Quiltmere inventory");
}

// What a chat may do to the text's whitespace on the way.
struct Passage {
    // Becomes part of the test's name, so gtest wants it unique and made of letters, digits and
    // underscores only.
    const char* name;
    // Gets the whole text, title and end line included, and gives what would be pasted.
    std::function<std::string(const std::string&)> pass;
};

// Without this gtest would print the struct's raw bytes, which say nothing of the case.
void PrintTo(const Passage& p, std::ostream* os) { *os << p.name; }

// What these do must leave the text readable with the same bytes and words. A change that must be
// refused belongs in kRefused, with its reason.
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
             // Breaks go in before characters 20, 40 and so on, counted over the text's own
             // breaks, with no regard to words or to the two digits of a byte.
             if (i > 0 && i % 20 == 0) out += '\n';
             out += t[i];
         }
         return out;
     }},
    {"quoted_with_blank_lines_around", [](const std::string& t) { return "\n\n   " + t + "\n\n  "; }},
    {"chat_author_and_time_before_the_title", [](const std::string& t) { return "[12:03] Ann: " + t; }},
    {"author_line_above_and_a_reply_below",
     [](const std::string& t) { return "Ann \xE2\x80\x94 Today at 12:03\n" + t + "thanks!\nBen: Quiltmere rocks"; }},
    {"reply_on_the_end_line", [](const std::string& t) { return t.substr(0, t.size() - 1) + " thanks!"; }},
    {"byte_order_mark_first", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"zero_width_spaces_for_spaces", [](const std::string& t) { return ReplaceAll(t, " ", "\xE2\x80\x8B"); }},
    {"invisible_marks_after_every_character",
     [](const std::string& t) {
         // A zero-width space, a word joiner, a direction mark, a soft
         // hyphen, a byte-order mark (a zero-width no-break space there).
         const char* marks[] = {"\xE2\x80\x8B", "\xE2\x81\xA0", "\xE2\x80\x8E", "\xC2\xAD", "\xEF\xBB\xBF"};
         std::string out;
         // The five marks take turns, so characters 0 and 5 are both followed by the zero-width
         // space. The mark is made a std::string first, because a char added to a plain pointer
         // would only move the pointer.
         for (std::size_t i = 0; i < t.size(); ++i) out += t[i] + std::string(marks[i % 5]);
         return out;
     }},
    {"narrow_no_break_spaces_and_line_separators",
     [](const std::string& t) { return ReplaceAll(ReplaceAll(t, " ", "\xE2\x80\xAF"), "\n", "\xE2\x80\xA8"); }},
    {"a_cut_off_copy_quoted_above", [](const std::string& t) { return "> " + t.substr(0, 60) + "\n\n" + t; }},
    {"lower_case_hexadecimal",
     [](const std::string& t) {
         std::string out = t;
         // Only the check and the bytes are lowered: the range starts behind the six characters of
         // "CRC-32" and stops before the end line, so the titles and the words keep their letters.
         const std::size_t from = t.find("CRC-32") + 6;
         const std::size_t to = t.find("End of");
         for (std::size_t i = from; i < to; ++i) out[i] = static_cast<char>(std::tolower(out[i]));
         return out;
     }},
};

// Has nothing of its own; it ties the test below to a Passage, which GetParam then gives.
class CarryRoundTrip : public testing::TestWithParam<Passage> {};

// Takes both kinds of text through one passage: the text is made, changed and read back, and then
// the problem, the bytes and the words are checked in turn.
TEST_P(CarryRoundTrip, EveryByteValueComesBack) {
    // Four records and eight inventories between them hold every value
    // from 0 to 255, at every place of the text.
    // The words come back too, none of them read otherwise.
    struct Thing {
        CarryKind kind;
        std::size_t size;
        // The caption and the whole word, as WordsOtherwise wants them; Joined uses only the word.
        std::vector<CarryWord> words;
    };
    const Thing things[] = {
        {CarryKind::Member, kRecordSize,
         {{"HP", "HP 211 / 197"}, {"MP", "MP 12 / 30"}, {"Held Item #1", "Held Item #1 17-Antidote"}}},
        {CarryKind::Inventory, kInventorySlots, {{"Item #1", "Item #1 41-DrgnBean"}, {"Item #2", "Item #2 42-Valium"}}},
    };
    for (const Thing& thing : things) {
        std::vector<bool> seen(256, false);
        // Records start at 0, 68, 136 and 204, the last one wrapping from 255 to 0 and ending at
        // 15. Inventories start at 0, 32 and so on up to 224.
        for (std::size_t first = 0; first < 256; first += thing.size) {
            const Bytes bytes = Counting(thing.size, static_cast<int>(first));
            for (const std::uint8_t b : bytes) seen[b] = true;
            // The passage changes the finished text, so the words suffer the same as the bytes.
            const std::string text = GetParam().pass(CarryText(thing.kind, bytes, Joined(thing.words)));
            const Carried back = ReadCarryText(text, thing.kind);
            EXPECT_EQ(back.problem, CarryProblem::None) << text;
            EXPECT_EQ(back.bytes, bytes) << text;
            // An empty list says that no word was read with another value, even where the passage
            // took out the spaces between captions and values.
            EXPECT_EQ(WordsOtherwise(back.words, thing.words), std::vector<WordOtherwise>{}) << text;
        }
        // Checks the test itself: should the sizes or steps change so that a value is left out,
        // the round trips alone would still pass.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
    }
}

// The last argument names a test by its case instead of a number, so a failure reads
// Passages/CarryRoundTrip.EveryByteValueComesBack/byte_order_mark_first.
INSTANTIATE_TEST_SUITE_P(Passages, CarryRoundTrip, testing::ValuesIn(kPassages),
                         [](const auto& info) { return std::string(info.param.name); });

// The words stand between the title and the true count line, so a reader that took the first
// "Bytes" it met would find three bytes, and one that looked for titles anywhere could count a
// second member.
TEST(CarryText, WordsThatLookLikeTheFormAreNotRead) {
    const Bytes bytes = Counting(kRecordSize, 7);
    const std::string words = "Bytes 3, CRC-32 00000000: 01 02 03 Quiltmere member";
    const Carried back = ReadCarryText(CarryText(CarryKind::Member, bytes, words), CarryKind::Member);
    EXPECT_EQ(back.problem, CarryProblem::None);
    EXPECT_EQ(back.bytes, bytes);
}

// --- Texts that are refused, and why.

struct Refused {
    const char* name;
    // Gets a good member text and a good inventory text, and gives the text to be refused; a case
    // may ignore either.
    std::function<std::string(const std::string& member, const std::string& inventory)> text;
    CarryKind wanted;
    CarryProblem problem;
    // For Several this is the number of texts instead: 2 for the_text_twice and 3 for
    // three_members_in_a_chat. For the remaining problems it is 0.
    std::size_t found;  // bytes found, for a wrong length
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// A member text whose count and check are those of `bytes`, with the words
// of the window.
std::string MemberText(const Bytes& bytes) { return CarryText(CarryKind::Member, bytes, "HP 1 / 2"); }

// The edits of "0C 0D" rely on the member made in the test, whose bytes count up from 0, so the
// pair stands at offsets 12 and 13. They show which reason wins: another valid byte keeps the
// length and fails the check, a byte less or more is a wrong length though the check fails as
// well, and half a byte or a letter outside hexadecimal is malformed.
const Refused kRefused[] = {
    {"empty", [](auto&, auto&) { return std::string(); }, CarryKind::Member, CarryProblem::NotCarried, 0},
    {"only_whitespace", [](auto&, auto&) { return std::string(" \n\t "); }, CarryKind::Member,
     CarryProblem::NotCarried, 0},
    {"a_number", [](auto&, auto&) { return std::string("77"); }, CarryKind::Member, CarryProblem::NotCarried, 0},
    {"junk", [](auto&, auto&) { return std::string("\x01\xFF junk Bytes 68, CRC-32"); }, CarryKind::Member,
     CarryProblem::NotCarried, 0},
    {"a_chat_line_that_mentions_none", [](auto&, auto&) { return std::string("[12:03] Ann: here it comes"); },
     CarryKind::Member, CarryProblem::NotCarried, 0},
    {"inventory_where_a_member_was_wanted", [](auto&, auto& i) { return i; }, CarryKind::Member,
     CarryProblem::OtherKind, 0},
    {"member_where_the_inventory_was_wanted", [](auto& m, auto&) { return m; }, CarryKind::Inventory,
     CarryProblem::OtherKind, 0},
    {"inventory_in_a_chat_where_a_member_was_wanted", [](auto&, auto& i) { return "Ann: " + i + "thanks!"; },
     CarryKind::Member, CarryProblem::OtherKind, 0},
    {"begins_after_the_title", [](auto& m, auto&) { return "[12:03] Ann: " + m.substr(m.find('\n') + 1); },
     CarryKind::Member, CarryProblem::NoTitle, 0},
    {"byte_order_mark_and_only_the_bytes", [](auto& m, auto&) { return "\xEF\xBB\xBF" + m.substr(m.find("Bytes")); },
     CarryKind::Member, CarryProblem::NoTitle, 0},
    {"cut_off_after_the_title", [](auto& m, auto&) { return m.substr(0, m.find('\n')); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"cut_off_in_the_bytes", [](auto& m, auto&) { return m.substr(0, m.size() / 2); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"end_line_cut_short", [](auto& m, auto&) { return m.substr(0, m.size() - 3); }, CarryKind::Member,
     CarryProblem::CutOff, 0},
    {"a_byte_changed", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0C 0E"); }, CarryKind::Member,
     CarryProblem::WrongCheck, 0},
    {"a_byte_changed_behind_invisible_marks",
     [](auto& m, auto&) { return "\xEF\xBB\xBF" + ReplaceFirst(m, "0C 0D", "0C\xE2\x80\x8B" "0E"); },
     CarryKind::Member, CarryProblem::WrongCheck, 0},
    {"a_byte_changed_in_a_chat", [](auto& m, auto&) { return "Ann: " + ReplaceFirst(m, "0C 0D", "0C 0E") + "thx"; },
     CarryKind::Member, CarryProblem::WrongCheck, 0},
    {"two_bytes_swapped", [](auto& m, auto&) { return ReplaceFirst(m, "0C 0D", "0D 0C"); }, CarryKind::Member,
     CarryProblem::WrongCheck, 0},
    {"check_changed",
     [](auto& m, auto&) {
         std::string t = m;
         // Seven characters on, behind "CRC-32" and its space, is the check's first digit.
         char& digit = t[t.find("CRC-32 ") + 7];
         // Sure to change the digit whatever the check is: 0 becomes 1, and anything else becomes
         // 0.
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
    {"a_letter_among_the_bytes_in_a_chat",
     [](auto& m, auto&) { return "Ann: " + ReplaceFirst(m, "0C 0D", "0C 0G") + "thanks!"; }, CarryKind::Member,
     CarryProblem::Malformed, 0},
    {"the_text_twice", [](auto& m, auto&) { return m + m; }, CarryKind::Member, CarryProblem::Several, 2},
    {"three_members_in_a_chat",
     [](auto& m, auto&) { return "Ann: " + m + "Ben: " + MemberText(Counting(kRecordSize, 9)) + "Cy: " + m; },
     CarryKind::Member, CarryProblem::Several, 3},
};

// Ties the test below to an entry of kRefused.
class CarryRefused : public testing::TestWithParam<Refused> {};

TEST_P(CarryRefused, GivesNoBytesAndSaysWhy) {
    const Refused& r = GetParam();
    // Must count up from 0, since the cases look for "0C 0D" in this text.
    const std::string member = MemberText(Counting(kRecordSize, 0));
    const std::string inventory = CarryText(CarryKind::Inventory, Counting(kInventorySlots, 0), "Item #1 0-Nothing");
    // The unspoiled text has to be readable first; otherwise a case could be refused for a reason
    // that has nothing to do with its edit.
    ASSERT_EQ(ReadCarryText(member, CarryKind::Member).problem, CarryProblem::None);
    const std::string text = r.text(member, inventory);
    const Carried read = ReadCarryText(text, r.wanted);
    EXPECT_EQ(read.problem, r.problem) << text;
    // A refusal hands over no bytes, not even where they could be read and only the check or the
    // length was wrong.
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(read.found, r.found);
}

INSTANTIATE_TEST_SUITE_P(Texts, CarryRefused, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Words beside the bytes that give other values.

// A member's words as the window makes them, and an inventory's.
const std::vector<CarryWord> kMemberWords = {
    {"HP", "HP 211 / 197"},        {"MP", "MP 12 / 30"},   {"Pwr", "Pwr 10 / 12"},
    {"Hit %", "Hit % 99 / 80"},    {"M P.", "M P. 3 / 4"}, {"No Ailments", "No Ailments checked"},
    {"Held Item #1", "Held Item #1 17-Antidote"},        {"Held Item #2", "Held Item #2 21-Echoscn"},
};

// Twelve slots, so that "Item #1" also begins the captions of slots 10 to 12 and the text runs
// over one line. An id is the slot times 11: slot 8 holds 88-Thing and slot 10 holds 110-Thing.
std::vector<CarryWord> InventoryWords() {
    std::vector<CarryWord> words;
    for (int slot = 1; slot <= 12; ++slot) {
        const std::string caption = "Item #" + std::to_string(slot);
        words.push_back({caption, caption + " " + std::to_string(slot * 11) + "-Thing"});
    }
    return words;
}

// The inventory's words as the window lays them out: eight to a line.
std::string InventoryText(const std::vector<CarryWord>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        out += words[i].word;
        // The break takes the comma's place after the eighth word, and nothing follows the last:
        // twelve words give a line of eight and a line of four.
        if (i + 1 < words.size()) out += (i + 1) % 8 == 0 ? "\n" : ", ";
    }
    return out;
}

// A word counts as otherwise only where its caption is found with another value. Words that are
// left out, or whose captions are in another language, give an empty list, even with "PV 999" in
// place of "HP 211".
struct WordsCase {
    const char* name;
    // A function rather than a finished string, so that ReplaceFirst runs within the test and its
    // EXPECT is reported there, not while the table is built.
    std::function<std::string()> words;  // the words of the pasted text
    std::vector<CarryWord> held;         // the words the bytes make
    // In a pair the pasted word comes first and the word the bytes make second; the pairs follow
    // the order of `held`.
    std::vector<WordOtherwise> otherwise;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

// Several cases guard against captions that run into each other. Once spaces are disregarded, "MP"
// also begins "M P." and "Item #1" also begins "Item #10", so a search that stopped at the first
// match could compare a value with that of another caption.
const WordsCase kWordsCases[] = {
    {"as_the_bytes_make_them", [] { return Joined(kMemberWords); }, kMemberWords, {}},
    {"hp_changed", [] { return ReplaceFirst(Joined(kMemberWords), "HP 211", "HP 999"); }, kMemberWords,
     {{"HP 999 / 197", "HP 211 / 197"}}},
    {"the_first_and_the_last_changed",
     [] { return ReplaceFirst(ReplaceFirst(Joined(kMemberWords), "197", "198"), "21-Echoscn", "24-Elixer"); },
     kMemberWords, {{"HP 211 / 198", "HP 211 / 197"}, {"Held Item #2 24-Elixer", "Held Item #2 21-Echoscn"}}},
    {"a_caption_that_begins_another_changed",
     [] { return ReplaceFirst(Joined(kMemberWords), "M P. 3", "M P. 5"); }, kMemberWords,
     {{"M P. 5 / 4", "M P. 3 / 4"}}},
    {"the_ailment_changed", [] { return ReplaceFirst(Joined(kMemberWords), "checked", "not checked"); },
     kMemberWords, {{"No Ailments not checked", "No Ailments checked"}}},
    {"only_whitespace_changed", [] { return ReplaceAll(ReplaceAll(Joined(kMemberWords), " ", "\n  "), ",", " ,"); },
     kMemberWords, {}},
    {"changed_and_spread_by_the_chat",
     [] { return ReplaceAll(ReplaceFirst(Joined(kMemberWords), "MP 12", "MP\xE2\x80\x8B 13"), " ", "\xC2\xA0\n"); },
     kMemberWords, {{"MP 13 / 30", "MP 12 / 30"}}},
    {"no_words", [] { return std::string(); }, kMemberWords, {}},
    {"another_languages_captions",
     [] { return ReplaceFirst(ReplaceFirst(Joined(kMemberWords), "HP 211", "PV 999"), "MP", "PM"); }, kMemberWords,
     {}},
    {"a_word_left_out", [] { return ReplaceFirst(Joined(kMemberWords), "Pwr 10 / 12, ", ""); }, kMemberWords, {}},
    {"slot_ten_changed_beside_slot_one",
     [] { return ReplaceFirst(InventoryText(InventoryWords()), "Item #10 110", "Item #10 42"); }, InventoryWords(),
     {{"Item #10 42-Thing", "Item #10 110-Thing"}}},
    {"slot_one_changed_and_the_lines_joined",
     [] { return ReplaceAll(ReplaceFirst(InventoryText(InventoryWords()), "Item #1 11", "Item #1 12"), "\n", " "); },
     InventoryWords(), {{"Item #1 12-Thing", "Item #1 11-Thing"}}},
    {"slot_eight_at_a_line_end_changed",
     [] { return ReplaceFirst(InventoryText(InventoryWords()), "88-Thing", "89-Thing"); }, InventoryWords(),
     {{"Item #8 89-Thing", "Item #8 88-Thing"}}},
};

class CarryWords : public testing::TestWithParam<WordsCase> {};

TEST_P(CarryWords, NameTheValuesTheyGiveOtherwise) {
    const WordsCase& c = GetParam();
    // The words go in bare, without title or bytes, so these cases test the comparison apart from
    // ReadCarryText.
    EXPECT_EQ(WordsOtherwise(c.words(), c.held), c.otherwise);
}

INSTANTIATE_TEST_SUITE_P(Words, CarryWords, testing::ValuesIn(kWordsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The check covers the bytes and not the words: a text with only its words changed still reads
// without a problem, and WordsOtherwise alone brings the change to light.
TEST(CarryText, ChangedWordsInAChatStillGiveTheBytesAndAreNamed) {
    const Bytes bytes = Counting(kRecordSize, 33);
    const std::string copied = CarryText(CarryKind::Member, bytes, Joined(kMemberWords));
    // The title has a mark, an author and a time before it, and the reply follows the end line, so
    // the words have to be found within a chat's text.
    const std::string pasted = "\xEF\xBB\xBF[12:03] Ann:\n" + ReplaceFirst(copied, "HP 211", "HP 999") + "thanks!";
    const Carried read = ReadCarryText(pasted, CarryKind::Member);
    ASSERT_EQ(read.problem, CarryProblem::None);
    EXPECT_EQ(read.bytes, bytes);
    // The outer parentheses are needed: the preprocessor does not heed braces, and would take the
    // comma within them for one between the macro's arguments.
    EXPECT_EQ(WordsOtherwise(read.words, kMemberWords), (std::vector<WordOtherwise>{{"HP 999 / 197", "HP 211 / 197"}}));
}

// --- Which of a clipboard's forms counts.

struct FormsCase {
    const char* name;
    // The raw member, the raw inventory and the text, in this order; std::nullopt stands for a
    // form the clipboard does not have.
    CarryForms forms;
    CarryKind wanted;
    CarryProblem problem;
    // Empty in the cases that end in a problem.
    Bytes bytes;
};

void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.name; }

// The three are told apart by their first bytes, so a test shows which form was read: this one
// runs from 100 to 167, the other member from 200 over 255 to 11, the inventory from 50 to 81.
// They must stand above kForms, which copies them as it is built.
const Bytes kMember = Counting(kRecordSize, 100);
const Bytes kOtherMember = Counting(kRecordSize, 200);
const Bytes kInventory = Counting(kInventorySlots, 50);

// Shows the order of choice. A raw form of the wanted kind decides by itself: at 67 bytes it is
// refused, though a good text lies beside it. Without one the text is read, and a good member text
// counts even beside a raw inventory. With no usable text, a raw form of the other kind makes the
// answer OtherKind rather than NotCarried.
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
    // In the refused cases this compares with an empty list, and so checks that nothing is handed
    // over.
    EXPECT_EQ(read.bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Clipboards, CarryForm, testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
