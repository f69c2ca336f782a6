#pragma once

#include "Core/Xml/LoadableFromXML.h"

namespace Options {
class KalventGraphOptions;
}

namespace ProfileProxies {

// The option set's window layout, analyzer display mode and visible marker types.
// Threads: main thread only. The bound object is not owned.
class InnerWindowLayout : public LoadableFromXML {
public:
    explicit InnerWindowLayout(Options::KalventGraphOptions& bound);
    ~InnerWindowLayout() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "InnerWindowLayout"; }

private:
    Options::KalventGraphOptions* m_bound;
};

} // namespace ProfileProxies
