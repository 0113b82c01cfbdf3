#include "PageFields.h"

#include <QtGlobal>
#include <algorithm>

namespace quiltmere {

namespace {

using Control = PageField::Control;
using Side = PageField::Side;
constexpr Side L = Side::Left;
constexpr Side R = Side::Right;
constexpr Side One = Side::None;

// field, control, name, caption, the game's, side, left, top, width, reading, label, its left and top.
constexpr PageField kFields[] = {
    {Field::HPL, Control::Box, "txtHPL", "HP", true, L, 360, 0, 615, 0, "Label1(0)", 0, 0},
    {Field::HPR, Control::Box, "txtHPR", "HP", true, R, 1080, 0, 615, 1, nullptr, 0, 0},
    {Field::MPL, Control::Box, "txtMPL", "MP", true, L, 2520, 0, 615, 2, "Label2", 2160, 0},
    {Field::MPR, Control::Box, "txtMPR", "MP", true, R, 3240, 0, 615, 3, nullptr, 0, 0},
    {Field::PwrL, Control::Box, "txtPwrL", "Pwr", true, L, 480, 720, 375, 5, "Label1(1)", 0, 720},
    {Field::PwrR, Control::Box, "txtPwrR", "Pwr", true, R, 960, 720, 375, 6, nullptr, 0, 0},
    {Field::AglL, Control::Box, "txtAglL", "Agl", true, L, 480, 1080, 375, 11, "Label1(2)", 0, 1080},
    {Field::AglR, Control::Box, "txtAglR", "Agl", true, R, 960, 1080, 375, 12, nullptr, 0, 0},
    {Field::VitL, Control::Box, "txtVitL", "Vit", true, L, 480, 1440, 375, 16, "Label1(3)", 0, 1440},
    {Field::VitR, Control::Box, "txtVitR", "Vit", true, R, 960, 1440, 375, 17, nullptr, 0, 0},
    {Field::IntL, Control::Box, "txtIntL", "Int", true, L, 480, 1800, 375, 21, "Label1(4)", 0, 1800},
    {Field::IntR, Control::Box, "txtIntR", "Int", true, R, 960, 1800, 375, 22, nullptr, 0, 0},
    {Field::SoulL, Control::Box, "txtSoulL", "Soul", true, L, 2520, 720, 375, 7, "Label1(5)", 2040, 720},
    {Field::SoulR, Control::Box, "txtSoulR", "Soul", true, R, 3000, 720, 375, 8, nullptr, 0, 0},
    {Field::M_PL, Control::Box, "txtM_PL", "M P.", true, L, 2520, 1080, 375, 13, "Label1(6)", 2040, 1080},
    {Field::M_PR, Control::Box, "txtM_PR", "M P.", true, R, 3000, 1080, 375, 14, nullptr, 0, 0},
    {Field::HitL, Control::Box, "txtHitL", "Hit %", true, L, 2520, 1440, 375, 18, "Label1(7)", 2040, 1440},
    {Field::HitR, Control::Box, "txtHitR", "Hit %", true, R, 3000, 1440, 375, 19, nullptr, 0, 0},
    {Field::Atk, Control::Box, "txtAtk", "Atk", true, One, 4320, 1080, 375, 15, "Label1(10)", 3840, 1080},
    {Field::Def, Control::Box, "txtDef", "Def", true, One, 4320, 1440, 375, 20, "Label1(11)", 3840, 1440},
    {Field::EvdL, Control::Box, "txtEvdL", "Evd", true, L, 2520, 1800, 375, 23, "Label1(8)", 2040, 1800},
    {Field::EvdR, Control::Box, "txtEvdR", "Evd", true, R, 3000, 1800, 375, 24, nullptr, 0, 0},
    {Field::MDefL, Control::Box, "txtMDefL", "MDef", true, L, 4320, 720, 375, 9, "Label1(9)", 3840, 720},
    {Field::MDefR, Control::Box, "txtMDefR", "MDef", true, R, 4800, 720, 375, 10, nullptr, 0, 0},
    {Field::Status, Control::Check, "chkAilments", QT_TRANSLATE_NOOP("ValueNames", "No Ailments"), false, One, 4200, 0,
     1215, 4, nullptr, 0, 0},
    {Field::HeldItem1, Control::List, "cboHItem(0)", QT_TRANSLATE_NOOP("ValueNames", "Held Item #1"), false, One, 1080,
     2520, 1455, 25, "Label1(12)", 0, 2520},
    {Field::HeldItem2, Control::List, "cboHItem(1)", QT_TRANSLATE_NOOP("ValueNames", "Held Item #2"), false, One, 3840,
     2520, 1455, 26, "Label1(13)", 2760, 2520},
};

// Each place in the reading order is held by one row.
consteval bool ReadingOrderIsWhole() {
    const std::size_t n = std::size(kFields);
    for (std::size_t place = 0; place < n; ++place) {
        std::size_t holders = 0;
        for (const PageField& f : kFields) holders += static_cast<std::size_t>(f.reading) == place ? 1 : 0;
        if (holders != 1) return false;
    }
    return true;
}
static_assert(ReadingOrderIsWhole(), "each control needs a place of its own in the reading order");

}  // namespace

std::span<const PageField> PageFields() { return kFields; }

const PageField* PageFieldOf(Field field) {
    const auto row = std::ranges::find(kFields, field, &PageField::field);
    return row != std::end(kFields) ? &*row : nullptr;
}

std::vector<Field> ReadingOrder() {
    std::vector<const PageField*> rows;
    for (const PageField& f : kFields) rows.push_back(&f);
    std::ranges::sort(rows, {}, &PageField::reading);
    std::vector<Field> order;
    for (const PageField* f : rows) order.push_back(f->field);
    return order;
}

}  // namespace quiltmere
