#include "Settings/Layout/WindowLayout.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Options/EnumAttribute.h"

#include <algorithm>
#include <cmath>

namespace Options {

namespace {

// Pane shares that must be positive; a stored 0 or less takes the fall-back.
void readPositiveShare(double& field, const XmlAttribute& attribute, double fallback)
{
    if (getAttributeDouble(field, attribute) && !(field > 0.0))
        field = fallback;
}

int scaledPixels(int pixels, int low, int high)
{
    const double logical = std::trunc(pixels / CDPI::uiScaleFactor);
    if (!(logical >= low))
        return low;
    return logical > high ? high : int(logical);
}

} // namespace

const std::vector<std::string>& WindowLayout::tilingAttributeNames()
{
    static const std::vector<std::string> names = { "tilingMode", "splitPaneIndex", "activePaneIndex",
        "firstPaneActiveIndex", "secondPaneActiveIndex" };
    return names;
}

void WindowLayout::setDefaults()
{
    const WindowLayout defaults;
    maxStaffWidth = defaults.maxStaffWidth;
    staveDistance = defaults.staveDistance;
    waveViewHeight2 = defaults.waveViewHeight2;
    timeRulerHeight2 = defaults.timeRulerHeight2;
    secondarySpectrumWidth = defaults.secondarySpectrumWidth;
    videoViewWidth = defaults.videoViewWidth;
    videoViewHeight = defaults.videoViewHeight;
    videoOverlayWidth = defaults.videoOverlayWidth;
    videoOverlayHeight = defaults.videoOverlayHeight;
    markerListHeight = defaults.markerListHeight;
    cqHistoryHeight = defaults.cqHistoryHeight;
    videoPlacement = defaults.videoPlacement;
    spectrogramFrequencyVertical = defaults.spectrogramFrequencyVertical;
    spectrumFrequencyVertical = defaults.spectrumFrequencyVertical;
    fullScreen = defaults.fullScreen;
    mainMenu = defaults.mainMenu;
    markerScopeInfo = defaults.markerScopeInfo;
    showStereoChannelsSeparately = defaults.showStereoChannelsSeparately;
    showWaveViewFilmstrip = defaults.showWaveViewFilmstrip;
    showTimeRulerFilmstrip = defaults.showTimeRulerFilmstrip;
    useFixedTwoPaneLayout = defaults.useFixedTwoPaneLayout;
    tilingMode = defaults.tilingMode;
    splitPaneIndex = defaults.splitPaneIndex;
    activePaneIndex = defaults.activePaneIndex;
    firstPaneActiveIndex = defaults.firstPaneActiveIndex;
    secondPaneActiveIndex = defaults.secondPaneActiveIndex;
}

void WindowLayout::readFromElement(const XmlElement& e)
{
    getAttributeInt(maxStaffWidth, e.attribute("maxStaffWidth"));
    getAttributeInt(staveDistance, e.attribute("staveDistance"));
    getAttributeDouble(waveViewHeight2, e.attribute("waveViewHeight2"));
    getAttributeDouble(timeRulerHeight2, e.attribute("timeRulerHeight2"));
    readPositiveShare(secondarySpectrumWidth, e.attribute("secondarySpectrumWidth"), 0.618);
    readPositiveShare(videoViewWidth, e.attribute("videoViewWidth"), 0.618);
    readPositiveShare(videoViewHeight, e.attribute("videoViewHeight"), 0.5);
    readEnumAttribute(videoPlacement, e.attribute("videoPlacement"), 0, 5, 0);
    getAttributeDouble(videoOverlayWidth, e.attribute("videoOverlayWidth"));
    getAttributeDouble(videoOverlayHeight, e.attribute("videoOverlayHeight"));
    getAttributeDouble(markerListHeight, e.attribute("markerListHeight"));
    getAttributeDouble(cqHistoryHeight, e.attribute("cqHistoryHeight"));
    getAttributeBool(useVerticalScaleText, e.attribute("useVerticalScaleText"));
    getAttributeBool(hideScaleLabels, e.attribute("hideScaleLabels"));
    getAttributeBool(hideTiledFrequencyScale, e.attribute("hideTiledFrequencyScale"));
    getAttributeBool(timeRulerOnTop, e.attribute("timeRulerOnTop"));
    getAttributeBool(horzSpectrumStacked, e.attribute("horzSpectrumStacked"));
    getAttributeBool(spectrogramFrequencyVertical, e.attribute("spectrogramFrequencyVertical"));
    getAttributeBool(spectrumFrequencyVertical, e.attribute("spectrumFrequencyVertical"));
    getAttributeBool(fullScreen, e.attribute("fullScreen"));
    getAttributeBool(mainMenu, e.attribute("mainMenu"));
    getAttributeBool(markerScopeInfo, e.attribute("markerScopeInfo"));
    getAttributeBool(waveformUseDB, e.attribute("waveformUseDB"));
    getAttributeBool(symmetricWaveform, e.attribute("symmetricWaveform"));
    getAttributeBool(showStereoChannelsSeparately, e.attribute("showStereoChannelsSeparately"));
    getAttributeBool(showWaveViewFilmstrip, e.attribute("showWaveViewFilmstrip"));
    getAttributeBool(showTimeRulerFilmstrip, e.attribute("showTimeRulerFilmstrip"));
    getAttributeBool(useFixedTwoPaneLayout, e.attribute("useFixedTwoPaneLayout"));
    readEnumAttribute(tilingMode, e.attribute("tilingMode"), 0, 2, 0);
    getAttributeInt(splitPaneIndex, e.attribute("splitPaneIndex"));
    getAttributeInt(activePaneIndex, e.attribute("activePaneIndex"));
    getAttributeInt(firstPaneActiveIndex, e.attribute("firstPaneActiveIndex"));
    getAttributeInt(secondPaneActiveIndex, e.attribute("secondPaneActiveIndex"));
    getAttributeUInt(windowVisibility, e.attribute("windowVisibility"));
}

void WindowLayout::writeToElement(XmlElement& e) const
{
    setAttributeInt(e.getOrCreateAttribute("maxStaffWidth"), maxStaffWidth);
    setAttributeInt(e.getOrCreateAttribute("staveDistance"), staveDistance);
    setAttributeDouble(e.getOrCreateAttribute("waveViewHeight2"), waveViewHeight2);
    setAttributeDouble(e.getOrCreateAttribute("timeRulerHeight2"), timeRulerHeight2);
    setAttributeDouble(e.getOrCreateAttribute("secondarySpectrumWidth"), secondarySpectrumWidth);
    setAttributeDouble(e.getOrCreateAttribute("videoViewWidth"), videoViewWidth);
    setAttributeDouble(e.getOrCreateAttribute("videoViewHeight"), videoViewHeight);
    setAttributeInt(e.getOrCreateAttribute("videoPlacement"), videoPlacement);
    setAttributeDouble(e.getOrCreateAttribute("videoOverlayWidth"), videoOverlayWidth);
    setAttributeDouble(e.getOrCreateAttribute("videoOverlayHeight"), videoOverlayHeight);
    setAttributeUInt(e.getOrCreateAttribute("windowVisibility"), windowVisibility);
    setAttributeBool(e.getOrCreateAttribute("useVerticalScaleText"), useVerticalScaleText);
    setAttributeBool(e.getOrCreateAttribute("hideScaleLabels"), hideScaleLabels);
    setAttributeBool(e.getOrCreateAttribute("hideTiledFrequencyScale"), hideTiledFrequencyScale);
    setAttributeBool(e.getOrCreateAttribute("timeRulerOnTop"), timeRulerOnTop);
    setAttributeBool(e.getOrCreateAttribute("horzSpectrumStacked"), horzSpectrumStacked);
    setAttributeBool(e.getOrCreateAttribute("spectrogramFrequencyVertical"), spectrogramFrequencyVertical);
    setAttributeBool(e.getOrCreateAttribute("spectrumFrequencyVertical"), spectrumFrequencyVertical);
    setAttributeDouble(e.getOrCreateAttribute("markerListHeight"), markerListHeight);
    setAttributeDouble(e.getOrCreateAttribute("cqHistoryHeight"), cqHistoryHeight);
    setAttributeBool(e.getOrCreateAttribute("fullScreen"), fullScreen);
    setAttributeBool(e.getOrCreateAttribute("mainMenu"), mainMenu);
    setAttributeBool(e.getOrCreateAttribute("markerScopeInfo"), markerScopeInfo);
    setAttributeBool(e.getOrCreateAttribute("symmetricWaveform"), symmetricWaveform);
    setAttributeBool(e.getOrCreateAttribute("waveformUseDB"), waveformUseDB);
    setAttributeBool(e.getOrCreateAttribute("showStereoChannelsSeparately"), showStereoChannelsSeparately);
    setAttributeBool(e.getOrCreateAttribute("showWaveViewFilmstrip"), showWaveViewFilmstrip);
    setAttributeBool(e.getOrCreateAttribute("showTimeRulerFilmstrip"), showTimeRulerFilmstrip);
    setAttributeInt(e.getOrCreateAttribute("tilingMode"), tilingMode);
    setAttributeBool(e.getOrCreateAttribute("useFixedTwoPaneLayout"), useFixedTwoPaneLayout);
    setAttributeInt(e.getOrCreateAttribute("splitPaneIndex"), splitPaneIndex);
    setAttributeInt(e.getOrCreateAttribute("activePaneIndex"), activePaneIndex);
    setAttributeInt(e.getOrCreateAttribute("firstPaneActiveIndex"), firstPaneActiveIndex);
    setAttributeInt(e.getOrCreateAttribute("secondPaneActiveIndex"), secondPaneActiveIndex);
}

std::string WindowLayout::elementName() const
{
    return "WindowLayout";
}

void WindowLayout::setMaxStaffWidthFromPixels(int pixels)
{
    maxStaffWidth = scaledPixels(pixels, 5, 800);
}

void WindowLayout::setStaveDistanceFromPixels(int pixels)
{
    staveDistance = scaledPixels(pixels, 1, 12);
}

void WindowLayout::clampPaneRatios()
{
    waveViewHeight2 = std::max(waveViewHeight2, 0.1);
    timeRulerHeight2 = std::max(timeRulerHeight2, 0.1);
}

void WindowLayout::setSpectrogramFrequencyVertical(bool on)
{
    spectrogramFrequencyVertical = on;
    if (!on)
        spectrumFrequencyVertical = false;
}

void WindowLayout::setSpectrumFrequencyVertical(bool on)
{
    spectrumFrequencyVertical = on;
    if (on)
        spectrogramFrequencyVertical = true;
}

bool WindowLayout::isWaveViewTimeScaleShown() const
{
    return (windowVisibility & WaveViewScaleBit)
        && (windowVisibility & (AllSecondaryTimeScalesBit | WaveViewBit));
}

} // namespace Options
