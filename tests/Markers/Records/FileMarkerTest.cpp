/*
 * Pins down the rules of a single marker: how the stored colour carries a kind, when a text yields
 * a take number, when a peak survives a new range, and how markers sort, compare and merge. Other
 * tests send a marker through XML or a record and expect an equal one back. Since equality passes
 * over ids, title and flags, those are checked on their own where they matter. The last test
 * covers the source of temporary ids.
 */
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/FileMarkerRecord.h"
#include "Engine/Documents/TempIdProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Sets every peak field to a value that differs from the no-peak one, so a test can tell whether
// the peak was kept or cleared. The position is written directly and not checked against the
// range.
FileMarker withPeak(const FrameRange& range, int32_t position, float intensity)
{
    FileMarker marker(range);
    marker.traceIndex = 2;
    marker.peakPosition = position;
    marker.peakDistance = 0.25f;
    marker.peakFrequency = 440.0f;
    marker.peakIntensity = intensity;
    return marker;
}

TEST(FileMarkerTest, DecodesStoredColoursIntoColourAndKind)
{
    struct Case {
        uint32_t stored;
        FrameRange range;
        uint32_t rgb;
        int kind;
    };
    // The top byte holds the kind, but a 1 there means kind 1 only with a real range; with start
    // equal to end it reads as kind 5. The special colours are recognised as whole values: the
    // description is -2, or 0xFFFFFFFE, which leaves 0xFFFFFE as its rgb.
    const Case cases[] = {
        { 0x00123456u, FrameRange(0, 10), 0x123456u, 0 },
        { 0x01123456u, FrameRange(0, 10), 0x123456u, 1 },
        { 0x01123456u, FrameRange(4, 4), 0x123456u, 5 },
        { FileMarker::DescriptionColor, FrameRange(0, 10), 0xFFFFFEu, 2 },
        { FileMarker::ThumbsUpColor, FrameRange(3, 3), 131u | (171u << 8) | (97u << 16), 3 },
        { FileMarker::ThumbsDownColor, FrameRange(0, 9), 204u | (24u << 8) | (24u << 16), 4 },
    };
    for (const Case& c : cases) {
        FileMarker marker(1, c.range, c.stored, false);
        EXPECT_EQ(marker.rgb(), c.rgb) << std::hex << c.stored;
        EXPECT_EQ(marker.kind(), c.kind) << std::hex << c.stored;
    }
}

TEST(FileMarkerTest, SetColorPacksTheKind)
{
    FileMarker marker(FrameRange(0, 10));
    // The kind replaces the old top byte, so 0x7B becomes 0x01.
    marker.setColor(0x7B123456u, 1);
    EXPECT_EQ(marker.color, 0x01123456u);
    marker.setColor(0xAB123456u, 1); // negative values are stored as they are
    EXPECT_EQ(marker.color, 0xAB123456u);
    // Kind 2 discards the given colour in favour of the description colour.
    marker.setColor(0x123456u, 2);
    EXPECT_EQ(marker.color, FileMarker::DescriptionColor);
    // A special colour wins over the kind passed with it.
    marker.setColor(FileMarker::ThumbsUpColor, 0);
    EXPECT_EQ(marker.color, FileMarker::ThumbsUpColor);
    FileMarker packed(7, 8, FrameRange(1, 2), "t", 0x00FF00u, 0, true);
    EXPECT_EQ(packed.color, 0x0000FF00u);
    EXPECT_EQ(packed.state, 1);
}

TEST(FileMarkerTest, TakeNumberNeedsAnAutoMarkerWithARange)
{
    // The title is the first line of the text, and the number is taken from it.
    FileMarker take(1, 1, FrameRange(0, 100), "Take 12 good\nsecond line", 0x01000000u, false);
    EXPECT_EQ(take.title, "Take 12 good");
    EXPECT_EQ(take.numberText, "12");
    // Same text and colour, but without a length the marker is no take and gets no number.
    FileMarker point(1, 1, FrameRange(5, 5), "Take 12 good\nsecond line", 0x01000000u, false);
    EXPECT_EQ(point.numberText, "");
    FileMarker plain(1, 1, FrameRange(0, 100), "Take good", 0x01000000u, false);
    EXPECT_EQ(plain.numberText, "");
}

