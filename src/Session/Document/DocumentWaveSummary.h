#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <functional>
#include <memory>

class CacheGeneratorBase;
class FileManager;
class WaveViewLoadListener;

// The wave summary (peak cache) of a document's audio store, one summary per stored channel.
// The document owns one over its primary store, loads it from its peak cache file when it opens a
// file and saves it with its cache files, and one over its second track's store, built from the
// audio; the views of its windows draw from them. The program's views implement it.
// Threads: main thread; the views read it on the render thread while the main thread is blocked.
// The store is not owned and must outlive the summary or be replaced first.
class DocumentWaveSummary {
public:
    virtual ~DocumentWaveSummary() = default;
    // The summary as the cache folder reads, builds and writes its peak cache file.
    virtual CacheGeneratorBase& cacheGenerator() = 0;
    // Empties every channel's summary and sizes it for the given number of channels.
    virtual void reset(int channels) = 0;
    // Reads the whole store; false when the listener cancelled.
    virtual bool initialize(WaveViewLoadListener* listener) = 0;
    // The summarised store was replaced by another: the summary reads that one and is empty until
    // it is built (initialize).
    virtual void setStore(FileManager& store) = 0;

    // The store was edited; the summary of the frames concerned is computed again from it. Each
    // is called after the store changed.
    // The frames of range were inserted (at its start).
    virtual void framesInserted(const FrameRange& range) = 0;
    // The frames of range were removed.
    virtual void framesRemoved(const FrameRange& range) = 0;
    // The frames of range were replaced by newLength frames.
    virtual void rangeReplaced(const FrameRange& range, int32_t newLength) = 0;
    // The frames of range changed in place.
    virtual void framesChanged(const FrameRange& range) = 0;
    // Only the frames of range are left.
    virtual void croppedTo(const FrameRange& range) = 0;
    // count frames were appended at the end.
    virtual void framesAppended(int32_t count) = 0;
};

// Makes the summary over a document's primary store.
using DocumentWaveSummaryMaker = std::function<std::unique_ptr<DocumentWaveSummary>(FileManager& store)>;
