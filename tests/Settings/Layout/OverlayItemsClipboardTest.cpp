/*
 * Checks a clipboard that copies selected kinds of overlay items from a document, chosen by a bit
 * mask. The clipboard reaches the filter, sliders and markers only through abstract copies, which
 * are replaced here by plain structs and vectors that the tests can compare. Each copyFrom call
 * starts from an empty record, so nothing from an earlier copy may remain. Sliders placed in time
 * are also cut to the time selection when there is one.
 */
#include "Settings/Layout/OverlayItemsClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class FakeFilter : public OverlayItemsClipboard::FrequencyFilterCopy {
public:
    void clear() override { bands.clear(); }
    std::vector<double> bands;
};

struct FakeSlider {
    int id = 0;
    float begin = 0.0f;
    float end = 0.0f;
    bool operator==(const FakeSlider&) const = default;
};

class FakeSnapshot : public OverlayItemsClipboard::SliderSnapshot {
public:
    std::unique_ptr<SliderSnapshot> makeEmpty() const override { return std::make_unique<FakeSnapshot>(); }
    // Clears the time placement and the sliders along with setting the kind, so a reused snapshot
    // carries nothing over.
    void reset(int newKind) override
    {
        kind = newKind;
        placedInTime = false;
        sliders.clear();
    }
    bool isPlacedInTime() const override { return placedInTime; }
    int sliderCount() const override { return static_cast<int>(sliders.size()); }
    float sliderBegin(int i) const override { return sliders[i].begin; }
    float sliderEnd(int i) const override { return sliders[i].end; }
    // Copies the whole slider and then replaces only its ends, so the id shows which source slider
    // a cut one came from. The cast relies on the source being a FakeSnapshot too.
    void addSlider(const SliderSnapshot& source, int i, float begin, float end) override
    {
        FakeSlider slider = static_cast<const FakeSnapshot&>(source).sliders[i];
        slider.begin = begin;
        slider.end = end;
        sliders.push_back(slider);
    }

    // Starts at -1, a value the clipboard is not expected to pass, so a kind of 0 in a test proves
    // that reset(0) was called.
    int kind = -1;
    bool placedInTime = false;
    std::vector<FakeSlider> sliders;
};

class FakeMarkers : public OverlayItemsClipboard::MarkerCopy {
public:
    void clear() override { texts.clear(); }
    std::vector<std::string> texts;
};

class FakeDocument : public OverlayItemsClipboard::Source {
public:
    const RulerData& amplitudeRulers() const override { return amplitude; }
    const Options::ToneGeneratorOptions::Node& resonanceNode() const override { return node; }
    // The target is the object handed to the clipboard in the fixture, so the cast down to the
    // fake type holds. The other two copy functions rely on the same.
    void copyFrequencyFilter(OverlayItemsClipboard::FrequencyFilterCopy& target) const override
    {
        static_cast<FakeFilter&>(target).bands = filterBands;
    }
    void takeSliderSnapshot(OverlayItemsClipboard::SliderSnapshot& target) const override
    {
        auto& snapshot = static_cast<FakeSnapshot&>(target);
        // Kind 7 marks a snapshot taken straight from the document; a snapshot rebuilt by the
        // clipboard gets another kind.
        snapshot.kind = 7;
        snapshot.placedInTime = placedInTime;
        snapshot.sliders = sliders;
    }
    void copyMarkers(OverlayItemsClipboard::MarkerCopy& target) const override
    {
        static_cast<FakeMarkers&>(target).texts = markerTexts;
    }
    FrameRange timeSelection() const override { return selection; }
    // One frame lasts a millisecond, so frames 1000 to 2000 are the span from 1 s to 2 s.
    double secondsPerFrame() const override { return 1.0 / 1000.0; }

