#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/ActionID.h"

// One item of a toolbar row: a command (its number), a separator
// (ActionID::Separator) or a spacer (ActionID::Spacer); ActionID::NoCommand
// when it holds nothing. Stored as a "Tool" with the command's name, a
// "Separator" or a "Spacer".
class ToolbarElement : public LoadableFromXML {
public:
    ToolbarElement() = default;
    explicit ToolbarElement(int code)
        : m_code(code)
    {
    }
    ~ToolbarElement() override;

    // Items are read only through readFromElementChecked.
    void readFromElement(const XmlElement&) override { }
    // False for a tag that is no item and for a tool that names no command.
    bool readFromElementChecked(const XmlElement& element) override;
    // Appends the item to a row element.
    void writeToElement(XmlElement& row) const override;

    int code() const { return m_code; }

private:
    int m_code = ActionID::NoCommand;
};
