/*
 * Decodes both copies of each member record and lists the fields, inventory slots and money that
 * differ. Differing numbers get an entry each with both values, while differing verbatim bytes
 * only raise a flag, which becomes one entry after the member's fields. Equal regions return
 * before anything is decoded.
 */
#include "Differences.h"

#include <span>
#include <type_traits>

#include "MoneyCodec.h"

namespace quiltmere {

namespace {

// Here m counts from 0: with 68-byte records, member 3 is m = 2 and starts at byte 136. The call
// to first gives the span the fixed size FromBytes takes.
CharRecord MemberIn(const Regions& regions, std::size_t m) {
    return CharRecord::FromBytes(std::span<const std::uint8_t>(regions.party).subspan(m * kRecordSize).first<kRecordSize>());
}

std::int32_t MoneyIn(const Regions& regions) {
    return static_cast<std::int32_t>(MoneyFromBytes(regions.money));
}

void AddMemberDifferences(int member, const CharRecord& file, const CharRecord& here, std::vector<Difference>& out) {
    bool unshown = false;
    const auto compare = [&](Field name, const auto& inFile, const auto& here) {
        if (inFile == here) return;
        if constexpr (std::is_integral_v<std::decay_t<decltype(inFile)>>) {
            out.push_back({Difference::Kind::Field, member, name, 0, inFile, here});
        } else {
            unshown = true;  // bytes kept verbatim, compared together
        }
    };
    // Every field of the record's one field list.
#define QUILTMERE_COMPARE_FIELD(name, offset, kind) compare(Field::name, file.name, here.name);
    QUILTMERE_RECORD_FIELDS(QUILTMERE_COMPARE_FIELD)
#undef QUILTMERE_COMPARE_FIELD
    if (unshown) out.push_back({Difference::Kind::Unshown, member, {}, 0, 0, 0});
}

}  // namespace

std::vector<Difference> Differences(const Regions& file, const Regions& here) {
    std::vector<Difference> out;
    if (file == here) return out;
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        AddMemberDifferences(static_cast<int>(m + 1), MemberIn(file, m), MemberIn(here, m), out);
    }
    for (std::size_t s = 0; s < kInventorySlots; ++s) {
        if (file.inventory[s] != here.inventory[s]) {
            // The member stays 0, which EditSession::MarksNow relies on to mark no member's tab
            // for a slot.
            out.push_back({Difference::Kind::Slot, 0, {}, static_cast<int>(s + 1), file.inventory[s], here.inventory[s]});
        }
    }
    // The money is compared in its stored form and decoded only for the entry.
    if (file.money != here.money) out.push_back({Difference::Kind::Money, 0, {}, 0, MoneyIn(file), MoneyIn(here)});
    return out;
}

}  // namespace quiltmere
