#pragma once

#include "Core/Xml/LoadableFromXML.h"

// A band of frequencies from lowerFrequency to upperFrequency (Hz, kept in
// that order) with a strength (the gain inside the band: 1 passes, 0 removes)
// and a switch. Its list names its element ("Filter"). Main thread only.
class FrequencyFilter : public LoadableFromXML {
public:
    FrequencyFilter() = default;
    FrequencyFilter(float lower, float upper, float strength);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;

    void normalizeFrequencies();
    // Keeps enabled as it is.
    void set(float lower, float upper, float strength);
    // Moves the band to centre f, its half-width kept but at least 50 Hz.
    void setCenterFrequency(float f);

    float lowerFrequency = 0.0f;
    float upperFrequency = 0.0f;
    float strength = 1.0f;
    bool enabled = true;
};
