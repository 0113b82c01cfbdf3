/*
 * Composes names and value texts from page rows, differences and item ids. Name and Value choose
 * by a difference's kind and hand over to the narrower functions: a field's name comes from
 * OfMember, FieldCaption and Caption, its value from Shown. Money has no work in either switch and
 * takes the return after it.
 */
#include "ValueNames.h"

#include "ItemNames.h"

namespace quiltmere {

QString ValueNames::Member(int member) { return tr("Chr #%1").arg(member); }

QString ValueNames::Caption(const PageField& row) {
    // The text and its gameCaption flag must come from the same row, the one CaptionRow gives. A
    // game caption stays as it is in any language; another is translated.
    const PageField& captioned = CaptionRow(row);
    return captioned.gameCaption ? QString::fromLatin1(captioned.caption) : tr(captioned.caption);
}

QString ValueNames::Labelled(const QString& caption) {
    return tr("%1:", "a caption before its control").arg(caption);
}

namespace {

QString SideWord(PageField::Side side) {
    switch (side) {
        case PageField::Side::Left: return ValueNames::tr("left", "the left box of a statistic's two");
        case PageField::Side::Right: return ValueNames::tr("right", "the right box of a statistic's two");
        case PageField::Side::None: break;
    }
    return {};
}

}  // namespace

QString ValueNames::Spoken(const PageField& row) {
    if (row.side == PageField::Side::None) return Labelled(Caption(row));
    return tr("%1: %2", "a statistic and the side of its box").arg(Caption(row), SideWord(row.side));
}

QString ValueNames::FieldCaption(Field field) {
    const PageField* row = PageFieldOf(field);
    if (row == nullptr) return {};
    if (row->side == PageField::Side::None) return Caption(*row);
    // Both strings go in with one arg call, so a per cent sign in a caption is not read as a
    // marker.
    return tr("%1 (%2)", "a statistic and the side of its box").arg(Caption(*row), SideWord(row->side));
}

QString ValueNames::OfMember(int member, Field field) {
    return tr("%1 of Chr #%2", "a value of a member: Atk of Chr #2").arg(FieldCaption(field)).arg(member);
}

QString ValueNames::Unshown(int member) { return tr("Bytes of Chr #%1 the window does not show").arg(member); }

QString ValueNames::Slot(int slot) { return tr("Item #%1").arg(slot); }

QString ValueNames::Money() { return tr("Money"); }

QString ValueNames::Name(const Difference& d) {
    switch (d.kind) {
        case Difference::Kind::Field: return OfMember(d.member, d.field);
        case Difference::Kind::Unshown: return Unshown(d.member);
        case Difference::Kind::Slot: return Slot(d.slot);
        case Difference::Kind::Money: break;
    }
    return Money();
}

QString ValueNames::Item(int id) { return ItemNames().value(id); }

QString ValueNames::Shown(Field field, std::int32_t value) {
    const PageField* row = PageFieldOf(field);
    // A field without a row counts as a plain box, so its value reads as a number.
    const PageField::Control control = row != nullptr ? row->control : PageField::Control::Box;
    switch (control) {
        case PageField::Control::List: return Item(value);
        case PageField::Control::Check:
            // The box is checked for 0 and clear for anything else.
            if (value == 0) return tr("checked");
            // Values other than 0 and 1 carry their number, since the clear box alone would not
            // tell 2 from 3.
            if (value == 1) return tr("not checked");
            return tr("not checked (ailment byte %1)").arg(value);
        case PageField::Control::Box: break;
    }
    return QString::number(value);
}

QString ValueNames::Value(const Difference& d, std::int32_t value) {
    switch (d.kind) {
        case Difference::Kind::Field: return Shown(d.field, value);
        // The value is not read: one number cannot tell what several bytes hold.
        case Difference::Kind::Unshown: return tr("other bytes");
        case Difference::Kind::Slot: return Item(value);
        case Difference::Kind::Money: break;
    }
    return QString::number(value);
}

QString ValueNames::InFile(const QString& value) { return tr("In the file: %1").arg(value); }

}  // namespace quiltmere
