#pragma once

#include "Core/Xml/LoadableFromXML.h"

namespace Options {
class KalventGraphOptions;
}

namespace ProfileProxies {

// The option set's selection lock and cursor attributes.
// Threads: main thread only. The bound object is not owned.
class CursorSettings : public LoadableFromXML {
public:
    explicit CursorSettings(Options::KalventGraphOptions& bound);
    ~CursorSettings() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "CursorSettings"; }

private:
    Options::KalventGraphOptions* m_bound;
};

} // namespace ProfileProxies
