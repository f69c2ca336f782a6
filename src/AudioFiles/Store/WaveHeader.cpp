/*
 * Scans the chunks of a WAVE file from the front, collecting the format fields and the claimed
 * data size, and stops at the data chunk. A short read ends the scan and returns what was gathered
 * so far, so fields not reached keep their defaults.
 */
#include "AudioFiles/Store/WaveHeader.h"

#include <array>
#include <cstring>
#include <fstream>

namespace {

constexpr int kMaxChunks = 4096;

uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t le64(const unsigned char* p)
{
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

bool readExactly(std::ifstream& in, unsigned char* out, std::streamsize size)
{
    in.read(reinterpret_cast<char*>(out), size);
    // A partial read counts as failure, so incomplete bytes are not parsed as a field.
    return in.gcount() == size;
}

} // namespace

WaveHeader WaveHeader::read(const std::string& path)
{
    WaveHeader header;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff {};
    if (!in || !readExactly(in, riff.data(), 12))
        return header;
    const bool rf64 = std::memcmp(riff.data(), "RF64", 4) == 0;
    if ((!rf64 && std::memcmp(riff.data(), "RIFF", 4) != 0) || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return header;
    header.isWave = true;

    uint64_t ds64DataBytes = 0;
    // The cap bounds the time spent on a file made of very many tiny chunks.
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        std::array<unsigned char, 8> head {};
        if (!readExactly(in, head.data(), 8))
            break;
        const uint32_t size = le32(head.data() + 4);
        if (std::memcmp(head.data(), "data", 4) == 0) {
            // In RF64, 0xFFFFFFFF says that the real size is in the ds64 chunk; if none was read
            // before this point, the result is 0.
            header.claimedDataBytes = (rf64 && size == 0xFFFFFFFFu) ? ds64DataBytes : size;
            break;
        }
        if (std::memcmp(head.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> format {};
            if (!readExactly(in, format.data(), 16))
                break;
            header.hasFormat = true;
            header.channels = uint32_t(format[2]) | uint32_t(format[3]) << 8;
            header.sampleRate = le32(format.data() + 4);
            // The 16 bytes just read are part of the body: a size of 18 skips 2 more, a size of 17
            // skips 1 and the pad byte.
            in.seekg(std::streamoff(size - 16 + (size & 1u)), std::ios::cur);
        } else if (rf64 && std::memcmp(head.data(), "ds64", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> sizes {};
            if (!readExactly(in, sizes.data(), 16))
                break;
            // The data size is the second 64-bit field of ds64, behind the RIFF size.
            ds64DataBytes = le64(sizes.data() + 8);
            in.seekg(std::streamoff(size - 16 + (size & 1u)), std::ios::cur);
        } else {
            // Chunks are padded to an even size.
            in.seekg(std::streamoff(size) + std::streamoff(size & 1u), std::ios::cur);
        }
        if (!in)
            break;
    }
    return header;
}
