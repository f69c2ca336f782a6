#pragma once

#include "Core/Xml/LoadableFromXML.h"

namespace Options {
class KalventGraphOptions;
}

namespace ProfileProxies {

// The option set's vowel chart display and playback attributes.
// Threads: main thread only. The bound object is not owned.
class VowelChartSettings : public LoadableFromXML {
public:
    explicit VowelChartSettings(Options::KalventGraphOptions& bound);
    ~VowelChartSettings() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "VowelChartSettings"; }

private:
    Options::KalventGraphOptions* m_bound;
};

} // namespace ProfileProxies
