/*
 * Moves the pane drawing options between memory and XML attributes, and keeps dependent options
 * consistent when they are changed through setters. Loading resets the object, reads the
 * attributes straight into the fields and then replaces two old spectrum types, so the setters'
 * side effects do not take place. Saving writes the fields as they stand, without checking their
 * ranges.
 */
#include "Settings/Analyzer/AnalyzerDisplayType.h"

#include "Settings/Options/EnumAttribute.h"

namespace Options {

// Assigning a fresh object makes the member initialisers in the class the single source of
// defaults; a new field needs no extra line here.
void AnalyzerDisplayType::setDefaults()
{
    *this = AnalyzerDisplayType();
}

void AnalyzerDisplayType::readFromElement(const XmlElement& e)
{
    // The reset must come before the reads, otherwise it would wipe out what they loaded.
    setDefaults();

    // The limits 0 and 5 match the range that setSpectrumType2 accepts, so widen both together
    // when a type is added.
    readEnumAttribute(spectrumType2, e.attribute("spectrumType2"), 0, 5, 0);
    // The limits 0 and 2 likewise match setSpectrogramType.
    readEnumAttribute(spectrogramType, e.attribute("spectrogramType"), 0, 2, 0);
    getAttributeBool(displaySpectrogram, e.attribute("displaySpectrogram"));
    getAttributeBool(displaySpectrum, e.attribute("displaySpectrum"));
    // The values 0 to 3 are the combinations of two bits, one per pane, so 3 means pitch is drawn
    // in both.
    readEnumAttribute(displayPitch, e.attribute("displayPitch"), 0, 3, 3);
    getAttributeBool(showMeanPitchLine, e.attribute("showMeanPitchLine"));
    getAttributeBool(harmonicsLabel, e.attribute("harmonicsLabel"));
    getAttributeBool(displaySpectrogramPeaks, e.attribute("displaySpectrogramPeaks"));
    getAttributeBool(
        displaySpectrogramGeneratorResonances, e.attribute("displaySpectrogramGeneratorResonances"));
    getAttributeBool(showVibratoCycles, e.attribute("showVibratoCycles"));
    getAttributeBool(colorPitchByFrequency, e.attribute("colorPitchByFrequency"));
    getAttributeString(pitchFrequencyColorMap, e.attribute("pitchFrequencyColorMap"));
    getAttributeBool(useSpectrogramShadeEffect, e.attribute("useSpectrogramShadeEffect"));
    getAttributeDouble(reliefStrength, e.attribute("reliefStrength"));
    getAttributeBool(useSpectrumTransparency, e.attribute("useSpectrumTransparency"));
    getAttributeBool(displayAverageSpectrum, e.attribute("displayAverageSpectrum"));
    getAttributeBool(trackPitchOn2ndSpectrum, e.attribute("trackPitchOn2ndSpectrum"));
    getAttributeBool(showFreqOn2ndSpectrum, e.attribute("showFreqOn2ndSpectrum"));
    getAttributeBool(showIntensityOn2ndSpectrum, e.attribute("showIntensityOn2ndSpectrum"));
    getAttributeBool(trackPitchNoteDispatch, e.attribute("trackPitchNoteDispatch"));
    readEnumAttribute(stereoDisplay, e.attribute("stereoDisplay"), 0, 2, 0);
    getAttributeBool(normalizeSpectrum, e.attribute("normalizeSpectrum"));
    getAttributeBool(showLTASDifference, e.attribute("showLTASDifference"));
    getAttributeBool(pitchCursorLabel, e.attribute("pitchCursorLabel"));
    getAttributeBool(writeCursorInfo, e.attribute("writeCursorInfo"));
    getAttributeBool(unfilteredSpectrum, e.attribute("unfilteredSpectrum"));
    getAttributeBool(resonanceCurve, e.attribute("resonanceCurve"));
    // The upper limit has to include 9999, the value setResonanceCurve stores when the curve is
    // switched on. Curve flag and load type are read independently, so a file can hold a pair that
    // the setter would not produce.
    readEnumAttribute(resonanceLoadType, e.attribute("resonanceLoadType"), 0, 9999, 0);
    getAttributeBool(displaySmoothedCurve, e.attribute("displaySmoothedCurve"));
    getAttributeBool(displaySmoothedAverageSpectra, e.attribute("displaySmoothedAverageSpectra"));

    // Types 1 and 3 of earlier releases are drawn as 2 and 4.
    if (spectrumType2 == 1)
        spectrumType2 = 2;
    else if (spectrumType2 == 3)
        spectrumType2 = 4;
}

// Uses the same attribute names as readFromElement. A field added to only one of the two would not
// survive saving and loading. Spectrum types 1 and 3 are written unchanged but come back as 2 and
// 4.
void AnalyzerDisplayType::writeToElement(XmlElement& e) const
{
    setAttributeInt(e.getOrCreateAttribute("spectrumType2"), spectrumType2);
    setAttributeInt(e.getOrCreateAttribute("spectrogramType"), spectrogramType);
    setAttributeBool(e.getOrCreateAttribute("displaySpectrogram"), displaySpectrogram);
    setAttributeBool(e.getOrCreateAttribute("displaySpectrum"), displaySpectrum);
    setAttributeInt(e.getOrCreateAttribute("displayPitch"), displayPitch);
    setAttributeBool(e.getOrCreateAttribute("showMeanPitchLine"), showMeanPitchLine);
    setAttributeBool(e.getOrCreateAttribute("harmonicsLabel"), harmonicsLabel);
    setAttributeBool(e.getOrCreateAttribute("displaySpectrogramPeaks"), displaySpectrogramPeaks);
    setAttributeBool(e.getOrCreateAttribute("displaySpectrogramGeneratorResonances"),
        displaySpectrogramGeneratorResonances);
    setAttributeBool(e.getOrCreateAttribute("showVibratoCycles"), showVibratoCycles);
    setAttributeBool(e.getOrCreateAttribute("resonanceCurve"), resonanceCurve);
    setAttributeInt(e.getOrCreateAttribute("resonanceLoadType"), resonanceLoadType);
    setAttributeBool(e.getOrCreateAttribute("colorPitchByFrequency"), colorPitchByFrequency);
    e.setAttribute("pitchFrequencyColorMap", pitchFrequencyColorMap);
    setAttributeBool(e.getOrCreateAttribute("displayAverageSpectrum"), displayAverageSpectrum);
    setAttributeBool(e.getOrCreateAttribute("unfilteredSpectrum"), unfilteredSpectrum);
    setAttributeBool(e.getOrCreateAttribute("normalizeSpectrum"), normalizeSpectrum);
    setAttributeBool(e.getOrCreateAttribute("showLTASDifference"), showLTASDifference);
    setAttributeBool(e.getOrCreateAttribute("trackPitchOn2ndSpectrum"), trackPitchOn2ndSpectrum);
    setAttributeBool(e.getOrCreateAttribute("showFreqOn2ndSpectrum"), showFreqOn2ndSpectrum);
    setAttributeBool(e.getOrCreateAttribute("showIntensityOn2ndSpectrum"), showIntensityOn2ndSpectrum);
    setAttributeBool(e.getOrCreateAttribute("trackPitchNoteDispatch"), trackPitchNoteDispatch);
    setAttributeInt(e.getOrCreateAttribute("stereoDisplay"), stereoDisplay);
    setAttributeBool(e.getOrCreateAttribute("pitchCursorLabel"), pitchCursorLabel);
    setAttributeBool(e.getOrCreateAttribute("writeCursorInfo"), writeCursorInfo);
    setAttributeBool(e.getOrCreateAttribute("displaySmoothedCurve"), displaySmoothedCurve);
    setAttributeBool(e.getOrCreateAttribute("displaySmoothedAverageSpectra"), displaySmoothedAverageSpectra);
    setAttributeBool(e.getOrCreateAttribute("useSpectrogramShadeEffect"), useSpectrogramShadeEffect);
    setAttributeDouble(e.getOrCreateAttribute("reliefStrength"), reliefStrength);
    setAttributeBool(e.getOrCreateAttribute("useSpectrumTransparency"), useSpectrumTransparency);
}

std::string AnalyzerDisplayType::elementName() const
{
    return "AnalyzerDisplayType";
}

// writeCursorInfo acts as the master switch: while it is off, the three read-out choices are kept
// but have no effect here.
bool AnalyzerDisplayType::isCursorInfoOn2ndSpectrum() const
{
    return writeCursorInfo
        && (trackPitchOn2ndSpectrum || showFreqOn2ndSpectrum || showIntensityOn2ndSpectrum);
}

// An invalid value leaves the current type in place and is not clamped: after 4, a call with 6
// still leaves 4. Types 1 and 3 are accepted here, although loading replaces them.
void AnalyzerDisplayType::setSpectrumType2(int value)
{
    if (value >= 0 && value < 6)
        spectrumType2 = value;
}

void AnalyzerDisplayType::setSpectrogramType(int value)
{
    // Only 0, 1 and 2 pass; anything else keeps the current type.
    if (value >= 0 && value < 3)
        spectrogramType = value;
}

void AnalyzerDisplayType::setPitchInSpectrogram(bool on)
{
    // Changes bit 1 alone, so the spectrum pane's choice survives: switching on turns 1 into 3,
    // switching off turns 3 back into 1. Repeating a call changes nothing.
    displayPitch = on ? displayPitch | 2 : displayPitch & ~2;
}

// Replaces bit 0 and keeps the spectrogram pane's bit. Only the lowest bit of the argument counts:
// with displayPitch 2, an argument of 1 gives 3, while an argument of 2 leaves it at 2.
void AnalyzerDisplayType::setPitchInSpectrum(int bit)
{
    displayPitch = (displayPitch & ~1) | (bit & 1);
}

void AnalyzerDisplayType::setWriteCursorInfo(bool on)
{
    writeCursorInfo = on;
    // Without this step the switch could be on while isCursorInfoOn2ndSpectrum still answered
    // false. If at least one read-out is already chosen, the selection stays as it is. Switching
    // off does not clear it, so the same choice returns when switched on again.
    if (on && !trackPitchOn2ndSpectrum && !showFreqOn2ndSpectrum && !showIntensityOn2ndSpectrum)
        trackPitchOn2ndSpectrum = showFreqOn2ndSpectrum = showIntensityOn2ndSpectrum = true;
}

void AnalyzerDisplayType::setResonanceCurve(bool on)
{
    resonanceCurve = on;
    // Any load type set or loaded before is overwritten in both directions: a loaded 5 becomes
    // 9999 when the curve goes on and 0 when it goes off. Code that needs another load type must
    // assign it after this call.
    resonanceLoadType = on ? 9999 : 0;
}

} // namespace Options
