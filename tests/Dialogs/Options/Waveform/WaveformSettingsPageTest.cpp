/*
 * Checks the waveform options page, whose controls write the window layout as soon as they are
 * clicked, without OnOK. The fixture sets a known layout and registers a listener that counts
 * change notices, so tests can tell a stored change from a click that changes nothing. The page
 * tests click boxes and buttons and read the layout's bits and flags back. The icon tests need no
 * engine: they render the layout and stereo pictures at double resolution and compare single
 * pixels.
 */
#include "Dialogs/Options/Waveform/WaveformSettingsPage.h"

#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/OptionsChangeListener.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = WaveformSettingsPage;
using Layout = Options::WindowLayout;

class NoticeCounter : public Options::OptionsChangeListener {
public:
    void optionsChanged() override { ++notices; }
    int notices = 0;
};

class WaveformPageTest : public ::testing::Test {
protected:
    // Starts with the timeline and its time scale visible, the waveform view hidden, and a
    // symmetric, linear, combined layout. Tests count notices and flips from this state, so
    // changing a value here changes what they expect.
    WaveformPageTest()
    {
        engine.createImplementation(nullptr, nullptr);
        layout().windowVisibility = Layout::TimeRulerBit | Layout::TimelineTimeScaleBit;
        layout().symmetricWaveform = true;
        layout().waveformUseDB = false;
        layout().showStereoChannelsSeparately = false;
        layout().showWaveViewFilmstrip = false;
        layout().showTimeRulerFilmstrip = false;
        engine.getOptions().addOptionsChangeListener(&counter);
    }
    // Members are destroyed in reverse order, so counter would go before engine. The listener is
    // therefore removed here, while both still exist, and the page goes first because it works on
    // the engine's options.
    ~WaveformPageTest() override
    {
        page.reset();
        engine.getOptions().removeOptionsChangeListener(&counter);
    }
    Layout& layout() { return engine.getOptions().windowLayout; }
    // Options must be set before this call, or be read again with readOptions. A second call
    // replaces the page of the first.
    Page& makePage()
    {
        page = std::make_unique<Page>();
        page->setLiveApply(true);
        return *page;
    }

    AppEngine engine { false, true };
    NoticeCounter counter;
    std::unique_ptr<Page> page;
};

TEST_F(WaveformPageTest, VisibilityBoxesSetTheirBitAtOnce)
{
    const struct {
        const char* name;
        QCheckBox* Page::*box;
        uint32_t bit;
    } cases[] = {
        { "Waveform", &Page::m_waveformViewButton, Layout::WaveViewBit },
        { "Waveform time scale", &Page::m_waveformTimeScaleButton, Layout::WaveViewScaleBit },
        { "Timeline", &Page::m_timelineViewButton, Layout::TimeRulerBit },
        { "Timeline amplitude scale", &Page::m_timelineAmplitudeScaleButton, Layout::PanelBit15 },
        { "Timeline time scale", &Page::m_timelineTimeScaleButton, Layout::TimelineTimeScaleBit },
    };
    // The starting mask holds three of the five bits, so those boxes are tested switching off and
    // the two scale boxes missing from it switching on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both views shown, so that every row is enabled.
        layout().windowVisibility = Layout::WaveViewBit | Layout::TimeRulerBit | Layout::TimelineTimeScaleBit;
        Page& p = makePage();
        QCheckBox* box = p.*c.box;
        const bool before = (layout().windowVisibility & c.bit) != 0;
        EXPECT_EQ(box->isChecked(), before);
        // The remaining bits are kept aside to prove that the click flips its own bit and no
        // other.
        const uint32_t others = layout().windowVisibility & ~c.bit;
        box->click();
        EXPECT_EQ((layout().windowVisibility & c.bit) != 0, !before);
        EXPECT_EQ(layout().windowVisibility & ~c.bit, others);
        // The click has already stored the change, so the page has nothing pending.
        EXPECT_FALSE(p.isModified());
    }
}