// A peak outside the new range is cleared to the no-peak values, traceIndex -1 among them.
TEST(FileMarkerTest, SetRangeClearsAPeakOutsideTheRange)
{
    FileMarker inside = withPeak(FrameRange(0, 100), 50, 1.0f);
    inside.setRange(FrameRange(40, 60));
    EXPECT_EQ(inside.peakPosition, 50);
    EXPECT_EQ(inside.traceIndex, 2);

    FileMarker outside = withPeak(FrameRange(0, 100), 50, 1.0f);
    // Frame 50 lies outside 60 to 80, so all peak fields fall back and the marker equals one that
    // never had a peak.
    outside.setRange(FrameRange(60, 80));
    EXPECT_EQ(outside.traceIndex, -1);
    EXPECT_EQ(outside.peakPosition, -1);
    EXPECT_EQ(outside.peakDistance, -1.0f);
    EXPECT_EQ(outside.peakFrequency, 0.0f);
    EXPECT_EQ(outside.peakIntensity, 0.0f);
    EXPECT_EQ(outside, FileMarker(FrameRange(60, 80)));

    XmlDocument document("Marker");
    XmlElement element = document.root();
    outside.writeToElement(element);
    // A cleared peak is not written, so reading the element back cannot bring it to life again.
    EXPECT_TRUE(element.attribute("traceIndex").isNull());

    FileMarker atEnd = withPeak(FrameRange(0, 100), 60, 1.0f);
    // The ends are given in reverse and come out ordered as 40 to 60.
    atEnd.setMarkerRange(FrameRange(60, 40), true);
    EXPECT_EQ(atEnd.range, FrameRange(40, 60));
    EXPECT_EQ(atEnd.peakPosition, -1); // the end frame is outside [start, end)
}

TEST(FileMarkerTest, SortsByStartThenLongerThenLargerKind)
{
    std::vector<FileMarker> markers {
        FileMarker(1, FrameRange(10, 10), 0, false),
        FileMarker(2, FrameRange(10, 20), 0, false),
        FileMarker(3, FrameRange(10, 50), 0, false),
        FileMarker(4, FrameRange(10, 50), 0x01000000u, false),
        FileMarker(5, FrameRange(5, 6), 0, false),
    };
    // Marker 5 starts first. The others share start 10, so the longer range leads, kind 1 (id 4)
    // goes before kind 0 (id 3) at equal length, and the point comes last.
    std::sort(markers.begin(), markers.end());
    std::vector<int64_t> order;
    for (const FileMarker& marker : markers)
        order.push_back(marker.id);
    EXPECT_EQ(order, (std::vector<int64_t> { 5, 4, 3, 2, 1 }));
}

TEST(FileMarkerTest, EqualityIgnoresIdsTitleAndFlags)
{
    FileMarker a(1, 2, FrameRange(0, 10), "same", 0x00FF0000u, false);
    // Ids, file id and the last argument all differ from the first marker, and the markers still
    // count as equal.
    FileMarker b(3, 4, FrameRange(0, 10), "same", 0x00FF0000u, true);
    b.compareFlag = 1;
    EXPECT_EQ(a, b);
    b.setText("other");
    EXPECT_FALSE(a == b);
}

TEST(FileMarkerTest, MergeUnitesRangesTextsAndKeepsTheStrongerPeak)
{
    FileMarker first(1, 1, FrameRange(10, 10), "a", 0x05112233u, false);
    FileMarker second(1, 2, FrameRange(40, 40), "b", 0x05112233u, false);
    // Two points become a range from 10 to 40. The top byte 5 is cleared with it, which leaves a
    // plain marker of kind 0 with the same rgb.
    first.mergeFrom(second);
    EXPECT_EQ(first.range, FrameRange(10, 40));
    EXPECT_EQ(first.text, "a\nb");
    EXPECT_EQ(first.color, 0x00112233u);
    EXPECT_EQ(first.kind(), 0);

    FileMarker noPeak(FrameRange(0, 10));
    // The intensity -3 is lower than the 0 of a marker without a peak, yet the peak is taken over:
    // having one comes before being stronger.
    noPeak.mergeFrom(withPeak(FrameRange(0, 10), 5, -3.0f));
    EXPECT_EQ(noPeak.peakPosition, 5);
    FileMarker strong = withPeak(FrameRange(0, 10), 2, 5.0f);
    strong.mergeFrom(withPeak(FrameRange(0, 10), 7, 1.0f));
    EXPECT_EQ(strong.peakPosition, 2);

    FileMarker description(1, 1, FrameRange(3, 3), "", FileMarker::DescriptionColor, false);
    // Merging in a plain marker must not turn a description into an ordinary one.
    description.mergeFrom(FileMarker(FrameRange(3, 3)));
    EXPECT_EQ(description.color, FileMarker::DescriptionColor);
}

