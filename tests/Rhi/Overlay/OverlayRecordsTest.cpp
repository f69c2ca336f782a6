// The views' text and lane header records turned into the entries of the
// text overlay and lane header models.
#include "Rhi/Overlay/OverlayRecords.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"

#include <gtest/gtest.h>

namespace {

// A default QRect is null. addTextRecord() takes it to mean that the caller gives no clip of its
// own.
const QRect kNoClip;

// Sets up two text styles and a frame with two panes. List 2 is left without a style on purpose,
// so that the default of white at size 12 can be checked.
class Records : public ::testing::Test {
protected:
    Records()
    {
        OverlayTextStyle readOut;
        readOut.color = Qt::yellow;
        records.setTextStyle(0, readOut);
        OverlayTextStyle other;
        other.color = Qt::cyan;
        other.fontSize = 9;
        records.setTextStyle(1, other);
        frame.windowSize = QSizeF(400, 300);
        // A QRect built from two corners includes both of them: 0 to 199 is 200 pixels wide.
        // Columns 200 to 204 belong to neither pane.
        frame.paneRects = { QRect(QPoint(0, 0), QPoint(199, 299)), QRect(QPoint(205, 0), QPoint(399, 299)) };
        // Pane 0 has a hole; the null rectangle means that pane 1 has none.
        frame.holes = { QRectF(100, 10, 90, 50), QRectF() };
        frame.cursorInfoOn = true;
    }

    QVariantMap only(const QVariantList& items)
    {
        // An ASSERT can't be used in a function that returns a value. The empty map lets the
        // caller's checks fail instead of reading past the end of the list.
        EXPECT_EQ(items.size(), 1);
        return items.isEmpty() ? QVariantMap() : items[0].toMap();
    }

    OverlayRecords records;
    OverlayRecords::Frame frame;
};

} // namespace

// The clip comes from the record's own rectangle, else from the view's outer rectangle, else from
// the whole window. The text is fitted when a clip or view exists and fit is set; the first row
// asks for fit but has neither, so it stays on the baseline. A hole applies to list 1 in a pane
// that has one, which is why panes 1 and 2 expect none.
TEST_F(Records, PlacementClipLayoutAndHoleByList)
{
    MultiRhiWindow pane(nullptr, nullptr, nullptr);
    auto* view = new RhiChildWindow(&pane, 1);
    // Corners 10 to 109 and 20 to 69, both included, give the 100 x 50 expected below.
    view->setOuterRect(QRect(QPoint(10, 20), QPoint(109, 69)));
    const struct {
        int list;
        bool withView, fit;
        QRect clip;
        int pane;
        QRectF clipRect;
        int layout;
        bool hole;
    } cases[] = {
        // Neither clip nor view: placed by position over the whole window.
        { 1, false, true, kNoClip, 0, QRectF(0, 0, 400, 300), TextOverlayModel::Baseline, true },
        { 1, true, false, kNoClip, 0, QRectF(10, 20, 100, 50), TextOverlayModel::Baseline, true },
        { 1, true, true, kNoClip, 1, QRectF(10, 20, 100, 50), TextOverlayModel::FitToClip, false },
        { 1, false, true, QRect(QPoint(5, 5), QPoint(24, 14)), 2, QRectF(5, 5, 20, 10),
            TextOverlayModel::FitToClip, false },
        // List 2 never has a hole.
        { 2, false, true, QRect(QPoint(5, 5), QPoint(24, 14)), 0, QRectF(5, 5, 20, 10),
            TextOverlayModel::FitToClip, false },
    };
    for (const auto& c : cases) {
        // Without this the records of earlier rows would still be listed and only() would fail.
        records.clear();
        records.addTextRecord(c.list, QPoint(30, 40), QStringLiteral("hint"), c.withView ? view : nullptr,
            c.fit, c.pane, c.clip);
        const QVariantMap e = only(records.textOverlayEntries(frame));
        EXPECT_EQ(e.value("clipRect").toRectF(), c.clipRect) << c.list << " " << c.pane;
        EXPECT_EQ(e.value("layout").toInt(), c.layout);
        EXPECT_EQ(e.value("holeRect").toRectF(), c.hole ? frame.holes[0] : QRectF());
        EXPECT_EQ(e.value("position").toPointF(), QPointF(30, 40));
        EXPECT_EQ(e.value("text").toString(), "hint");
        const QColor color = c.list == 1 ? QColor(Qt::cyan) : QColor(Qt::white);
        EXPECT_EQ(e.value("color").value<QColor>(), color) << "the list's style, else the default";
        EXPECT_EQ(e.value("fontSize").toDouble(), c.list == 1 ? 9.0 : 12.0);
        EXPECT_EQ(e.value("background").value<QColor>().alpha(), 0);
    }
}

