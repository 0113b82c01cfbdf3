// Feeds arbitrary text to the reader of a carried member or inventory and
// requires that whatever it accepts is as many bytes as the kind has and
// reads back the same from the text made of them, and that its words can be
// compared with any; that the text made of arbitrary bytes and arbitrary
// words (the input, without any "E", so that the words cannot hold the end
// line) reads back exactly those bytes; and that a made text among
// arbitrary other words (the input, without any "Q" or "E", so that they
// hold no block of their own) reads back its bytes too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Carry.h"
#include "Require.h"

namespace {

using quiltmere::CarryKind;
using quiltmere::CarryProblem;
using quiltmere::fuzz::Require;

void ReadBackWhatIsAccepted(std::string_view text, CarryKind kind) {
    const quiltmere::Carried read = quiltmere::ReadCarryText(text, kind);
    if (read.problem != CarryProblem::None) {
        Require(read.bytes.empty(), "a refused text gave bytes");
        return;
    }
    Require(read.bytes.size() == quiltmere::CarrySize(kind), "an accepted text gave the wrong number of bytes");
    const quiltmere::CarryWord held[] = {{"HP", "HP 211 / 197"}, {"Item #1", "Item #1 41-DrgnBean"}, {"M P.", "M P. 3"}};
    for (const quiltmere::WordOtherwise& w : quiltmere::WordsOtherwise(read.words, held)) {
        Require(!w.held.empty(), "a word given otherwise names no word of the bytes");
    }
    const quiltmere::Carried again = quiltmere::ReadCarryText(quiltmere::CarryText(kind, read.bytes, ""), kind);
    Require(again.problem == CarryProblem::None && again.bytes == read.bytes, "accepted bytes did not read back");
}

void TextOfAnyBytesReadsBack(std::string_view input, CarryKind kind) {
    const std::size_t size = quiltmere::CarrySize(kind);
    std::vector<std::uint8_t> bytes(size, 0);
    std::copy_n(input.begin(), std::min(size, input.size()), bytes.begin());
    std::string words(input.substr(std::min(size, input.size())));
    std::erase(words, 'E');
    const quiltmere::Carried read = quiltmere::ReadCarryText(quiltmere::CarryText(kind, bytes, words), kind);
    Require(read.problem == CarryProblem::None, "a made text was refused");
    Require(read.bytes == bytes, "a made text read back other bytes");
}

void TextInAChatReadsBack(std::string_view input, CarryKind kind) {
    std::string around(input);
    std::erase(around, 'Q');
    std::erase(around, 'E');  // nor an "End of" that makes the title an end line
    const std::size_t half = around.size() / 2;
    const std::vector<std::uint8_t> bytes(quiltmere::CarrySize(kind), 0x5A);
    const std::string text = around.substr(0, half) + quiltmere::CarryText(kind, bytes, "HP 1 / 2") + around.substr(half);
    const quiltmere::Carried read = quiltmere::ReadCarryText(text, kind);
    Require(read.problem == CarryProblem::None, "a made text among other words was refused");
    Require(read.bytes == bytes, "a made text among other words read back other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CarryKind kind : {CarryKind::Member, CarryKind::Inventory}) {
        ReadBackWhatIsAccepted(text, kind);
        TextOfAnyBytesReadsBack(text, kind);
        TextInAChatReadsBack(text, kind);
    }
    return 0;
}
