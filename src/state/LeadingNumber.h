// The one way the editor reads a number from text, used by every box of the
// character page, the money box and the item lists.
#pragma once

#include <string_view>

namespace quiltmere {

// Reads the number at the start of a text:
// - spaces, tabs and line feeds anywhere in the text are ignored;
// - then an optional sign, digits with an optional "." and an optional
//   exponent ("e", "E", "d" or "D", optional sign, digits) are read up to
//   the first character that cannot continue the number;
// - "&H" reads hexadecimal digits and "&O" octal digits instead;
// - a text that does not start with a number reads as 0.
// A number too large for a double reads as plus or minus infinity.
double ReadLeadingNumber(std::string_view text);

}  // namespace quiltmere
