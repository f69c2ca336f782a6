// The staff view under the mouse: playable ranges, their tones from press to release, gliding
// between tone bands, the cursor and the status readout.
#include "GuideDoubles.h"

#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Guides/NoteLookup.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GuideTest;
using Options::AmbitusData;

namespace {

// Inner and outer bounds coincide here, so the band has no margin around it. The centre is
// assigned separately and may lie outside the bounds, as it does for the range "off".
AmbitusData::Range toneRange(const char* name, double centre, double low, double high)
{
    AmbitusData::Range range(name, 0x00C000, -1, low, low, high, high);
    range.center = centre;
    return range;
}

// Gives each test four ranges in a 100 by 400 view on a fake session. The ranges live in the
// global AmbitusData::active(), so SetUp keeps a copy and TearDown puts it back; otherwise edits
// would leak into later tests.
class AmbitusViewInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = AmbitusData::active();
        AmbitusData& data = AmbitusData::active();
        data.ranges = { toneRange("A", 220.0, 200.0, 240.0), toneRange("off", 500.0, 300.0, 400.0),
            AmbitusData::Range("voice", 0xC00000, -1, 150, 200, 1200, 1300),
            toneRange("B", 660.0, 600.0, 700.0) };
        data.repeatAllOctaves = false;
        data.centRadius = 50.0;
        session.setAxis(true, 100.0, 1600.0, 400);
        session.toolbar = &toolbar;
        view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
        view->setGeometry(QRect(0, 0, 100, 400)); // four columns of 25 pixels
    }
    void TearDown() override
    {
        // The view goes first, while the data and the session it was built on still exist.
        view.reset();
        AmbitusData::active() = saved;
    }

    // Converts a frequency to a widget row. Pixels on the axis count from the low end and rows
    // from the top, so pixel 0 becomes row 400 - 1 - 0 = 399.
    int rowOf(double f) const
    {
        return int(std::round(session.axis.pixelLength() - 1.0 - session.axis.frequencyToPixel(f)));
    }
    // Delivers the event synchronously, so its effects can be checked on the next line. The
    // changed button is fixed to left; pass Qt::NoButton as the held buttons for a release or a
    // plain hover.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view->input(), &event);
    }
    std::vector<ToneCall> toneCalls() const { return session.tones.calls; }

    AmbitusData saved;
    FakeGuideSession session;
    StaffToolbarModel toolbar;
    std::unique_ptr<AmbitusView> view;
};

TEST_F(AmbitusViewInputTest, HitsOnlyRangesWithACentre)
{
    const AmbitusView::RangeHit a = view->playableRangeAt(QPoint(10, rowOf(220)));
    EXPECT_TRUE(a.hit);
    EXPECT_FLOAT_EQ(a.frequency, 220.0f);
    EXPECT_EQ(view->hoverName(), QStringLiteral("A"));
    // The first column covers x 0 to 24. Its left pixel is a border, which is why the hit starts
    // at 1 and x = 0 misses below.
    EXPECT_EQ(a.rect.left(), 1);
    EXPECT_EQ(a.rect.right(), 24);

    // A centre outside the inner bounds plays their middle.
    EXPECT_FLOAT_EQ(view->playableRangeAt(QPoint(35, rowOf(350))).frequency, 350.0f);
    // The voice range has no centre; a column border and a row outside the range miss too.
    EXPECT_FALSE(view->playableRangeAt(QPoint(60, rowOf(500))).hit);
    EXPECT_FALSE(view->playableRangeAt(QPoint(0, rowOf(220))).hit);
    EXPECT_FALSE(view->playableRangeAt(QPoint(10, rowOf(400))).hit);
    // A miss also resets the hover state left by the earlier hits.
    EXPECT_DOUBLE_EQ(view->hoverFrequency(), 0.0);
}

// On a horizontal axis the ranges stack in rows of 25 pixels with the order reversed. At y = 10
// the pointer is on "B", the last range; at y = 85 it is on "A", whose 200 to 240 Hz band does not
// contain 660.
TEST_F(AmbitusViewInputTest, RowsTakeTheLastRangeAtTheTop)
{
    session.setAxis(false, 100.0, 1600.0, 400);
    AmbitusView rows(&session, 0, nullptr, 2);
    rows.setGeometry(QRect(0, 0, 400, 100));
    const int x = int(std::round(session.axis.frequencyToPixel(660)));
    const AmbitusView::RangeHit top = rows.playableRangeAt(QPoint(x, 10));
    EXPECT_TRUE(top.hit);
    EXPECT_EQ(rows.hoverName(), QStringLiteral("B"));
    EXPECT_FALSE(rows.playableRangeAt(QPoint(x, 85)).hit);
}

TEST_F(AmbitusViewInputTest, RepeatedOctavesPlayEachVisibleOctave)
{
    AmbitusData::active().repeatAllOctaves = true;
    // The centre 220 doubles to 440 and 880, and the hit reports the octave under the pointer. In
    // between there are gaps: the band 200 to 240 repeats at 400 to 480, so 311 misses.
    for (double f : { 220.0, 440.0, 880.0 }) {
        const AmbitusView::RangeHit hit = view->playableRangeAt(QPoint(10, rowOf(f)));
        EXPECT_TRUE(hit.hit) << f;
        EXPECT_NEAR(hit.frequency, f, 0.01) << f;
    }
    EXPECT_FALSE(view->playableRangeAt(QPoint(10, rowOf(311))).hit);
}

