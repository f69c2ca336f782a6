/*
 * Turns XML failures into messages that name the file, the position and the source line. An error
 * on an element starts in formatXmlError, which stores the position that addXmlErrorContext later
 * reads, so the two run in that order; a parse error brings its own position and needs only
 * makeXmlParsingError.
 */
#include "Core/Xml/XmlErrors.h"

namespace {

void replaceFirst(std::string& text, const char* placeholder, const std::string& replacement)
{
    size_t at = text.find(placeholder);
    // The length 2 fits two-character placeholders only; text without the placeholder stays
    // unchanged.
    if (at != std::string::npos)
        text.replace(at, 2, replacement);
}

std::string contextMessage(const char* lead, const std::string& fileName, uint32_t line, uint32_t position,
    const std::string& sourceLine, const std::string& message)
{
    // Closes the quote that lead leaves open.
    return lead + fileName + "' at line " + std::to_string(line) + ", position " + std::to_string(position)
        + ":\n" + sourceLine + "\n" + message;
}

} // namespace

void formatXmlError(
    InvalidXMLException& exception, const XmlElement& element, int code, const std::string& detail)
{
    std::string message = InvalidXMLException::errorText(code);
    replaceFirst(message, "%e", element.name());
    replaceFirst(message, "%s", detail);
    exception.message = message;
    exception.line = element.line();
    exception.position = element.position();
    exception.offset = element.offset();
}

std::string xmlSourceLine(const std::string& text, uint32_t position, uint32_t offset)
{
    // Offset 120 at position 20 gives start 100; a position beyond the offset gives 0, as the
    // unsigned difference would wrap.
    size_t start = offset >= position ? offset - position : 0;
    if (start > text.size())
        return std::string();
    size_t lineFeed = text.find('\n', start);
    // A line feed right at the start does not end the line: the 80-byte excerpt is used instead.
    if (lineFeed != std::string::npos && lineFeed > start)
        return text.substr(start, lineFeed - start);
    return text.substr(start, 80);
}

InvalidXMLException makeXmlParsingError(
    const XmlParseError& error, const std::string& fileName, const std::string& text)
{
    InvalidXMLException exception;
    exception.message = contextMessage("XML Parsing Error in file '", fileName, error.line, error.position,
        xmlSourceLine(text, error.position, error.offset), error.what());
    return exception;
}

void addXmlErrorContext(InvalidXMLException& exception, const std::string& fileName, const std::string& text)
{
    exception.message = contextMessage("Error in file '", fileName, exception.line, exception.position,
        xmlSourceLine(text, exception.position, exception.offset), exception.message);
}
