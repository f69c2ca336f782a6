#pragma once

#include "Core/Xml/LoadableFromXML.h"

class ProfileEngineAccess;

namespace ProfileProxies {

// The sliders of the current slider data (name, sliders, notes, slider count).
// Threads: main thread only. The bound object is not owned.
class SliderLayout : public LoadableFromXML {
public:
    explicit SliderLayout(ProfileEngineAccess& bound);
    ~SliderLayout() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "SliderLayout"; }

private:
    ProfileEngineAccess* m_bound;
};

} // namespace ProfileProxies
