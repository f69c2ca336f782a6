#pragma once

#include "Audio/Recorders/RecordingDestination.h"
#include "Engine/States/StorePlaybackSource.h"

class FileManager;

// A track's audio store as the document's sources read it: its audio and its wave format.
// Threads: reads run on analysis and playback threads; the store locks itself. setStore runs on
// the main thread while no source reads. The store is not owned.
class StoreDestination : public RecordingDestination {
public:
    explicit StoreDestination(FileManager* store) { setStore(store); }
    void setStore(FileManager* store) { m_store.setStore(store); }
    FileManager* store() const { return m_store.store(); }

    const WaveFormat& getWaveFormat() const override;
    int32_t getLength() const override { return m_store.getLength(); }
    int getNumChannels() const override { return m_store.getNumChannels(); }
    int getStoredChannelCount() const override { return m_store.getStoredChannelCount(); }
    int32_t getChannelFormat() const override { return m_store.getChannelFormat(); }
    uint64_t getChannelRoles() const override;
    int getSampleRate() const override { return m_store.getSampleRate(); }
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override
    {
        m_store.read(destination, start, count, singleChannel, otherChannel);
    }
    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        return m_store.readNext(destination, floatCount, position);
    }

private:
    StorePlaybackSource m_store;
};