// List 0 is handled apart from the others: its records are joined line by line for each pane and
// set at the pane's bottom left, so their own positions don't matter. The joined texts outlive
// clear(), and the steps below build on what the previous one left behind.
TEST_F(Records, ReadOutsJoinPerPaneAndPersist)
{
    records.addTextRecord(0, QPoint(), QStringLiteral("A"), nullptr, false, 0, kNoClip);
    records.addTextRecord(0, QPoint(), QStringLiteral("C"), nullptr, false, 1, kNoClip);
    // Added after pane 1's record, yet it joins "A": the pane index decides the grouping and the
    // order of adding decides the lines.
    records.addTextRecord(0, QPoint(), QStringLiteral("B"), nullptr, false, 0, kNoClip);
    records.addTextRecord(1, QPoint(1, 2), QStringLiteral("later"), nullptr, false, 0, kNoClip);
    QVariantList items = records.textOverlayEntries(frame);
    ASSERT_EQ(items.size(), 3);
    const QVariantMap pane0 = items[0].toMap();
    EXPECT_EQ(pane0.value("text").toString(), "A\nB");
    EXPECT_EQ(pane0.value("layout").toInt(), TextOverlayModel::BottomLeft);
    EXPECT_EQ(pane0.value("clipRect").toRectF(), QRectF(0, 0, 200, 300));
    EXPECT_EQ(pane0.value("holeRect").toRectF(), frame.holes[0]);
    EXPECT_EQ(pane0.value("color").value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(items[1].toMap().value("text").toString(), "C");
    EXPECT_EQ(items[2].toMap().value("text").toString(), "later") << "read-outs first";

    // A frame without read-out records shows the previous texts.
    records.clear();
    items = records.textOverlayEntries(frame);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("text").toString(), "A\nB");

    // Only pane 1 this frame: pane 0's text becomes empty and is not shown.
    records.addTextRecord(0, QPoint(), QStringLiteral("D"), nullptr, false, 1, kNoClip);
    items = records.textOverlayEntries(frame);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].toMap().value("text").toString(), "D");

    // An empty read-out is a view's word that it shows none: it ends the kept text and adds no line.
    records.clear();
    records.addTextRecord(0, QPoint(), QString(), nullptr, false, 1, kNoClip);
    records.addTextRecord(0, QPoint(), QStringLiteral("E"), nullptr, false, 0, kNoClip);
    records.addTextRecord(0, QPoint(), QString(), nullptr, false, 0, kNoClip);
    items = records.textOverlayEntries(frame);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].toMap().value("text").toString(), "E");
}

// The same record is tested against changed copies of the frame. The last check with the unchanged
// frame shows that the record was there all along and that the frame alone suppressed it.
TEST_F(Records, ReadOutsNeedTheOptionThePaneAndNoMaximizedVideo)
{
    records.addTextRecord(0, QPoint(), QStringLiteral("A"), nullptr, false, 0, kNoClip);
    OverlayRecords::Frame off = frame;
    off.cursorInfoOn = false;
    EXPECT_TRUE(records.textOverlayEntries(off).isEmpty());
    OverlayRecords::Frame maximized = frame;
    maximized.paneVideoMaximized[0] = true;
    EXPECT_TRUE(records.textOverlayEntries(maximized).isEmpty());
    OverlayRecords::Frame unknown = frame;
    // A width and height of 0 stand for a pane whose place isn't known, so there is nowhere to put
    // its text.
    unknown.paneRects[0] = QRect(0, 0, 0, 0);
    EXPECT_TRUE(records.textOverlayEntries(unknown).isEmpty());
    EXPECT_EQ(records.textOverlayEntries(frame).size(), 1);
}

