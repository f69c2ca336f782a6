/*
 * Checks that pasting a clipboard record changes a document's rulers, tone node, frequency filter,
 * sliders and markers as intended, and that undo restores them. A test prepares the document, and
 * record() copies the kinds chosen by a mask from a Source into a clipboard. A
 * PasteOverlayItemsCommand then applies that clipboard to Target, which keeps its items in plain
 * members and notes the notifications it gets. Kinds missing from the mask must stay as they were,
 * without notifications of their own.
 */
#include "Engine/Commands/PasteOverlayItemsCommand.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerRecordsCopy.h"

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

// Kind 1 stands for sliders placed in time, the only kind that isPlacedInTime accepts; the tests
// use 2 for harmonic sliders. The finalized flag exists so that a test can see whether the command
// finished the snapshot it built.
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
    // The id comes from the source slider but the times from the caller, so a slider that was cut
    // during the paste can still be recognised by its id.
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
    // Index 0 receives the frequency rulers of a pasted record and index 1 the amplitude rulers.
    // The index is not checked, so it must be 0 or 1.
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
        // Inside this class the plain name Snapshot means the base type inherited from
        // OverlayPasteTarget; the leading colons select the slider snapshot defined above.
        return std::make_unique<::Snapshot>(static_cast<const ::Snapshot&>(other));
    }
    void finalizeSnapshot(OverlayPasteTarget::Snapshot& snapshot) const override
    {
        static_cast<::Snapshot&>(snapshot).finalized = true;
    }
    void restoreSliderSnapshot(const OverlayPasteTarget::Snapshot& other) override
    {
        // The whole snapshot is assigned, including its kind and finalized flag, so undo also
        // brings back the kind that the document had before.
        sliders = static_cast<const ::Snapshot&>(other);
    }
    const std::vector<FileMarkerRecord>& markers() const override { return markerList; }
    void setMarkers(const std::vector<FileMarkerRecord>& list) override
    {
        markerList = list;
        ++markerChanges;
    }
    double durationSeconds() const override { return duration; }
    double secondsPerFrame() const override { return 1.0 / 8000; }
    void invalidateSliders() override { ++invalidations; }
    void deliverPendingChange() override { ++deliveries; }
    void requestViewUpdate(int windowId) override { updatedWindows.push_back(windowId); }
    void frequencyFilterChanged(int windowId) override { filterWindows.push_back(windowId); }

    RulerData rulers[2];
    Options::ToneGeneratorOptions::Node node;
    Filter filter;
    ::Snapshot sliders;
    double duration = 10.0;
    std::vector<FileMarkerRecord> markerList;
    int markerChanges = 0;
    int invalidations = 0;
    int deliveries = 0;
    std::vector<int> updatedWindows;
    std::vector<int> filterWindows;
};

class OverlayPasteTest : public testing::Test {
protected:
    // One test calls this again between its cases. It resets the first ruler set, the node's
    // smoothness, the filter bands and the slider list, but not the slider kind, the duration, the
    // markers or the counters; a test that relies on those has to set them itself.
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
        // The source gets its copies before the two objects are moved into the clipboard, since
        // copyFrom below reads the values from the source. Sliders, filter, amplitude rulers and
        // node are overwritten here on each call, whereas markers have to be put into the source
        // beforehand.
        source.snapshot = *snapshot;
        source.filter = *filter;
        auto made = std::make_unique<OverlayItemsClipboard>(
            std::move(filter), std::move(snapshot), std::make_unique<MarkerRecordsCopy>());
        // Frequency rulers are passed to copyFrom separately, because the source interface offers
        // only the amplitude rulers.
        RulerData frequency;
        frequency.freeRulers = { ruler(440.0f), ruler(880.0f) };
        source.amplitude.freeRulers = { ruler(0.5f) };
        source.node.smoothness = 42.0;
        made->copyFrom(source, mask, frequency);
        return made;
    }

    // Each copy function casts its target to the concrete class used in these tests, so the
    // clipboard must be built with exactly those classes, as record() does.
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
        void copyMarkers(OverlayItemsClipboard::MarkerCopy& target) const override
        {
            static_cast<MarkerRecordsCopy&>(target) = markers;
        }
        FrameRange timeSelection() const override { return {}; }
        double secondsPerFrame() const override { return 1.0 / 8000; }
        RulerData amplitude;
        MarkerRecordsCopy markers;
        Options::ToneGeneratorOptions::Node node;
        Filter filter;
        Snapshot snapshot;
    };

    Source source;
    Target document;
    // Declared last and so destroyed first: the commands in the history go while the document they
    // were built with still exists.
    CommandProcessor history { 10 };
};

