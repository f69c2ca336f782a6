#pragma once

#include "Analysis/Display/LinLogWheelZoomState.h"
#include "Core/Xml/LoadableFromXML.h"

#include <string>

// The frequency axis of a view: maps frequencies to pixels linearly (axis
// unit Hz) or logarithmically (axis unit octaves above the reference
// frequency), and scrolls and zooms within the system's limits. Stored as the
// element "LinLog".
//
// Threads: a converter belongs to one thread; the analysis threads work on
// copies of a view's axis.
class LinLogConverter : public LoadableFromXML {
public:
    static constexpr int kLinear = 0;
    static constexpr int kLogarithmic = 1;

    explicit LinLogConverter(double lowestFrequency);
    LinLogConverter(const LinLogConverter&) = default;
    LinLogConverter& operator=(const LinLogConverter&) = default;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "LinLog"; }
    std::string valueSummary() const override;

    // Back to the constructor's state, keeping the lowest frequency.
    void reset();
    void setPixelSize(int pixels);
    void setPixelRange(double first, double end);
    void setRange(bool adjustPianoKeys, double minimum, double maximum);
    void setScaleMode(int mode, bool reapply);
    // Takes the other's state; keeps this axis's pixel length and inverted
    // flag when they differ.
    void assignKeepingPixels(const LinLogConverter& other);
    bool scrollByPixels(double delta);
    bool zoomAroundPixel(bool allowLimit, double pivot, double anchor, double factor);
    bool zoomByWheel(LinLogWheelZoomState& state, double pivot, double key, double delta);
    bool centreOnFrequency(double frequency);
    int lowestNoteIndex() const;
    int highestNoteIndex() const;

    // Unrounded pixel position of a frequency, and the frequency at a pixel.
    double frequencyToPixel(double frequency) const;
    double pixelToFrequency(double pixel) const;

    int scaleMode() const { return m_scaleMode; }
    bool isLogarithmic() const { return m_scaleMode != kLinear; }
    double requiredMinimum() const { return m_requiredMin; }
    double requiredMaximum() const { return m_requiredMax; }
    // The lower and upper end actually shown (after piano-key adjustment).
    double minimumFrequency() const { return m_referenceFrequency; }
    double maximumFrequency() const { return pixelToFrequency(m_endPixel); }
    double axisStart() const { return m_axisStart; }
    double axisEnd() const { return m_axisEnd; }
    double axisSpan() const { return m_axisSpan; }
    double axisCentre() const { return m_axisCentre; }
    double pixelLength() const { return m_pixelLength; }
    double firstPixel() const { return m_firstPixel; }
    double endPixel() const { return m_endPixel; }
    double centrePixel() const { return m_centrePixel; }
    double unitsPerPixel() const { return m_unitsPerPixel; }
    double pixelsPerUnit() const { return m_pixelsPerUnit; }
    double lowestFrequency() const { return m_lowestFrequency; }
    double referenceFrequency() const { return m_referenceFrequency; }
    // The factor s of the logarithmic unit log2(f * s).
    double frequencyFactor() const { return m_inverseReference; }
    bool adjustPianoKeys() const { return m_adjustPianoKeys; }
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isSwapAllowed() const { return m_swapAllowed; }
    void setSwapAllowed(bool allowed) { m_swapAllowed = allowed; }

private:
    double unit(double frequency) const;
    void updateRatios();

    int m_scaleMode = kLogarithmic;
    double m_requiredMin = 16.0;
    double m_requiredMax = 4186.0;
    double m_axisStart = 0.0;
    double m_axisEnd = 0.0;
    double m_pixelLength = 100.0;
    double m_firstPixel = 0.0;
    double m_endPixel = 100.0;
    double m_axisSpan = 0.0;
    double m_centrePixel = 50.0;
    double m_axisCentre = 0.0;
    double m_unitsPerPixel = 0.0;
    double m_pixelsPerUnit = 0.0;
    double m_lowestFrequency;
    double m_referenceFrequency = 16.0;
    double m_inverseReference = 1.0 / 16.0;
    bool m_changed = true;
    bool m_adjustPianoKeys = false;
    bool m_inverted = false;
    bool m_swapAllowed = true;
};
