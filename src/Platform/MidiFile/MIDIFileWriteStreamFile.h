#pragma once

#include "Platform/MidiFile/MIDIFileWriteStream.h"

#include <cstdio>

namespace jdkmidi {

// Writes to a file opened by the caller; takes it over and closes it when the stream goes.
class MIDIFileWriteStreamFile : public MIDIFileWriteStream {
public:
    explicit MIDIFileWriteStreamFile(std::FILE* file);
    ~MIDIFileWriteStreamFile() override;
    MIDIFileWriteStreamFile(const MIDIFileWriteStreamFile&) = delete;
    MIDIFileWriteStreamFile& operator=(const MIDIFileWriteStreamFile&) = delete;

    bool write(const uint8_t* data, size_t size) override;

private:
    std::FILE* m_file;
};

} // namespace jdkmidi
