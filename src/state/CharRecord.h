// One party member as the game stores it: 68 bytes, every field named after
// the editor box that shows it. The bytes the editor does not understand are
// kept verbatim so that a save writes them back exactly as they were read.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "StateLayout.h"

namespace quiltmere {

struct CharRecord {
    std::uint8_t Status = 0;  // 0 means "No Ailments"
    std::array<std::uint8_t, field::Unknown1Size> Unknown1{};
    std::int16_t HPL = 0;
    std::int16_t HPR = 0;
    std::int16_t MPL = 0;
    std::int16_t MPR = 0;
    std::uint8_t PwrL = 0;
    std::uint8_t AglL = 0;
    std::uint8_t IntL = 0;
    std::uint8_t VitL = 0;
    std::uint8_t SoulL = 0;
    std::uint8_t M_PL = 0;
    std::uint8_t HitL = 0;
    std::uint8_t HitR = 0;
    std::uint8_t Atk = 0;
    std::array<std::uint8_t, field::Unknown2Size> Unknown2{};
    std::uint8_t HeldItem1 = 0;
    std::uint8_t HeldItem2 = 0;
    std::uint8_t PwrR = 0;
    std::uint8_t AglR = 0;
    std::uint8_t IntR = 0;
    std::uint8_t VitR = 0;
    std::uint8_t SoulR = 0;
    std::uint8_t M_PR = 0;
    std::array<std::uint8_t, field::Unknown3Size> Unknown3{};
    std::uint8_t Def = 0;
    std::uint8_t EvdL = 0;
    std::uint8_t EvdR = 0;
    std::uint8_t MDefL = 0;
    std::uint8_t MDefR = 0;
    std::array<std::uint8_t, field::TailSize> Tail{};

    using Bytes = std::span<const std::uint8_t, kRecordSize>;
    using MutableBytes = std::span<std::uint8_t, kRecordSize>;

    // Decodes a record from its 68 stored bytes.
    static CharRecord FromBytes(Bytes bytes);
    // Encodes the record into 68 bytes, the inverse of FromBytes.
    void ToBytes(MutableBytes bytes) const;

    bool operator==(const CharRecord&) const = default;
};

}  // namespace quiltmere
