#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

// Raw text as a profile part: the text of the first "XMLContent" child of an
// element of the given name.
class StringSaver : public LoadableFromXML {
public:
    explicit StringSaver(std::string elementName, std::string text = {});
    ~StringSaver() override;

    // A missing child or an empty text leaves the text as it is.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return m_elementName; }

    const std::string& text() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_elementName;
    std::string m_text;
};
