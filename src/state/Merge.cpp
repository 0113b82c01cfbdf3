#include "Merge.h"

#include <algorithm>

#include "ValuePlaces.h"

namespace quiltmere {

namespace {

// Whether member `member` is merged as one value: pasted whole, and not
// back to the base's record since.
bool Whole(WholeMembers whole, int member, const Regions& base, const Regions& here) {
    return member >= 1 && whole.test(static_cast<std::size_t>(member - 1)) && !SameMember(member, base, here);
}

// The base's number for the value `d` names.
std::int32_t BaseValue(const Regions& base, const Regions& here, const Difference& d) {
    Regions probe = base;
    CopyAt(PlaceOf(d), here, probe);
    const std::vector<Difference> differences = Differences(base, probe);
    return differences.empty() ? d.here : differences.front().inFile;
}

}  // namespace

std::vector<DifferenceRow> DifferenceRows(const Regions& base, const Regions& file, const Regions& here,
                                          WholeMembers whole) {
    std::vector<DifferenceRow> rows;
    for (const Difference& d : Differences(file, here)) {
        DifferenceRow row{d};
        if (Whole(whole, d.member, base, here)) {
            row.edited = true;
            row.conflict = !SameMember(d.member, base, file);
        } else {
            const ValuePlace& p = PlaceOf(d);
            row.edited = !SameAt(p, base, here);
            row.conflict = row.edited && !SameAt(p, base, file);
        }
        if (row.conflict && d.kind != Difference::Kind::Unshown) row.before = BaseValue(base, here, d);
        rows.push_back(row);
    }
    return rows;
}

Merged Merge(const Regions& base, const Regions& file, const Regions& here, WholeMembers whole) {
    Merged merged{file};
    for (int member = 1; member <= static_cast<int>(kPartyMembers); ++member) {
        if (Whole(whole, member, base, here)) CopyMember(member, here, merged.regions);
    }
    for (const ValuePlace& p : ValuePlaces()) {
        // An edit here stays, whatever the file did; a value not edited here
        // is the file's.
        if (Whole(whole, p.value.member, base, here)) continue;
        if (!SameAt(p, base, here)) CopyAt(p, here, merged.regions);
    }
    merged.changedThere = Differences(base, file).size();
    const std::vector<DifferenceRow> rows = DifferenceRows(base, file, merged.regions, whole);
    merged.kept = rows.size();
    merged.conflicts = static_cast<std::size_t>(std::ranges::count_if(rows, &DifferenceRow::conflict));
    return merged;
}

}  // namespace quiltmere
