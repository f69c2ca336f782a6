// The per-frame marks of sounding notes on the staff view: which notes get them, their ledger
// lines on a vertical staff, the accidental glyphs, and clipping to the view.
#include "GuideDoubles.h"

#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/GrandStaffPainter.h"
#include "Guides/Staff/StaffGlyphs.h"
#include "Settings/Guides/AmbitusData.h"

#include <gtest/gtest.h>

#include <memory>

using namespace GuideTest;
using Sprite = AmbitusView::StaffSprite;

namespace {

class StaffOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxis(true, 100.0, 1600.0, 400);
        view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
        view->setGeometry(QRect(500, 20, 100, 400));
        view->paintNow(); // measures the music font
    }
    int count(Sprite::Kind kind) const
    {
        int n = 0;
        for (const Sprite& s : view->overlaySprites())
            n += s.kind == kind ? 1 : 0;
        return n;
    }

    FakeGuideSession session;
    std::unique_ptr<AmbitusView> view;
};

TEST_F(StaffOverlay, MarksTonesOfBothChannelsWithLedgerLines)
{
    session.tones.channels[1].push_back(ToneSelection::fromNote(72, 72)); // C6: ledgers on A5 and C6
    view->updateOverlays();
    EXPECT_EQ(count(Sprite::LedgerLine), 2);
    ASSERT_EQ(count(Sprite::Glyph), 1);
    const Sprite& glyph = view->overlaySprites().back();
    EXPECT_EQ(glyph.glyph, StaffGlyphs::noteHead());
    // In window pixels, in the fixed column at the clef's advance, around the note's row.
    GrandStaffPainter staff(*view, session.axis, 100, 400, 3);
    const int row = int(std::round(staff.ypos(staff.staffPosition(72) + 2)));
    EXPECT_EQ(glyph.rect.left(), 500 + view->scaledClefAdvance);
    EXPECT_LE(glyph.rect.top(), 20 + row);
    EXPECT_GE(glyph.rect.bottom(), 20 + row);
    for (const Sprite& s : view->overlaySprites())
        EXPECT_TRUE(view->geometry().contains(s.rect)) << s.rect.x() << "," << s.rect.y();
}

TEST_F(StaffOverlay, SharpsStandOnTheirNaturalWithTheSharpGlyph)
{
    session.tones.channels[0].push_back(ToneSelection::fromNote(73, 73));
    view->updateOverlays();
    EXPECT_EQ(count(Sprite::LedgerLine), 2);
    EXPECT_EQ(view->overlaySprites().back().glyph, StaffGlyphs::sharpNote());
}

TEST_F(StaffOverlay, OnlyThePitchNoteMarksAWindowOfAnotherDocument)
{
    session.tones.channels[0].push_back(ToneSelection::fromNote(72, 72));
    session.active = false;
    view->updateOverlays();
    EXPECT_TRUE(view->overlaySprites().empty());
    session.pitchNote = 57; // A4: inside the staff, no ledger line
    view->updateOverlays();
    EXPECT_EQ(count(Sprite::LedgerLine), 0);
    EXPECT_EQ(count(Sprite::Glyph), 1);
}

TEST_F(StaffOverlay, MarksOutsideTheViewAreClippedAway)
{
    session.tones.channels[0].push_back(ToneSelection::fromNote(108, 108)); // C8, far above 1600 Hz
    view->updateOverlays();
    // The head lies above the view; only the ledger lines that reach into it remain.
    EXPECT_EQ(count(Sprite::Glyph), 0);
    for (const Sprite& s : view->overlaySprites())
        EXPECT_TRUE(view->geometry().contains(s.rect));
}

} // namespace
