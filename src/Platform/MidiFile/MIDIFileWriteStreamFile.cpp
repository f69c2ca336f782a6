/*
 * Passes bytes to a C file handle; with a null handle every write fails, and a short fwrite counts
 * as failure.
 */
#include "Platform/MidiFile/MIDIFileWriteStreamFile.h"

namespace jdkmidi {

MIDIFileWriteStreamFile::MIDIFileWriteStreamFile(std::FILE* file)
    : m_file(file)
{
}

MIDIFileWriteStreamFile::~MIDIFileWriteStreamFile()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool MIDIFileWriteStreamFile::write(const uint8_t* data, size_t size)
{
    return m_file != nullptr && std::fwrite(data, 1, size, m_file) == size;
}

} // namespace jdkmidi
