// The words of a row that stands for the bytes of a member's record that no
// control shows: how many differ, where they lie in the record (counted
// from 0, as the record's layout counts them) and what each side holds
// there in hexadecimal ("3 bytes at 1, 9, 67: 5A 00 FF").
#pragma once

#include <vector>

#include "CheckRow.h"
#include "Comparison.h"
#include "StateFile.h"
#include "ValuePlaces.h"

namespace quiltmere {

// One side's words: the values of `a` when `sideA`, else of `b`.
QString UnshownBytesWords(const std::vector<ByteDifference>& bytes, bool sideA);

// Fills the value cells of each row of `rows` (one for each of `choices`)
// that stands for unshown bytes with those words: the first side's from
// `a`, the second's from `b`.
void DescribeUnshownBytes(std::vector<CheckRow>& rows, const std::vector<ValueChoice>& choices, const Regions& a,
                          const Regions& b);

}  // namespace quiltmere
