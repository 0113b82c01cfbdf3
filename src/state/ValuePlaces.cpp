/*
 * Maps each value to the byte spans that hold it, and compares, copies or lists bytes through that
 * map. MakePlaces builds the table, PlaceOf looks a difference up in it, and SameAt, CopyAt and
 * DifferingBytes walk the spans of the place they are given. SameMember and CopyMember bypass the
 * table and work on a whole record.
 */
#include "ValuePlaces.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace quiltmere {

namespace {

// Tells fields stored as stored::Bytes, of whatever length, from the rest at compile time, so that
// MakePlaces can gather them into one value per member.
template <typename Kind>
constexpr bool kUnshown = false;
template <std::size_t N>
constexpr bool kUnshown<stored::Bytes<N>> = true;

using Span = ValuePlace::Span;

std::vector<ValuePlace> MakePlaces() {
    std::vector<ValuePlace> places;
    places.push_back({{Difference::Kind::Money, 0, {}, 0, 0, 0}, {{Span::In::Money, 0, kMoneySize}}});
    for (std::size_t s = 0; s < kInventorySlots; ++s) {
        // Slot numbers start at 1 and offsets at 0: slot 5 is the single byte at offset 4.
        places.push_back({{Difference::Kind::Slot, 0, {}, static_cast<int>(s + 1), 0, 0}, {{Span::In::Inventory, s, 1}}});
    }
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        const int member = static_cast<int>(m + 1);
        const std::size_t record = m * kRecordSize;
        ValuePlace unshown{{Difference::Kind::Unshown, member, {}, 0, 0, 0}, {}};
// MakePlaces is not a template, so the compiler checks both branches for each field: Field::name
// must exist even for an unshown one.
#define QUILTMERE_FIELD_PLACE(name, offset, kind)                                                           \
    if constexpr (kUnshown<stored::kind>) {                                                                 \
        unshown.spans.push_back({Span::In::Party, record + (offset), field::name##Size});                   \
    } else {                                                                                                \
        places.push_back(                                                                                   \
            {{Difference::Kind::Field, member, Field::name, 0, 0, 0}, {{Span::In::Party, record + (offset), field::name##Size}}}); \
    }
        QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_PLACE)
#undef QUILTMERE_FIELD_PLACE
        places.push_back(std::move(unshown));
    }
    return places;
}

// The bytes of `s` in `regions`, to read or, in regions that are not
// const, to write.
template <typename AnyRegions>
auto Bytes(AnyRegions& regions, const Span& s) {
    // With run-time arguments, subspan gives a span of dynamic extent, so the returns agree on one
    // type, as `auto` requires, even where the regions differ in size.
    switch (s.in) {
        case Span::In::Money: return std::span(regions.money).subspan(s.offset, s.size);
        case Span::In::Inventory: return std::span(regions.inventory).subspan(s.offset, s.size);
        case Span::In::Party: break;
    }
    return std::span(regions.party).subspan(s.offset, s.size);
}

// Member `member`'s record in `regions`, the same way.
template <typename AnyRegions>
auto Record(AnyRegions& regions, int member) {
    // Members count from 1: member 3's record starts at 2 * kRecordSize. The caller must pass a
    // member that exists.
    return std::span(regions.party).subspan(static_cast<std::size_t>(member - 1) * kRecordSize, kRecordSize);
}

}  // namespace

const std::vector<ValuePlace>& ValuePlaces() {
    // Built on the first call and not changed afterwards, so the references PlaceOf returns stay
    // valid.
    static const std::vector<ValuePlace> places = MakePlaces();
    return places;
}

const ValuePlace& PlaceOf(const Difference& d) {
    const auto& places = ValuePlaces();
    const auto found = std::ranges::find_if(places, [&d](const ValuePlace& p) {
        // The two sides' values play no part, but the parts that do not apply must match too: a
        // slot's difference needs member 0 and a default field, or the search ends in the throw
        // below.
        return p.value.kind == d.kind && p.value.member == d.member && p.value.field == d.field &&
               p.value.slot == d.slot;
    });
    if (found == places.end()) throw std::invalid_argument("no such value in the regions");
    return *found;
}

bool SameAt(const ValuePlace& p, const Regions& a, const Regions& b) {
    return std::ranges::all_of(p.spans, [&](const Span& s) { return std::ranges::equal(Bytes(a, s), Bytes(b, s)); });
}

void CopyAt(const ValuePlace& p, const Regions& from, Regions& to) {
    for (const Span& s : p.spans) std::ranges::copy(Bytes(from, s), Bytes(to, s).begin());
}

std::vector<ByteDifference> DifferingBytes(const ValuePlace& p, const Regions& a, const Regions& b) {
    std::vector<ByteDifference> differing;
    for (const Span& s : p.spans) {
        const auto inA = Bytes(a, s);
        const auto inB = Bytes(b, s);
        // A member's bytes are counted from the start of its record.
        const std::size_t start = s.in == Span::In::Party ? s.offset % kRecordSize : s.offset;
        // For member 3, a span that begins 5 bytes into the record has start 5, so a difference in
        // its third byte is reported at 7.
        for (std::size_t i = 0; i < s.size; ++i) {
            if (inA[i] != inB[i]) differing.push_back({start + i, inA[i], inB[i]});
        }
    }
    return differing;
}

bool SameMember(int member, const Regions& a, const Regions& b) {
    return std::ranges::equal(Record(a, member), Record(b, member));
}

void CopyMember(int member, const Regions& from, Regions& to) {
    std::ranges::copy(Record(from, member), Record(to, member).begin());
}

}  // namespace quiltmere
