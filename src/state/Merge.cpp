/*
 * Compares and merges the stored regions value by value. A table of places cuts the money,
 * inventory and party regions into byte ranges, each tagged the way a Difference names its value,
 * so a listed difference can be traced back to its bytes. Merge starts from a copy of the file,
 * lays the edits over it, then runs DifferenceRows on the result to count what stays and what
 * conflicts. No state is kept between calls, and the three inputs are only read.
 */
#include "Merge.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace quiltmere {

namespace {

// Where one value lies in the regions, and which difference names it.
struct Place {
    enum class In { Money, Inventory, Party };
    In in;
    std::size_t offset;  // within its region
    std::size_t size;
    Difference::Kind kind;
    int member = 0;          // Field and Unshown
    std::string_view field;  // Field
    int slot = 0;            // Slot
};

// True for the stored kinds that are plain bytes; the field macro in Places picks its branch by it
// at compile time.
template <typename Kind>
constexpr bool kUnshown = false;
template <std::size_t N>
constexpr bool kUnshown<stored::Bytes<N>> = true;

// Every value of the regions: the money, the slots, then each member's
// fields, with a value for each unshown byte.
std::vector<Place> Places() {
    std::vector<Place> places;
    places.push_back({Place::In::Money, 0, kMoneySize, Difference::Kind::Money, 0, {}, 0});
    for (std::size_t s = 0; s < kInventorySlots; ++s) {
        // Offsets count from 0 but slots from 1, so offset 0 is slot 1.
        places.push_back({Place::In::Inventory, s, 1, Difference::Kind::Slot, 0, {}, static_cast<int>(s + 1)});
    }
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        const int member = static_cast<int>(m + 1);
        const std::size_t record = m * kRecordSize;
// Unshown bytes get a place each, so edits to different bytes of one run can both survive a merge.
// A shown field is one place over its full width, so a merge cannot mix bytes of two values. The
// name is a string literal, so the view kept in the place stays valid.
#define QUILTMERE_FIELD_PLACE(name, offset, kind)                                                              \
    if constexpr (kUnshown<stored::kind>) {                                                                    \
        for (std::size_t b = 0; b < field::name##Size; ++b) {                                                  \
            places.push_back({Place::In::Party, record + (offset) + b, 1, Difference::Kind::Unshown, member, {}, 0}); \
        }                                                                                                      \
    } else {                                                                                                   \
        places.push_back({Place::In::Party, record + (offset), field::name##Size, Difference::Kind::Field,     \
                          member, #name, 0});                                                                  \
    }
        QUILTMERE_RECORD_FIELDS(QUILTMERE_FIELD_PLACE)
#undef QUILTMERE_FIELD_PLACE
    }
    return places;
}

// The span points into the regions passed in and must not outlive them.
std::span<const std::uint8_t> Bytes(const Regions& regions, const Place& p) {
    switch (p.in) {
        case Place::In::Money: return std::span(regions.money).subspan(p.offset, p.size);
        case Place::In::Inventory: return std::span(regions.inventory).subspan(p.offset, p.size);
        case Place::In::Party: break;
    }
    return std::span(regions.party).subspan(p.offset, p.size);
}

// The writable overload, which Merge gets because its result is not const.
std::span<std::uint8_t> Bytes(Regions& regions, const Place& p) {
    switch (p.in) {
        case Place::In::Money: return std::span(regions.money).subspan(p.offset, p.size);
        case Place::In::Inventory: return std::span(regions.inventory).subspan(p.offset, p.size);
        case Place::In::Party: break;
    }
    return std::span(regions.party).subspan(p.offset, p.size);
}

bool Same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) { return std::ranges::equal(a, b); }

// Whether the place holds the value that `d` names.
bool Names(const Place& p, const Difference& d) {
    if (p.kind != d.kind) return false;
    switch (d.kind) {
        case Difference::Kind::Field: return p.member == d.member && p.field == d.field;
        // Matches each unshown byte of the member, since those bytes share one difference.
        case Difference::Kind::Unshown: return p.member == d.member;
        case Difference::Kind::Slot: return p.slot == d.slot;
        case Difference::Kind::Money: return true;
    }
    return false;
}

// The same value in another list of differences.
const Difference* Find(const std::vector<Difference>& differences, const Difference& d) {
    // Compares only what names the value: the two lists come from different pairs of regions, so
    // inFile may differ between them.
    const auto same = [&d](const Difference& e) {
        return e.kind == d.kind && e.member == d.member && e.field == d.field && e.slot == d.slot;
    };
    const auto found = std::ranges::find_if(differences, same);
    return found == differences.end() ? nullptr : &*found;
}

}  // namespace

std::vector<DifferenceRow> DifferenceRows(const Regions& base, const Regions& file, const Regions& here) {
    std::vector<DifferenceRow> rows;
    const std::vector<Difference> differences = Differences(file, here);
    if (differences.empty()) return rows;
    const std::vector<Place> places = Places();
    const std::vector<Difference> edits = Differences(base, here);
    for (const Difference& d : differences) {
        DifferenceRow row{d};
        // Judged place by place: if one unshown byte changed only here and another only in the
        // file, the member's row is no conflict, but one byte changed differently in both makes it
        // one. The last test matters for such rows, where a byte changed alike on both sides can
        // sit beside one that differs.
        row.conflict = std::ranges::any_of(places, [&](const Place& p) {
            if (!Names(p, d)) return false;
            const auto b = Bytes(base, p);
            return !Same(b, Bytes(file, p)) && !Same(b, Bytes(here, p)) && !Same(Bytes(file, p), Bytes(here, p));
        });
        if (row.conflict) {
            // The base's value, as the list of the edits names it.
            if (const Difference* edit = Find(edits, d)) row.before = edit->inFile;
        }
        rows.push_back(row);
    }
    return rows;
}

Merged Merge(const Regions& base, const Regions& file, const Regions& here) {
    Merged merged{file};
    for (const Place& p : Places()) {
        // An edit here stays, whatever the file did; a value not edited here
        // is the file's.
        const auto mine = Bytes(here, p);
        // With base 5 and file 7, an untouched 5 here leaves the file's 7, while an edit to 9
        // replaces it.
        if (!Same(Bytes(base, p), mine)) std::ranges::copy(mine, Bytes(merged.regions, p).begin());
    }
    merged.changedThere = Differences(base, file).size();
    // Must follow the loop: the rows compare the file with the finished merge, so values taken
    // from the file no longer count.
    const std::vector<DifferenceRow> rows = DifferenceRows(base, file, merged.regions);
    merged.kept = rows.size();
    merged.conflicts = static_cast<std::size_t>(std::ranges::count_if(rows, &DifferenceRow::conflict));
    return merged;
}

}  // namespace quiltmere
