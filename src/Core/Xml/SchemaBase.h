#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

// Base of named items of lists: category, description and the flags of
// built-in and hidden items.
class SchemaBase : public LoadableFromXML {
public:
    SchemaBase() = default;
    SchemaBase(const SchemaBase&) = default;
    SchemaBase& operator=(const SchemaBase&) = default;
    ~SchemaBase() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    // Translates the source texts again after the interface language changed.
    void translateTexts();

    std::string category; // as shown (translated)
    std::string description; // as shown (translated)
    std::string sourceCategory; // as read
    std::string sourceDescription; // as read
    bool readOnly = false;
    bool isDefault = false;
    bool isVisible = true;
};
