#pragma once

#include "Core/Log/NMException.h"
#include "Core/Xml/XmlElement.h"

#include <cstdint>

// XML that cannot be parsed or does not fit the record reading it, with the
// line, the position in the line and the byte offset in the text where the
// fault lies (all 0 unless set).
class InvalidXMLException : public NMException {
public:
    // Index into the table of error texts; "%e" there stands for the element's
    // name and "%s" for the detail text.
    enum Code : int {
        UnexpectedElement = 0,
        InvalidReference = 1,
        InconsistentElement = 2,
        ElementOnlyOnce = 3,
        UnknownType = 4,
        NameOnlyOnce = 5,
        InvalidChild = 6,
        UndefinedElement = 7,
        UndefinedAttribute = 8,
        RepeatedCharacter = 9,
        NewerVersion = 10,
    };
    static constexpr int kCodeCount = 11;

    // An empty message at position 0.
    InvalidXMLException();
    // The message from the table (formatXmlError), the position from the element.
    InvalidXMLException(const XmlElement& element, Code code, const std::string& detail);
    ~InvalidXMLException() override;

    // The table text of a code; empty for a code outside the table.
    static std::string errorText(int code);

    uint32_t line = 0;
    uint32_t position = 0;
    uint32_t offset = 0;
};
