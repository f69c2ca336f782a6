#pragma once

#include "App/Views/Session/StoreWaveSource.h"
#include "Session/Document/DocumentWaveSummary.h"
#include "Views/Time/WaveSummary/WaveViewData.h"

#include <memory>

// The wave summary of a document's primary store as the wave views draw it and the peak cache
// file keeps it. Installed as the documents' summary maker at start-up; the window sessions of a
// document share its summary.
// Threads: main thread; the views read the summary on the render thread while the main thread is
// blocked. A build of the whole summary summarises the store's blocks on worker threads as well,
// which end before it returns; the store is read on the main thread only. The store is not owned.
class StoreWaveSummary : public DocumentWaveSummary {
public:
    explicit StoreWaveSummary(FileManager& store);

    static std::unique_ptr<DocumentWaveSummary> make(FileManager& store);

    WaveViewData& data() { return m_data; }

    CacheGeneratorBase& cacheGenerator() override { return m_data; }
    void reset(int channels) override;
    bool initialize(WaveViewLoadListener* listener) override;
    // The summary reads another store; it is empty until it is built.
    void setStore(FileManager& store) override;
    void framesInserted(const FrameRange& range) override;
    void framesRemoved(const FrameRange& range) override;
    void rangeReplaced(const FrameRange& range, int32_t newLength) override;
    void framesChanged(const FrameRange& range) override;
    void croppedTo(const FrameRange& range) override;
    void framesAppended(int32_t count) override;

    // A summary that does not fit the store (made for other channels or another length, or not in
    // step with the store before an edit) is built anew over its source.
    static void matchStore(WaveViewData& data, const FileManager& store);

private:

    FileManager* m_store;
    StoreWaveSource m_source;
    WaveViewData m_data;
};
