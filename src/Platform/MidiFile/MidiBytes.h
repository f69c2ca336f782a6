#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Byte-level pieces of Standard MIDI Files shared by the writer and the reader.
namespace MidiBytes {

// The largest value a variable-length quantity may hold (four bytes of seven bits).
inline constexpr uint32_t maxVarLength = 0x0FFFFFFF;

// Appends value (at most maxVarLength) as a variable-length quantity.
void appendVarLength(std::vector<uint8_t>& out, uint32_t value);

// Reads a variable-length quantity at pos and moves pos past it; nothing when it runs past size
// or is longer than four bytes.
std::optional<uint32_t> readVarLength(const uint8_t* data, size_t size, size_t& pos);

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount);
uint32_t readBigEndian(const uint8_t* data, int byteCount);

} // namespace MidiBytes
