/*
 * Passes interleaved float frames on to an open sound file, syncing it on request.
 */
#include "Session/Takes/SimpleAudioDest.h"

#include "AudioFiles/Codecs/SoundFile.h"

SimpleAudioDest::SimpleAudioDest(SoundFile& file)
    : m_file(file)
{
}

int32_t SimpleAudioDest::appendFloatFrames(const float* frames, int32_t count, bool flush)
{
    if (count < 1)
        return 0;
    const auto written = static_cast<int32_t>(m_file.writef_float(frames, count));
    if (flush)
        m_file.syncToDisk();
    // The file's own count, so a short write shows.
    return written;
}
