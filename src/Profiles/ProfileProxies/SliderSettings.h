#pragma once

#include "Core/Xml/LoadableFromXML.h"

class ProfileEngineAccess;

namespace ProfileProxies {

// The label and playback settings and the slider mode of the current slider data.
// Threads: main thread only. The bound object is not owned.
class SliderSettings : public LoadableFromXML {
public:
    explicit SliderSettings(ProfileEngineAccess& bound);
    ~SliderSettings() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "SliderSettings"; }

private:
    ProfileEngineAccess* m_bound;
};

} // namespace ProfileProxies
