#pragma once

#include "Core/Xml/LoadableFromXML.h"

class ProfileEngineAccess;

namespace ProfileProxies {

// The active window's visible time range, applied centred on the playback cursor.
// Threads: main thread only. The bound object is not owned.
class TimeZoom : public LoadableFromXML {
public:
    explicit TimeZoom(ProfileEngineAccess& bound);
    ~TimeZoom() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "TimeZoom"; }
    // The written range as "%.1fs".
    std::string valueSummary() const override;

private:
    ProfileEngineAccess* m_bound;
};

} // namespace ProfileProxies
