// Feeds arbitrary text to the leading-number reader and requires that it
// reads exactly what the plain reference reading gives (so never NaN), and
// that the stored field values and corrected texts made from it follow
// from that number: rounded half to even (the default rounding mode) and
// held within 0..255 for a byte field and -32768..32767 for a word field.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "LeadingNumber.h"
#include "NumberRules.h"
#include "ReferenceNumber.h"
#include "Require.h"

namespace {

std::string Shown(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quiltmere::fuzz::Fail;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = quiltmere::ReadLeadingNumber(text);
    const double expected = quiltmere::fuzz::ReferenceLeadingNumber(text);
    if (!(got == expected)) Fail("\"" + Escaped(text) + "\" reads " + Shown(got) + ", expected " + Shown(expected));

    const auto stored = [expected](double low, double high) { return std::clamp(std::nearbyint(expected), low, high); };
    if (quiltmere::ByteFieldValue(text) != stored(0, 255)) Fail("byte field value of \"" + Escaped(text) + "\"");
    if (quiltmere::WordFieldValue(text) != stored(-32768, 32767)) Fail("word field value of \"" + Escaped(text) + "\"");

    const auto corrected = quiltmere::ClampText(text, quiltmere::kByteRange);
    const bool outside = expected < 0 || expected > 255;
    if (corrected.has_value() != outside || (outside && *corrected != (expected < 0 ? "0" : "255"))) {
        Fail("corrected byte text of \"" + Escaped(text) + "\"");
    }
    return 0;
}