    RulerData amplitude;
    Options::ToneGeneratorOptions::Node node;
    std::vector<double> filterBands { 100.0, 4000.0 };
    bool placedInTime = true;
    // Against a selection from 1 s to 2 s, the first slider overlaps its start, the second lies
    // after it and the third spans it completely.
    std::vector<FakeSlider> sliders { { 1, 0.5f, 1.5f }, { 2, 2.5f, 3.0f }, { 3, 0.0f, 9.0f } };
    std::vector<std::string> markerTexts { "take 1", "breath" };
    FrameRange selection;
};

class OverlayItemsClipboardTest : public testing::Test {
protected:
    // The clipboard takes ownership of the three fakes, and the tests look at them later through
    // its accessors. Both ruler sets get bound rulers beside the free ones, so that a copy taking
    // too much would show.
    OverlayItemsClipboardTest()
        : clipboard(std::make_unique<FakeFilter>(), std::make_unique<FakeSnapshot>(), std::make_unique<FakeMarkers>())
    {
        document.amplitude.addFreeRuler(0.5f);
        document.amplitude.boundRulers.push_back({ 0.9f, -3.0f, 0, { 0, 0, -1 } });
        frequencyRulers.addFreeRuler(300.0f);
        frequencyRulers.addFreeRuler(700.0f);
        frequencyRulers.boundRulers.push_back({ 500.0f, -6.0f, 1, { 0, 0, -1 } });
        document.node.smoothness = 3.0;
        document.node.filters.resize(2);
        document.node.filters[1].frequency = 1200.0;
    }

    const FakeFilter& filter() const { return static_cast<const FakeFilter&>(clipboard.frequencyFilter()); }
    const FakeSnapshot& sliders() const { return static_cast<const FakeSnapshot&>(clipboard.sliders()); }
    const FakeMarkers& markers() const { return static_cast<const FakeMarkers&>(clipboard.markers()); }

    // 20 is the smoothness of a cleared node, while the document has 3, so a value left over from
    // a copy would be noticed.
    void expectEmptyRulersAndNode() const
    {
        EXPECT_TRUE(clipboard.frequencyRulers().empty());
        EXPECT_TRUE(clipboard.amplitudeRulers().empty());
        EXPECT_EQ(clipboard.resonanceNode().smoothness, 20.0);
        EXPECT_TRUE(clipboard.resonanceNode().filters.empty());
    }

    FakeDocument document;
    RulerData frequencyRulers;
    OverlayItemsClipboard clipboard;
};

// A mask of 0 still clears everything and resets the snapshot to kind 0, although nothing is
// copied afterwards.
TEST_F(OverlayItemsClipboardTest, MaskZeroLeavesAnEmptyRecord)
{
    clipboard.copyFrom(document, 0, frequencyRulers);
    EXPECT_EQ(clipboard.mask(), 0u);
    expectEmptyRulersAndNode();
    EXPECT_TRUE(filter().bands.empty());
    EXPECT_EQ(sliders().kind, 0);
    EXPECT_TRUE(sliders().sliders.empty());
    EXPECT_TRUE(markers().texts.empty());
}

TEST_F(OverlayItemsClipboardTest, MarkersAreTheirOwnKind)
{
    clipboard.copyFrom(document, OverlayItemsClipboard::Markers, frequencyRulers);
    EXPECT_EQ(clipboard.mask(), 8u);
    EXPECT_EQ(markers().texts, document.markerTexts);
    expectEmptyRulersAndNode();
    EXPECT_TRUE(sliders().sliders.empty());

    // The frequency items leave the markers out.
    clipboard.copyFrom(document, 7, frequencyRulers);
    // The copy before this one held markers, so an empty list shows that the record was cleared
    // and not just added to. Mask 15 then adds the marker bit 8 to 7 and brings them back.
    EXPECT_TRUE(markers().texts.empty());
    clipboard.copyFrom(document, 15, frequencyRulers);
    EXPECT_EQ(markers().texts, document.markerTexts);
}

