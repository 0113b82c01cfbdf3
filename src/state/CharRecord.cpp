/*
 * Converts one party member between its stored bytes and a CharRecord: a single walk over the
 * field list hands each offset and member to a Reader or Writer, whose overloads pick by the
 * member's type a single byte, a little-endian 16-bit number or a plain array copy.
 */
#include "CharRecord.h"

#include <algorithm>

#include "LittleEndian.h"

namespace quiltmere {

namespace {

// Both directions walk the record's one field list, so a field cannot be
// read from one offset and written to another.
template <typename Record, typename Visit>
void ForEachField(Record& r, Visit&& visit) {
// Record is deduced as const when ToBytes calls, so the same walk fills or only reads the members.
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
        // N comes from the member's own type; at + N must stay within the record.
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

}  // namespace quiltmere
