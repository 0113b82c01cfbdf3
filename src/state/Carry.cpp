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

// The length of the whitespace or invisible mark at `text[i]`, or 0 for a
// character that shows: ASCII whitespace; in UTF-8 the no-break space and
// the soft hyphen, the spaces, zero-width characters and direction marks of
// U+2000 to U+200F, the line and paragraph separators and embeddings of
// U+2028 to U+202F, U+205F, the word joiner U+2060, the ideographic space
// and the byte-order mark U+FEFF, which chats and editors put in.
std::size_t InvisibleAt(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0U; };
    const unsigned c = at(i);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    if (c == 0xC2 && (at(i + 1) == 0xA0 || at(i + 1) == 0xAD)) return 2;
    if (c == 0xE2 && at(i + 1) == 0x80 && ((at(i + 2) >= 0x80 && at(i + 2) <= 0x8F) || (at(i + 2) >= 0xA8 && at(i + 2) <= 0xAF))) {
        return 3;
    }
    if (c == 0xE2 && at(i + 1) == 0x81 && (at(i + 2) == 0x9F || at(i + 2) == 0xA0)) return 3;
    if (c == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) return 3;
    if (c == 0xEF && at(i + 1) == 0xBB && at(i + 2) == 0xBF) return 3;
    return 0;
}

// A text without its whitespace and invisible marks, and where each of its
// characters stands in the text.
struct Squeezed {
    std::string text;
    std::vector<std::size_t> at;
};

Squeezed Squeeze(std::string_view text) {
    Squeezed out;
    out.text.reserve(text.size());
    out.at.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t skip = InvisibleAt(text, i); skip > 0) {
            i += skip;
            continue;
        }
        out.text.push_back(text[i]);
        out.at.push_back(i);
        ++i;
    }
    return out;
}

std::string WithoutWhitespace(std::string_view text) { return Squeeze(text).text; }

// `text` with each run of whitespace and invisible marks made one space,
// and none at either end.
std::string SingleSpaced(std::string_view text) {
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t skip = InvisibleAt(text, i); skip > 0) {
            space = true;
            i += skip;
            continue;
        }
        if (space && !out.empty()) out.push_back(' ');
        space = false;
        out.push_back(text[i++]);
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

Carried Problem(CarryProblem problem, std::size_t found = 0) { return {problem, {}, found, {}}; }

