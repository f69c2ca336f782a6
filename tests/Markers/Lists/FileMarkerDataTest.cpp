/*
 * Checks the in-memory marker list: filling it by hand, from database rows, from records and from
 * XML, then selecting, merging, hit testing and formatting what it holds. Several tests start from
 * a list that already has a description marker at index 0, which is why the expected sizes and
 * indices there are one higher than the markers added. Markers without a database id get negative
 * ones from a TempIdProvider that the list reaches through a pointer.
 */
#include "Markers/Lists/FileMarkerData.h"
#include "Markers/Colors/MarkerColors.h"
#include "Markers/Lists/FileMarkerDBXMLContent.h"
#include "Engine/Documents/TempIdProvider.h"
#include "Settings/Colors/ColorTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns a list with one description marker, id 10, over frames 0 to 1000. The list goes on using
// the provider after the return, so the caller's object must outlive it.
FileMarkerData fileList(TempIdProvider& ids)
{
    FileMarkerData list(&ids);
    list.addFromDatabase(1, 10, FrameRange(0, 1000), "", FileMarker::DescriptionColor);
    return list;
}

TEST(FileMarkerDataTest, AddMarkerHandsOutTempIdsAndKeepsRangesUnique)
{
    TempIdProvider ids;
    FileMarkerData empty(&ids);
    // The third argument is the length of a frame in seconds: 0.1 s at 0.01 s per frame ends at
    // frame 10. The result is the id of the marker concerned.
    EXPECT_EQ(empty.addMarker(0.0, 0.1, 0.01, "a", 0x112233, 1), -1);
    EXPECT_EQ(empty.addMarker(0.0, 0.1, 0.01, "a", 0x112233, 1), -2); // fewer than two before
    EXPECT_EQ(empty.addMarker(0.5, 0.5, 0.01, "p", 0x112233, 1), -3);
    // Markers -1 and -2 both span frames 0 to 10, but the first marker is left out of the
    // comparison, so the call answers with -2 and the size stays 3.
    EXPECT_EQ(empty.addMarker(0.0, 0.1, 0.01, "again", 0x112233, 1), -2); // same range after the first
    EXPECT_EQ(empty.markers.size(), 3u);
    EXPECT_EQ(empty.markers[1].range, FrameRange(0, 10));
    EXPECT_FALSE(empty.unchanged);
    FileMarkerData noRate(&ids);
    // A frame length of zero cannot be divided by, and both ends become frame 0.
    noRate.addMarker(1.0, 2.0, 0.0, "x", 0, 1);
    EXPECT_EQ(noRate.markers[0].range, FrameRange(0, 0));
}

TEST(FileMarkerDataTest, AutomaticColoursFollowTheColourTable)
{
    TempIdProvider ids;
    FileMarkerData list(&ids);
    // The colours depend on a setting, so the test reads it and checks whichever branch is in
    // force.
    const bool golden = ColorTable::isSwitchOn(ColorTable::AutomaticMarkerColors);
    // A negative colour asks for an automatic one: -1 gives a marker of kind 0, -5 one of kind 1.
    list.addMarker(0.0, 1.0, 0.01, "a", -1, 1);
    list.addMarker(2.0, 3.0, 0.01, "b", -5, 1);
    const FileMarker* first = list.findMarker(-1);
    const FileMarker* take = list.findMarker(-2);
    ASSERT_TRUE(first && take);
    EXPECT_EQ(first->kind(), 0);
    EXPECT_EQ(take->kind(), 1);
    if (golden) {
        EXPECT_EQ(first->rgb(), MarkerColors::goldenRatioRgb(0, 0));
        EXPECT_EQ(take->rgb(), MarkerColors::goldenRatioRgb(1, 1));
    } else {
        // The mask drops the top byte of the table's colour, which rgb() does not return.
        EXPECT_EQ(first->rgb(), ColorTable::getColorRgb(ColorTable::RangeMarker) & 0xFFFFFFu);
        EXPECT_EQ(take->rgb(), ColorTable::getColorRgb(ColorTable::AutoMarker) & 0xFFFFFFu);
    }
}

TEST(FileMarkerDataTest, DatabaseRowsBecomeTakesByTheirTextAndPassTheFilter)
{
    TempIdProvider ids;
    FileMarkerData list = fileList(ids);
    // The text decides the kind, and case matters: "take 3 good" puts 1 in the top byte, turning
    // 0x00123456 into 0x01123456, while "Take 4" stays kind 0.
    list.addFromDatabase(1, 11, FrameRange(0, 100), "take 3 good", 0x00123456u);
    list.addFromDatabase(1, 12, FrameRange(0, 100), "Take 4", 0x00123456u);
    ASSERT_EQ(list.markers.size(), 3u);
    EXPECT_EQ(list.markers[0].color, FileMarker::DescriptionColor);
    EXPECT_EQ(list.markers[1].kind(), 1);
    EXPECT_EQ(list.markers[1].color, 0x01123456u);
    EXPECT_EQ(list.markers[1].numberText, "3");
    EXPECT_EQ(list.markers[2].kind(), 0);

    FileMarkerData filtered(&ids);
    filtered.kindFilterEnabled = true;
    // Kind 1 is switched off. The row "take 1" is stored with colour 0 and becomes kind 1 through
    // its text alone, so it is dropped only if the text is looked at before the filter.
    filtered.kindFilter.setKindBits(SearchHistoryData::kindBit(1), false);
    filtered.addFromDatabase(1, 1, FrameRange(0, 100), "take 1", 0);
    filtered.addFromDatabase(1, 2, FrameRange(0, 100), "", FileMarker::ThumbsUpColor);
    ASSERT_EQ(filtered.markers.size(), 1u);
    EXPECT_EQ(filtered.markers[0].kind(), 3);
}

