#include "Carry.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

namespace quiltmere {

namespace {

constexpr std::size_t kBytesPerLine = 16;

// The title line, and the end line that closes the text.
std::string Title(CarryKind kind) { return kind == CarryKind::Member ? "Quiltmere member" : "Quiltmere inventory"; }
std::string EndLine(CarryKind kind) { return "End of " + Title(kind); }
constexpr std::string_view kBytesWord = "Bytes";
constexpr std::string_view kCheckWord = "CRC-32";

CarryKind Other(CarryKind kind) { return kind == CarryKind::Member ? CarryKind::Inventory : CarryKind::Member; }

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::string Hex(std::uint32_t value, int digits) {
    std::array<char, 9> out{};
    std::snprintf(out.data(), out.size(), "%0*X", digits, static_cast<unsigned>(value));
    return out.data();
}

// The text without its whitespace: spaces, tabs, line breaks, and the
// no-break space (UTF-8 C2 A0) that chats put in place of spaces.
std::string WithoutWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') continue;
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads `text` as hexadecimal digits, two to a byte; nothing when it holds
// anything else or an odd number of digits.
std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

Carried Problem(CarryProblem problem, std::size_t found = 0) { return {problem, {}, found}; }

// The bytes, when there are as many as the kind has.
Carried Sized(std::vector<std::uint8_t> bytes, CarryKind kind) {
    if (bytes.size() != CarrySize(kind)) return Problem(CarryProblem::WrongLength, bytes.size());
    return {CarryProblem::None, std::move(bytes), CarrySize(kind)};
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

std::string CarryText(CarryKind kind, std::span<const std::uint8_t> bytes, std::string_view words) {
    std::string text = Title(kind) + '\n';
    if (!words.empty()) {
        text += words;
        text += '\n';
    }
    // "Bytes 68, CRC-32 0A1B2C3D:", then the bytes, 16 to a line.
    text += std::string(kBytesWord) + ' ' + std::to_string(bytes.size()) + ", " + std::string(kCheckWord) + ' ' +
            Hex(Crc32(bytes), 8) + ":\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += Hex(bytes[i], 2);
        text += (i + 1) % kBytesPerLine == 0 || i + 1 == bytes.size() ? '\n' : ' ';
    }
    text += EndLine(kind) + '\n';
    return text;
}

Carried ReadCarryText(std::string_view text, CarryKind wanted) {
    // Line breaks and spaces may have changed on the way through a chat:
    // the form is read with all of them taken out.
    const std::string squeezed = WithoutWhitespace(text);
    const std::string_view s = squeezed;
    const std::string title = WithoutWhitespace(Title(wanted));
    if (!s.starts_with(title)) {
        const bool other = s.starts_with(WithoutWhitespace(Title(Other(wanted))));
        return Problem(other ? CarryProblem::OtherKind : CarryProblem::NotCarried);
    }
    const std::string end = WithoutWhitespace(EndLine(wanted));
    const std::size_t endAt = s.find(end, title.size());
    if (endAt == std::string_view::npos) return Problem(CarryProblem::CutOff);
    if (endAt + end.size() != s.size()) return Problem(CarryProblem::Malformed);  // more after the end line

    // The words between the title and the count are the window's, and not
    // read: the count is the last "Bytes" before the end line, as hexadecimal
    // digits hold no "y", "t" or "s".
    const std::size_t countAt = s.rfind(kBytesWord, endAt);
    if (countAt == std::string_view::npos || countAt < title.size()) return Problem(CarryProblem::Malformed);
    std::string_view rest = s.substr(countAt + kBytesWord.size(), endAt - countAt - kBytesWord.size());

    // "68,CRC-320A1B2C3D:" and then the digits.
    std::size_t declared = 0;
    const auto [countEnd, countError] = std::from_chars(rest.data(), rest.data() + rest.size(), declared);
    if (countError != std::errc() || countEnd == rest.data()) return Problem(CarryProblem::Malformed);
    rest.remove_prefix(static_cast<std::size_t>(countEnd - rest.data()));
    std::string checkWord(1, ',');
    checkWord += kCheckWord;
    if (!rest.starts_with(checkWord)) return Problem(CarryProblem::Malformed);
    rest.remove_prefix(checkWord.size());
    const auto check = HexBytes(rest.substr(0, 8));
    if (rest.size() < 9 || !check || rest[8] != ':') return Problem(CarryProblem::Malformed);
    rest.remove_prefix(9);

    if (declared != CarrySize(wanted)) return Problem(CarryProblem::WrongLength, declared);
    auto bytes = HexBytes(rest);
    if (!bytes) return Problem(CarryProblem::Malformed);
    if (bytes->size() != declared) return Problem(CarryProblem::WrongLength, bytes->size());
    const std::uint32_t expected = (std::uint32_t{(*check)[0]} << 24) | (std::uint32_t{(*check)[1]} << 16) |
                                   (std::uint32_t{(*check)[2]} << 8) | std::uint32_t{(*check)[3]};
    if (Crc32(*bytes) != expected) return Problem(CarryProblem::WrongCheck);
    return Sized(std::move(*bytes), wanted);
}

Carried ReadCarried(const CarryForms& forms, CarryKind wanted) {
    const auto& raw = wanted == CarryKind::Member ? forms.member : forms.inventory;
    const auto& otherRaw = wanted == CarryKind::Member ? forms.inventory : forms.member;
    if (raw) return Sized(*raw, wanted);
    Carried fromText = forms.text ? ReadCarryText(*forms.text, wanted) : Problem(CarryProblem::NotCarried);
    if (fromText.problem == CarryProblem::NotCarried && otherRaw) return Problem(CarryProblem::OtherKind);
    return fromText;
}

}  // namespace quiltmere
