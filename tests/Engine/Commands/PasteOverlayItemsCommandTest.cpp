#include "Engine/Commands/PasteOverlayItemsCommand.h"
#include "Engine/Commands/CommandProcessor.h"

#include <gtest/gtest.h>

namespace {

using FileManagerCommands::PasteOverlayItemsCommand;

class Filter : public OverlayItemsClipboard::FrequencyFilterCopy {
public:
    void clear() override { bands.clear(); }
    std::vector<int> bands;
};

struct Slider {
    int id;
    float begin;
    float end;
    bool operator==(const Slider&) const = default;
};

class Snapshot : public OverlayItemsClipboard::SliderSnapshot {
public:
    std::unique_ptr<SliderSnapshot> makeEmpty() const override { return std::make_unique<Snapshot>(); }
    void reset(int newKind) override
    {
        kind = newKind;
        sliders.clear();
        finalized = false;
    }
    bool isPlacedInTime() const override { return kind == 1; }
    int sliderCount() const override { return int(sliders.size()); }
    float sliderBegin(int i) const override { return sliders[size_t(i)].begin; }
    float sliderEnd(int i) const override { return sliders[size_t(i)].end; }
    void addSlider(const SliderSnapshot& source, int i, float begin, float end) override
    {
        sliders.push_back({ static_cast<const Snapshot&>(source).sliders[size_t(i)].id, begin, end });
    }
    int kind = 1;
    bool finalized = false;
    std::vector<Slider> sliders;
};

class Target : public OverlayPasteTarget {
public:
    RulerData& rulerData(int which) override { return rulers[which]; }
    Options::ToneGeneratorOptions::Node& toneNode() override { return node; }
    std::unique_ptr<FilterCopy> copyFrequencyFilter() const override { return copyOf(filter); }
    std::unique_ptr<FilterCopy> copyOf(const FilterCopy& other) const override
    {
        return std::make_unique<Filter>(static_cast<const Filter&>(other));
    }
    void setFrequencyFilter(const FilterCopy& other) override { filter = static_cast<const Filter&>(other); }
    std::unique_ptr<OverlayPasteTarget::Snapshot> takeSliderSnapshot() const override
    {
        return copyOf(sliders);
    }
    std::unique_ptr<OverlayPasteTarget::Snapshot> copyOf(
        const OverlayPasteTarget::Snapshot& other) const override
    {
        return std::make_unique<::Snapshot>(static_cast<const ::Snapshot&>(other));
    }
    void finalizeSnapshot(OverlayPasteTarget::Snapshot& snapshot) const override
    {
        static_cast<::Snapshot&>(snapshot).finalized = true;
    }
    void restoreSliderSnapshot(const OverlayPasteTarget::Snapshot& other) override
    {
        sliders = static_cast<const ::Snapshot&>(other);
    }
    double durationSeconds() const override { return duration; }
    void invalidateSliders() override { ++invalidations; }
    void deliverPendingChange() override { ++deliveries; }
    void requestViewUpdate(int windowId) override { updatedWindows.push_back(windowId); }
    void frequencyFilterChanged(int windowId) override { filterWindows.push_back(windowId); }

    RulerData rulers[2];
    Options::ToneGeneratorOptions::Node node;
    Filter filter;
    ::Snapshot sliders;
    double duration = 10.0;
    int invalidations = 0;
    int deliveries = 0;
    std::vector<int> updatedWindows;
    std::vector<int> filterWindows;
};

class OverlayPasteTest : public testing::Test {
protected:
    void SetUp() override
    {
        document.rulers[0].freeRulers = { ruler(100.0f) };
        document.node.smoothness = 5.0;
        document.filter.bands = { 1, 2 };
        document.sliders.sliders = { { 1, 0.0f, 1.0f }, { 2, 2.0f, 3.0f }, { 3, 4.0f, 5.0f } };
    }
    static RulerData::Ruler ruler(float value)
    {
        RulerData::Ruler r;
        r.value = value;
        return r;
    }
    // A record of the given kinds: other rulers, node, filter and sliders than the document's.
    std::unique_ptr<OverlayItemsClipboard> record(uint32_t mask, std::vector<Slider> pasted, int kind = 1)
    {
        auto snapshot = std::make_unique<Snapshot>();
        snapshot->kind = kind;
        snapshot->sliders = std::move(pasted);
        auto filter = std::make_unique<Filter>();
        filter->bands = { 9 };
        source.snapshot = *snapshot;
        source.filter = *filter;
        auto made = std::make_unique<OverlayItemsClipboard>(std::move(filter), std::move(snapshot));
        RulerData frequency;
        frequency.freeRulers = { ruler(440.0f), ruler(880.0f) };
        source.amplitude.freeRulers = { ruler(0.5f) };
        source.node.smoothness = 42.0;
        made->copyFrom(source, mask, frequency);
        return made;
    }

