// A party member's record or the inventory, carried from one state file to
// another through the clipboard: as the raw bytes (between two running
// editors) or as a text a person can read and paste into a chat, which holds
// the exact bytes in hexadecimal with a CRC-32 of them. A text is read
// strictly: only this form, with the right number of bytes and a matching
// check, gives bytes back; its whitespace may have changed on the way.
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
    Malformed,    // a text with something other than its form between title and end
    WrongLength,  // not as many bytes as the kind has
    WrongCheck,   // the bytes do not match their check
};

struct Carried {
    CarryProblem problem = CarryProblem::NotCarried;
    std::vector<std::uint8_t> bytes;  // CarrySize bytes when problem is None
    std::size_t found = 0;            // the bytes found, for WrongLength
    bool operator==(const Carried&) const = default;
};

// Reads a text made by CarryText for a thing of kind `wanted`.
Carried ReadCarryText(std::string_view text, CarryKind wanted);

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
