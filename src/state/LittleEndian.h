// Explicit little-endian access to byte buffers, independent of the host's
// byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quiltmere {

inline std::uint16_t ReadUInt16LE(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::int16_t ReadInt16LE(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int16_t>(ReadUInt16LE(bytes, at));
}

inline void WriteInt16LE(std::span<std::uint8_t> bytes, std::size_t at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

}  // namespace quiltmere
