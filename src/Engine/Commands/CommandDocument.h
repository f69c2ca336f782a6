#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataManager;
class FileManager;
class FrameNumberFormatter;
class SliderDataAccess;
class SoundRenderer;
class WaveViewLoadListener;

// What the edit commands need of their document; the document of the session subsystem
// implements it. Main thread only; it outlives its commands.
class CommandDocument {
public:
    virtual ~CommandDocument() = default;

    virtual FileManager& firstStore() = 0;
    // The second audio track's edit list (when its store holds frames), then the video track's.
    virtual std::vector<DataManager*> otherTrackEditLists() = 0;
    virtual DataManager* videoEditList() = 0;
    // Seconds per frame.
    virtual double frameDuration() const = 0;
    virtual const FrameNumberFormatter& frameNumberFormatter() const = 0;
    // None when the document has no slider data.
    virtual SliderDataAccess* sliderData() = 0;

    // Reports of what changed.
    virtual void addStreamOffsetChange(DataManager& editList, int32_t change) = 0;
    virtual void onFramesInserted(const FrameRange& range) = 0;
    virtual void onFramesDeleted(const FrameRange& range) = 0;
    // The active window's selection becomes the range once pending work is done (none: unchanged);
    // with flag 1 every window then shows the whole document.
    virtual void requestSelection(const FrameRange* range, int flag) = 0;

    // Generated sound; the renderer reports its progress to progress (null: to nothing) and stops
    // once progress is cancelled.
    virtual std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener* progress) = 0;
    // None while no document is active.
    virtual WaveViewLoadListener* progressReporter() = 0;
    virtual FrameRange activeViewFrameRange() const = 0;
    virtual void setActiveViewFrameRange(const FrameRange& range) = 0;
    virtual void setPlaybackCursor(int32_t frame) = 0;
};