    class Source : public OverlayItemsClipboard::Source {
    public:
        const RulerData& amplitudeRulers() const override { return amplitude; }
        const Options::ToneGeneratorOptions::Node& resonanceNode() const override { return node; }
        void copyFrequencyFilter(OverlayItemsClipboard::FrequencyFilterCopy& target) const override
        {
            static_cast<Filter&>(target) = filter;
        }
        void takeSliderSnapshot(OverlayItemsClipboard::SliderSnapshot& target) const override
        {
            static_cast<Snapshot&>(target) = snapshot;
        }
        FrameRange timeSelection() const override { return {}; }
        double secondsPerFrame() const override { return 1.0 / 8000; }
        RulerData amplitude;
        Options::ToneGeneratorOptions::Node node;
        Filter filter;
        Snapshot snapshot;
    };

    Source source;
    Target document;
    CommandProcessor history { 10 };
};

TEST_F(OverlayPasteTest, MergedSlidersReplaceOverlapsAndStopAtTheEnd)
{
    document.duration = 6.0;
    auto pasted = record(OverlayItemsClipboard::Sliders,
        { { 10, 2.5f, 4.2f }, { 11, 5.5f, 7.0f }, { 12, 6.0f, 8.0f }, { 13, 1.0f, 2.0f } });
    history.execute(new PasteOverlayItemsCommand(document, 4, *pasted));

    // Slider 1 ends where 13 begins and slider 2 begins where 13 ends: only 2 and 3 overlap 10.
    const std::vector<Slider> merged { { 1, 0.0f, 1.0f }, { 10, 2.5f, 4.2f }, { 11, 5.5f, 6.0f },
        { 13, 1.0f, 2.0f } };
    EXPECT_EQ(document.sliders.sliders, merged);
    EXPECT_TRUE(document.sliders.finalized);
    EXPECT_EQ(document.updatedWindows, std::vector<int> { 4 });
    EXPECT_TRUE(document.filterWindows.empty());
    EXPECT_EQ(document.rulers[0].freeRulers.size(), 1u);

    history.undo();
    EXPECT_EQ(document.sliders.sliders.size(), 3u);
    EXPECT_EQ(document.sliders.sliders[1], (Slider { 2, 2.0f, 3.0f }));
    history.redo();
    EXPECT_EQ(document.sliders.sliders, merged);
    EXPECT_EQ(document.invalidations, 3);
    EXPECT_EQ(document.deliveries, 3);
}

TEST_F(OverlayPasteTest, SnapshotsOutsideTimeModeAreReplacedWhole)
{
    struct Case {
        const char* name;
        int documentKind;
        int pastedKind;
        double duration;
    };
    const Case cases[] = {
        { "harmonic document", 2, 1, 6.0 },
        { "harmonic paste", 1, 2, 6.0 },
        { "no duration", 1, 1, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        document.sliders.kind = c.documentKind;
        document.duration = c.duration;
        auto pasted = record(OverlayItemsClipboard::Sliders, { { 10, 7.0f, 9.0f } }, c.pastedKind);
        PasteOverlayItemsCommand command(document, 1, *pasted);
        command.doCommand();
        ASSERT_EQ(document.sliders.sliders.size(), c.documentKind == c.pastedKind ? 4u : 1u);
        EXPECT_EQ(document.sliders.sliders.back(), (Slider { 10, 7.0f, 9.0f }));
        command.undo();
        EXPECT_EQ(document.sliders.kind, c.documentKind);
        EXPECT_EQ(document.sliders.sliders.size(), 3u);
    }
}

TEST_F(OverlayPasteTest, RulersNodeAndFilterSwapWithUndo)
{
    auto pasted = record(OverlayItemsClipboard::RulersAndNode | OverlayItemsClipboard::FrequencyFilter, {});
    PasteOverlayItemsCommand command(document, 2, *pasted);
    EXPECT_EQ(command.name(), "Paste overlay items");
    EXPECT_EQ(command.description(), "Paste overlay items");
    document.rulers[0].hotRuler = &document.rulers[0].freeRulers[0];

    command.doCommand();
    ASSERT_EQ(document.rulers[0].freeRulers.size(), 2u);
    EXPECT_EQ(document.rulers[0].freeRulers[1].value, 880.0f);
    EXPECT_EQ(document.rulers[0].hotRuler, nullptr);
    ASSERT_EQ(document.rulers[1].freeRulers.size(), 1u);
    EXPECT_EQ(document.node.smoothness, 42.0);
    EXPECT_EQ(document.filter.bands, std::vector<int> { 9 });
    EXPECT_EQ(document.sliders.sliders.size(), 3u);
    EXPECT_EQ(document.filterWindows, std::vector<int> { 2 });

    command.undo();
    ASSERT_EQ(document.rulers[0].freeRulers.size(), 1u);
    EXPECT_EQ(document.rulers[0].freeRulers[0].value, 100.0f);
    EXPECT_TRUE(document.rulers[1].freeRulers.empty());
    EXPECT_EQ(document.node.smoothness, 5.0);
    EXPECT_EQ(document.filter.bands, (std::vector<int> { 1, 2 }));
}

TEST_F(OverlayPasteTest, AnEmptyRecordTouchesNothing)
{
    auto pasted = record(0, {});
    PasteOverlayItemsCommand command(document, 1, *pasted);
    command.doCommand();
    command.undo();
    EXPECT_EQ(document.invalidations, 0);
    EXPECT_TRUE(document.updatedWindows.empty());
    EXPECT_EQ(document.filter.bands, (std::vector<int> { 1, 2 }));
}

} // namespace
