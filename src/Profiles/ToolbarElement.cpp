/*
 * Translates one toolbar item between its XML tag and a single integer code, in which separators
 * and spacers share the number space with the commands.
 */
#include "Profiles/ToolbarElement.h"

#include "Profiles/ActionString.h"

ToolbarElement::~ToolbarElement() = default;

bool ToolbarElement::readFromElementChecked(const XmlElement& element)
{
    const std::string tag = element.name();
    if (tag == "Separator") {
        // Layouts of older releases wrote spacers as separators with a width.
        float width = 0.0f;
        getAttributeFloat(width, element.attribute("width"));
        // A width of 12 gives a spacer, a width of 0 a separator.
        m_code = width > 0.0f ? ActionID::Spacer : ActionID::Separator;
        return true;
    }
    if (tag == "Spacer") {
        m_code = ActionID::Spacer;
        return true;
    }
    if (tag == "Tool") {
        m_code = ActionString::toID(element.attribute("id").value());
        return m_code != ActionID::NoCommand;
    }
    return false;
}

void ToolbarElement::writeToElement(XmlElement& row) const
{
    const char* tag = m_code == ActionID::Spacer ? "Spacer"
        : m_code == ActionID::Separator          ? "Separator"
                                                 : "Tool";
    XmlElement item = row.appendChild(tag);
    // The name is written only for codes below NoCommand, so an item that holds nothing becomes a
    // "Tool" without an id.
    if (m_code < ActionID::NoCommand)
        item.setAttribute("id", ActionString::fromID(m_code));
}
