/*
 * Keeps the four arrays of a wave summary equal in length while they are resized, padded with
 * zeros, read and written. The stream form is one count word followed by each array in full, as
 * 32-bit little-endian floats. Reading checks the count against the bytes left before it sizes the
 * arrays, then fills them in the order in which writing put them out.
 */
#include "Audio/Playback/WaveSummaryBlock.h"

#include "Core/Files/LittleEndianWords.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

namespace {

using IO::readWord;
using IO::writeWord;

void writeFloats(std::ostream& out, const std::vector<float>& values)
{
    for (float value : values)
        writeWord(out, std::bit_cast<uint32_t>(value));
}

bool readFloats(std::istream& in, std::vector<float>& values)
{
    // The stream order is this machine's order here, so the values are read in one piece. The
    // caller has sized the vector; a short read sets the fail bit and gives false.
    if constexpr (std::endian::native == std::endian::little) {
        in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
        return static_cast<bool>(in);
    }
    for (float& value : values) {
        uint32_t word = 0;
        if (!readWord(in, word))
            return false;
        value = std::bit_cast<float>(word);
    }
    return true;
}

// Bytes from the read position to the end, or -1 when the stream cannot tell.
int64_t bytesLeft(std::istream& in)
{
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1))
        return -1;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    // A failed seek leaves the fail bit set, and the seek back would then do nothing, so the state
    // is cleared first.
    in.clear();
    in.seekg(here);
    if (end == std::streampos(-1))
        return -1;
    return static_cast<int64_t>(end - here);
}

} // namespace

void WaveSummaryBlock::resize(unsigned count)
{
    maximum.resize(count, 0.0f);
    minimum.resize(count, 0.0f);
    third.resize(count, 0.0f);
    energy.resize(count, 0.0f);
}

void WaveSummaryBlock::insertZeros(int index, unsigned count)
{
    // Signed 64-bit arithmetic lets the run go negative instead of wrapping. With 10 entries,
    // index 12 and count 5 add 3 zeros at 10; count 2 adds none.
    const int64_t length = size();
    int64_t at = index < 0 ? 0 : index;
    int64_t run = count;
    if (at > length) {
        run -= at - length;
        at = length;
    }
    if (run <= 0)
        return;
    for (std::vector<float>* values : { &maximum, &minimum, &third, &energy })
        values->insert(values->begin() + at, static_cast<std::size_t>(run), 0.0f);
}

bool WaveSummaryBlock::readFrom(std::istream& in, unsigned fileVersion)
{
    uint32_t word = 0;
    if (!readWord(in, word))
        return false;
    const int32_t count = static_cast<int32_t>(word);
    if (count < 0)
        return false;
    const int arrays = fileVersion >= kEnergyVersion ? 4 : 3;
    // Every array must fit, so a damaged count never sizes the block past the stream.
    const int64_t left = bytesLeft(in);
    if (left >= 0 && left < int64_t(arrays) * 4 * count)
        return false;
    // An older file has no energy: none of the block's former values may stay behind.
    if (arrays == 3)
        energy.clear();
    // With three arrays this refills the cleared energy with zeros, so all four lengths still
    // agree.
    resize(static_cast<unsigned>(count));
    if (count == 0)
        return true;
    if (!readFloats(in, maximum) || !readFloats(in, minimum) || !readFloats(in, third))
        return false;
    if (arrays == 4 && !readFloats(in, energy))
        return false;
    return !in.fail();
}

std::ostream& WaveSummaryBlock::writeTo(std::ostream& out) const
{
    // All four arrays are written, so the stream must be read back with a file version of at least
    // kEnergyVersion.
    writeWord(out, static_cast<uint32_t>(static_cast<int32_t>(size())));
    writeFloats(out, maximum);
    writeFloats(out, minimum);
    writeFloats(out, third);
    writeFloats(out, energy);
    return out;
}
