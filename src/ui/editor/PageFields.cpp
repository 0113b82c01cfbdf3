/*
 * Holds the character page's controls as one constant table and answers lookups on it: the whole
 * table, the row of a field, the row that carries a caption, and the fields sorted by reading
 * place. Table order and reading order are separate: the first is the order of the rows
 * themselves, the second comes from a number in each row. A right box finds its caption by its
 * position directly after its left twin, so moving a row can change a caption. A check run during
 * compilation stops the build when the table breaks these rules.
 */
#include "PageFields.h"

#include <QtGlobal>
#include <algorithm>

namespace quiltmere {

namespace {

using Control = PageField::Control;
using Side = PageField::Side;
// Short names keep each table row narrow. One marks a control that stands alone, such as Atk, and
// so has to carry its own caption.
constexpr Side L = Side::Left;
constexpr Side R = Side::Right;
constexpr Side One = Side::None;

// field, control, name, caption, the game's, side, left, top, width, reading, label, its left and top.
// A right box takes the caption of its left twin, the row before it. The
// places in the reading order go in tens, so that a control added between
// two others takes a place between theirs.
constexpr PageField kFields[] = {
    {Field::HPL, Control::Box, "txtHPL", "HP", true, L, 360, 0, 615, 10, "Label1(0)", 0, 0},
    {Field::HPR, Control::Box, "txtHPR", nullptr, true, R, 1080, 0, 615, 20, nullptr, 0, 0},
    {Field::MPL, Control::Box, "txtMPL", "MP", true, L, 2520, 0, 615, 30, "Label2", 2160, 0},
    {Field::MPR, Control::Box, "txtMPR", nullptr, true, R, 3240, 0, 615, 40, nullptr, 0, 0},
    {Field::PwrL, Control::Box, "txtPwrL", "Pwr", true, L, 480, 720, 375, 60, "Label1(1)", 0, 720},
    {Field::PwrR, Control::Box, "txtPwrR", nullptr, true, R, 960, 720, 375, 70, nullptr, 0, 0},
    {Field::AglL, Control::Box, "txtAglL", "Agl", true, L, 480, 1080, 375, 120, "Label1(2)", 0, 1080},
    {Field::AglR, Control::Box, "txtAglR", nullptr, true, R, 960, 1080, 375, 130, nullptr, 0, 0},
    {Field::VitL, Control::Box, "txtVitL", "Vit", true, L, 480, 1440, 375, 170, "Label1(3)", 0, 1440},
    {Field::VitR, Control::Box, "txtVitR", nullptr, true, R, 960, 1440, 375, 180, nullptr, 0, 0},
    {Field::IntL, Control::Box, "txtIntL", "Int", true, L, 480, 1800, 375, 220, "Label1(4)", 0, 1800},
    {Field::IntR, Control::Box, "txtIntR", nullptr, true, R, 960, 1800, 375, 230, nullptr, 0, 0},
    {Field::SoulL, Control::Box, "txtSoulL", "Soul", true, L, 2520, 720, 375, 80, "Label1(5)", 2040, 720},
    {Field::SoulR, Control::Box, "txtSoulR", nullptr, true, R, 3000, 720, 375, 90, nullptr, 0, 0},
    {Field::M_PL, Control::Box, "txtM_PL", "M P.", true, L, 2520, 1080, 375, 140, "Label1(6)", 2040, 1080},
    {Field::M_PR, Control::Box, "txtM_PR", nullptr, true, R, 3000, 1080, 375, 150, nullptr, 0, 0},
    {Field::HitL, Control::Box, "txtHitL", "Hit %", true, L, 2520, 1440, 375, 190, "Label1(7)", 2040, 1440},
    {Field::HitR, Control::Box, "txtHitR", nullptr, true, R, 3000, 1440, 375, 200, nullptr, 0, 0},
    {Field::Atk, Control::Box, "txtAtk", "Atk", true, One, 4320, 1080, 375, 160, "Label1(10)", 3840, 1080},
    {Field::Def, Control::Box, "txtDef", "Def", true, One, 4320, 1440, 375, 210, "Label1(11)", 3840, 1440},
    {Field::EvdL, Control::Box, "txtEvdL", "Evd", true, L, 2520, 1800, 375, 240, "Label1(8)", 2040, 1800},
    {Field::EvdR, Control::Box, "txtEvdR", nullptr, true, R, 3000, 1800, 375, 250, nullptr, 0, 0},
    {Field::MDefL, Control::Box, "txtMDefL", "MDef", true, L, 4320, 720, 375, 100, "Label1(9)", 3840, 720},
    {Field::MDefR, Control::Box, "txtMDefR", nullptr, true, R, 4800, 720, 375, 110, nullptr, 0, 0},
    {Field::Status, Control::Check, "chkAilments", QT_TRANSLATE_NOOP("ValueNames", "No Ailments"), false, One, 4200, 0,
     1215, 50, nullptr, 0, 0},
    {Field::HeldItem1, Control::List, "cboHItem(0)", QT_TRANSLATE_NOOP("ValueNames", "Held Item #1"), false, One, 1080,
     2520, 1455, 260, "Label1(12)", 0, 2520},
    {Field::HeldItem2, Control::List, "cboHItem(1)", QT_TRANSLATE_NOOP("ValueNames", "Held Item #2"), false, One, 3840,
     2520, 1455, 270, "Label1(13)", 2760, 2520},
};

// Each row has a place of its own in the reading order, and a caption of
// its own unless it is a right box after its left twin.
consteval bool RowsAreWhole() {
    const std::size_t n = std::size(kFields);
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 1 compares each pair of rows once and never a row with itself.
        for (std::size_t j = i + 1; j < n; ++j) {
            if (kFields[i].reading == kFields[j].reading) return false;
        }
        const bool right = kFields[i].side == Side::Right;
        // Fails both ways: a right box with a caption, and any other row without one.
        if (right != (kFields[i].caption == nullptr)) return false;
        // Testing i == 0 first keeps i - 1 from wrapping below zero. Two right boxes in a row fail
        // too, since the second would follow a right one.
        if (right && (i == 0 || kFields[i - 1].side != Side::Left)) return false;
    }
    return true;
}
static_assert(RowsAreWhole(), "each control needs a place of its own in the reading order, and a right box its left twin before it");

}  // namespace

std::span<const PageField> PageFields() { return kFields; }

// Searches the table from the top. The pointer leads into the constant table, so it stays valid as
// long as the program runs; callers must allow for null.
const PageField* PageFieldOf(Field field) {
    const auto row = std::ranges::find(kFields, field, &PageField::field);
    return row != std::end(kFields) ? &*row : nullptr;
}

// Steps back one element in memory, so the row must be a reference into the table itself; with a
// copy, a right box would read outside it. For txtHPR this gives the row of txtHPL, whose caption
// is "HP".
const PageField& CaptionRow(const PageField& row) {
    return row.side == Side::Right ? *(&row - 1) : row;
}

std::vector<Field> ReadingOrder() {
    // Pointers are sorted because the table is constant and its own order has to stay. No two
    // reading places are equal, so the result is fully determined: Status, 25th in the table with
    // place 50, comes fifth, between MPR (40) and PwrL (60).
    std::vector<const PageField*> rows;
    for (const PageField& f : kFields) rows.push_back(&f);
    std::ranges::sort(rows, {}, &PageField::reading);
    std::vector<Field> order;
    for (const PageField* f : rows) order.push_back(f->field);
    return order;
}

}  // namespace quiltmere
