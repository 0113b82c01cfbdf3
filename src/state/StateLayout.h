// Where the party data lives inside a save-state file, and where each field
// lives inside one party member's record. Every byte position the editor
// knows about is named here and nowhere else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quiltmere {

// --- Regions of the state file (byte offsets from the start, counted from 0;
// --- multi-byte numbers are little-endian).

// Money, low 16 bits at 28-29 and high 8 bits at 30: 0 to 16,777,215.
inline constexpr std::size_t kMoneyOffset = 28;
inline constexpr std::size_t kMoneySize = 3;

// Inventory: slot n (1 to 32) holds one item id at offset 95 + n.
inline constexpr std::size_t kInventoryOffset = 96;
inline constexpr std::size_t kInventorySlots = 32;

// Party block: four records of 68 bytes, member 1 first. It starts at 257,
// not 256, and the records are 68 bytes apart, not 64.
inline constexpr std::size_t kPartyOffset = 257;
inline constexpr std::size_t kPartyMembers = 4;
inline constexpr std::size_t kRecordSize = 68;
inline constexpr std::size_t kPartySize = kPartyMembers * kRecordSize;

// The party block is the last region: a file shorter than this cannot hold
// a party and is refused.
inline constexpr std::size_t kMinStateSize = kPartyOffset + kPartySize;  // 529

static_assert(kMinStateSize == 529);
static_assert(kInventoryOffset + kInventorySlots <= kPartyOffset);
static_assert(kMoneyOffset + kMoneySize <= kInventoryOffset);

// --- Fields of one party member's record, in the order they are stored.
//
// The one list of the record's fields: X(name, offset within the record's
// 68 bytes, how it is stored). The field offsets below (field::PwrL, ...),
// the members of CharRecord and the walk that decodes and encodes a record
// all come from it. Fields are named after the editor boxes that show them.
#define QUILTMERE_RECORD_FIELDS(X)                                                 \
    X(Status,     0, Byte)       /* ailment byte, 0 = no ailments               */ \
    X(Unknown1,   1, Bytes<9>)   /* not interpreted, carried through            */ \
    X(HPL,       10, Word)       /* "HP:" left box                              */ \
    X(HPR,       12, Word)       /* "HP:" right box                             */ \
    X(MPL,       14, Word)       /* "MP:" left box                              */ \
    X(MPR,       16, Word)       /* "MP:" right box                             */ \
    /* Left values of the six-stat run; Int comes before Vit.                   */ \
    X(PwrL,      18, Byte)                                                         \
    X(AglL,      19, Byte)                                                         \
    X(IntL,      20, Byte)                                                         \
    X(VitL,      21, Byte)                                                         \
    X(SoulL,     22, Byte)                                                         \
    X(M_PL,      23, Byte)       /* "M P.:" left box                            */ \
    X(HitL,      24, Byte)       /* "Hit %:" left box                           */ \
    X(HitR,      25, Byte)       /* "Hit %:" right box                          */ \
    X(Atk,       26, Byte)                                                         \
    X(Unknown2,  27, Bytes<6>)   /* not interpreted, carried through            */ \
    X(HeldItem1, 33, Byte)       /* item id                                     */ \
    X(HeldItem2, 34, Byte)       /* item id                                     */ \
    /* Right values of the six-stat run, 17 bytes after their left twins.       */ \
    X(PwrR,      35, Byte)                                                         \
    X(AglR,      36, Byte)                                                         \
    X(IntR,      37, Byte)                                                         \
    X(VitR,      38, Byte)                                                         \
    X(SoulR,     39, Byte)                                                         \
    X(M_PR,      40, Byte)                                                         \
    X(Unknown3,  41, Bytes<3>)   /* not interpreted, carried through            */ \
    X(Def,       44, Byte)                                                         \
    X(EvdL,      45, Byte)                                                         \
    X(EvdR,      46, Byte)                                                         \
    X(MDefL,     47, Byte)                                                         \
    X(MDefR,     48, Byte)                                                         \
    X(Tail,      49, Bytes<19>)  /* 19-character text, never shown             */

// How a field is stored.
namespace stored {
using Byte = std::uint8_t;   // one unsigned byte, 0 to 255
using Word = std::int16_t;   // signed 16-bit, little-endian
template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;  // N bytes kept exactly as read

// How many bytes of the record a field of that kind takes.
template <typename T>
inline constexpr std::size_t kSize = 0;
template <>
inline constexpr std::size_t kSize<Byte> = 1;
template <>
inline constexpr std::size_t kSize<Word> = 2;
template <std::size_t N>
inline constexpr std::size_t kSize<std::array<std::uint8_t, N>> = N;
}  // namespace stored

// The record's fields by name, in the order they are stored: Field::HPL.
enum class Field : std::uint8_t {
#define QUILTMERE_FIELD_ENUMERATOR(name, offset, kind) name,
    QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_ENUMERATOR)
#undef QUILTMERE_FIELD_ENUMERATOR
};

// A field's name as the list spells it ("HPL"), for a reader of a test's
// or a program's output; no window shows it.
constexpr std::string_view FieldName(Field f) {
    switch (f) {
#define QUILTMERE_FIELD_NAME(name, offset, kind) \
    case Field::name: return #name;
        QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_NAME)
#undef QUILTMERE_FIELD_NAME
    }
    return {};
}

// Each field's offset within the record (field::HPL is 10) and its size in
// bytes (field::HPLSize is 2).
namespace field {
#define QUILTMERE_FIELD_OFFSET(name, offset, kind) \
    inline constexpr std::size_t name = offset;    \
    inline constexpr std::size_t name##Size = stored::kSize<stored::kind>;
QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_OFFSET)
#undef QUILTMERE_FIELD_OFFSET

// The fields tile the record: each starts where the one before it ends, the
// first at 0, and the last ends at the record's 68th byte.
consteval bool FieldsTileTheRecord() {
    struct Extent {
        std::size_t offset, size;
    };
#define QUILTMERE_FIELD_EXTENT(name, offset, kind) Extent{name, name##Size},
    constexpr Extent kExtents[] = {QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_EXTENT)};
#undef QUILTMERE_FIELD_EXTENT
    std::size_t next = 0;
    for (const Extent& e : kExtents) {
        if (e.size == 0 || e.offset != next) return false;
        next += e.size;
    }
    return next == kRecordSize;
}
static_assert(FieldsTileTheRecord(), "the record's fields must follow each other without gap or overlap over 68 bytes");

static_assert(PwrR - PwrL == 17 && AglR - AglL == 17 && IntR - IntL == 17 && VitR - VitL == 17 &&
              SoulR - SoulL == 17 && M_PR - M_PL == 17);
}  // namespace field

}  // namespace quiltmere
