// The staff view painted into its bitmap: bands where their frequencies lie, the rows order,
// the transparency mix, repeated octaves, labels and the staff lines of the vertical layout.
#include "GuideDoubles.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/GrandStaffPainter.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

using namespace GuideTest;
using Options::AmbitusData;

namespace {

constexpr uint32_t kRed = 0x0000C0; // words hold red in the low byte
constexpr uint32_t kBlue = 0xC00000;

class AmbitusViewPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = AmbitusData::active();
        savedTransparency = Options::KalventGraphOptions::global().ambitusViewTransparency;
        AmbitusData& data = AmbitusData::active();
        data.ranges.clear();
        data.displayVoiceRanges = true;
        data.displayNoteLines = false;
        data.repeatAllOctaves = false;
        data.numTracks = -1;
        data.centRadius = 50.0;
    }
    void TearDown() override
    {
        view.reset();
        AmbitusData::active() = saved;
        Options::KalventGraphOptions::global().ambitusViewTransparency = savedTransparency;
    }

    QImage paint(bool vertical, int width, int height, const char* name)
    {
        session.setAxis(vertical, 100.0, 1600.0, vertical ? height : width);
        view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
        view->setGeometry(QRect(0, 0, width, height));
        EXPECT_TRUE(view->paintNow());
        QImage image = view->image(view->nextIndex());
        image.save(QDir::temp().filePath(QString::fromLatin1(name)));
        return image;
    }

    // The row of a frequency on the vertical axis, the column on the horizontal one.
    int pixelOf(double f, bool vertical) const
    {
        const double p = session.axis.frequencyToPixel(f);
        return int(std::round(vertical ? session.axis.pixelLength() - 1.0 - p : p));
    }

    QRgb background() const { return view->background().rgb() & 0xFFFFFFu; }

    AmbitusData saved;
    int savedTransparency = 0;
    FakeGuideSession session;
    std::unique_ptr<AmbitusView> view;
};

TEST_F(AmbitusViewPaint, ColumnsFillInnerBandsOpaqueWithoutNoteLines)
{
    AmbitusData& data = AmbitusData::active();
    data.ranges.push_back(AmbitusData::Range("low", kRed, -1, 150, 200, 300, 400));
    data.ranges.push_back(AmbitusData::Range("high", kBlue, -1, 500, 600, 900, 1000));
    Options::KalventGraphOptions::global().ambitusViewTransparency = 255;
    const QImage image = paint(true, 100, 400, "staff-columns.png");

    // Without note lines the transparency is 0: (c * 255 + b * 0) >> 8.
    const QRgb red = view->mixedColor(ColorTable::toQColor(kRed), 0).rgb() & 0xFFFFFFu;
    const QRgb blue = view->mixedColor(ColorTable::toQColor(kBlue), 0).rgb() & 0xFFFFFFu;
    EXPECT_EQ(red, 0xBF0000u);
    // Column 0 spans x 1..48, column 1 x 51..98; inner bands opaque even at transparency 255.
    EXPECT_EQ(rgbAt(image, 3, pixelOf(250, true)), red);
    EXPECT_EQ(rgbAt(image, 53, pixelOf(750, true)), blue);
    // Outside the outer bounds, between the columns and in the other column: background.
    EXPECT_EQ(rgbAt(image, 3, pixelOf(120, true)), background());
    EXPECT_EQ(rgbAt(image, 3, pixelOf(750, true)), background());
    EXPECT_EQ(rgbAt(image, 0, pixelOf(250, true)), background());
    EXPECT_EQ(rgbAt(image, 53, pixelOf(250, true)), background());
    // The fade between outer and inner start lies between background and band.
    const QColor fade = QColor(image.pixel(3, pixelOf(175, true)));
    EXPECT_GT(fade.red(), QColor(background()).red() / 2);
    EXPECT_NE(fade.rgb() & 0xFFFFFFu, red);
}

TEST_F(AmbitusViewPaint, NoteLinesMixBandsWithTheBackground)
{
    AmbitusData& data = AmbitusData::active();
    data.displayNoteLines = true;
    // Above F5, the highest staff line, and left of the label.
    data.ranges.push_back(AmbitusData::Range("band", kRed, -1, 900, 1000, 1400, 1500));
    Options::KalventGraphOptions::global().ambitusViewTransparency = 128;
    const QImage image = paint(true, 50, 400, "staff-mixed.png");
    const QColor expected = view->mixedColor(ColorTable::toQColor(kRed), 128);
    const QColor b = view->background();
    EXPECT_EQ(expected.red(), (0xC0 * 127 + b.red() * 128) >> 8);
    EXPECT_EQ(rgbAt(image, 2, pixelOf(1200, true)), expected.rgb() & 0xFFFFFFu);
}

