#pragma once

#include "Audio/Playback/PlaybackDataSource.h"

class FileManager;

// A document's audio store as the readable audio that the file player streams.
// Threads: readNext runs on the audio output thread under the engine's file-player mutex, the
// other reads on any thread; the store takes its own mutex in each. setStore runs on the main
// thread under the file-player mutex. The store is not owned: the file playback state points this
// at the playing document's store and away from it before the document can go.
class StorePlaybackSource : public PlaybackDataSource {
public:
    void setStore(FileManager* store) { m_store = store; }
    FileManager* store() const { return m_store; }

    int32_t getLength() const override;
    int getNumChannels() const override;
    int getStoredChannelCount() const override;
    int32_t getChannelFormat() const override;
    int getSampleRate() const override;
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;
    // Without a store the block is silence and streaming ends.
    bool readNext(float* destination, int floatCount, int32_t& position) override;

private:
    FileManager* m_store = nullptr;
};
