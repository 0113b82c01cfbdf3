#include "ReferenceNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quiltmere::fuzz {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentLetter(char c) { return std::string_view("eEdD").find(c) != std::string_view::npos; }

int ValueOf(char c) {
    const std::string_view digits = "0123456789abcdef";
    const std::string_view upper = "0123456789ABCDEF";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (c == digits[i] || c == upper[i]) return static_cast<int>(i);
    }
    return -1;
}

// The digits of radix 8 or 16 at the start of `s` as their bits, most
// significant first, leading zeros dropped.
std::vector<bool> LeadingBits(std::string_view s, int radix) {
    const int bitsPerDigit = radix == 16 ? 4 : 3;
    std::vector<bool> bits;
    for (char c : s) {
        const int v = ValueOf(c);
        if (v < 0 || v >= radix) break;
        for (int b = bitsPerDigit - 1; b >= 0; --b) {
            const bool bit = ((v >> b) & 1) != 0;
            if (bit || !bits.empty()) bits.push_back(bit);
        }
    }
    return bits;
}

// The integer with these bits, rounded to 53 significant bits, halves to even.
double RoundBits(const std::vector<bool>& bits) {
    constexpr std::size_t kMantissa = 53;
    std::uint64_t mantissa = 0;
    const std::size_t kept = std::min(bits.size(), kMantissa);
    for (std::size_t i = 0; i < kept; ++i) mantissa = mantissa * 2 + (bits[i] ? 1 : 0);
    if (bits.size() <= kMantissa) return static_cast<double>(mantissa);

    const bool half = bits[kMantissa];
    bool beyondHalf = false;
    for (std::size_t i = kMantissa + 1; i < bits.size(); ++i) beyondHalf = beyondHalf || bits[i];
    if (half && (beyondHalf || (mantissa & 1) != 0)) ++mantissa;
    // ldexp gives infinity when the value does not fit.
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(std::min<std::size_t>(bits.size() - kMantissa, 100'000)));
}

// The length of the decimal number at the start of `s` (0 when there is none).
std::size_t DecimalLength(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDecimalDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDecimalDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && IsExponentLetter(s[i])) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDecimalDigit(s[j])) {
            while (j < s.size() && IsDecimalDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

double ReferenceLeadingNumber(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (!IsBlank(c)) s += c;
    }
    if (!s.empty() && s[0] == '&') {
        if (s.size() < 2) return 0.0;
        if (s[1] == 'H' || s[1] == 'h') return RoundBits(LeadingBits(std::string_view(s).substr(2), 16));
        if (s[1] == 'O' || s[1] == 'o') return RoundBits(LeadingBits(std::string_view(s).substr(2), 8));
        return 0.0;
    }
    const std::size_t length = DecimalLength(s);
    if (length == 0) return 0.0;
    // strtod reads only e/E as the exponent letter; the number holds at most
    // one letter, its exponent's.
    std::string number = s.substr(0, length);
    std::replace_if(number.begin(), number.end(), [](char c) { return c == 'd' || c == 'D'; }, 'e');
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace quiltmere::fuzz
