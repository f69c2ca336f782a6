#pragma once

#include "Core/Xml/LoadableFromXML.h"

class ProfileEngineAccess;

namespace ProfileProxies {

// The main window's dock and toolbar arrangement, through the application object.
// Threads: main thread only. The bound object is not owned.
class AuxWindowLayoutProxy : public LoadableFromXML {
public:
    explicit AuxWindowLayoutProxy(ProfileEngineAccess& bound);
    ~AuxWindowLayoutProxy() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "AuxWindowLayout"; }

private:
    ProfileEngineAccess* m_bound;
};

} // namespace ProfileProxies
