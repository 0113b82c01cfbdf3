/*
 * Holds ReadLeadingNumber to tables of text and the double it must give; one parameterized test
 * runs them, so a new rule needs only a new Case. Reading stops at the first character that cannot
 * continue the number and keeps what came before, or gives 0 if no number starts there. Overflow
 * gives infinity.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "LeadingNumber.h"

namespace quiltmere {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    std::string text;
    double expected;
};

// googletest finds this by argument-dependent lookup and prints the parameter with it; the cut at
// 40 characters keeps the 400-digit text from flooding the output.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << '"'; }

class LeadingNumber : public testing::TestWithParam<Case> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
    const Case& c = GetParam();
    // The comparison is exact, but 0 and -0 compare equal, so the sign of a zero is not checked.
    EXPECT_EQ(ReadLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Plain, LeadingNumber, testing::Values(
    Case{"12", 12}, Case{"0012", 12}, Case{"255", 255}, Case{"12abc", 12}, Case{"1,5", 1},
    Case{"7-E", 7}, Case{"12-", 12}, Case{"23-FenixDn", 23}));

// Space, tab and line feed are skipped even inside a number, so "1 e 2" is 1e2. A carriage return
// is not: it ends the reading before the 5.
INSTANTIATE_TEST_SUITE_P(Blanks, LeadingNumber, testing::Values(
    Case{"  1 2 ", 12}, Case{"1\t2\n3", 123}, Case{"- 5", -5}, Case{"1 e 2", 100},
    Case{"\r5", 0}, Case{"&H F F", 255}));

INSTANTIATE_TEST_SUITE_P(SignsAndDecimals, LeadingNumber, testing::Values(
    Case{"-5", -5}, Case{"+7", 7}, Case{"--5", 0}, Case{"12.5", 12.5}, Case{".5", 0.5},
    Case{"5.", 5}, Case{"1.2.3", 1.2}, Case{"-0.25", -0.25}));

// An exponent letter counts only with digits after it, so "1e+" falls back to 1; "e5" has no
// digits in front and gives 0.
INSTANTIATE_TEST_SUITE_P(Exponents, LeadingNumber, testing::Values(
    Case{"1e3", 1000}, Case{"1E+2", 100}, Case{"25e-1", 2.5}, Case{"1e", 1}, Case{"1e+", 1},
    Case{"1ex", 1}, Case{"e5", 0}));

// D is an exponent letter exactly like E, as BASIC writes double-precision
// constants.
INSTANTIATE_TEST_SUITE_P(DExponents, LeadingNumber, testing::Values(
    Case{"1.5D3", 1500}, Case{"1.5d3", 1500}, Case{"1D+2", 100}, Case{"25d-1", 2.5}, Case{"1d", 1},
    Case{"1D-", 1}, Case{"1dx", 1}, Case{"d5", 0}, Case{"-2.5D1", -25}, Case{"1D3D2", 1000},
    Case{"1 D - 2", 0.01}, Case{"1.5\tD\n3", 1500}, Case{"1d999", kInf}, Case{"1D-999", 0},
    Case{"&H1D3", 0x1D3}));

INSTANTIATE_TEST_SUITE_P(HexAndOctal, LeadingNumber, testing::Values(
    Case{"&HFF", 255}, Case{"&hff", 255}, Case{"&H1G", 1}, Case{"&H", 0}, Case{"&O17", 15},
    Case{"&o8", 0}, Case{"&X1", 0}, Case{"&", 0}, Case{"-&H10", 0},
    // Unsigned, whatever the number of digits: no 16- or 32-bit wrap.
    Case{"&HFFFF", 65535}, Case{"&H8000", 32768}, Case{"&HFFFFFFFF", 4294967295.0}, Case{"&O177777", 65535}));

INSTANTIATE_TEST_SUITE_P(NoNumber, LeadingNumber, testing::Values(
    Case{"", 0}, Case{"abc", 0}, Case{"-", 0}, Case{".", 0}, Case{"+.", 0}, Case{"   ", 0}));

// The exponent of twenty nines is too large for a 64-bit integer and must still end in infinity,
// however small the digits before it.
INSTANTIATE_TEST_SUITE_P(Overflow, LeadingNumber, testing::Values(
    Case{"1e999", kInf}, Case{"-1e999", -kInf}, Case{"1e-999", 0}, Case{std::string(400, '9'), kInf},
    Case{"0.000001e99999999999999999999", kInf}, Case{"&H" + std::string(300, 'F'), kInf}));

// Beyond 2^53 a hexadecimal or octal number is rounded once, to the nearest
// double, halves to the even one: 2^57 + 24 lies halfway between 2^57 + 16
// and 2^57 + 32; 2^56 + 12 halfway between 2^56 + 8 and 2^56 + 16.
INSTANTIATE_TEST_SUITE_P(LongHexAndOctal, LeadingNumber, testing::Values(
    Case{"&H200000000000018", 0x200000000000020p0}, Case{"&H2F11F2FF1F1FF1F", 0x1.788f97f8f8ff9p+57},
    Case{"&H20000000000001", 0x20000000000000p0}, Case{"&H" + std::string(15, 'F'), 0x1p60},
    Case{"&O4" + std::string(16, '0') + "14", 0x100000000000010p0}, Case{"&O1777", 1023},
    Case{"&O" + std::string(400, '7'), kInf}));

}  // namespace
}  // namespace quiltmere
