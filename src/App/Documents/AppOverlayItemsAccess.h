#pragma once

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Documents/OverlayItemsAccess.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <functional>

class AppEngine;

// The engine's access to the overlay items of the program's documents: the rulers, frequency
// filter and note sliders of a document's slider data, the document's markers, and the tone
// generator's current node, which every document shares. A window whose document keeps no slider data has nothing to offer
// and takes no paste.
// Threads: main thread only. The engine outlives it.
class AppOverlayItemsAccess : public OverlayItemsAccess {
public:
    // The parts of the records it makes: a copy of a frequency filter, and a slider snapshot
    // (kind 0 pinned sliders, 1 sliders placed in time).
    class FilterCopy : public OverlayItemsClipboard::FrequencyFilterCopy {
    public:
        void clear() override { data.clear(); }

        FrequencyFilterData data { true };
    };

    class SnapshotCopy : public OverlayItemsClipboard::SliderSnapshot {
    public:
        std::unique_ptr<SliderSnapshot> makeEmpty() const override
        {
            return std::make_unique<SnapshotCopy>();
        }
        void reset(int kind) override { data.reset(kind != 0); }
        bool isPlacedInTime() const override { return data.temporal; }
        int sliderCount() const override { return static_cast<int>(data.entries.size()); }
        float sliderBegin(int i) const override { return data.entries[size_t(i)].begin; }
        float sliderEnd(int i) const override { return data.entries[size_t(i)].end; }
        void addSlider(const SliderSnapshot& source, int i, float begin, float end) override;

        SliderDataSnapshot data;
    };

    // sharedRulers gives the rulers shared by all windows when a copy is made.
    AppOverlayItemsAccess(AppEngine& engine, std::function<const RulerData&()> sharedRulers);

    std::unique_ptr<OverlayItemsClipboard> makeClipboard() const override;
    std::unique_ptr<Document> document(FileSession& window) const override;
    const RulerData& sharedRulers() const override { return m_sharedRulers(); }
    void dropPendingCopy(FileSession& window) override;
    bool hasPendingCopy(FileSession& window) const override;
    bool paste(FileSession& window, const OverlayItemsClipboard& record) override;

private:
    AppEngine& m_engine;
    std::function<const RulerData&()> m_sharedRulers;
};