TEST(FileMarkerTest, ReadsAndWritesItsElement)
{
    const std::string source = "<Marker color=\"255\" start=\"5\" end=\"9\">a</Marker>";
    XmlDocument document = XmlDocument::parse(source.c_str(), source.size());
    // The marker starts with values in fields the element does not mention, to show that reading
    // resets ids, state and peak instead of keeping them.
    FileMarker marker(9, 9, FrameRange(1, 2), "old", 0, true);
    marker.peakPosition = 3;
    marker.readFromElement(document.root());
    EXPECT_EQ(marker.color, 255u);
    EXPECT_EQ(marker.kind(), 0);
    EXPECT_EQ(marker.range, FrameRange(5, 9));
    EXPECT_EQ(marker.text, "a");
    EXPECT_EQ(marker.title, "a");
    EXPECT_EQ(marker.compareFlag, 0);
    EXPECT_EQ(marker.peakPosition, -1);
    EXPECT_EQ(marker.id, 0);
    EXPECT_EQ(marker.fileId, 0);
    EXPECT_EQ(marker.state, 0);

    XmlDocument plain("Marker");
    XmlElement element = plain.root();
    FileMarker(1, 1, FrameRange(0, 4), "x & <y>", FileMarker::DescriptionColor, false).writeToElement(element);
    // The colour is written as a signed number, so the description colour appears as -2.
    EXPECT_EQ(element.attribute("color").value(), "-2");
    // Fields at their default values get no attribute.
    for (const char* name : { "compare", "traceIndex", "peakPos", "peakDistance", "peakFreq", "peakInt" })
        EXPECT_TRUE(element.attribute(name).isNull()) << name;

    // The peak values 0.25, 440 and 1.5 are exact in binary, so they can survive the way through
    // text and compare equal.
    FileMarker full = withPeak(FrameRange(0, 10), 4, 1.5f);
    full.compareFlag = 1;
    full.setText("line one\nline two");
    XmlDocument written("Marker");
    XmlElement out = written.root();
    full.writeToElement(out);
    EXPECT_EQ(out.attribute("peakDistance").value(), "0.25");
    const std::string text = written.toText();
    XmlDocument reread = XmlDocument::parse(text.c_str(), text.size());
    FileMarker back;
    back.readFromElement(reread.root());
    EXPECT_EQ(back, full);
    // Checked separately because equality ignores this flag.
    EXPECT_EQ(back.compareFlag, 1);
}

TEST(FileMarkerTest, RecordsCarryTheFieldsAndMarkersFromThemAreVisible)
{
    FileMarker marker = withPeak(FrameRange(0, 10), 4, 1.5f);
    marker.setText("Take 3");
    // Visibility is not carried by the record; a marker built from one starts visible.
    marker.visible = false;
    const FileMarkerRecord record = FileMarkerRecord::fromMarker(marker);
    const FileMarker back(record);
    EXPECT_EQ(back, marker);
    EXPECT_TRUE(back.visible);
    // Copies a marker under another file id.
    const FileMarker moved(marker, 42);
    EXPECT_EQ(moved.fileId, 42);
}

TEST(TempIdProviderTest, HandsOutNegativeIdsFromMinusOne)
{
    TempIdProvider provider;
    EXPECT_EQ(provider.nextTempId(), -1);
    EXPECT_EQ(provider.nextTempId(), -2);
    // After a reset the same ids are handed out again, so markers that still hold temporary ids
    // from before could end up sharing them with new ones.
    provider.resetTempIds();
    EXPECT_EQ(provider.nextTempId(), -1);
}

} // namespace