// Two frequency rulers and one amplitude ruler arrive, so the bound ruler in each set is left
// behind. The node is copied with its filters.
TEST_F(OverlayItemsClipboardTest, RulersAndNodeTakeOnlyFreeRulers)
{
    clipboard.copyFrom(document, OverlayItemsClipboard::RulersAndNode, frequencyRulers);
    EXPECT_EQ(clipboard.mask(), 1u);
    ASSERT_EQ(clipboard.frequencyRulers().size(), 2u);
    EXPECT_EQ(clipboard.frequencyRulers()[1].value, 700.0f);
    ASSERT_EQ(clipboard.amplitudeRulers().size(), 1u);
    EXPECT_EQ(clipboard.amplitudeRulers()[0].value, 0.5f);
    EXPECT_EQ(clipboard.resonanceNode().smoothness, 3.0);
    ASSERT_EQ(clipboard.resonanceNode().filters.size(), 2u);
    EXPECT_EQ(clipboard.resonanceNode().filters[1].frequency, 1200.0);
    EXPECT_TRUE(filter().bands.empty());
}

// The selection is still the default one here, so the snapshot stays as the document delivered it,
// with kind 7 and unchanged times.
TEST_F(OverlayItemsClipboardTest, SlidersWithoutSelectionAreCopiedWhole)
{
    clipboard.copyFrom(
        document, OverlayItemsClipboard::Sliders | OverlayItemsClipboard::FrequencyFilter, frequencyRulers);
    EXPECT_EQ(filter().bands, document.filterBands);
    EXPECT_EQ(sliders().kind, 7);
    EXPECT_EQ(sliders().sliders, document.sliders);
    expectEmptyRulersAndNode();
}

// Slider 1 runs from 0.5 to 1.5 and is cut to 1.0 to 1.5, slider 2 starts at 2.5 and is dropped,
// and slider 3 from 0 to 9 becomes 1.0 to 2.0. Kind 1 shows that the result was rebuilt through
// reset.
TEST_F(OverlayItemsClipboardTest, SlidersAreCutToTheSelection)
{
    document.selection = FrameRange(1000, 2000); // 1 s to 2 s
    clipboard.copyFrom(document, OverlayItemsClipboard::Sliders, frequencyRulers);
    EXPECT_EQ(sliders().kind, 1);
    EXPECT_EQ(sliders().sliders, (std::vector<FakeSlider> { { 1, 1.0f, 1.5f }, { 3, 1.0f, 2.0f } }));
}

// Without a place in time the begin and end values cannot be compared with seconds, so the same
// selection cuts nothing.
TEST_F(OverlayItemsClipboardTest, SlidersNotPlacedInTimeIgnoreTheSelection)
{
    document.selection = FrameRange(1000, 2000);
    document.placedInTime = false;
    clipboard.copyFrom(document, OverlayItemsClipboard::Sliders, frequencyRulers);
    EXPECT_EQ(sliders().kind, 7);
    EXPECT_EQ(sliders().sliders, document.sliders);
}

// The mask is replaced as well, not combined: after 7 and then the filter alone it is 2. The
// rulers, node and sliders of the first copy must be gone.
TEST_F(OverlayItemsClipboardTest, SecondCopyReplacesTheFirstEntirely)
{
    clipboard.copyFrom(document, 7, frequencyRulers);
    clipboard.copyFrom(document, OverlayItemsClipboard::FrequencyFilter, frequencyRulers);
    EXPECT_EQ(clipboard.mask(), 2u);
    expectEmptyRulersAndNode();
    EXPECT_EQ(filter().bands, document.filterBands);
    EXPECT_EQ(sliders().kind, 0);
    EXPECT_TRUE(sliders().sliders.empty());

    // Markers are copied first so that clear() has something to remove, and the filter bands must
    // already be gone through this copy.
    clipboard.copyFrom(document, OverlayItemsClipboard::Markers, frequencyRulers);
    clipboard.clear();
    EXPECT_EQ(clipboard.mask(), 0u);
    EXPECT_TRUE(filter().bands.empty());
    EXPECT_TRUE(markers().texts.empty());
}

} // namespace
