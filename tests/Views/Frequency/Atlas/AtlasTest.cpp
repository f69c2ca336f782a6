/*
 * Checks the images that hold pre-drawn labels and handle icons, along with the text shown for the
 * hover cursor. An atlas has to be built with rebuild or paint before its rectangles mean
 * anything; the tests then ask for an entry's position and look at alpha there to see whether
 * something was drawn. Note slots are the part that changes later: updateNoteSlot redraws into its
 * cells and gathers the touched area, which takeDirtyRect returns and resets.
 */
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Atlas/LabelAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Whether any pixel of the rectangle has ink (alpha above 0).
bool inked(const QImage& image, const QRect& r)
{
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // comparisons. An empty rectangle has no pixels and gives false.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}
}

TEST(HoverCursorInfo, FormatsAndClears)
{
    HoverCursorInfo info;
    // Times and frequencies use -1 to mean that nothing is set.
    EXPECT_EQ(info.time, -1.0);
    formatDecibelLabel(info, -6.04);
    EXPECT_EQ(info.levelText, QStringLiteral("-6.0 dB"));
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        // A valid label is written first, so the empty text afterwards proves that the bad value
        // erased it and did not merely leave it alone.
        formatDecibelLabel(info, -6.04);
        formatDecibelLabel(info, bad);
        EXPECT_TRUE(info.levelText.isEmpty());
    }
    // The middle argument is the number of decimals: 440.4 with 0 gives 440, and 440.456 with 2
    // rounds to 440.46.
    formatHertzLabel(info, 0, 440.4);
    EXPECT_EQ(info.frequencyText, QStringLiteral("440 Hz"));
    formatHertzLabel(info, 2, 440.456);
    EXPECT_EQ(info.frequencyText, QStringLiteral("440.46 Hz"));

    info.time = 1.5;
    info.timeText = QStringLiteral("0:01.5");
    info.frequency = 440.0;
    info.noteText = QStringLiteral("A4");
    // The flag decides whether the time goes as well. Frequency and note are cleared either way.
    info.clear(false);
    EXPECT_EQ(info.frequency, -1.0);
    EXPECT_TRUE(info.noteText.isEmpty() && info.frequencyText.isEmpty());
    EXPECT_EQ(info.time, 1.5) << "the time stays without the flag";
    EXPECT_EQ(info.timeText, QStringLiteral("0:01.5"));
    info.clear(true);
    EXPECT_EQ(info.time, -1.0);
    EXPECT_TRUE(info.timeText.isEmpty());
}

TEST(LabelAtlas, EntriesAreLaidOutInsideTheImageAndInked)
{
    LabelAtlas atlas;
    // A fresh atlas is a null image; nothing can be looked up or drawn until rebuild has run.
    EXPECT_TRUE(atlas.isNull());
    atlas.rebuild(1.0);
    ASSERT_FALSE(atlas.isNull());
    EXPECT_EQ(atlas.format(), QImage::Format_RGBA8888);
    atlas.save(QStringLiteral("/tmp/freqpaint-label-atlas.png"));
    const QRect all = atlas.rect();
    for (int i = 0; i < LabelAtlas::kHarmonicCount; ++i) {
        const QRect r = atlas.entryRect(LabelAtlas::HarmonicLabel, i);
        EXPECT_TRUE(all.contains(r)) << "H" << i + 1;
        EXPECT_TRUE(inked(atlas, r)) << "H" << i + 1;
    }
    for (int i = 0; i < LabelAtlas::kRulerCount; ++i) {
        const QRect r = atlas.entryRect(LabelAtlas::RulerLabel, i);
        EXPECT_TRUE(all.contains(r) && inked(atlas, r)) << "fR" << i + 1;
    }
    for (int i = 0; i < LabelAtlas::kChannelCount; ++i) {
        const QRect r = atlas.entryRect(LabelAtlas::ChannelLabel, i);
        EXPECT_TRUE(all.contains(r) && inked(atlas, r)) << "channel " << i;
        // The whole name, "Right" and "EGG" with the parts below their baseline, lies inside its
        // entry: the rows above and below it are clear.
        EXPECT_FALSE(inked(atlas, QRect(r.left(), r.top() - 1, r.width(), 1))) << "channel " << i;
        EXPECT_FALSE(inked(atlas, QRect(r.left(), r.bottom() + 1, r.width(), 1))) << "channel " << i;
    }
    const QRect bar = atlas.entryRect(LabelAtlas::HorizontalBar);
    EXPECT_EQ(bar.height(), 1);
    // The length is cut down to whole pixels, so a space advance of 4 would give 4.8 and thus a
    // bar of 4. The vertical bar is the same shape turned on its side.
    EXPECT_EQ(bar.width(), int(1.2 * atlas.spaceAdvance()));
    EXPECT_EQ(atlas.pixelColor(bar.center()).alpha(), 255) << "bars are solid";
    EXPECT_EQ(atlas.entryRect(LabelAtlas::VerticalBar).size(), bar.size().transposed());
    // Neighbouring entries never touch.
    EXPECT_LT(atlas.entryRect(LabelAtlas::HarmonicLabel, 0).right() + 1, atlas.entryRect(LabelAtlas::HarmonicLabel, 1).left());
    // Harmonic indexes start at 0, so 15 is the label H16 and 16 is out of range, answered with an
    // empty rectangle.
    EXPECT_EQ(atlas.entryRect(LabelAtlas::HarmonicLabel, 16), QRect());
    EXPECT_EQ(LabelAtlas::harmonicLabelText(15), QStringLiteral("H16"));
}

