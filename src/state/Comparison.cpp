#include "Comparison.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace quiltmere {

namespace {

CharRecord::MutableBytes RecordBytes(Regions& regions, int member) {
    return std::span(regions.party).subspan(static_cast<std::size_t>(member - 1) * kRecordSize).first<kRecordSize>();
}

CharRecord RecordOf(const Regions& regions, int member) {
    return CharRecord::FromBytes(
        std::span<const std::uint8_t>(regions.party).subspan(static_cast<std::size_t>(member - 1) * kRecordSize).first<kRecordSize>());
}

// Copies into `into` the part of `from` that `d` names: one field, or every
// field that no control shows.
void TakeFromRecord(CharRecord& into, const CharRecord& from, const Difference& d) {
    const auto take = [&](std::string_view name, auto& mine, const auto& theirs) {
        constexpr bool unshown = !std::is_integral_v<std::decay_t<decltype(mine)>>;
        if (d.kind == Difference::Kind::Unshown ? unshown : (!unshown && d.field == name)) mine = theirs;
    };
#define QUILTMERE_TAKE_FIELD(name, offset, kind) take(#name, into.name, from.name);
    QUILTMERE_RECORD_FIELDS(QUILTMERE_TAKE_FIELD)
#undef QUILTMERE_TAKE_FIELD
}

// Where a value stands in the window's reading order, within its member.
std::size_t RankInMember(const Difference& d, FieldOrder fieldOrder) {
    if (d.kind == Difference::Kind::Unshown) return fieldOrder.size() + 1;
    const auto found = std::ranges::find(fieldOrder, d.field);
    return found != fieldOrder.end() ? static_cast<std::size_t>(found - fieldOrder.begin()) : fieldOrder.size();
}

// The block a value belongs to: a member (1 to 4), the inventory (5) or the
// money (6).
int BlockOf(const Difference& d) {
    switch (d.kind) {
        case Difference::Kind::Field:
        case Difference::Kind::Unshown: return d.member;
        case Difference::Kind::Slot: return static_cast<int>(kPartyMembers) + 1;
        case Difference::Kind::Money: break;
    }
    return static_cast<int>(kPartyMembers) + 2;
}

}  // namespace

OtherFile ReadOtherFile(FileSystem& files, const std::filesystem::path& path) {
    OtherFile other;
    PartyData data;
    std::optional<SeenFile> seen;
    other.outcome = LoadState(files, path, data, seen);
    if (other.outcome) other.regions = seen->regions;
    return other;
}

std::vector<ValueChoice> CompareValues(const Regions& there, const Regions& here, FieldOrder fieldOrder) {
    std::vector<ValueChoice> choices;
    for (const Difference& d : Differences(there, here)) choices.push_back({d, false});
    // Differences lists the blocks in the window's order already, and a
    // member's fields in the order the record stores them; a stable sort
    // keeps that order among fields the window does not place.
    std::ranges::stable_sort(choices, [&](const ValueChoice& a, const ValueChoice& b) {
        const int blockA = BlockOf(a.difference), blockB = BlockOf(b.difference);
        if (blockA != blockB) return blockA < blockB;
        if (a.difference.kind == Difference::Kind::Slot) return a.difference.slot < b.difference.slot;
        return RankInMember(a.difference, fieldOrder) < RankInMember(b.difference, fieldOrder);
    });
    return choices;
}

Regions TakeChosen(const Regions& here, const Regions& there, const std::vector<ValueChoice>& choices) {
    Regions taken = here;
    for (const ValueChoice& choice : choices) {
        if (!choice.take) continue;
        const Difference& d = choice.difference;
        switch (d.kind) {
            case Difference::Kind::Field:
            case Difference::Kind::Unshown: {
                CharRecord record = RecordOf(taken, d.member);
                TakeFromRecord(record, RecordOf(there, d.member), d);
                record.ToBytes(RecordBytes(taken, d.member));
                break;
            }
            case Difference::Kind::Slot: {
                const auto s = static_cast<std::size_t>(d.slot - 1);
                taken.inventory.at(s) = there.inventory.at(s);
                break;
            }
            case Difference::Kind::Money: taken.money = there.money; break;
        }
    }
    return taken;
}

std::vector<std::size_t> SameBlock(const std::vector<ValueChoice>& choices, std::size_t row) {
    std::vector<std::size_t> rows;
    if (row >= choices.size()) return rows;
    const int block = BlockOf(choices[row].difference);
    for (std::size_t r = 0; r < choices.size(); ++r) {
        if (BlockOf(choices[r].difference) == block) rows.push_back(r);
    }
    return rows;
}

void ToggleBlock(std::vector<ValueChoice>& choices, std::size_t row) {
    const std::vector<std::size_t> rows = SameBlock(choices, row);
    const bool allTaken = std::ranges::all_of(rows, [&](std::size_t r) { return choices[r].take; });
    for (std::size_t r : rows) choices[r].take = !allTaken;
}

}  // namespace quiltmere