// Records are in device pixels, entries in logical ones. At ratio 2 the clip from 10 to 49 is 40
// pixels wide and becomes 20, and x = 21 becomes 10.5: halves are kept, not rounded.
TEST_F(Records, LogicalCoordinatesDivideByTheRatio)
{
    frame.devicePixelRatio = 2.0;
    records.addTextRecord(
        1, QPoint(21, 40), QStringLiteral("x"), nullptr, false, 3, QRect(QPoint(10, 20), QPoint(49, 39)));
    const QVariantMap e = only(records.textOverlayEntries(frame));
    EXPECT_EQ(e.value("clipRect").toRectF(), QRectF(5, 10, 20, 10));
    EXPECT_EQ(e.value("position").toPointF(), QPointF(10.5, 20));
    // Pixels 3 and 4 are two pixels, so the logical width is 1, starting at 1.5. Dividing the
    // corners instead would lose the last pixel.
    EXPECT_EQ(OverlayRecords::toLogical(QRect(QPoint(3, 3), QPoint(4, 4)), 2.0), QRectF(1.5, 1.5, 1, 1));
    records.addTextRecord(3, QPoint(), QStringLiteral("no such list"), nullptr, false, 0, kNoClip);
    // Still the one entry from above; a record for an unknown list is dropped without disturbing
    // the others.
    EXPECT_EQ(records.textOverlayEntries(frame).size(), 1);
}

// The ratio is passed in directly, as lane headers need no frame. The label from 4 to 83 is 80
// pixels wide and becomes 40 at ratio 2.
TEST_F(Records, LaneHeadersGoToTheirPane)
{
    LaneHeaderRecord lane;
    lane.labelRect = QRect(QPoint(4, 10), QPoint(83, 29));
    lane.badgeRect = QRect(QPoint(90, 10), QPoint(139, 29));
    lane.offsetRect = QRect(QPoint(150, 10), QPoint(299, 29));
    lane.hasLabel = true;
    lane.labelText = QStringLiteral("Track 1");
    lane.isActive = true;
    lane.paneIndex = 1;
    records.addLaneHeaderRecord(lane);
    lane.paneIndex = 2;
    records.addLaneHeaderRecord(lane);
    const std::array<QVariantList, 2> lanes = records.laneHeaderEntries(2.0);
    EXPECT_TRUE(lanes[0].isEmpty());
    ASSERT_EQ(lanes[1].size(), 1) << "pane 2 is ignored";
    const QVariantMap e = lanes[1][0].toMap();
    EXPECT_EQ(e.value("labelRect").toRectF(), QRectF(2, 5, 40, 10));
    EXPECT_EQ(e.value("badgeRect").toRectF(), QRectF(45, 5, 25, 10));
    EXPECT_EQ(e.value("offsetRect").toRectF(), QRectF(75, 5, 75, 10));
    EXPECT_TRUE(e.value("hasLabel").toBool());
    // The record has a badge rectangle but its flag isn't set. Both are passed on as they are, so
    // a reader must test the flag and not the rectangle.
    EXPECT_FALSE(e.value("hasBadge").toBool());
    EXPECT_TRUE(e.value("isActive").toBool());
    EXPECT_EQ(e.value("labelText").toString(), "Track 1");
    // Pins the number of keys in an entry; adding or removing one means updating this line.
    EXPECT_EQ(e.size(), 9);
    records.clear();
    // Unlike the read-out texts, lane headers don't outlast clear() and must be added again for
    // the next frame.
    EXPECT_TRUE(records.laneHeaderEntries(1.0)[1].isEmpty());
}
