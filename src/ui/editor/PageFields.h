// How the character page shows each field of a member's record: one row for
// each control, which names its field, its caption, its side of a pair, the
// control's name, its place on the page and its place in the reading order.
// The page builds its controls from these rows, and every value's name
// (ValueNames) is made from them.
#pragma once

#include <span>
#include <vector>

#include "StateLayout.h"

namespace quiltmere {

struct PageField {
    enum class Control { Box, Check, List };
    // A box of a pair under one caption ("HP: 211 197") is its left or its
    // right; a box alone, the check box and a list are neither.
    enum class Side { None, Left, Right };

    Field field;
    Control control;
    const char* name;     // the control's object name: txtHPL, chkAilments, cboHItem(0)
    const char* caption;  // without its colon: the game's own ("HP"), or a text of ValueNames; none for a right box
    bool gameCaption;     // the game's caption stays as it stands in every language
    Side side;
    int left, top, width;  // in twips; the height is the control's kind's
    int reading;           // the control's place in the reading order, the lowest first
    // The caption's label before the control, for the first control under
    // a caption: its object name (none for the others) and place in twips.
    const char* label;
    int labelLeft, labelTop;
};

// The rows, in the order a member is displayed and its statistics are
// copied: HP, MP, Pwr, Agl, Vit, Int, Soul, M P., Hit %, Atk, Def, Evd,
// MDef, then No Ailments and the held items.
std::span<const PageField> PageFields();

// The row of the control that shows `field`; none for a field no control
// shows (the bytes kept as they were read).
const PageField* PageFieldOf(Field field);

// The row that holds `row`'s caption: a right box's left twin, else itself.
// `row` is one of PageFields().
const PageField& CaptionRow(const PageField& row);

// The fields the page shows, in its reading order: top to bottom, then left
// to right.
std::vector<Field> ReadingOrder();

}  // namespace quiltmere
