#pragma once

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Commands/TransformDocument.h"

class FileSessionImplementation;

// The document as the in-place transform commands (normalise, fade, reverse, silence, filter) see
// it: the edit reports go to the document, and the document's frequency filter list is held here
// until the note sliders carry it. Main thread only; owned by its document, which outlives it.
class DocumentTransformTarget : public TransformDocument {
public:
    explicit DocumentTransformTarget(FileSessionImplementation& document);

    FileManager& firstStore() override;
    std::vector<DataManager*> otherTrackEditLists() override;
    DataManager* videoEditList() override;
    double frameDuration() const override;
    const FrameNumberFormatter& frameNumberFormatter() const override;
    SliderDataAccess* sliderData() override;
    void addStreamOffsetChange(DataManager& editList, int32_t change) override;
    void onFramesInserted(const FrameRange& range) override;
    void onFramesDeleted(const FrameRange& range) override;
    void requestSelection(const FrameRange* range, int flag) override;
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener* progress) override;
    WaveViewLoadListener* progressReporter() override;
    FrameRange activeViewFrameRange() const override;
    void setActiveViewFrameRange(const FrameRange& range) override;
    void setPlaybackCursor(int32_t frame) override;
    void onFramesChanged(const FrameRange& range) override;
    FrequencyFilterData& frequencyFilter() override { return m_filter; }
    void notifyFilterChanged() override;

private:
    FileSessionImplementation& m_document;
    FrequencyFilterData m_filter { true };
};
