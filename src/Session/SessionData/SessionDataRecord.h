#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>
#include <vector>

// A document's session data (root "SessionData", no attributes): one child per part, written
// and read by the parts themselves. The parts are not owned; a null part is skipped.
// Main thread only.
class SessionDataRecord : public LoadableFromXML {
public:
    explicit SessionDataRecord(std::vector<LoadableFromXML*> parts);

    // The text under the C locale.
    std::string toText() const;
    // Lets each part read its child of the text; parts without one keep their values. The text
    // is outside input: XmlParseError for malformed text, InvalidXMLException for another root
    // or a newer release.
    void readText(const std::string& text);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "SessionData"; }

private:
    std::vector<LoadableFromXML*> m_parts;
};