TEST_F(AmbitusViewPaint, RowsPutTheLastRangeOnTop)
{
    AmbitusData& data = AmbitusData::active();
    data.ranges.push_back(AmbitusData::Range("first", kRed, -1, 150, 200, 1200, 1300));
    data.ranges.push_back(AmbitusData::Range("last", kBlue, -1, 150, 200, 1200, 1300));
    const QImage image = paint(false, 400, 60, "staff-rows.png");
    const int x = pixelOf(300, false);
    EXPECT_EQ(rgbAt(image, x, 3), view->mixedColor(ColorTable::toQColor(kBlue), 0).rgb() & 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, x, 33), view->mixedColor(ColorTable::toQColor(kRed), 0).rgb() & 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, x, 0), background());
    EXPECT_EQ(rgbAt(image, pixelOf(1450, false), 3), background());
}

TEST_F(AmbitusViewPaint, RepeatedOctavesBandOnlyRangesWithACentre)
{
    AmbitusData& data = AmbitusData::active();
    data.repeatAllOctaves = true;
    AmbitusData::Range tone("tone", kRed, -1, 0, 0, 0, 0);
    tone.center = 200.0;
    data.ranges.push_back(tone);
    data.ranges.push_back(AmbitusData::Range("voice", kBlue, -1, 150, 200, 1200, 1300));
    const QImage image = paint(true, 100, 400, "staff-octaves.png");
    // Each octave's band peaks at its centre row (a fade on either side).
    for (double f : { 200.0, 400.0, 800.0 }) {
        const QColor c(image.pixel(3, pixelOf(f, true)));
        EXPECT_GT(c.red(), 150) << f;
        EXPECT_LT(c.green(), 80) << f;
    }
    EXPECT_EQ(rgbAt(image, 3, pixelOf(283.0, true)), background());
    // The voice range keeps its label but gets no band.
    EXPECT_EQ(rgbAt(image, 53, pixelOf(600, true)), background());
    EXPECT_GT(countOther(image, QRect(51, 0, 48, 400), background()), 20);
}

TEST_F(AmbitusViewPaint, ColumnsLayoutDrawsTenStaffLines)
{
    AmbitusData& data = AmbitusData::active();
    data.displayNoteLines = true;
    // A range above the axis: only the staff and a label.
    data.ranges.push_back(AmbitusData::Range("out", kRed, -1, 2000, 2100, 2200, 2300));
    session.setAxis(true, 60.0, 1000.0, 600);
    view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
    view->setGeometry(QRect(0, 0, 100, 600));
    ASSERT_TRUE(view->paintNow());
    const QImage image = view->image(view->nextIndex());
    image.save(QDir::temp().filePath(QStringLiteral("staff-lines.png")));
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    const QRgb text = view->textColor().rgb() & 0xFFFFFFu;
    for (int note : { 31, 35, 38, 41, 45, 52, 55, 59, 62, 65 }) {
        const double y = notes.getPixelFracInv_f(notes.keyPositions[size_t(note)] + 2, session.axis);
        const int row = int(std::floor(y));
        const bool onLine = rgbAt(image, 97, row) == text || rgbAt(image, 97, row - 1) == text
            || rgbAt(image, 97, row + 1) == text;
        EXPECT_TRUE(onLine) << "note " << note;
    }
    // Between E4 and G4 there is no line at the right edge.
    const double e4 = notes.getPixelFracInv_f(notes.keyPositions[52] + 2, session.axis);
    const double g4 = notes.getPixelFracInv_f(notes.keyPositions[55] + 2, session.axis);
    EXPECT_NE(rgbAt(image, 97, int((e4 + g4) / 2)), text);
    // The clefs put ink at the left.
    EXPECT_GT(countOther(image, QRect(0, int(g4) - 40, 30, 60), background()), 50);
}

TEST_F(AmbitusViewPaint, RowsLayoutDrawsTheLadderOfNaturalNoteHeads)
{
    AmbitusData& data = AmbitusData::active();
    data.displayNoteLines = true;
    data.ranges.push_back(AmbitusData::Range("out", kRed, -1, 6000, 6100, 6200, 6300));
    const int stave = AmbitusViewSizeCalculator::optionStaveDistance();
    session.setAxis(false, 60.0, 2000.0, 1200);
    view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
    view->setGeometry(QRect(0, 0, 1200, 50 * stave));
    ASSERT_TRUE(view->paintNow());
    const QImage image = view->image(view->nextIndex());
    image.save(QDir::temp().filePath(QStringLiteral("staff-ladder.png")));

    GrandStaffPainter staff(*view, session.axis, image.width(), image.height(), stave);
    const QRgb black = 0;
    for (int note : { 36, 48, 55, 69 }) { // C3, C4, G4, A5: heads in black where they stand
        const GrandStaffPainter::NotePlacement p = staff.placeNote(note, false, false);
        const QRect head(int(p.origin.x()), int(p.y) - stave, view->scaledAdvances[0], 2 * stave);
        int ink = 0;
        for (int y = head.top(); y <= head.bottom(); ++y)
            for (int x = head.left(); x <= head.right(); ++x)
                ink += image.rect().contains(x, y) && rgbAt(image, x, y) == black ? 1 : 0;
        EXPECT_GT(ink, 2) << note;
    }
    // C#4 gets no head: the column between the C4 and D4 heads stays free at the C#'s row.
    const double cs = staff.xpos(staff.staffPosition(49) + 2);
    EXPECT_NE(rgbAt(image, int(cs), int(staff.stepY(28)) - stave), black);
}

