#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

namespace Options {

// What the spectrum and spectrogram panes draw. Main thread only.
class AnalyzerDisplayType : public LoadableFromXML {
public:
    AnalyzerDisplayType() = default;

    // Starts from the defaults whatever the merge flag says; see
    // readEnumAttribute for the enumerated attributes.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    void setDefaults();

    bool getDisplaySpectrogram() const { return displaySpectrogram; }
    bool getDisplaySpectrum() const { return displaySpectrum; }
    bool getUnfilteredSpectrum() const { return unfilteredSpectrum; }
    bool getNormalizeSpectrum() const { return normalizeSpectrum; }
    bool getShowVibratoCycles() const { return showVibratoCycles; }
    bool getResonanceCurve() const { return resonanceCurve; }
    bool getDisplaySmoothedCurve() const { return displaySmoothedCurve; }
    bool getDisplaySmoothedAverageSpectra() const { return displaySmoothedAverageSpectra; }

    bool isPitchInSpectrogram() const { return displayPitch == 2 || displayPitch == 3; }
    bool isPitchInSpectrum() const { return displayPitch == 1 || displayPitch == 3; }
    bool isPitchDisplayed() const { return displayPitch != 0; }
    bool isSmoothedCurveShown() const { return displaySmoothedCurve || displaySmoothedAverageSpectra; }
    bool isCursorInfoOn2ndSpectrum() const;
    bool fixedFalseFlag() const { return false; }

    // Values outside the valid types are ignored.
    void setSpectrumType2(int value);
    void setSpectrogramType(int value);
    void setDisplayPitch(int value) { displayPitch = value; }
    void setPitchInSpectrogram(bool on);
    void setPitchInSpectrum(int bit);
    void setShowMeanPitchLine(bool on) { showMeanPitchLine = on; }
    void setDisplaySpectrogramPeaks(bool on) { displaySpectrogramPeaks = on; }
    void setDisplaySpectrogramGeneratorResonances(bool on) { displaySpectrogramGeneratorResonances = on; }
    void setShowVibratoCycles(bool on) { showVibratoCycles = on; }
    void setDisplayAverageSpectrum(bool on) { displayAverageSpectrum = on; }
    void setUnfilteredSpectrum(bool on) { unfilteredSpectrum = on; }
    // Turning it on with no second-spectrum read-out selected selects all three.
    void setWriteCursorInfo(bool on);
    // Also sets resonanceLoadType: 9999 when on, 0 when off.
    void setResonanceCurve(bool on);

    int spectrumType2 = 2;
    int spectrogramType = 1;
    bool displaySpectrogram = true;
    bool displaySpectrum = true;
    int displayPitch = 3; // bit 0: in the spectrum pane, bit 1: in the spectrogram pane
    bool showMeanPitchLine = true;
    bool harmonicsLabel = true;
    bool displaySpectrogramPeaks = false;
    bool displaySpectrogramGeneratorResonances = false;
    bool showVibratoCycles = false;
    bool colorPitchByFrequency = false;
    std::string pitchFrequencyColorMap = "Sinebow"; // name of a colour gradient
    bool useSpectrogramShadeEffect = true;
    double reliefStrength = 0.01;
    bool useSpectrumTransparency = true;
    bool displayAverageSpectrum = true;
    bool trackPitchOn2ndSpectrum = true;
    bool showFreqOn2ndSpectrum = true;
    bool showIntensityOn2ndSpectrum = true;
    bool trackPitchNoteDispatch = true;
    int stereoDisplay = 0;
    bool normalizeSpectrum = false;
    bool showLTASDifference = false;
    bool pitchCursorLabel = true;
    bool writeCursorInfo = true;
    bool unfilteredSpectrum = true;
    bool resonanceCurve = false;
    int resonanceLoadType = 0;
    bool displaySmoothedCurve = false;
    bool displaySmoothedAverageSpectra = false;
};

} // namespace Options
