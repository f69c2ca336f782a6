/*
 * Checks the marker value types without an engine: how a packed colour splits into colour and
 * kind, how a marker's text yields its title and number, and how a record carries a marker and
 * follows id changes. The parts build on each other, since the kind in the colour's top byte
 * decides whether a number is taken, and a record is matched by the decoded colour and kind.
 */
#include "Engine/Documents/FileMarkerRecord.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerColor.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerColorTest, DecodesKindsAndSpecialValues)
{
    struct Case {
        uint32_t color;
        bool point;
        uint32_t rgb;
        int kind;
    };
    // Normally the low 24 bits are the colour and the top byte is the kind, and a point adds 4:
    // 0x01FF0000 is kind 1 as a range and 5 as a point. The values ending in FC and FD have fixed
    // colours and kinds. A top byte of FF otherwise means kind 2, and a point adds nothing to
    // these.
    const Case cases[] = {
        { 0x01FF0000u, false, 0xFF0000u, 1 },
        { 0x01FF0000u, true, 0xFF0000u, 5 },
        { 0x00123456u, false, 0x123456u, 0 },
        { 0xFFFFFFFCu, false, 0x1818CCu, 4 },
        { 0xFFFFFFFDu, true, 0x61AB83u, 3 },
        { 0xFF00FF00u, false, 0x00FF00u, 2 },
        { 0xFFFFFFFFu, true, 0xFFFFFFu, 2 },
    };
    for (const Case& c : cases) {
        // Reset for each case, so a result left from the case before cannot pass.
        uint32_t rgb = 0;
        EXPECT_EQ(decodeMarkerColor(c.color, rgb, c.point), c.kind) << std::hex << c.color;
        EXPECT_EQ(rgb, c.rgb) << std::hex << c.color;
    }
}

TEST(FileMarkerTest, TitleAndNumberText)
{
    struct Case {
        const char* text;
        uint32_t color;
        FrameRange range;
        const char* title;
        const char* number;
    };
    // The title ends at the first tab or line break. A number is taken from the title only, so the
    // 7 on the second line does not count, and only for a top byte of 1 with a range that is not
    // empty.
    const Case cases[] = {
        { "Take 12 and more\tnotes", 0x01000000u, FrameRange(0, 10), "Take 12 and more", "12" },
        { "Take 12 and more", 0x01000000u, FrameRange(5, 5), "Take 12 and more", "" },
        { "Take 12", 0x02000000u, FrameRange(0, 10), "Take 12", "" },
        { "first\r\nsecond 7", 0x01000000u, FrameRange(0, 10), "first", "" },
        { "3", 0x01000000u, FrameRange(0, 10), "3", "3" },
        { "", 0x01000000u, FrameRange(0, 10), "", "" },
    };
    for (const Case& c : cases) {
        FileMarker marker;
        // A leftover value, so that an empty result proves setText cleared it.
        marker.numberText = "old";
        marker.color = c.color;
        marker.range = c.range;
        // Comes after colour and range, because setText reads both to decide on the number.
        marker.setText(c.text);
        EXPECT_EQ(marker.text, c.text);
        EXPECT_EQ(marker.title, c.title) << c.text;
        EXPECT_EQ(marker.numberText, c.number) << c.text;
    }
}

TEST(FileMarkerRecordTest, RoundTripRemapAndMatch)
{
    FileMarkerRecord fresh;
    EXPECT_EQ(fresh.traceIndex, -1);
    EXPECT_EQ(fresh.peakPosition, -1);
    EXPECT_EQ(fresh.peakDistance, -1.0f);

    FileMarker marker;
    marker.id = -7;
    marker.fileId = 3;
    marker.range = FrameRange(10, 20);
    marker.color = 0x01FF0000u;
    marker.state = 2;
    marker.compareFlag = 1;
    marker.traceIndex = 4;
    marker.peakPosition = 15;
    marker.peakDistance = 0.5f;
    marker.peakFrequency = 220.0f;
    marker.peakIntensity = -3.0f;
    marker.setText("Take 5\tmore");

    FileMarkerRecord record = FileMarkerRecord::fromMarker(marker);
    FileMarker back;
    record.toMarker(back);
    EXPECT_EQ(back.id, -7);
    EXPECT_EQ(back.range, FrameRange(10, 20));
    EXPECT_EQ(back.state, 2);
    EXPECT_EQ(back.compareFlag, 1);
    EXPECT_EQ(back.traceIndex, 4);
    EXPECT_EQ(back.peakPosition, 15);
    EXPECT_EQ(back.peakFrequency, 220.0f);
    EXPECT_EQ(back.peakIntensity, -3.0f);
    EXPECT_EQ(back.title, "Take 5");
    EXPECT_EQ(back.numberText, "5");

    // The whole text counts, including the part after the tab, so the title alone does not match.
    // Colour and kind are compared decoded: 0x01FF0000 on the range 10 to 20 is FF0000 of kind 1,
    // not the point's kind 5.
    EXPECT_TRUE(record.matches("Take 5\tmore", 0xFF0000u, 1));
    EXPECT_FALSE(record.matches("Take 5", 0xFF0000u, 1));
    EXPECT_FALSE(record.matches("Take 5\tmore", 0xFF0000u, 5));

    // Only negative ids are looked up: -7 becomes 70 and the record takes the new file id. An id
    // missing from the map, -2, stays as it is.
    const Command::MarkerIdMap ids { { -7, 70 }, { -8, 80 } };
    record.remapId(ids, 9);
    EXPECT_EQ(record.id, 70);
    EXPECT_EQ(record.fileId, 9);
    FileMarkerRecord unknown;
    unknown.id = -2;
    unknown.remapId(ids, 9);
    EXPECT_EQ(unknown.id, -2);
    FileMarkerRecord permanent;
    permanent.id = 8;
    // The map does hold 8, yet the record keeps it, because a positive id is final.
    permanent.remapId({ { 8, 1 } }, 9);
    EXPECT_EQ(permanent.id, 8);
}

} // namespace
