/*
 * Moves a party member between its stored bytes and the struct's members, and reads or sets one
 * number chosen at run time by its Field value. Decoding and encoding hand every listed member to
 * a Reader or Writer, while the lookups switch to a single one. The member's type then decides
 * what happens, so bytes kept verbatim are copied both ways but are no numbers to the lookups.
 */
#include "CharRecord.h"

#include <algorithm>
#include <type_traits>

#include "LittleEndian.h"

namespace quiltmere {

namespace {

// Both directions walk the record's one field list, so a field cannot be
// read from one offset and written to another.
template <typename Record, typename Visit>
void ForEachField(Record& r, Visit&& visit) {
// Lower-case field::name is the byte position handed to the visitor; the Field::name enumerators
// serve the switch in WithField.
#define QUILTMERE_VISIT_FIELD(name, offset, kind) visit(field::name, r.name);
    QUILTMERE_RECORD_FIELDS(QUILTMERE_VISIT_FIELD)
#undef QUILTMERE_VISIT_FIELD
}

struct Reader {
    CharRecord::Bytes bytes;
    void operator()(std::size_t at, std::uint8_t& v) const { v = bytes[at]; }
    void operator()(std::size_t at, std::int16_t& v) const { v = ReadInt16LE(bytes, at); }
    template <std::size_t N>
    void operator()(std::size_t at, std::array<std::uint8_t, N>& v) const {
        std::copy_n(bytes.begin() + at, N, v.begin());
    }
};

struct Writer {
    CharRecord::MutableBytes bytes;
    void operator()(std::size_t at, std::uint8_t v) const { bytes[at] = v; }
    void operator()(std::size_t at, std::int16_t v) const { WriteInt16LE(bytes, at, v); }
    template <std::size_t N>
    void operator()(std::size_t at, const std::array<std::uint8_t, N>& v) const {
        std::copy(v.begin(), v.end(), bytes.begin() + at);
    }
};

}  // namespace

CharRecord CharRecord::FromBytes(Bytes bytes) {
    CharRecord r;
    ForEachField(r, Reader{bytes});
    return r;
}

void CharRecord::ToBytes(MutableBytes bytes) const {
    ForEachField(*this, Writer{bytes});
}

namespace {

// Calls `visit` with the record's member that holds `field`.
template <typename Record, typename Visit>
void WithField(Record& r, Field field, Visit&& visit) {
    // There is no default case: a value outside the list visits nothing, so callers keep the false
    // or 0 they began with.
    switch (field) {
#define QUILTMERE_FIELD_CASE(name, offset, kind) \
    case Field::name: visit(r.name); return;
        QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_CASE)
#undef QUILTMERE_FIELD_CASE
    }
}

}  // namespace

bool IsNumber(Field field) {
    const CharRecord any;
    bool number = false;
    WithField(any, field, [&](const auto& v) { number = std::is_integral_v<std::decay_t<decltype(v)>>; });
    return number;
}

bool IsWord(Field field) {
    const CharRecord any;
    bool word = false;
    WithField(any, field, [&](const auto& v) { word = std::is_same_v<std::decay_t<decltype(v)>, stored::Word>; });
    return word;
}

std::int32_t FieldValue(const CharRecord& record, Field field) {
    std::int32_t value = 0;
    WithField(record, field, [&](const auto& v) {
        // The lambda is compiled for each member type, and an array would not convert to a number,
        // hence if constexpr. A byte 0xFF gives 255, a word of -1 stays -1.
        if constexpr (std::is_integral_v<std::decay_t<decltype(v)>>) value = v;
    });
    return value;
}

void SetFieldValue(CharRecord& record, Field field, std::int32_t value) {
    WithField(record, field, [value](auto& v) {
        using Kind = std::decay_t<decltype(v)>;
        // The cast wraps instead of clamping: 300 leaves 44 in a byte field, and 40000 leaves
        // -25536 in a word.
        if constexpr (std::is_integral_v<Kind>) v = static_cast<Kind>(value);
    });
}

}  // namespace quiltmere
