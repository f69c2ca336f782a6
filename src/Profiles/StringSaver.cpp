/*
 * Carries one string between memory and an XML child element, so that raw text can be stored like
 * any other profile part.
 */
#include "Profiles/StringSaver.h"

#include <utility>

StringSaver::StringSaver(std::string elementName, std::string text)
    : m_elementName(std::move(elementName))
    , m_text(std::move(text))
{
}

StringSaver::~StringSaver() = default;

void StringSaver::readFromElement(const XmlElement& element)
{
    const std::string text = element.firstChild("XMLContent").text();
    if (!text.empty())
        m_text = text;
}

void StringSaver::writeToElement(XmlElement& element) const
{
    // Reuses an existing child, so writing twice to one element replaces the text.
    element.getOrCreateChild("XMLContent").setText(m_text);
}
