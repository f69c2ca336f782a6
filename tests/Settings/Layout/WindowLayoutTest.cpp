/*
 * Pins the XML form and the rules of the window layout record: attribute order, fall-backs for bad
 * input, pixel conversion, frequency axes and visibility bits. The read and write helpers pass a
 * layout through an in-memory document, so a test can compare single attributes or the whole text.
 * Two values outside the record affect results and must be put back: the static merge flag, which
 * a guard restores, and the UI scale factor, which one test restores by hand.
 */
#include "Settings/Layout/WindowLayout.h"

#include "Core/Ui/CDPI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::WindowLayout;

// Sets the static merge flag for one scope. The destructor puts the former value back on any way
// out of the scope, so a later test does not inherit the setting.
class MergeFlag {
public:
    explicit MergeFlag(bool on)
        : m_saved(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeFlag() { LoadableFromXML::s_mergeFlag = m_saved; }

private:
    bool m_saved;
};

void read(WindowLayout& layout, const std::string& attributes)
{
    // The attribute text goes in unescaped, so callers pass ready name="value" pairs. An empty
    // string gives an element with no attributes at all.
    const std::string text = "<WindowLayout " + attributes + "/>";
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    layout.readFromElement(doc.root());
}

XmlDocument write(const WindowLayout& layout)
{
    XmlDocument doc(layout.elementName());
    XmlElement root = doc.root();
    layout.writeToElement(root);
    return doc;
}

TEST(WindowLayoutTest, WritesEveryAttributeInItsOrder)
{
    const XmlDocument doc = write(WindowLayout());
    std::vector<std::string> names;
    for (const XmlAttribute& a : doc.root().attributes())
        names.push_back(a.name());
    // Vectors compare position by position, so a moved attribute fails here just like a missing
    // one.
    const std::vector<std::string> expected = { "maxStaffWidth", "staveDistance", "waveViewHeight2",
        "timeRulerHeight2", "secondarySpectrumWidth", "videoViewWidth", "videoViewHeight", "videoPlacement",
        "videoOverlayWidth", "videoOverlayHeight", "windowVisibility", "useVerticalScaleText",
        "hideScaleLabels", "hideTiledFrequencyScale", "timeRulerOnTop", "horzSpectrumStacked",
        "spectrogramFrequencyVertical", "spectrumFrequencyVertical", "markerListHeight", "cqHistoryHeight",
        "fullScreen", "mainMenu", "markerScopeInfo", "symmetricWaveform", "waveformUseDB",
        "showStereoChannelsSeparately", "showWaveViewFilmstrip", "showTimeRulerFilmstrip", "tilingMode",
        "useFixedTwoPaneLayout", "splitPaneIndex", "activePaneIndex", "firstPaneActiveIndex",
        "secondPaneActiveIndex" };
    EXPECT_EQ(names, expected);
    EXPECT_EQ(write(WindowLayout()).root().attribute("windowVisibility").value(), "1443183");
}

TEST(WindowLayoutTest, RoundTripKeepsEveryField)
{
    WindowLayout layout;
    layout.maxStaffWidth = 150;
    layout.staveDistance = 7;
    layout.waveViewHeight2 = 0.3;
    layout.timeRulerHeight2 = 0.15;
    layout.secondarySpectrumWidth = 0.4;
    layout.videoViewWidth = 0.5;
    layout.videoViewHeight = 0.45;
    layout.videoPlacement = 4;
    layout.videoOverlayWidth = 0.125;
    layout.videoOverlayHeight = 0.375;
    layout.markerListHeight = 0.7;
    layout.cqHistoryHeight = 0.22;
    // Flipping, rather than setting, makes each flag differ from its default whatever that default
    // is. A flag that the reader dropped would then show up as changed text.
    for (bool* flag :
        { &layout.useVerticalScaleText, &layout.hideScaleLabels, &layout.hideTiledFrequencyScale,
            &layout.timeRulerOnTop, &layout.horzSpectrumStacked, &layout.spectrogramFrequencyVertical,
            &layout.spectrumFrequencyVertical, &layout.fullScreen, &layout.mainMenu, &layout.markerScopeInfo,
            &layout.waveformUseDB, &layout.symmetricWaveform, &layout.showStereoChannelsSeparately,
            &layout.showWaveViewFilmstrip, &layout.showTimeRulerFilmstrip, &layout.useFixedTwoPaneLayout })
        *flag = !*flag;
    layout.tilingMode = 2;
    layout.splitPaneIndex = 1;
    layout.activePaneIndex = 2;
    layout.firstPaneActiveIndex = 3;
    layout.secondPaneActiveIndex = 4;
    // All 32 bits are set. The number is above the largest 32-bit signed value, 2147483647, so it
    // survives only if both directions treat it as unsigned.
    layout.windowVisibility = 4294967295u;

    const std::string text = write(layout).toText();
    WindowLayout copy;
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    copy.readFromElement(doc.root());
    // Comparing the text of a second write covers every written attribute at once, including the
    // fields not checked one by one.
    EXPECT_EQ(write(copy).toText(), text);
    EXPECT_EQ(copy.windowVisibility, 4294967295u);
    // The text comparison alone would also pass if both writes produced -1, so the digits are
    // checked separately.
    EXPECT_NE(text.find("windowVisibility=\"4294967295\""), std::string::npos);
}

TEST(WindowLayoutTest, ReadRules)
{
    // Rejected shares get a fall-back: height 0 gives 0.5 and width -2 gives 0.618. Empty text for
    // secondarySpectrumWidth gives the longer 0.6180339887, so it takes a different path from -1.
    // A waveViewHeight2 of 0 is accepted as it is. For videoPlacement 5 is kept but 6 and -1 give
    // 0, for tilingMode 2 is kept but 3 gives 0, and splitPaneIndex takes 7 unchanged.
    const struct {
        const char* attributes;
        // Each row sets exactly one of the two member pointers and leaves the other null; the loop
        // picks the comparison by testing this one.
        double WindowLayout::*share;
        int WindowLayout::*integer;
        // Integer results are held as double too and cast back in the check, which is exact for
        // numbers this small.
        double expected;
    } cases[] = {
        { "videoViewHeight=\"0\"", &WindowLayout::videoViewHeight, nullptr, 0.5 },
        { "videoViewHeight=\"0.3\"", &WindowLayout::videoViewHeight, nullptr, 0.3 },
        { "videoViewWidth=\"-2\"", &WindowLayout::videoViewWidth, nullptr, 0.618 },
        { "secondarySpectrumWidth=\"-1\"", &WindowLayout::secondarySpectrumWidth, nullptr, 0.618 },
        { "secondarySpectrumWidth=\"\"", &WindowLayout::secondarySpectrumWidth, nullptr, 0.6180339887 },
        { "waveViewHeight2=\"0\"", &WindowLayout::waveViewHeight2, nullptr, 0.0 },
        { "videoPlacement=\"6\"", nullptr, &WindowLayout::videoPlacement, 0 },
        { "videoPlacement=\"-1\"", nullptr, &WindowLayout::videoPlacement, 0 },
        { "videoPlacement=\"\"", nullptr, &WindowLayout::videoPlacement, 0 },
        { "videoPlacement=\"5\"", nullptr, &WindowLayout::videoPlacement, 5 },
        { "tilingMode=\"3\"", nullptr, &WindowLayout::tilingMode, 0 },
        { "tilingMode=\"2\"", nullptr, &WindowLayout::tilingMode, 2 },
        { "maxStaffWidth=\"\"", nullptr, &WindowLayout::maxStaffWidth, 100 },
        { "splitPaneIndex=\"7\"", nullptr, &WindowLayout::splitPaneIndex, 7 },
    };
    for (const auto& c : cases) {
        WindowLayout layout;
        read(layout, c.attributes);
        if (c.share)
            EXPECT_DOUBLE_EQ(layout.*c.share, c.expected) << c.attributes;
        else
            EXPECT_EQ(layout.*c.integer, int(c.expected)) << c.attributes;
    }
}

TEST(WindowLayoutTest, AbsentAttributes)
{
    WindowLayout layout;
    layout.tilingMode = 2;
    layout.videoPlacement = 3;
    layout.maxStaffWidth = 50;
    layout.fullScreen = true;
    {
        // With merging on, an element without attributes leaves the fields as they were. The guard
        // ends with this block, so the next read runs under the former flag again.
        MergeFlag merge(true);
        read(layout, "");
    }
    EXPECT_EQ(layout.tilingMode, 2);
    EXPECT_EQ(layout.videoPlacement, 3);
    read(layout, "");
    // The two enumerated fields now drop to 0, yet the staff width and the full-screen flag keep
    // their values. An absent attribute is therefore handled per kind of field, not by a reset of
    // the whole record.
    EXPECT_EQ(layout.tilingMode, 0);
    EXPECT_EQ(layout.videoPlacement, 0);
    EXPECT_EQ(layout.maxStaffWidth, 50);
    EXPECT_TRUE(layout.fullScreen);
}

TEST(WindowLayoutTest, PixelSettersUseTheScaleFactorAndClamp)
{
    const double before = CDPI::uiScaleFactor;
    // With a factor of 2.0 the pixels are halved before the limits apply: 2000 becomes 1000 and is
    // capped at 800, 7 becomes 3.5 and is raised to 5, and 301 becomes 150.5 and is stored as 150.
    // Stave distance is held between 1 and 12 in the same way, so 30 becomes 15 and then 12.
    CDPI::uiScaleFactor = 2.0;
    const struct {
        void (WindowLayout::*setter)(int);
        int WindowLayout::*field;
        int pixels;
        int expected;
    } cases[] = {
        { &WindowLayout::setMaxStaffWidthFromPixels, &WindowLayout::maxStaffWidth, 2000, 800 },
        { &WindowLayout::setMaxStaffWidthFromPixels, &WindowLayout::maxStaffWidth, 7, 5 },
        { &WindowLayout::setMaxStaffWidthFromPixels, &WindowLayout::maxStaffWidth, 301, 150 },
        { &WindowLayout::setMaxStaffWidthFromPixels, &WindowLayout::maxStaffWidth, -40, 5 },
        { &WindowLayout::setStaveDistanceFromPixels, &WindowLayout::staveDistance, 30, 12 },
        { &WindowLayout::setStaveDistanceFromPixels, &WindowLayout::staveDistance, 1, 1 },
        { &WindowLayout::setStaveDistanceFromPixels, &WindowLayout::staveDistance, 9, 4 },
    };
    for (const auto& c : cases) {
        WindowLayout layout;
        (layout.*c.setter)(c.pixels);
        EXPECT_EQ(layout.*c.field, c.expected) << c.pixels;
    }
    // The checks in the loop are non-fatal, so this line is reached even after a failed case and
    // the factor does not leak into other tests.
    CDPI::uiScaleFactor = before;
}

TEST(WindowLayoutTest, FrequencyAxesStayConsistent)
{
    WindowLayout layout;
    layout.spectrogramFrequencyVertical = false;
    layout.spectrumFrequencyVertical = false;
    // A vertical spectrum requires a vertical spectrogram, so this setter changes the other flag
    // as well.
    layout.setSpectrumFrequencyVertical(true);
    EXPECT_TRUE(layout.spectrogramFrequencyVertical);
    EXPECT_FALSE(layout.isMixedFrequencyOrientation());
    // Going back changes the spectrum alone. Vertical spectrogram with horizontal spectrum is the
    // mixed state that the setters do allow.
    layout.setSpectrumFrequencyVertical(false);
    EXPECT_TRUE(layout.isMixedFrequencyOrientation());
    layout.setSpectrumFrequencyVertical(true);
    // The same rule seen from the other side: a horizontal spectrogram takes the spectrum with it,
    // so the two agree again.
    layout.setSpectrogramFrequencyVertical(false);
    EXPECT_FALSE(layout.spectrumFrequencyVertical);
    EXPECT_FALSE(layout.isMixedFrequencyOrientation());
}

TEST(WindowLayoutTest, ClampPaneRatiosAndSetDefaults)
{
    WindowLayout layout;
    layout.waveViewHeight2 = 0.05;
    layout.timeRulerHeight2 = 0.3;
    // 0.05 lies below the lower limit and is raised to 0.1, while 0.3 is within range and stays.
    layout.clampPaneRatios();
    EXPECT_DOUBLE_EQ(layout.waveViewHeight2, 0.1);
    EXPECT_DOUBLE_EQ(layout.timeRulerHeight2, 0.3);

    layout.windowVisibility = 7;
    layout.waveformUseDB = true;
    layout.timeRulerOnTop = true;
    layout.maxStaffWidth = 300;
    layout.tilingMode = 1;
    layout.fullScreen = true;
    // The reset is partial. The visibility mask, the dB flag and the ruler position survive, while
    // staff width, tiling, full screen and the clamped 0.1 return to their defaults.
    layout.setDefaults();
    EXPECT_EQ(layout.windowVisibility, 7u);
    EXPECT_TRUE(layout.waveformUseDB);
    EXPECT_TRUE(layout.timeRulerOnTop);
    EXPECT_EQ(layout.maxStaffWidth, 100);
    EXPECT_EQ(layout.tilingMode, 0);
    EXPECT_FALSE(layout.fullScreen);
    EXPECT_DOUBLE_EQ(layout.waveViewHeight2, 0.25);
}

TEST(WindowLayoutTest, VisibilitySettersSwitchTheirBits)
{
    // Each row pairs a setter with the bits it owns. setShortTermViewsVisible owns two, since 3u
    // << 13 is bits 13 and 14, the same bits that the next two setters switch singly.
    const struct {
        void (WindowLayout::*setter)(bool);
        uint32_t bits;
    } cases[] = {
        { &WindowLayout::setPianoVisible, 1u << 0 },
        { &WindowLayout::setAmbitusViewVisible, 1u << 1 },
        { &WindowLayout::setFrequencyViewScaleVisible, 1u << 2 },
        { &WindowLayout::setTimeRulerVisible, 1u << 3 },
        { &WindowLayout::setWaveViewScaleVisible, 1u << 4 },
        { &WindowLayout::setIntensityScaleVisible, 1u << 5 },
        { &WindowLayout::setFrequencyScaleVisible, 1u << 6 },
        { &WindowLayout::setWaveViewVisible, 1u << 7 },
        { &WindowLayout::setStatusBarVisible, 1u << 10 },
        { &WindowLayout::setVideoViewVisible, 1u << 11 },
        { &WindowLayout::setShortTermViewsVisible, 3u << 13 },
        { &WindowLayout::setShortTermAudioVisible, 1u << 13 },
        { &WindowLayout::setShortTermEggVisible, 1u << 14 },
        { &WindowLayout::setPanelBit15Visible, 1u << 15 },
        { &WindowLayout::setEggHistoryVisible, 1u << 16 },
        { &WindowLayout::setPanelBit17Visible, 1u << 17 },
        { &WindowLayout::setPanelBit18Visible, 1u << 18 },
        { &WindowLayout::setWaveViewPresent, 1u << 19 },
        { &WindowLayout::setTimelineTimeScaleVisible, 1u << 20 },
        { &WindowLayout::setSpectrumPianoVisible, 1u << 21 },
        { &WindowLayout::setSpectrumAmbitusViewVisible, 1u << 22 },
        { &WindowLayout::setAllSecondaryTimeScalesVisible, 1u << 23 },
        { &WindowLayout::setVibratoViewVisible, 1u << 27 },
        { &WindowLayout::setColorLegendVisible, 1u << 28 },
    };
    for (const auto& c : cases) {
        WindowLayout layout;
        // Starting once from no bits and once from all bits shows that a setter touches only its
        // own: the first result must equal the row's mask and the second its complement.
        layout.windowVisibility = 0;
        (layout.*c.setter)(true);
        EXPECT_EQ(layout.windowVisibility, c.bits);
        layout.windowVisibility = ~0u;
        (layout.*c.setter)(false);
        EXPECT_EQ(layout.windowVisibility, ~c.bits);
    }
}

TEST(WindowLayoutTest, WaveViewTimeScaleNeedsItsBitAndAView)
{
    // Bit 4 is required, together with bit 7 or bit 23. Bit 4 alone shows nothing, and neither do
    // bits 7 and 23 without it.
    const struct {
        uint32_t visibility;
        bool shown;
    } cases[] = { { 1u << 4, false }, { (1u << 4) | (1u << 7), true }, { (1u << 4) | (1u << 23), true },
        { (1u << 7) | (1u << 23), false } };
    for (const auto& c : cases) {
        WindowLayout layout;
        layout.windowVisibility = c.visibility;
        EXPECT_EQ(layout.isWaveViewTimeScaleShown(), c.shown) << c.visibility;
    }
    EXPECT_EQ(WindowLayout::tilingAttributeNames(),
        (std::vector<std::string> { "tilingMode", "splitPaneIndex", "activePaneIndex", "firstPaneActiveIndex",
            "secondPaneActiveIndex" }));
}

} // namespace
