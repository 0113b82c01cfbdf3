// One party member as the game stores it: 68 bytes, every field named after
// the editor box that shows it. The bytes the editor does not understand are
// kept verbatim so that a save writes them back exactly as they were read.
#pragma once

#include <span>

#include "StateLayout.h"

namespace quiltmere {

struct CharRecord {
    // One member per field of QUILTMERE_RECORD_FIELDS (StateLayout.h), of the
    // kind it is stored as and zero to begin with:
    // std::uint8_t Status, std::int16_t HPL, std::array<std::uint8_t, 19> Tail...
#define QUILTMERE_RECORD_MEMBER(name, offset, kind) stored::kind name{};
    QUILTMERE_RECORD_FIELDS(QUILTMERE_RECORD_MEMBER)
#undef QUILTMERE_RECORD_MEMBER

    using Bytes = std::span<const std::uint8_t, kRecordSize>;
    using MutableBytes = std::span<std::uint8_t, kRecordSize>;

    // Decodes a record from its 68 stored bytes.
    static CharRecord FromBytes(Bytes bytes);
    // Encodes the record into 68 bytes, the inverse of FromBytes.
    void ToBytes(MutableBytes bytes) const;

    bool operator==(const CharRecord&) const = default;
};

// Whether a field holds a number (a byte or a word), rather than bytes kept
// as they were read.
bool IsNumber(Field field);
// Whether a field is a signed 16-bit number (a word).
bool IsWord(Field field);
// A number field's value in `record`, and the value stored into it (as the
// field's kind keeps it: the low byte, or the low 16 bits). A field of bytes
// reads as 0 and takes nothing.
std::int32_t FieldValue(const CharRecord& record, Field field);
void SetFieldValue(CharRecord& record, Field field, std::int32_t value);

}  // namespace quiltmere
