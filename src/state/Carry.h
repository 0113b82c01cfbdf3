// A party member's record or the inventory, carried from one state file to
// another through the clipboard: as the raw bytes (between two running
// editors) or as a text a person can read and paste into a chat, which holds
// the exact bytes in hexadecimal with a CRC-32 of them. The block of a text
// is read strictly: only this form, with the right number of bytes and a
// matching check, gives bytes back. What a chat does to it on the way is
// taken: whitespace changed, invisible marks (a byte-order mark, zero-width
// spaces) put in, and other text around the block (the author and time
// above it, a reply below).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "StateLayout.h"

namespace quiltmere {

enum class CarryKind { Member, Inventory };

// How many bytes a carried thing has: a record's 68, the inventory's 32.
constexpr std::size_t CarrySize(CarryKind kind) { return kind == CarryKind::Member ? kRecordSize : kInventorySlots; }

// The CRC-32 (the one of zip and PNG) of `bytes`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// The text of a carried thing: its title line ("Quiltmere member"), `words`
// (the shown values, as the window words them; may be empty), then the
// bytes' count and check, the bytes in hexadecimal, and an end line.
std::string CarryText(CarryKind kind, std::span<const std::uint8_t> bytes, std::string_view words);

// Why a clipboard gave nothing to paste.
enum class CarryProblem {
    None,         // the bytes are there
    NotCarried,   // nothing the program copied
    OtherKind,    // the other kind: an inventory where a member was wanted
    CutOff,       // a text that ends before its end line
    NoTitle,      // a text that begins after its title line: its end line without it
    Several,      // more than one block of the wanted kind
    Malformed,    // a text with something other than its form between title and end
    WrongLength,  // not as many bytes as the kind has
    WrongCheck,   // the bytes do not match their check
};

struct Carried {
    CarryProblem problem = CarryProblem::NotCarried;
    std::vector<std::uint8_t> bytes;  // CarrySize bytes when problem is None
    std::size_t found = 0;            // the bytes found, for WrongLength; the blocks, for Several
    // The words between the title line and the bytes' count, as the text
    // gives them, when problem is None (none from the raw form).
    std::string words;
    bool operator==(const Carried&) const = default;
};

// Reads the block of a text made by CarryText for a thing of kind `wanted`,
// wherever it stands in the text.
Carried ReadCarryText(std::string_view text, CarryKind wanted);

// One value of a carried thing as the window words it: its caption ("HP",
// "Item #5") and the whole word, caption first ("HP 211 / 197").
struct CarryWord {
    std::string caption;
    std::string word;
};

// A value that a text's words give otherwise than its bytes: the word as
// the text gives it (whitespace made single spaces) and as the bytes make it.
struct WordOtherwise {
    std::string claimed;
    std::string held;
    bool operator==(const WordOtherwise&) const = default;
};

// The values that `words` (Carried::words) give otherwise than `held`, the
// words the window makes of the bytes, in their order. Each word is found by
// its caption, in the order of `held`, whitespace and invisible marks aside,
// and runs to the next one's caption (a comma between them is no part of
// it). Words whose captions are not all there in that order (another
// language's, or words left out) are not compared: nothing is said of them.
std::vector<WordOtherwise> WordsOtherwise(std::string_view words, std::span<const CarryWord> held);

// What a clipboard holds: the program's own raw form of each kind, and
// plain text (UTF-8), where present.
struct CarryForms {
    std::optional<std::vector<std::uint8_t>> member;
    std::optional<std::vector<std::uint8_t>> inventory;
    std::optional<std::string> text;
};

// The bytes of kind `wanted` that a clipboard holds: from the raw form when
// it is there, else from the text.
Carried ReadCarried(const CarryForms& forms, CarryKind wanted);

}  // namespace quiltmere
