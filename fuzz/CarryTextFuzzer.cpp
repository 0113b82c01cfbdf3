// Feeds arbitrary text to the reader of a carried member or inventory and
// requires that whatever it accepts is as many bytes as the kind has and
// reads back the same from the text made of them; and that the text made of
// arbitrary bytes and arbitrary words (the input, without any "E", so that
// the words cannot hold the end line) reads back exactly those bytes.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CarryKind kind : {CarryKind::Member, CarryKind::Inventory}) {
        ReadBackWhatIsAccepted(text, kind);
        TextOfAnyBytesReadsBack(text, kind);
    }
    return 0;
}
