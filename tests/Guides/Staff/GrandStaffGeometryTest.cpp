// Where the grand staff puts notes, ledger lines and clefs, computed from the staff positions of
// the note converter (the glyph shapes belong to our font, so the geometry is tested by numbers).
#include "GuideDoubles.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Guides/Staff/AmbitusViewSizeCalculator.h"
#include "Guides/Staff/GrandStaffPainter.h"
#include "Guides/Staff/StaffGlyphs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace GuideTest;

namespace {

// Checks staff geometry by numbers alone, with no view built and nothing painted. The tests set an
// axis on the fake session, let a size calculator measure the music font, then ask a painter made
// from both where a note, its ledger lines or the F clef go. Measuring has to succeed first, as
// the painter's offsets come from the measured advances. The note cases list ledger steps from the
// head inward to the staff, and that order is compared too.
struct NoteCase {
    const char* name;
    int note;
    bool vertical;
    int drawnStep;
    std::vector<int> ledgerSteps;
};

class GrandStaffGeometry : public ::testing::TestWithParam<NoteCase> { };

TEST_P(GrandStaffGeometry, PlacesHeadsAndLedgerLines)
{
    const NoteCase& c = GetParam();
    FakeGuideSession session;
    session.setAxis(c.vertical, 16.0, 4186.0, 1200);
    AmbitusViewSizeCalculator metrics(&session.axis);
    ASSERT_TRUE(metrics.measure(3, 100));
    const int height = 150;
    GrandStaffPainter staff(metrics, session.axis, 100, height, 3);
    const GrandStaffPainter::NotePlacement p = staff.placeNote(c.note, c.vertical, false);
    ASSERT_TRUE(p.drawn);
    EXPECT_EQ(p.step, c.drawnStep);
    ASSERT_EQ(p.ledgers.size(), c.ledgerSteps.size());
    for (size_t i = 0; i < p.ledgers.size(); ++i) {
        const int step = c.ledgerSteps[i];
        // On a vertical axis a ledger line lies at the pitch of its natural, so the spacing
        // follows the axis; on a horizontal one stepY gives the row from the step alone.
        const double y = c.vertical
            ? staff.ypos(staff.staffPosition(GrandStaffPainter::naturalOfStep(step)) + 2)
            : staff.stepY(step);
        EXPECT_DOUBLE_EQ(p.ledgers[i].y, y) << "ledger " << i;
        EXPECT_LT(p.ledgers[i].x1, p.ledgers[i].x2);
    }
    EXPECT_EQ(p.glyph, StaffGlyphs::noteHead());
}

// A step is seven times the octave plus the natural's index from C, so C4 is 4 * 7 + 0 = 28. An
// octave sign moves a head by seven steps: E1 from 9 to 16, A6 from 47 to 40, C8 from 56 to 49.
// The names become test names and must be unique, hence the "v" on the vertical cases.
INSTANTIATE_TEST_SUITE_P(Notes, GrandStaffGeometry,
    ::testing::Values(NoteCase { "C4", 48, false, 28, { 28 } }, NoteCase { "E2", 28, false, 16, { 16 } },
        NoteCase { "A1", 21, false, 12, { 12, 14, 16 } }, NoteCase { "G3", 43, false, 25, {} },
        // Under the octave signs: E1 an octave higher, A6 an octave lower.
        NoteCase { "E1", 16, false, 16, { 16 } }, NoteCase { "A6", 81, false, 40, { 40 } },
        NoteCase { "C8", 96, false, 49, { 48, 46, 44, 42, 40 } },
        // The fixed column of a vertical axis never transposes.
        NoteCase { "A6v", 81, true, 47, { 46, 44, 42, 40 } },
        NoteCase { "E1v", 16, true, 9, { 10, 12, 14, 16 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GrandStaffNotes, AccidentalsStandOnTheirNaturalNeighbour)
{
    FakeGuideSession session;
    session.setAxis(false, 16.0, 4186.0, 1200);
    AmbitusViewSizeCalculator metrics(&session.axis);
    ASSERT_TRUE(metrics.measure(3, 100));
    GrandStaffPainter staff(metrics, session.axis, 100, 150, 3);
    EXPECT_FALSE(staff.placeNote(49, false, false).drawn);

    FrequencyConverter& notes = FrequencyConverter::getInstance();
    const GrandStaffPainter::NotePlacement sharp = staff.placeNote(49, false, true);
    EXPECT_EQ(sharp.step, 28);
    EXPECT_EQ(sharp.glyph, StaffGlyphs::sharpNote());
    // Left of the head of the same note by the sharp's extra advance.
    const double xl = staff.xpos(staff.staffPosition(49) + 2) - metrics.halfNoteWidth;
    EXPECT_DOUBLE_EQ(sharp.origin.x(),
        xl - (metrics.scaledAdvances[AmbitusViewSizeCalculator::SharpString] - metrics.scaledAdvances[0]));

    // The converter is a singleton, so the flag is put back right after the placement; left off,
    // it would give later tests in the same process flats for sharps.
    notes.useSharpAccidental = false;
    const GrandStaffPainter::NotePlacement flat = staff.placeNote(49, false, true);
    notes.useSharpAccidental = true;
    EXPECT_EQ(flat.step, 29); // on D4
    EXPECT_EQ(flat.glyph, StaffGlyphs::flatNote());
}

TEST(GrandStaffClefs, FClefLeavesAViewThatStartsAboveG2)
{
    FakeGuideSession session;
    AmbitusViewSizeCalculator metrics(&session.axis);
    // G2 is about 98 Hz. An axis from 300 Hz puts it left of the view and the clef goes with it;
    // from 40 Hz it lies inside and the clef stays at 0.
    session.setAxis(false, 300.0, 4000.0, 1000);
    ASSERT_TRUE(metrics.measure(3, 100));
    GrandStaffPainter above(metrics, session.axis, 1000, 150, 3);
    EXPECT_LT(above.fClefX(), 0.0);
    EXPECT_DOUBLE_EQ(above.fClefX(), above.xpos(above.staffPosition(31)));

    session.setAxis(false, 40.0, 4000.0, 1000);
    GrandStaffPainter within(metrics, session.axis, 1000, 150, 3);
    EXPECT_DOUBLE_EQ(within.fClefX(), 0.0);
}

TEST(StaffSizeCalculator, SizesAndSnaps)
{
    EXPECT_EQ(AmbitusViewSizeCalculator::staffHeightForStaveDistance(3), 150);
    // Height over 50, rounded to nearest: 174 / 50 = 3.48 gives 3, 175 / 50 = 3.5 gives 4.
    EXPECT_EQ(AmbitusViewSizeCalculator::staveDistanceForStaffHeight(174), 3);
    EXPECT_EQ(AmbitusViewSizeCalculator::staveDistanceForStaffHeight(175), 4);

    FakeGuideSession session;
    session.setAxis(false, 16.0, 4186.0, 1200);
    AmbitusViewSizeCalculator horizontal(&session.axis);
    int size = 0;
    EXPECT_TRUE(horizontal.measure(3, 100, &size));
    // The height is 50 * 3 from the stave distance; the 100 passed in does not cap it.
    EXPECT_EQ(size, 150);
    EXPECT_TRUE(horizontal.valid);
    EXPECT_EQ(horizontal.musicFont.family(), QStringLiteral("Zivirive"));
    EXPECT_GT(horizontal.scaledAdvances[0], 0);
    EXPECT_EQ(horizontal.halfNoteWidth, horizontal.scaledAdvances[0] / 2);

    // A stave distance of 0 gives a music size of 0: invalid.
    EXPECT_FALSE(horizontal.measure(0, 100));
    // The same object was valid before, so a failed measure must clear the flag.
    EXPECT_FALSE(horizontal.valid);
}

TEST(StaffSizeCalculator, SqueezesGlyphsIntoANarrowVerticalStaff)
{
    FakeGuideSession session;
    session.setAxis(true, 100.0, 800.0, 2000); // wide line spacing: large glyphs
    AmbitusViewSizeCalculator vertical(&session.axis);
    int size = 0;
    ASSERT_TRUE(vertical.measure(3, 20, &size));
    EXPECT_EQ(size, 20);
    EXPECT_LT(vertical.horizontalScale, 1.0);
    EXPECT_EQ(vertical.scaledClefAdvance, int(std::round(vertical.clefAdvance * vertical.horizontalScale)));

    // With ample room the size is the width needed, not the width offered, and the scale left by
    // the narrow measure returns to 1.
    ASSERT_TRUE(vertical.measure(3, 100000, &size));
    EXPECT_DOUBLE_EQ(vertical.horizontalScale, 1.0);
    EXPECT_LT(size, 100000);
}

} // namespace