TEST_F(OverlayPasteTest, MergedSlidersReplaceOverlapsAndStopAtTheEnd)
{
    // The document ends at 6 s. Slider 11, from 5.5 to 7, is cut to end at 6, and slider 12, which
    // begins at 6, has no room left and is dropped.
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
    // The mask named sliders alone, so the document keeps its single ruler although the source
    // offered two.
    EXPECT_EQ(document.rulers[0].freeRulers.size(), 1u);

    history.undo();
    EXPECT_EQ(document.sliders.sliders.size(), 3u);
    EXPECT_EQ(document.sliders.sliders[1], (Slider { 2, 2.0f, 3.0f }));
    history.redo();
    EXPECT_EQ(document.sliders.sliders, merged);
    // One each for the first run, the undo and the redo.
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
    // The pasted slider runs from 7 to 9. In a merge with a 6 s document it would be dropped, so
    // finding it unchanged shows that the time rules were not applied. The last case has matching
    // kinds but no duration to cut at.
    const Case cases[] = {
        { "harmonic document", 2, 1, 6.0 },
        { "harmonic paste", 1, 2, 6.0 },
        { "no duration", 1, 1, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has changed the document, so the three original sliders are put back
        // before the kind and duration of this case are set.
        SetUp();
        document.sliders.kind = c.documentKind;
        document.duration = c.duration;
        auto pasted = record(OverlayItemsClipboard::Sliders, { { 10, 7.0f, 9.0f } }, c.pastedKind);
        PasteOverlayItemsCommand command(document, 1, *pasted);
        command.doCommand();
        // With different kinds the pasted slider replaces the document's three, leaving 1. With
        // equal kinds and a duration of 0 it joins them, which makes 4.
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
    // The hot ruler points into the vector that the paste replaces. It must be null afterwards,
    // because the old address would no longer refer to a ruler.
    document.rulers[0].hotRuler = &document.rulers[0].freeRulers[0];

    command.doCommand();
    ASSERT_EQ(document.rulers[0].freeRulers.size(), 2u);
    EXPECT_EQ(document.rulers[0].freeRulers[1].value, 880.0f);
    EXPECT_EQ(document.rulers[0].hotRuler, nullptr);
    ASSERT_EQ(document.rulers[1].freeRulers.size(), 1u);
    EXPECT_EQ(document.node.smoothness, 42.0);
    EXPECT_EQ(document.filter.bands, std::vector<int> { 9 });
    // Sliders were not in the mask, so the three of the document remain.
    EXPECT_EQ(document.sliders.sliders.size(), 3u);
    EXPECT_EQ(document.filterWindows, std::vector<int> { 2 });

    command.undo();
    ASSERT_EQ(document.rulers[0].freeRulers.size(), 1u);
    EXPECT_EQ(document.rulers[0].freeRulers[0].value, 100.0f);
    // The document had no amplitude rulers before the paste, so undo has to empty this set rather
    // than leave the pasted ruler in it.
    EXPECT_TRUE(document.rulers[1].freeRulers.empty());
    EXPECT_EQ(document.node.smoothness, 5.0);
    EXPECT_EQ(document.filter.bands, (std::vector<int> { 1, 2 }));
}

TEST_F(OverlayPasteTest, AnEmptyRecordTouchesNothing)
{
    // The source is filled as usual, but a mask of 0 lets none of it into the record. Neither
    // running nor undoing the command may then change or notify anything.
    auto pasted = record(0, {});
    PasteOverlayItemsCommand command(document, 1, *pasted);
    command.doCommand();
    command.undo();
    EXPECT_EQ(document.invalidations, 0);
    EXPECT_TRUE(document.updatedWindows.empty());
    EXPECT_EQ(document.filter.bands, (std::vector<int> { 1, 2 }));
}

// A marker as a document keeps it.
FileMarkerRecord marker(int64_t id, FrameRange range, const char* text, uint32_t color = 0x00FF0000u)
{
    FileMarkerRecord record;
    record.id = id;
    record.fileId = 7;
    record.range = range;
    record.text = text;
    record.color = color;
    return record;
}

TEST_F(OverlayPasteTest, MarkersJoinTheDocumentsAtTheirTimesWithUndo)
{
    // The document: its description first, then a range marker; 8000 frames a second, 6 s long.
    document.duration = 6.0;
    const std::vector<FileMarkerRecord> own { marker(3, FrameRange(0, 48000), "", FileMarker::DescriptionColor),
        marker(5, FrameRange(16000, 24000), "chorus") };
    document.markerList = own;
    // The copy came from a document of 16000 frames a second.
    source.markers.secondsPerFrame = 1.0 / 16000;
    source.markers.records = { marker(-1, FrameRange(64000, 80000), "late"), // 4 s to 5 s
        marker(-2, FrameRange(32000, 48000), "chorus"), // the same as the document's
        marker(-3, FrameRange(88000, 120000), "cut"), // 5.5 s to 7.5 s: cut at the end
        marker(-4, FrameRange(96000, 96000), "beyond"), // a point at 6 s: dropped
        marker(-5, FrameRange(8000, 8000), "start") }; // a point at 0.5 s
    // One pasted marker is selected in the source, so the check of the state below can show that
    // the selection is not carried over.
    source.markers.records[0].state = 1;
    auto pasted = record(OverlayItemsClipboard::Markers, {});
    history.execute(new PasteOverlayItemsCommand(document, 2, *pasted));

    struct Expected {
        FrameRange range;
        const char* text;
    };
    // The result is ordered by start. "chorus" appears once, since its converted range, 16000 to
    // 24000, and its text equal those of the document's own marker.
    const Expected expected[] = { { FrameRange(0, 48000), "" }, { FrameRange(4000, 4000), "start" },
        { FrameRange(16000, 24000), "chorus" }, { FrameRange(32000, 40000), "late" },
        { FrameRange(44000, 48000), "cut" } };
    ASSERT_EQ(document.markerList.size(), std::size(expected));
    // Starting from 0, this finds the most negative id. The source's ids go down to -5, so a
    // lowest id of -3 shows that new ones were given out instead of the old ones being copied.
    int64_t lowest = 0;
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const FileMarkerRecord& m = document.markerList[i];
        EXPECT_EQ(m.range, expected[i].range);
        EXPECT_EQ(m.text, expected[i].text);
        EXPECT_EQ(m.fileId, 7);
        EXPECT_EQ(m.state, 0) << "pasted markers are not selected";
        lowest = std::min(lowest, m.id);
    }
    EXPECT_EQ(document.markerList[2].id, 5) << "the document's own keep their ids";
    EXPECT_EQ(lowest, -3) << "the three pasted ones get new temporary ids";
    EXPECT_EQ(document.invalidations, 0) << "the sliders are not touched";

    history.undo();
    ASSERT_EQ(document.markerList.size(), own.size());
    EXPECT_EQ(document.markerList[1].text, "chorus");
    history.redo();
    EXPECT_EQ(document.markerList.size(), std::size(expected));
    // The marker list is set once by the first run, once by undo and once by redo.
    EXPECT_EQ(document.markerChanges, 3);
}

} // namespace