// The entry is only the 2x2 core of a larger filled area. The ring of pixels around it must be
// opaque too, so sampling that blends in neighbouring pixels still yields full alpha at the edges.
TEST(LabelAtlas, SolidSquareIsTheInteriorOfAFilledSquare)
{
    LabelAtlas atlas;
    atlas.rebuild(1.0);
    const QRect square = atlas.entryRect(LabelAtlas::SolidSquare);
    EXPECT_EQ(square.size(), QSize(2, 2));
    const QRect outer = square.adjusted(-1, -1, 1, 1);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            EXPECT_EQ(atlas.pixelColor(x, y).alpha(), 255) << x << "," << y;
}

TEST(LabelAtlas, NoteSlotsRedrawOnlyWhenTheirKeyChanges)
{
    LabelAtlas empty;
    // Updating a slot before rebuild is allowed and returns a default slot.
    const LabelAtlas::NoteSlot untouched = empty.updateNoteSlot(0, LabelAtlas::makeStaffFont(20), true, { QSize(10, 10), QSize(10, 10) });
    EXPECT_EQ(untouched, LabelAtlas::NoteSlot {}) << "a null image draws nothing";

    LabelAtlas atlas;
    atlas.rebuild(1.0);
    EXPECT_TRUE(atlas.takeDirtyRect().isNull());
    const QFont font = LabelAtlas::makeStaffFont(20);
    const std::array<QSize, 2> sizes { QSize(3, 3), QSize(2, 2) };
    const LabelAtlas::NoteSlot first = atlas.updateNoteSlot(1, font, true, sizes);
    // Taking the rectangle also resets it, so each later check sees only what was drawn since the
    // previous take.
    const QRect dirty = atlas.takeDirtyRect();
    EXPECT_FALSE(dirty.isNull());
    EXPECT_TRUE(dirty.contains(atlas.noteSlotCells(1)[0]));
    EXPECT_TRUE(dirty.contains(atlas.noteSlotCells(1)[1]));

    // The key covers the font, the accidental flag and the sizes. An unchanged key returns the
    // same slot and leaves the image alone, which spares the caller a needless refresh.
    EXPECT_EQ(atlas.updateNoteSlot(1, font, true, sizes), first);
    EXPECT_TRUE(atlas.takeDirtyRect().isNull()) << "the same key draws nothing";
    atlas.updateNoteSlot(1, font, false, sizes);
    EXPECT_FALSE(atlas.takeDirtyRect().isNull()) << "the accidental changed";

    // Slot numbers outside 0..3 use the nearest slot.
    atlas.updateNoteSlot(9, font, true, sizes);
    EXPECT_TRUE(atlas.takeDirtyRect().contains(atlas.noteSlotCells(3)[1]));
    atlas.updateNoteSlot(-2, font, true, sizes);
    EXPECT_TRUE(atlas.takeDirtyRect().contains(atlas.noteSlotCells(0)[1]));

    // A wanted size beyond the laid-out glyph is clamped and keyed with pixel size 0.
    const LabelAtlas::NoteSlot big = atlas.updateNoteSlot(2, font, true, { QSize(5000, 5000), QSize(5000, 5000) });
    // A pixel size of 0 marks a slot whose glyphs were limited by the layout and no longer follow
    // the font's size.
    EXPECT_EQ(big.pixelSize, 0);
    EXPECT_LE(big.noteArea.width(), std::max(1, atlas.noteGlyphSize().width()));
    EXPECT_LE(big.noteArea.height(), std::max(1, atlas.noteGlyphSize().height()));

    atlas.invalidateNoteSlots();
    atlas.takeDirtyRect();
    atlas.updateNoteSlot(1, font, true, sizes);
    EXPECT_FALSE(atlas.takeDirtyRect().isNull()) << "invalidated slots draw again";
}

