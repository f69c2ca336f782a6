#pragma once

// Messages of XML failures with the file, the position and the offending
// source line.

#include "Core/Xml/InvalidXMLException.h"

#include <cstdint>
#include <string>

// Sets the message from the error table (first "%e" replaced by the element's
// name, then the first "%s" by the detail) and the position from the element.
void formatXmlError(
    InvalidXMLException& exception, const XmlElement& element, int code, const std::string& detail);

// A new exception describing a parse error of the text read from fileName.
InvalidXMLException makeXmlParsingError(
    const XmlParseError& error, const std::string& fileName, const std::string& text);

// Puts the file name, the position and the source line before the message.
void addXmlErrorContext(InvalidXMLException& exception, const std::string& fileName, const std::string& text);

// The line of text that holds a position: from the line start (offset minus
// position) up to the next line feed, or 80 bytes when no line feed follows
// the start; empty when the start lies beyond the text.
std::string xmlSourceLine(const std::string& text, uint32_t position, uint32_t offset);
