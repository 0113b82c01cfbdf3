/*
 * Lists the values that differ between two sides as choices, puts them in reading order and writes
 * the taken ones into a copy of the window's regions. ApplyChoices finds each taken value's bytes
 * through PlaceOf and CopyAt. Nothing is kept between calls.
 */
#include "ValueChoices.h"

#include <algorithm>
#include <tuple>

#include "ValuePlaces.h"

namespace quiltmere {

std::vector<ValueChoice> ChoicesBetween(const Regions& other, const Regions& here) {
    std::vector<ValueChoice> choices;
    for (const Difference& d : Differences(other, here)) choices.push_back({{d}, false});
    return choices;
}

std::vector<ValueChoice> ChoicesAsMergeWould(const Regions& base, const Regions& file, const Regions& here,
                                             WholeMembers whole) {
    std::vector<ValueChoice> choices;
    for (const DifferenceRow& row : DifferenceRows(base, file, here, whole)) {
        choices.push_back({row, !row.edited && !row.conflict});
    }
    return choices;
}

Regions ApplyChoices(const Regions& other, const Regions& here, const std::vector<ValueChoice>& choices) {
    Regions applied = here;
    for (const ValueChoice& c : choices) {
        // The bytes come from `other`, not from the values held in the row, so `other` must be the
        // side the choices were made from.
        if (c.take) CopyAt(PlaceOf(c.row.difference), other, applied);
    }
    return applied;
}

void SortInReadingOrder(std::vector<ValueChoice>& choices, std::span<const Field> fieldOrder) {
    const auto key = [fieldOrder](const ValueChoice& c) {
        const Difference& d = c.row.difference;
        const auto at = std::ranges::find(fieldOrder, d.field);
        // With three entries in `fieldOrder`, the second has index 1, while unshown bytes get 3
        // and so follow the member's listed fields. A field missing from the list also gets 3;
        // equal keys keep their incoming order.
        const auto field = d.kind == Difference::Kind::Field ? at - fieldOrder.begin()
                                                             : static_cast<std::ptrdiff_t>(fieldOrder.size());
        // Members first (the slots and the money have no member), then slots
        // by number, the money last.
        const int group = d.kind == Difference::Kind::Money ? 2 : d.kind == Difference::Kind::Slot ? 1 : 0;
        return std::tuple(group, d.member, field, d.slot);
    };
    std::ranges::stable_sort(choices, [&key](const ValueChoice& a, const ValueChoice& b) { return key(a) < key(b); });
}

}  // namespace quiltmere