// Hiding the waveform view disables its dependent rows but must not clear them: the scale bit, the
// filmstrip flag and the check mark survive, so showing the view again can bring back the earlier
// choice. The timeline's rows are not affected.
TEST_F(WaveformPageTest, TheWaveformBoxEnablesItsRowsAndKeepsTheirFields)
{
    layout().windowVisibility |= Layout::WaveViewBit | Layout::WaveViewScaleBit;
    layout().showWaveViewFilmstrip = true;
    Page& p = makePage();
    EXPECT_TRUE(p.m_waveformTimeScaleButton->isEnabled());
    p.m_waveformViewButton->click();
    EXPECT_FALSE(p.m_waveformTimeScaleButton->isEnabled());
    EXPECT_FALSE(p.m_waveformFilmstripButton->isEnabled());
    EXPECT_TRUE(p.m_timelineTimeScaleButton->isEnabled());
    EXPECT_NE(layout().windowVisibility & Layout::WaveViewScaleBit, 0u);
    EXPECT_TRUE(layout().showWaveViewFilmstrip);
    EXPECT_TRUE(p.m_waveformTimeScaleButton->isChecked());
}

// The two filmstrip flags are switched one after the other, so a handler that wrote both from one
// box, or reset the other, would be caught.
TEST_F(WaveformPageTest, AFilmstripBoxChangesOnlyItsFlag)
{
    layout().windowVisibility |= Layout::WaveViewBit;
    Page& p = makePage();
    p.m_timelineFilmstripButton->click();
    EXPECT_TRUE(layout().showTimeRulerFilmstrip);
    EXPECT_FALSE(layout().showWaveViewFilmstrip);
    p.m_waveformFilmstripButton->click();
    EXPECT_TRUE(layout().showWaveViewFilmstrip);
    EXPECT_TRUE(layout().showTimeRulerFilmstrip);
}

TEST_F(WaveformPageTest, LayoutButtonsStoreShapeAndScale)
{
    // The order matters: the fixture starts as symmetric and linear, each row differs from the one
    // before, and the last returns to the start. Every click is thus a real change and must raise
    // exactly one notice.
    const struct {
        QToolButton* Page::*button;
        bool symmetric;
        bool decibel;
    } cases[] = {
        { &Page::m_symmetricDecibelButton, true, true },
        { &Page::m_skylineLinearButton, false, false },
        { &Page::m_skylineDecibelButton, false, true },
        { &Page::m_symmetricLinearButton, true, false },
    };
    Page& p = makePage();
    int notices = 0;
    for (const auto& c : cases) {
        (p.*c.button)->click();
        EXPECT_EQ(layout().symmetricWaveform, c.symmetric);
        EXPECT_EQ(layout().waveformUseDB, c.decibel);
        EXPECT_EQ(counter.notices, ++notices);
    }
    // The checked button again: nothing is stored, no one is told.
    p.m_symmetricLinearButton->click();
    EXPECT_EQ(counter.notices, notices);
    // The menu command's operation tells even without a change.
    Page::setWaveformLayout(true, false);
    EXPECT_EQ(counter.notices, notices + 1);
}

// The combined button starts checked. The first click on the other one stores the choice and gives
// one notice; clicking it again leaves the count at 1.
TEST_F(WaveformPageTest, StereoButtonsStoreTheLaneChoice)
{
    Page& p = makePage();
    EXPECT_TRUE(p.m_stereoCombinedButton->isChecked());
    p.m_stereoSeparateButton->click();
    EXPECT_TRUE(layout().showStereoChannelsSeparately);
    EXPECT_EQ(counter.notices, 1);
    p.m_stereoSeparateButton->click();
    EXPECT_EQ(counter.notices, 1);
    EXPECT_EQ(p.m_stereoSeparateButton->accessibleName(), "Separate");
    EXPECT_GE(p.m_stereoCombinedButton->iconSize().height(), 44);
    EXPECT_EQ(p.m_stereoCombinedButton->iconSize().width(), 120);
}

TEST_F(WaveformPageTest, ReadOptionsShowsTheStoredLayout)
{
    Page& p = makePage();
    layout().symmetricWaveform = false;
    layout().waveformUseDB = true;
    layout().showStereoChannelsSeparately = true;
    // The layout was changed directly after the page was built, so the buttons show the old state
    // until this call.
    p.readOptions();
    EXPECT_TRUE(p.m_skylineDecibelButton->isChecked());
    // Within the group, id 3 is the skyline shape with the decibel scale.
    EXPECT_EQ(p.m_layoutButtons->checkedId(), 3);
    EXPECT_TRUE(p.m_stereoSeparateButton->isChecked());
}