// The bytes, when there are as many as the kind has.
Carried Sized(std::vector<std::uint8_t> bytes, CarryKind kind) {
    if (bytes.size() != CarrySize(kind)) return Problem(CarryProblem::WrongLength, bytes.size());
    return {CarryProblem::None, std::move(bytes), CarrySize(kind), {}};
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

namespace {

// Where the title `title` stands in `s` (a squeezed text) from `from` on as
// a block's first line, not as the end of its end line.
std::size_t FindTitle(std::string_view s, std::string_view title, std::string_view endLine, std::size_t from) {
    const std::string_view endWords = endLine.substr(0, endLine.size() - title.size());  // "Endof"
    for (std::size_t at = s.find(title, from); at != std::string_view::npos; at = s.find(title, at + 1)) {
        if (at < endWords.size() || s.substr(at - endWords.size(), endWords.size()) != endWords) return at;
    }
    return std::string_view::npos;
}

// Reads the bytes between a block's title and its end line, `block` (squeezed):
// words, then "Bytes68,CRC-320A1B2C3D:" and the digits. Gives where the
// count begins in `block` in `countAt`.
Carried ReadBlock(std::string_view block, CarryKind wanted, std::size_t& countAt) {
    // The words between the title and the count are the window's, and not
    // read: the count is the last "Bytes" before the end line, as hexadecimal
    // digits hold no "y", "t" or "s".
    countAt = block.rfind(kBytesWord);
    if (countAt == std::string_view::npos) return Problem(CarryProblem::Malformed);
    std::string_view rest = block.substr(countAt + kBytesWord.size());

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

}  // namespace

Carried ReadCarryText(std::string_view text, CarryKind wanted) {
    // Line breaks and spaces may have changed on the way through a chat,
    // and invisible marks come in: the form is read with all of them taken
    // out, and found wherever it stands among other words.
    const Squeezed squeezed = Squeeze(text);
    const std::string_view s = squeezed.text;
    const std::string title = WithoutWhitespace(Title(wanted));
    const std::string end = WithoutWhitespace(EndLine(wanted));

    // The whole blocks: each end line with the last title before it (and
    // after the end line before it). A title alone above one (a block cut
    // off, quoted) is no part of it.
    struct Block {
        std::size_t titleAt, endAt;
    };
    std::vector<Block> blocks;
    bool endWithoutTitle = false;
    std::size_t from = 0;
    for (std::size_t endAt = s.find(end); endAt != std::string_view::npos; endAt = s.find(end, endAt + end.size())) {
        std::size_t titleAt = std::string_view::npos;
        for (std::size_t at = FindTitle(s, title, end, from); at < endAt; at = FindTitle(s, title, end, at + 1)) {
            titleAt = at;
        }
        if (titleAt == std::string_view::npos) {
            endWithoutTitle = true;
        } else {
            blocks.push_back({titleAt, endAt});
        }
        from = endAt + end.size();
    }
    if (blocks.size() > 1) return Problem(CarryProblem::Several, blocks.size());
    if (blocks.empty()) {
        if (FindTitle(s, title, end, from) != std::string_view::npos) return Problem(CarryProblem::CutOff);
        if (endWithoutTitle) return Problem(CarryProblem::NoTitle);
        const bool other = s.find(WithoutWhitespace(Title(Other(wanted)))) != std::string_view::npos;
        return Problem(other ? CarryProblem::OtherKind : CarryProblem::NotCarried);
    }

    const std::size_t titleAt = blocks.front().titleAt;
    const std::size_t endAt = blocks.front().endAt;
    const std::size_t blockAt = titleAt + title.size();
    std::size_t countAt = 0;
    Carried read = ReadBlock(s.substr(blockAt, endAt - blockAt), wanted, countAt);
    if (read.problem != CarryProblem::None) return read;
    // The words as the text gives them: from the end of the title to the
    // count, whitespace and all.
    const std::size_t wordsFrom = squeezed.at[blockAt - 1] + 1;
    const std::size_t wordsTo = squeezed.at[blockAt + countAt];
    read.words = std::string(text.substr(wordsFrom, wordsTo - wordsFrom));
    return read;
}

std::vector<WordOtherwise> WordsOtherwise(std::string_view words, std::span<const CarryWord> held) {
    const Squeezed squeezed = Squeeze(words);
    const std::string_view s = squeezed.text;
    // Where each caption stands, in order.
    std::vector<std::size_t> starts;
    starts.reserve(held.size());
    std::size_t from = 0;
    for (const CarryWord& word : held) {
        const std::string caption = WithoutWhitespace(word.caption);
        const std::size_t at = caption.empty() ? std::string_view::npos : s.find(caption, from);
        if (at == std::string_view::npos) return {};
        starts.push_back(at);
        from = at + caption.size();
    }
    std::vector<WordOtherwise> otherwise;
    for (std::size_t i = 0; i < held.size(); ++i) {
        std::size_t to = i + 1 < held.size() ? starts[i + 1] : s.size();
        while (to > starts[i] + 1 && s[to - 1] == ',') --to;
        if (s.substr(starts[i], to - starts[i]) == WithoutWhitespace(held[i].word)) continue;
        // The word as the text gives it; its caption as the window writes
        // it, when the window's word begins with it, so that a line break
        // a chat put into the caption does not show.
        const std::string& caption = held[i].caption;
        const std::string_view heldWord = held[i].word;
        std::string claimed;
        std::size_t valueFrom = starts[i];
        if (heldWord.starts_with(caption)) {
            std::size_t after = caption.size();
            while (after < heldWord.size() && InvisibleAt(heldWord, after) > 0) after += InvisibleAt(heldWord, after);
            claimed = heldWord.substr(0, after);
            valueFrom += WithoutWhitespace(caption).size();
        }
        if (valueFrom < to) {
            const std::size_t textFrom = squeezed.at[valueFrom];
            const std::size_t textTo = squeezed.at[to - 1] + 1;
            claimed += SingleSpaced(words.substr(textFrom, textTo - textFrom));
        }
        otherwise.push_back({claimed, held[i].word});
    }
    return otherwise;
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
