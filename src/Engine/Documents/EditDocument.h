#pragma once

#include "Engine/Commands/CommandDocument.h"
#include "Engine/Commands/TrackLayout.h"

#include <array>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FileManagerCommands {
class AudioFileMoveStreamsCommand;
}

// What the delete, copy, paste and crop commands need of their document beyond CommandDocument; the
// document of the session subsystem implements it. Main thread only; it outlives its commands.
class EditDocument : public CommandDocument {
public:
    // The frames of range were replaced by newLength frames.
    virtual void onFramesReplaced(const FrameRange& range, int32_t newLength) = 0;
    virtual bool hasVideoTrack() const = 0;
    // The engine moves the cursor to the start of the active document.
    virtual void goToStart() = 0;
    // Every window shows [0, document length) on its time line.
    virtual void showWholeDocument() = 0;
    virtual void commitChangesAndUpdateViews() = 0;
    // Only the kept range is left: the document redoes what it derives from its length, and the
    // other windows take their selections and cursors relative to the range.
    virtual void onCropped(const FrameRange& keepRange) = 0;
    virtual void moveViewsToStart() = 0;
    // The first window reloads everything derived from the audio.
    virtual void reloadAfterExternalChange() = 0;

    // Slider data apart from the document's: a copy of it, or an empty one (none when the
    // document has no slider data).
    virtual std::unique_ptr<SliderDataAccess> copySliderData() = 0;
    virtual std::unique_ptr<SliderDataAccess> makeEmptySliderData() = 0;
    // Appends every line of from, in order, to the document's lines.
    virtual void appendLines(const SliderDataAccess& from) = 0;
    // Streams by number (1: first audio, 2: second audio, 65536: video) with their edit lists, in
    // stream order.
    virtual std::vector<std::pair<int32_t, DataManager*>> streamPlacements() = 0;
    virtual int32_t streamOffset(int32_t stream) const = 0;
    // The lead-ins that put the streams at the target offsets, all raised alike so that none is
    // negative; one per stream of streamPlacements, none when a lead-in would pass the last frame.
    virtual std::vector<int32_t> leadInsForTargets(const std::vector<int32_t>& targets) = 0;
    virtual void applyStreamPlacements(
        const FileManagerCommands::AudioFileMoveStreamsCommand& command, bool undo)
        = 0;

    // The first store (and, when the layout says so, the second) and the layout change places with
    // the held ones; the stores taken out are detached from the document's history.
    virtual void swapTracks(
        std::unique_ptr<FileManager>& held, std::unique_ptr<FileManager>& heldSecond, TrackLayout& layout)
        = 0;
    // The first store goes to held (deleting a store held before), the second becomes the first,
    // the names and stream 1's offset go to the held ones.
    virtual void removeAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset)
        = 0;
    // The exact reverse of removeAddedTrack.
    virtual void restoreAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset)
        = 0;

    // The settings profile of the slider data as XML text.
    virtual std::string sliderProfileText(const SliderDataAccess& sliders) = 0;
};
