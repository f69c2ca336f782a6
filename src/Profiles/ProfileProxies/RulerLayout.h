#pragma once

#include "Core/Xml/LoadableFromXML.h"

class ProfileEngineAccess;

namespace ProfileProxies {

// The frequency and amplitude rulers and the frequency filter of the current slider data.
// Threads: main thread only. The bound object is not owned.
class RulerLayout : public LoadableFromXML {
public:
    explicit RulerLayout(ProfileEngineAccess& bound);
    ~RulerLayout() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "RulerLayout"; }

private:
    ProfileEngineAccess* m_bound;
};

} // namespace ProfileProxies
