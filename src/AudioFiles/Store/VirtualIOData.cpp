/*
 * Implements file-like access over a fixed array, with each callback casting the user pointer back
 * to its record. Reads, writes and seeks share one position, so a seek is needed between writing
 * data and reading it back. Reads stop at length, writes at capacity.
 */
#include "AudioFiles/Store/VirtualIOData.h"

#include "Core/Log/Logger.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
VirtualIOData& io(void* user)
{
    return *static_cast<VirtualIOData*>(user);
}
} // namespace

sf_count_t VirtualIOData::vfget_filelen(void* user)
{
    return io(user).length;
}

// The position is not clamped; one outside the array makes the next read or write return 0.
sf_count_t VirtualIOData::vfseek(sf_count_t offset, int whence, void* user)
{
    VirtualIOData& d = io(user);
    switch (whence) {
    case SEEK_SET:
        d.position = offset;
        break;
    case SEEK_CUR:
        d.position += offset;
        break;
    case SEEK_END:
        d.position = d.length + offset;
        break;
    default:
        break;
    }
    return d.position;
}

sf_count_t VirtualIOData::vfread(void* destination, sf_count_t count, void* user)
{
    VirtualIOData& d = io(user);
    if (count <= 0 || d.position < 0 || d.position >= d.length)
        return 0;
    const sf_count_t n = std::min<sf_count_t>(count, d.length - d.position);
    std::memcpy(destination, d.data + d.position, static_cast<size_t>(n));
    d.position += n;
    return n;
}

sf_count_t VirtualIOData::vfwrite(const void* source, sf_count_t count, void* user)
{
    VirtualIOData& d = io(user);
    if (count <= 0 || d.position < 0 || d.position >= d.capacity)
        return 0;
    sf_count_t n = count;
    // With capacity 100 and position 90, a write of 20 bytes stores 10 and returns 10.
    if (d.position + count > d.capacity) {
        logWarningText("ClipboardManager write exceeded buffer length");
        n = d.capacity - d.position;
    }
    std::memcpy(d.data + d.position, source, static_cast<size_t>(n));
    d.position += n;
    // Rewriting earlier bytes must not shorten the contents, hence the maximum.
    d.length = std::max(d.length, d.position);
    return n;
}

sf_count_t VirtualIOData::vftell(void* user)
{
    return io(user).position;
}
