#pragma once

#include <cstdint>
#include <memory>

// The readable audio that the pitch cache follows (the document's audio, or a filtered stream).
// The audio layer implements it over its playback sources, and gives each pitch worker a reader
// through a read cache of its own (PitchSourceReadCache over the audio layer's PlaybackReadCache).
// Threads: read from the pitch workers on the global thread pool and from the main thread at the
// same time; implementations guard themselves. A cached reader belongs to one worker.
class PitchAudioSource {
public:
    virtual ~PitchAudioSource() = default;

    virtual int32_t getLength() const = 0;
    virtual int getSampleRate() const = 0;
    // count floats of the first channel from start; frames before 0 and past the end read as silence.
    virtual void readFirstChannel(float* destination, int32_t start, int32_t count) const = 0;
    // A reader of this source with a read cache of its own, for one worker; null when the source
    // offers none (the worker then reads the source itself).
    virtual std::unique_ptr<PitchAudioSource> createCachedReader() const { return nullptr; }
    // Forgets what a cached reader holds.
    virtual void invalidateCache() { }
};