TEST_F(AmbitusViewInputTest, PressSoundsUntilReleaseAndDragSwitchesOncePerBand)
{
    // Replaces "off" with a band around 330 Hz in the second column, so the drag has a neighbour
    // to glide into.
    AmbitusData::active().ranges[1] = toneRange("C", 220.0 * 1.5, 320, 340);
    mouse(QEvent::MouseButtonPress, QPoint(10, rowOf(220)));
    ASSERT_EQ(toneCalls().size(), 1u);
    EXPECT_EQ(toneCalls()[0].what, "set");
    EXPECT_FLOAT_EQ(toneCalls()[0].tone.frequency, 220.0f);
    EXPECT_EQ(toneCalls()[0].tone.id, 0);
    EXPECT_EQ(session.toolbarHides, 1);
    EXPECT_EQ(session.cursors.back(), AmbitusView::kPointingHandCursor);

    // Moving within the band keeps the tone; into the next tone band switches once.
    mouse(QEvent::MouseMove, QPoint(12, rowOf(225)));
    mouse(QEvent::MouseMove, QPoint(35, rowOf(330)));
    mouse(QEvent::MouseMove, QPoint(36, rowOf(331)));
    // Three calls in total: the first set, then one remove and one set for the switch. The moves
    // to 225 and 331 Hz stay inside their bands and add none.
    ASSERT_EQ(toneCalls().size(), 3u);
    EXPECT_EQ(toneCalls()[1].what, "remove");
    EXPECT_EQ(toneCalls()[2].what, "set");
    EXPECT_FLOAT_EQ(toneCalls()[2].tone.frequency, 330.0f);

    // Empty space keeps the last tone; the release ends it.
    mouse(QEvent::MouseMove, QPoint(60, rowOf(900)));
    EXPECT_EQ(toneCalls().size(), 3u);
    EXPECT_EQ(session.cursors.back(), 0);
    mouse(QEvent::MouseButtonRelease, QPoint(60, rowOf(900)), Qt::NoButton);
    ASSERT_EQ(toneCalls().size(), 4u);
    EXPECT_EQ(toneCalls()[3].what, "remove");
    // The remove has to match the tone set last, or the channel would still hold it.
    EXPECT_TRUE(session.tones.channels[0].empty());
}

TEST_F(AmbitusViewInputTest, PressOnAVoiceRangeSoundsNothing)
{
    mouse(QEvent::MouseButtonPress, QPoint(60, rowOf(500)));
    mouse(QEvent::MouseButtonRelease, QPoint(60, rowOf(500)), Qt::NoButton);
    EXPECT_TRUE(toneCalls().empty());
    EXPECT_EQ(session.cursors.back(), 0);
}

// Equal-tempered notes at A4 = 440 Hz named by letter, as the analysis layer installs them.
class LetterNotes : public NoteLookup {
public:
    // Index 57 is A4, that is 4 * 12 + 9. For 660 Hz, 12 * log2(1.5) is about 7.02, which rounds
    // to index 64.
    int nearestNote(double f) const override { return int(std::lround(12.0 * std::log2(f / 440.0) + 57.0)); }
    double noteFrequency(int index) const override { return 440.0 * std::exp2((index - 57) / 12.0); }
    double referenceFrequency() const override { return 440.0; }
    std::string noteName(int index) const override
    {
        static const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        // Index 64 gives 64 % 12 = 4, "E", and 64 / 12 = 5, so "E5". The index must not be
        // negative, since the remainder is used as an array index.
        return names[index % 12] + std::to_string(index / 12);
    }
};

TEST_F(AmbitusViewInputTest, HoverFillsTheReadout)
{
    LetterNotes notes;
    // The lookup is global and points at a local object, so it has to be uninstalled before this
    // test returns.
    NoteLookup::install(&notes, &notes);
    mouse(QEvent::MouseMove, QPoint(85, rowOf(660)), Qt::NoButton);
    ASSERT_FALSE(session.statusSources.empty());
    EXPECT_EQ(session.statusSources.back(), view.get());
    // The status bar fills the window's record through the view.
    const HoverCursorInfo& info = session.readout;
    EXPECT_EQ(info.frequencyText, QStringLiteral("660 Hz"));
    EXPECT_EQ(info.extraText, QStringLiteral("B"));
    NoteLookup::install(nullptr, nullptr);
    // 660 Hz is E5 and 2 cents.
    EXPECT_EQ(info.noteText.trimmed(), QStringLiteral("E5+2ct"));

    // The voice range is not playable, so hovering it must clear the texts left by "B".
    mouse(QEvent::MouseMove, QPoint(60, rowOf(500)), Qt::NoButton);
    EXPECT_TRUE(info.frequencyText.isEmpty());
    EXPECT_TRUE(info.extraText.isEmpty());
}

// Both views share the session's toolbar. The controller is counted as a child of that toolbar, so
// a second view asking for its input must reuse the existing one.
TEST_F(AmbitusViewInputTest, TheInputMakesOneToolbarControllerPerWindow)
{
    view->input();
    AmbitusView second(&session, 0, nullptr, 2);
    second.input();
    EXPECT_EQ(toolbar.findChildren<AmbitusViewSchemaController*>().size(), 1);
}

} // namespace