TEST_F(AmbitusViewPaint, NoRangesOrNarrowColumnsLeaveOnlyTheBackground)
{
    QImage image = paint(true, 100, 400, "staff-empty.png");
    EXPECT_EQ(countOther(image, image.rect(), background()), 0);

    AmbitusData& data = AmbitusData::active();
    data.displayNoteLines = true;
    for (int i = 0; i < 40; ++i)
        data.ranges.push_back(AmbitusData::Range("r", kRed, -1, 150, 200, 300, 400));
    image = paint(true, 100, 400, "staff-narrow.png");
    EXPECT_EQ(countOther(image, image.rect(), background()), 0);
}

TEST_F(AmbitusViewPaint, OnlyADirtyBitmapIsPainted)
{
    session.setAxis(true, 100.0, 1600.0, 400);
    AmbitusView staff(&session, 0, nullptr, 1);
    staff.setGeometry(QRect(0, 0, 100, 400));
    EXPECT_TRUE(staff.paintBitmap());
    EXPECT_FALSE(staff.paintBitmap());
    staff.optionsChanged();
    EXPECT_TRUE(staff.paintBitmap());
    staff.customUIChanged();
    EXPECT_TRUE(staff.isBitmapDirty());
    // Tones changing on another thread only ask for a frame.
    const int frames = session.frames.load();
    staff.onTonesChanged();
    EXPECT_EQ(session.frames.load(), frames + 1);
    EXPECT_EQ(session.tones.sources.size(), 1u);
}

// Where a label's letters lie along the axis: the first and last row (vertical) or column
// (horizontal) that holds a pixel of the text colour; (-1, -1) when none does.
std::pair<int, int> inkAlong(const QImage& image, bool vertical, QRgb text)
{
    std::pair<int, int> span { -1, -1 };
    const int along = vertical ? image.height() : image.width();
    const int across = vertical ? image.width() : image.height();
    for (int a = 0; a < along; ++a) {
        for (int c = 0; c < across; ++c) {
            if (rgbAt(image, vertical ? c : a, vertical ? a : c) == text) {
                span = { span.first < 0 ? a : span.first, a };
                break;
            }
        }
    }
    return span;
}

TEST_F(AmbitusViewPaint, ALabelStaysWholeInsideTheViewOrIsElided)
{
    struct Case {
        const char* name;
        bool vertical;
        double bounds[4];
        int length; // of the view along the axis
        bool whole;
    };
    // The axis runs from 100 to 1600 Hz; the view is 24 pixels across it.
    const Case cases[] = {
        { "band-past-the-top", true, { 330, 392, 2352, 3520 }, 300, true },
        { "short-band-at-the-top", true, { 1300, 1350, 1450, 1500 }, 300, true },
        { "band-below-the-bottom", true, { 40, 50, 80, 90 }, 300, true },
        { "view-shorter-than-the-name", true, { 150, 200, 1000, 1200 }, 80, false },
        { "short-band-at-the-right", false, { 1300, 1350, 1450, 1500 }, 300, true },
        { "row-shorter-than-the-name", false, { 150, 200, 1000, 1200 }, 80, false },
    };
    const auto draw = [&](const Case& c, const double bounds[4], int length, const std::string& file) {
        AmbitusData::active().ranges.assign(1, AmbitusData::Range("Singable Overtones", kRed, -1, bounds[0],
            bounds[1], bounds[2], bounds[3]));
        const QImage image
            = c.vertical ? paint(true, 24, length, file.c_str()) : paint(false, length, 24, file.c_str());
        return std::make_pair(image, inkAlong(image, c.vertical, view->textColor().rgb() & 0xFFFFFFu));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name in a view long enough to centre it in its band.
        const double roomy[4] = { 110, 120, 1500, 1550 };
        const auto [reference, whole] = draw(c, roomy, 1200, std::string("staff-label-whole-") + c.name + ".png");
        ASSERT_GT(whole.second - whole.first, 60);
        const auto [image, ink] = draw(c, c.bounds, c.length, std::string("staff-label-") + c.name + ".png");
        ASSERT_GE(ink.first, 0) << "no label is drawn";
        // Letters clear of both ends: no edge cuts them.
        EXPECT_GT(ink.first, 0);
        EXPECT_LT(ink.second, c.length - 1);
        if (c.whole) {
            EXPECT_EQ(ink.second - ink.first, whole.second - whole.first);
        } else {
            EXPECT_LT(ink.second - ink.first, whole.second - whole.first);
            EXPECT_GT(ink.second - ink.first, c.length / 2) << "the elided name fills the room it has";
        }
    }
}

} // namespace
