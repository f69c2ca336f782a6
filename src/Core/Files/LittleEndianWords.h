#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

// 32-bit words of the binary cache files, stored little-endian whatever the machine.
namespace IO {

inline void writeWord(std::ostream& out, uint32_t word)
{
    const std::array<char, 4> bytes { static_cast<char>(word & 0xff), static_cast<char>((word >> 8) & 0xff),
        static_cast<char>((word >> 16) & 0xff), static_cast<char>((word >> 24) & 0xff) };
    out.write(bytes.data(), 4);
}

// False when the stream ends before four bytes.
inline bool readWord(std::istream& in, uint32_t& word)
{
    std::array<unsigned char, 4> bytes {};
    in.read(reinterpret_cast<char*>(bytes.data()), 4);
    if (!in)
        return false;
    word = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return true;
}

} // namespace IO
