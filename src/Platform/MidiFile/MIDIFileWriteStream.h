#pragma once

#include <cstddef>
#include <cstdint>

namespace jdkmidi {

// Where a file writer puts its bytes.
class MIDIFileWriteStream {
public:
    virtual ~MIDIFileWriteStream() = default;
    // False when not all bytes could be written.
    virtual bool write(const uint8_t* data, size_t size) = 0;
};

} // namespace jdkmidi