// The footprint is measured by a static call without an atlas, yet it must agree with one built at
// scale 1. Width is the widest label plus the horizontal bar, two spaces and the gap; height
// follows the same pattern with the label row and the vertical bar.
TEST(LabelAtlas, HarmonicMarkerFootprint)
{
    int width = 0;
    int height = 0;
    LabelAtlas::measureHarmonicMarker(&width, &height);
    LabelAtlas atlas;
    atlas.rebuild(1.0);
    EXPECT_EQ(width, atlas.widestHarmonicAdvance() + atlas.entryRect(LabelAtlas::HorizontalBar).width()
            + 2 * atlas.spaceAdvance() + atlas.markerGap());
    EXPECT_EQ(height, atlas.harmonicRowHeight() + atlas.entryRect(LabelAtlas::VerticalBar).height()
            + 2 * atlas.spaceAdvance() + atlas.markerGap());
    // Either dimension may be left out by passing null, as the missing width shows.
    LabelAtlas::measureHarmonicMarker(nullptr, &height);
}

TEST(HandleAtlas, SizeAndCellPositions)
{
    EXPECT_EQ(HandleAtlas::handleSizeFor(1.0), 15);
    EXPECT_EQ(HandleAtlas::handleSizeFor(2.0), 31);
    HandleAtlas atlas;
    atlas.paint(15, 1.0);
    // Six columns of 15 plus one extra pixel column give 91, and 21 rows of 15 give 315. At scale
    // 2 the image doubles to 182 x 630 and carries the ratio, so the logical layout is unchanged.
    EXPECT_EQ(atlas.size(), QSize(91, 315));
    atlas.save(QStringLiteral("/tmp/freqpaint-handle-atlas.png"));
    HandleAtlas big;
    big.paint(15, 2.0);
    EXPECT_EQ(big.size(), QSize(182, 630));
    EXPECT_EQ(big.devicePixelRatio(), 2.0);

    const int s = 15;
    struct Case {
        int kind, state;
        QPoint expected;
    };
    // Every x starts at 1 because column 0 holds the pattern strip. Kind 2 in state 4 lies at 1 +
    // 4 x 15 = 61, 2 x 15 = 30. Rows do not follow kind numbers: some kinds share a row with
    // others, and kind 14 moves from row 5 to row 14 in state 3, so positions must come from
    // cellPosition.
    const Case cases[] = {
        { 0, 0, { 1, 0 } }, { 2, 4, { 1 + 4 * s, 2 * s } }, { 3, 1, { 1 + s, 12 * s } }, { 4, 0, { 1, 13 * s } },
        { 5, 2, { 1 + 2 * s, 3 * s } }, { 13, 0, { 1, 11 * s } }, { 14, 1, { 1 + 3 * s, 5 * s } },
        { 14, 3, { 1 + 3 * s, 14 * s } }, { 15, 2, { 1 + 3 * s, 9 * s } }, { 16, 2, { 1 + 5 * s, 4 * s } },
        { 17, 0, { 1 + 5 * s, 6 * s } }, { 18, 0, { 1, 14 * s } }, { 24, 1, { 1 + s, 20 * s } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(atlas.cellPosition(c.kind, c.state), c.expected) << "kind " << c.kind << " state " << c.state;
}

TEST(HandleAtlas, CellsHoldTheirIconsAndThePatternStrip)
{
    HandleAtlas atlas;
    atlas.paint(15, 1.0);
    const int s = 15;
    // Width and height are counted in cells, for icons that span more than one.
    const auto cellInked = [&](int kind, int state, int w = 1, int h = 1) {
        const QPoint p = atlas.cellPosition(kind, state);
        return inked(atlas, QRect(p.x(), p.y(), w * s, h * s));
    };
    for (int kind : { 0, 1, 2, 3, 4 })
        for (int state = 0; state <= 4; ++state)
            EXPECT_TRUE(cellInked(kind, state)) << "knob " << kind << " state " << state;
    for (int kind = 5; kind <= 13; ++kind)
        for (int state = 0; state <= 2; ++state)
            EXPECT_TRUE(cellInked(kind, state)) << "filter kind " << kind << " state " << state;
    for (int state = 0; state <= 2; ++state) {
        // Kind 14 is two cells wide and kind 16 two cells high, so the whole span is searched.
        EXPECT_TRUE(cellInked(14, state, 2, 1));
        EXPECT_TRUE(cellInked(16, state, 1, 2));
    }
    for (int kind = 18; kind <= 24; ++kind)
        EXPECT_TRUE(cellInked(kind, 0)) << "lane kind " << kind;
    // Kinds 5 to 13 have nothing of their own in states 3 and 4: rows 3, 10 and 11 stay empty there.
    for (int row : { 3, 10, 11 })
        EXPECT_FALSE(inked(atlas, QRect(1 + 3 * s, row * s, 2 * s, s))) << "row " << row;
    // The strip in column 0 starts with a black and then a white pixel, both at about half alpha.
    EXPECT_EQ(atlas.pixelColor(0, 0), QColor(0, 0, 0, 127));
    EXPECT_EQ(atlas.pixelColor(0, 1), QColor(255, 255, 255, 128));
}

// With all three flags set the state is 2. Without the second flag, the third one moves the base
// states 0 and 1 up to 3 and 4, while the first decides between the two of each pair.
TEST(HandleAtlas, KnobStateRule)
{
    EXPECT_EQ(HandleAtlas::knobState(true, true, true), 2);
    EXPECT_EQ(HandleAtlas::knobState(true, false, true), 4);
    EXPECT_EQ(HandleAtlas::knobState(false, false, true), 3);
    EXPECT_EQ(HandleAtlas::knobState(true, false, false), 1);
    EXPECT_EQ(HandleAtlas::knobState(false, false, false), 0);
}

TEST(LabelAtlas, StaffFontGlyphsFillTheNoteSlots)
{
    LabelAtlas atlas;
    atlas.rebuild(1.0);
    EXPECT_EQ(atlas.noteGlyphSize().height(), 50) << "the note glyph is laid out 50 pixels high";
    EXPECT_GT(atlas.noteGlyphSize().width(), 10);
    EXPECT_GE(atlas.accidentalGlyphSize().width(), atlas.noteGlyphSize().width());
    const QFont font = LabelAtlas::makeStaffFont(40);
    const LabelAtlas::NoteSlot slot = atlas.updateNoteSlot(0, font, true, { QSize(30, 40), QSize(20, 40) });
    // This request keeps the font's own size of 40, unlike the oversized request in the note slot
    // test, which reports 0.
    EXPECT_EQ(slot.pixelSize, 40);
    EXPECT_TRUE(inked(atlas, slot.noteArea));
    EXPECT_TRUE(inked(atlas, slot.accidentalArea));
    atlas.save(QStringLiteral("/tmp/freqpaint-label-atlas-notes.png"));
}
