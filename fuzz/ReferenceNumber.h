// A slow, plain reading of the leading-number rule, written apart from the
// editor's own reader so that the fuzz target can compare the two:
// - spaces, tabs and line feeds anywhere are dropped first;
// - "&H" / "&O" (either case, no sign before them) read hexadecimal / octal
//   digits; their exact value is rounded to the nearest double by hand,
//   halves to even, and too many digits give infinity;
// - otherwise an optional sign, digits with an optional "." (at least one
//   digit in all), and an exponent only when e/E/d/D, an optional sign and
//   at least one digit follow; the C library's strtod converts that text,
//   which gives plus or minus infinity when it is too large and 0 (or the
//   nearest tiny value) when it is too small;
// - anything else reads 0.
#pragma once

#include <string_view>

namespace quiltmere::fuzz {

double ReferenceLeadingNumber(std::string_view text);

}  // namespace quiltmere::fuzz
