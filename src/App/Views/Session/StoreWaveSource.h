#pragma once

#include "Core/Frames/WaveViewModelDataSource.h"

class FileManager;

// A document's audio store as its wave summary reads it: one value per stored channel and frame.
// The store's own channel count, not a playback stream's, sizes the summary.
// Threads: read from the summary's threads; the store locks itself. The store is not owned.
class StoreWaveSource : public WaveViewModelDataSource {
public:
    explicit StoreWaveSource(FileManager& store);
    void setStore(FileManager& store) { m_store = &store; }

    int32_t getLength() const override;
    int getNumChannels() const override;
    int getStoredChannelCount() const override;
    int getSampleRate() const override;
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;

private:
    FileManager* m_store;
};
