#include "Core/Xml/InvalidXMLException.h"

#include "Core/Xml/XmlErrors.h"

namespace {

const char* const kErrorTexts[InvalidXMLException::kCodeCount] = {
    "<%e> is unexpected in this context%s",
    "Invalid Reference: The element <%e> referred to %s which does not exist",
    "The element <%e> is inconsistent with the previous element %s found in this context",
    "Element <%e> can only occur once in this context",
    "The %e type '%s' is unknown",
    "The name '%s' for the element '%e' can only occur once in this context",
    "<%e> cannot be a child of <%s> in this context.",
    "XML Validation Error: The element <%s> is not defined in the XML schema.",
    "XML Validation Error: The attribute with the name \"%s\" is not defined as a child of <%e>.",
    "Repeated <Character> element. If one of your characters is the background, rename the <Character> tag "
    "of that one into <Background>!",
    "The file you are trying to load was created with a version of the program that is more recent than "
    "yours.",
};

} // namespace

InvalidXMLException::InvalidXMLException()
    : NMException(std::string())
{
}

InvalidXMLException::InvalidXMLException(const XmlElement& element, Code code, const std::string& detail)
    : NMException(std::string())
{
    formatXmlError(*this, element, code, detail);
}

InvalidXMLException::~InvalidXMLException() = default;

std::string InvalidXMLException::errorText(int code)
{
    return code >= 0 && code < kCodeCount ? kErrorTexts[code] : std::string();
}