TEST(FileMarkerDataTest, SelectionSkipsDescriptionsAndMovesByPosition)
{
    TempIdProvider ids;
    FileMarkerData list = fileList(ids);
    // Selecting a description marker has no effect, so the list still reports no selection.
    list.setSelected(10, true);
    EXPECT_FALSE(list.hasSelection());
    list.addFromDatabase(1, 1, FrameRange(0, 5), "a", 0);
    list.addFromDatabase(1, 2, FrameRange(100, 105), "b", 0);
    list.addFromDatabase(1, 3, FrameRange(200, 205), "c", 0);
    list.markers.erase(list.markers.begin());

    // Position 100 is the start of marker 2. Both directions look strictly past it, so next gives
    // 3 and previous gives 1.
    const FileMarker* next = list.selectNext(100);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, 3);
    const FileMarker* previous = list.selectPrevious(100);
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->id, 1);
    // With -1 the step starts from the selected marker instead of a position; selectPrevious()
    // left marker 1 selected, so the calls give 2, 3 and then 3 again.
    EXPECT_EQ(list.selectNext(-1)->id, 2);
    EXPECT_EQ(list.selectNext(-1)->id, 3);
    EXPECT_EQ(list.selectNext(-1)->id, 3); // the last stays
    EXPECT_TRUE(list.hasSelection());
    // With true the question is whether more than one marker is selected.
    EXPECT_FALSE(list.hasSelection(true));
    list.selectIds({ 1, 3 });
    EXPECT_TRUE(list.hasSelection(true));

    FrameRange range;
    QColor color;
    QColor light;
    // Markers 1 and 3 are both selected here, and a single selection needs exactly one.
    EXPECT_FALSE(list.singleSelection(range, color, light));
    list.selectOnly(2);
    EXPECT_TRUE(list.singleSelection(range, color, light));
    EXPECT_EQ(range, FrameRange(100, 105));
    EXPECT_EQ(light.alpha(), 255);
}

TEST(FileMarkerDataTest, MergeAndRemoveSelected)
{
    TempIdProvider ids;
    FileMarkerData list = fileList(ids);
    list.addFromDatabase(1, 1, FrameRange(10, 10), "a", 0);
    list.addFromDatabase(1, 2, FrameRange(20, 30), "b", 0);
    list.addFromDatabase(1, 3, FrameRange(40, 40), "c", 0);
    list.selectOnly(1);
    EXPECT_FALSE(list.mergeSelected());
    list.setSelected(3, true);
    // Markers 1 and 3 become one from frame 10 to 40 under the id of the first. Marker 2 lies
    // inside that range but is not selected, so it survives and the size drops from 4 to 3.
    EXPECT_TRUE(list.mergeSelected());
    ASSERT_EQ(list.markers.size(), 3u);
    const FileMarker* merged = list.findMarker(1);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->range, FrameRange(10, 40));
    EXPECT_EQ(merged->text, "a\nc");
    EXPECT_EQ(list.currentMarkerId, 1);
    // The merged marker is still selected after the merge, so this removes it and leaves the
    // description and marker 2.
    EXPECT_TRUE(list.removeSelected());
    EXPECT_EQ(list.markers.size(), 2u);
    EXPECT_FALSE(list.removeMarker(99));
}

TEST(FileMarkerDataTest, ReadsAndWritesTheElementWithItsHeader)
{
    const std::string text = "<FileMarkers tag=\"t1\" saveTime=\"1700000000\">"
                             "<Marker color=\"255\" start=\"50\" end=\"60\">second</Marker>"
                             "<Other/><Marker color=\"-2\" start=\"0\" end=\"100\">notes</Marker></FileMarkers>";
    TempIdProvider ids;
    FileMarkerData list(&ids);
    // The header object is tied to the list before loading, because loadFromText() is what fills
    // its tag and saveTime. With false it makes no values of its own.
    FileMarkerDBXMLContent header(list, false);
    ASSERT_TRUE(list.loadFromText(text.c_str()));
    ASSERT_EQ(list.markers.size(), 2u);
    EXPECT_EQ(list.markers[0].text, "second"); // document order, not sorted
    EXPECT_EQ(header.saveTime, 1700000000);
    EXPECT_EQ(header.tag, "t1");

    std::string written;
    list.saveToText(written);
    FileMarkerData back(&ids);
    FileMarkerDBXMLContent backHeader(back, false);
    ASSERT_TRUE(back.loadFromText(written.c_str()));
    EXPECT_TRUE(back == list);
    EXPECT_EQ(backHeader.saveTime, 1700000000);
    EXPECT_EQ(written.find("computer"), std::string::npos);

    // With true the header makes a fresh tag and save time at once, so the time lies after the one
    // that was read.
    FileMarkerDBXMLContent stamped(back, true);
    EXPECT_FALSE(stamped.tag.empty());
    EXPECT_GT(stamped.saveTime, 1700000000);
    EXPECT_TRUE(stamped.saveTimeText().endsWith(QLatin1Char('\n')));
}

