#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Options {

// The layout of a document window: visible panes, scales and side views
// (windowVisibility), pane sizes as fractions of the window, staff sizes,
// video placement, frequency-axis orientation, waveform style and the pane
// tiling state. Main thread only.
class WindowLayout : public LoadableFromXML {
public:
    // windowVisibility bits.
    enum VisibilityBit : uint32_t {
        PianoBit = 1u << 0,
        AmbitusViewBit = 1u << 1,
        FrequencyViewScaleBit = 1u << 2,
        TimeRulerBit = 1u << 3,
        WaveViewScaleBit = 1u << 4,
        IntensityScaleBit = 1u << 5,
        FrequencyScaleBit = 1u << 6,
        WaveViewBit = 1u << 7,
        StatusBarBit = 1u << 10,
        VideoViewBit = 1u << 11,
        ShortTermAudioBit = 1u << 13,
        ShortTermEggBit = 1u << 14,
        PanelBit15 = 1u << 15,
        EggHistoryBit = 1u << 16,
        PanelBit17 = 1u << 17,
        PanelBit18 = 1u << 18,
        WaveViewPresentBit = 1u << 19,
        TimelineTimeScaleBit = 1u << 20,
        SpectrumPianoBit = 1u << 21,
        SpectrumAmbitusViewBit = 1u << 22,
        AllSecondaryTimeScalesBit = 1u << 23,
        VibratoViewBit = 1u << 27,
        ColorLegendBit = 1u << 28,
    };
    static constexpr uint32_t defaultVisibility = 0x16056F;

    WindowLayout() = default;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    // The attributes of the tiling state, in writing order.
    static const std::vector<std::string>& tilingAttributeNames();

    // Puts back the defaults of the sizes, the video placement, the axis
    // orientation, the window flags and the tiling state; the visibility
    // mask, the scale-text flags and the waveform style stay.
    void setDefaults();

    // Device pixels to logical pixels by the user-interface scale factor,
    // clamped to 5..800 and 1..12.
    void setMaxStaffWidthFromPixels(int pixels);
    void setStaveDistanceFromPixels(int pixels);
    void clampPaneRatios();

    // A horizontal spectrogram axis always goes with a horizontal spectrum axis.
    void setSpectrogramFrequencyVertical(bool on);
    void setSpectrumFrequencyVertical(bool on);
    bool isMixedFrequencyOrientation() const
    {
        return spectrogramFrequencyVertical && !spectrumFrequencyVertical;
    }
    bool isWaveViewTimeScaleShown() const;

    void setPianoVisible(bool on) { setBits(PianoBit, on); }
    void setAmbitusViewVisible(bool on) { setBits(AmbitusViewBit, on); }
    void setFrequencyViewScaleVisible(bool on) { setBits(FrequencyViewScaleBit, on); }
    void setTimeRulerVisible(bool on) { setBits(TimeRulerBit, on); }
    void setWaveViewScaleVisible(bool on) { setBits(WaveViewScaleBit, on); }
    void setIntensityScaleVisible(bool on) { setBits(IntensityScaleBit, on); }
    void setFrequencyScaleVisible(bool on) { setBits(FrequencyScaleBit, on); }
    void setWaveViewVisible(bool on) { setBits(WaveViewBit, on); }
    void setStatusBarVisible(bool on) { setBits(StatusBarBit, on); }
    void setVideoViewVisible(bool on) { setBits(VideoViewBit, on); }
    void setShortTermViewsVisible(bool on) { setBits(ShortTermAudioBit | ShortTermEggBit, on); }
    void setShortTermAudioVisible(bool on) { setBits(ShortTermAudioBit, on); }
    void setShortTermEggVisible(bool on) { setBits(ShortTermEggBit, on); }
    void setPanelBit15Visible(bool on) { setBits(PanelBit15, on); }
    void setEggHistoryVisible(bool on) { setBits(EggHistoryBit, on); }
    void setPanelBit17Visible(bool on) { setBits(PanelBit17, on); }
    void setPanelBit18Visible(bool on) { setBits(PanelBit18, on); }
    void setWaveViewPresent(bool on) { setBits(WaveViewPresentBit, on); }
    void setTimelineTimeScaleVisible(bool on) { setBits(TimelineTimeScaleBit, on); }
    void setSpectrumPianoVisible(bool on) { setBits(SpectrumPianoBit, on); }
    void setSpectrumAmbitusViewVisible(bool on) { setBits(SpectrumAmbitusViewBit, on); }
    void setAllSecondaryTimeScalesVisible(bool on) { setBits(AllSecondaryTimeScalesBit, on); }
    void setVibratoViewVisible(bool on) { setBits(VibratoViewBit, on); }
    void setColorLegendVisible(bool on) { setBits(ColorLegendBit, on); }

    int maxStaffWidth = 100;
    int staveDistance = 3;
    double waveViewHeight2 = 0.25;
    double timeRulerHeight2 = 0.2;
    double secondarySpectrumWidth = 0.6180339887;
    double videoViewWidth = 0.6180339887;
    double videoViewHeight = 0.4;
    int videoPlacement = 0;
    double videoOverlayWidth = 0.0;
    double videoOverlayHeight = 0.0;
    double markerListHeight = 0.6;
    double cqHistoryHeight = 0.18;
    bool useVerticalScaleText = false;
    bool hideScaleLabels = false;
    bool hideTiledFrequencyScale = false;
    bool timeRulerOnTop = false;
    bool horzSpectrumStacked = true;
    bool spectrogramFrequencyVertical = true;
    bool spectrumFrequencyVertical = true;
    bool fullScreen = false;
    bool mainMenu = true;
    bool markerScopeInfo = false;
    bool waveformUseDB = false;
    bool symmetricWaveform = true;
    bool showStereoChannelsSeparately = false;
    bool showWaveViewFilmstrip = false;
    bool showTimeRulerFilmstrip = false;
    bool useFixedTwoPaneLayout = true;
    int tilingMode = 0;
    int splitPaneIndex = 0;
    int activePaneIndex = 0;
    int firstPaneActiveIndex = 0;
    int secondPaneActiveIndex = 0;
    uint32_t windowVisibility = defaultVisibility;

private:
    void setBits(uint32_t bits, bool on)
    {
        windowVisibility = on ? windowVisibility | bits : windowVisibility & ~bits;
    }
};

} // namespace Options
