// Feeds arbitrary text to the leading-number reader and requires that it
// reads exactly what the plain reference reading gives.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "LeadingNumber.h"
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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = quiltmere::ReadLeadingNumber(text);
    const double expected = quiltmere::fuzz::ReferenceLeadingNumber(text);
    quiltmere::fuzz::Require(!std::isnan(got), "the reader never gives NaN: \"" + Escaped(text) + "\"");
    quiltmere::fuzz::Require(got == expected, "\"" + Escaped(text) + "\" reads " + Shown(got) + ", expected " +
                                                  Shown(expected));
    return 0;
}