TEST(FileMarkerDataTest, HitTestFindsPointsEdgesAndTakes)
{
    TempIdProvider ids;
    FileMarkerData list = fileList(ids);
    list.addFromDatabase(1, 1, FrameRange(100, 100), "point", 0);
    list.addFromDatabase(1, 2, FrameRange(200, 400), "range", 0);
    list.addFromDatabase(1, 3, FrameRange(500, 700), "take 1", 0);
    // This mapping puts frame n at pixel n, so the x values below can be read as frames.
    const FileMarkerData::PixelMapping mapping { 0.0, 1.0, 0 };
    // The last field is the value x must have after the call, since hitTest() moves it onto what
    // was hit and leaves it alone on a miss.
    struct Case {
        int x;
        FileMarkerData::Hit hit;
        int64_t id;
        int snapped;
    };
    // Points and edges are hit from a few pixels away: 403 snaps to the end at 400. A take reacts
    // around its middle, (500 + 700) / 2 = 600, so 605 hits it and 520 misses although it lies
    // inside.
    const Case cases[] = {
        { 102, FileMarkerData::HitPoint, 1, 100 },
        { 198, FileMarkerData::HitStart, 2, 200 },
        { 403, FileMarkerData::HitEnd, 2, 400 },
        { 300, FileMarkerData::HitInside, 2, 300 },
        { 605, FileMarkerData::HitTake, 3, 600 },
        { 520, FileMarkerData::HitNone, 0, 520 },
        { 0, FileMarkerData::HitNone, 0, 0 }, // the description marker takes no part
    };
    for (const Case& c : cases) {
        int x = c.x;
        FileMarker* hit = nullptr;
        EXPECT_EQ(list.hitTest(FrameRange(0, 1000), mapping, x, hit), c.hit) << c.x;
        EXPECT_EQ(hit ? hit->id : 0, c.id) << c.x;
        EXPECT_EQ(x, c.snapped) << c.x;
    }
    std::vector<int32_t> boundaries;
    // Only the take contributes its ends; the plain range from 200 to 400 does not.
    list.takeBoundaries(boundaries);
    EXPECT_EQ(boundaries, (std::vector<int32_t> { 500, 700 }));
}

TEST(FileMarkerDataTest, RecordsAndRangeTexts)
{
    TempIdProvider ids;
    FileMarkerData list = fileList(ids);
    list.addFromDatabase(1, 1, FrameRange(48000, 96000), "range", 0);
    list.addFromDatabase(1, 2, FrameRange(48000, 48000), "point", 0);
    list.fileInfos[1] = MarkerFileInfo::make("/a/b.wav", "b.wav", 48000, 480000);
    EXPECT_EQ(list.fileInfo(1).timeFormatType, 1);
    // An unknown file id gives an empty info.
    EXPECT_EQ(list.fileInfo(9).fullPath, "");
    QString start;
    QString end;
    const QString text = list.rangeDisplayText(list.markers[1], 1, start, end);
    EXPECT_EQ(text, start + " - " + end);
    EXPECT_FALSE(start.isEmpty());
    // A point has no separate ends: the text is the plain range text, and the start left over from
    // the call before is cleared.
    EXPECT_EQ(list.rangeDisplayText(list.markers[2], 1, start, end), list.rangeText(list.markers[2], 1));
    EXPECT_TRUE(start.isEmpty());

    std::vector<FileMarkerRecord> records;
    list.toRecords(records);
    FileMarkerData copy(&ids);
    // The given file id 7 replaces the one in the records. The lists still compare equal, so
    // equality does not look at file ids.
    copy.assignRecords(records, 7);
    ASSERT_EQ(copy.markers.size(), 3u);
    EXPECT_EQ(copy.markers[1].fileId, 7);
    EXPECT_TRUE(copy == list);

    FileMarkerData appended = fileList(ids);
    // The appended list holds three markers, but its description is not added beside the one
    // already there: 1 + 2 = 3.
    appended.appendList(list, true);
    ASSERT_EQ(appended.markers.size(), 3u);
    EXPECT_LT(appended.markers[1].id, 0); // new temporary ids
}

} // namespace