// Renders at device pixel ratio 2, so a size of 96 x 44 yields 192 x 88 pixels. The tests below
// therefore double their logical coordinates.
QImage iconImage(const QIcon& icon, QIcon::State state, QSize size)
{
    return icon.pixmap(size, 2.0, QIcon::Normal, state).toImage();
}

TEST(WaveformIcons, FramesShowTheCheckedState)
{
    QPalette palette;
    palette.setColor(QPalette::Mid, QColor(120, 120, 120));
    palette.setColor(QPalette::Highlight, QColor(0, 90, 220));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    const QIcon icon = WaveformSettingsPage::makeLayoutIcon(0, palette);
    const QImage off = iconImage(icon, QIcon::Off, QSize(96, 44));
    const QImage on = iconImage(icon, QIcon::On, QSize(96, 44));
    ASSERT_EQ(off.size(), QSize(192, 88));
    // The middle of the top edge, in device pixels.
    EXPECT_EQ(off.pixelColor(96, 1).rgb(), QColor(120, 120, 120).rgb());
    EXPECT_EQ(on.pixelColor(96, 1).rgb(), QColor(0, 90, 220).rgb());
    // Row 3 belongs to the second logical row, so the checked frame has to be thicker than one
    // logical pixel.
    EXPECT_EQ(on.pixelColor(96, 3).rgb(), QColor(0, 90, 220).rgb());
}

TEST(WaveformIcons, SymmetricFillsBelowTheCentreAndSkylineRisesFromTheBottom)
{
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 90, 220));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    const QSize size(96, 44);
    const QImage symmetric = iconImage(WaveformSettingsPage::makeLayoutIcon(0, palette), QIcon::Off, size);
    const QImage skyline = iconImage(WaveformSettingsPage::makeLayoutIcon(2, palette), QIcon::Off, size);
    // Just after the first burst's onset (t = 0.1) the envelope is near its peak.
    const int x = static_cast<int>(2 * (3.5 + 0.1 * 89));
    const QRgb accent = QColor(0, 90, 220).rgb();
    const QRgb base = QColor(255, 255, 255).rgb();
    // Symmetric: filled a quarter height above and below the centre line (y = 22).
    EXPECT_EQ(symmetric.pixelColor(x, 2 * 16).rgb(), accent);
    EXPECT_EQ(symmetric.pixelColor(x, 2 * 28).rgb(), accent);
    // Skyline: filled just above the bottom edge, empty near the top before the loud part.
    EXPECT_EQ(skyline.pixelColor(x, 2 * 38).rgb(), accent);
    // t = 0.02 falls before the burst, at column 10, where the area near the top must still show
    // the background.
    EXPECT_EQ(skyline.pixelColor(static_cast<int>(2 * (3.5 + 0.02 * 89)), 2 * 8).rgb(), base);
}

TEST(WaveformIcons, SeparateStereoDrawsTwoLanes)
{
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 90, 220));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    const QSize size(120, 96);
    const QImage separate
        = iconImage(WaveformSettingsPage::makeStereoIcon(true, true, false, size, palette), QIcon::Off, size);
    // Each lane gets half of what remains after 7 points: (96 - 7) / 2 = 44.5.
    const double m = (96 - 7) / 2.0;
    const QRgb accent = QColor(0, 90, 220).rgb();
    // At t = 0.5 channel 0 is quiet and channel 1 about to swell; at t = 0.06 the reverse.
    auto laneCentre = [&](int lane) {
        // The centres come out at 3.5 + 21.25 = 24.75 and 50 + 21.25 = 71.25 points, which are
        // device rows 49 and 142 after doubling and cutting.
        return static_cast<int>(2 * (lane == 0 ? 3.5 + (m - 2) / 2 : m + 5.5 + (m - 2) / 2));
    };
    const int early = static_cast<int>(2 * (3.5 + 0.07 * 113));
    // Both samples lie 12 points above their lane's centre in the same column, 22. Lane 0 is loud
    // enough there to be filled and lane 1 is not, so one signal drawn in both lanes would fail.
    EXPECT_EQ(separate.pixelColor(early, laneCentre(0) - 2 * 12).rgb(), accent);
    EXPECT_NE(separate.pixelColor(early, laneCentre(1) - 2 * 12).rgb(), accent);
}

} // namespace
