/*
 * Converts integers to and from the two number forms of MIDI files: seven-bit groups with a
 * continuation bit, and fixed-width big-endian.
 */
#include "Platform/MidiFile/MidiBytes.h"

namespace MidiBytes {

void appendVarLength(std::vector<uint8_t>& out, uint32_t value)
{
    value &= maxVarLength;
    uint8_t groups[4];
    int count = 0;
    do {
        // Groups come out lowest first, so they are held and then emitted in reverse: 200 gives
        // 0x48 and 1, written 81 48.
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

std::optional<uint32_t> readVarLength(const uint8_t* data, size_t size, size_t& pos)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= size)
            return std::nullopt;
        const uint8_t byte = data[pos++];
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return value;
    }
    // The fourth byte still asked for another; pos has already moved past all four.
    return std::nullopt;
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount)
{
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Does no bounds check: data must hold byteCount bytes.
uint32_t readBigEndian(const uint8_t* data, int byteCount)
{
    uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | data[i];
    return value;
}

} // namespace MidiBytes
