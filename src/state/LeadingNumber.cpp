#include "LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace quiltmere {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "1.5E3" and "1.5D3" are the same number: D is the exponent letter of
// double-precision constants in BASIC and Fortran.
bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Octal digits as hexadecimal digits of the same value: from the right,
// three bits at a time in, four bits at a time out.
std::string OctalAsHex(std::string_view octal) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string hex;
    unsigned pending = 0;
    int pendingBits = 0;
    for (auto digit = octal.rbegin(); digit != octal.rend(); ++digit) {
        pending |= static_cast<unsigned>(DigitValue(*digit)) << pendingBits;
        pendingBits += 3;
        for (; pendingBits >= 4; pendingBits -= 4, pending >>= 4) hex.push_back(kHexDigits[pending & 0xF]);
    }
    if (pendingBits > 0) hex.push_back(kHexDigits[pending]);
    std::reverse(hex.begin(), hex.end());
    return hex;
}

// Digits of radix 16 or 8 up to the first character that is not one, rounded
// once to the nearest double (halves to even). Adding digit by digit would
// round at every step beyond 2^53 and could land a few units off.
double ReadRadixDigits(std::string_view s, int radix) {
    std::size_t count = 0;
    while (count < s.size() && DigitValue(s[count]) < radix) ++count;
    if (count == 0) return 0.0;
    const std::string hex = radix == 16 ? std::string(s.substr(0, count)) : OctalAsHex(s.substr(0, count));
    double value = 0.0;
    const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return value;
}

// Where the decimal point would sit if the mantissa's first significant digit
// were written just before it, plus the exponent. Only needed to tell an
// overflow (positive) from an underflow when the number is out of range.
std::int64_t DecimalMagnitude(std::string_view mantissa, std::int64_t exponent) {
    const auto point = mantissa.find('.');
    const auto intDigits = mantissa.substr(0, point);
    const auto first = intDigits.find_first_not_of('0');
    std::int64_t magnitude = 0;
    if (first != std::string_view::npos) {
        magnitude = static_cast<std::int64_t>(intDigits.size() - first);
    } else if (point != std::string_view::npos) {
        const auto frac = mantissa.substr(point + 1);
        const auto nonzero = frac.find_first_not_of('0');
        magnitude = nonzero == std::string_view::npos ? 0 : -static_cast<std::int64_t>(nonzero);
    }
    return magnitude + exponent;
}

double ReadDecimal(std::string_view s) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t digits = 0;
    while (pos < s.size() && IsDigit(s[pos])) ++pos, ++digits;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && IsDigit(s[pos])) ++pos, ++digits;
    }
    if (digits == 0) return 0.0;
    const std::string_view mantissa = s.substr(start, pos - start);

    // The exponent belongs to the number only when at least one digit follows.
    std::int64_t exponent = 0;
    std::size_t exponentLetter = std::string_view::npos;
    if (pos < s.size() && IsExponentLetter(s[pos])) {
        std::size_t e = pos + 1;
        bool expNegative = false;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) expNegative = s[e++] == '-';
        if (e < s.size() && IsDigit(s[e])) {
            while (e < s.size() && IsDigit(s[e])) {
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[e] - '0');
                ++e;
            }
            if (expNegative) exponent = -exponent;
            exponentLetter = pos - start;
            pos = e;
        }
    }

    // from_chars knows only "e" as the exponent letter.
    std::string number(s.substr(start, pos - start));
    if (exponentLetter != std::string_view::npos) number[exponentLetter] = 'e';
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = DecimalMagnitude(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    }
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ReadRadixDigits(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return ReadRadixDigits(std::string_view(s).substr(2), 8);
        return 0.0;
    }
    return ReadDecimal(s);
}

}  // namespace quiltmere
