#pragma once

#include "Engine/Documents/FileMarkerRecord.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Layout/OverlayItemsClipboard.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <memory>
#include <vector>

// What the overlay paste needs of the document it pastes into; the document of the session
// subsystem implements it. A window id whose window has closed stands for another window of the
// document. Main thread only; it outlives its commands.
class OverlayPasteTarget {
public:
    using FilterCopy = OverlayItemsClipboard::FrequencyFilterCopy;
    using Snapshot = OverlayItemsClipboard::SliderSnapshot;

    virtual ~OverlayPasteTarget() = default;

    // 0: the frequency rulers, 1: the amplitude rulers.
    virtual RulerData& rulerData(int which) = 0;
    virtual Options::ToneGeneratorOptions::Node& toneNode() = 0;

    virtual std::unique_ptr<FilterCopy> copyFrequencyFilter() const = 0;
    virtual std::unique_ptr<FilterCopy> copyOf(const FilterCopy& filter) const = 0;
    virtual void setFrequencyFilter(const FilterCopy& filter) = 0;

    virtual std::unique_ptr<Snapshot> takeSliderSnapshot() const = 0;
    virtual std::unique_ptr<Snapshot> copyOf(const Snapshot& snapshot) const = 0;
    virtual void finalizeSnapshot(Snapshot& snapshot) const = 0;
    virtual void restoreSliderSnapshot(const Snapshot& snapshot) = 0;

    // The document's markers in their list order; setting them tells the marker listeners.
    virtual const std::vector<FileMarkerRecord>& markers() const = 0;
    virtual void setMarkers(const std::vector<FileMarkerRecord>& markers) = 0;

    // The first store's frame count over the sample rate; the seconds of one frame (0 without a rate).
    virtual double durationSeconds() const = 0;
    virtual double secondsPerFrame() const = 0;

    virtual void invalidateSliders() = 0;
    virtual void deliverPendingChange() = 0;
    virtual void requestViewUpdate(int windowId) = 0;
    virtual void frequencyFilterChanged(int windowId) = 0;
};
