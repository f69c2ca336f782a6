#pragma once

// The XML document API that records use; the rest of the program includes
// this header, not the platform layer.

#include "Platform/Xml/XmlDocument.h"

using XmlDocument = Xml::Document;
using XmlElement = Xml::Element;
using XmlAttribute = Xml::Attribute;
// The parser's own error, raised by XmlDocument::parse and passed on by
// LoadableFromXML::loadFromText; LoadableFromXML::loadFromFile turns it into
// an InvalidXMLException.
using XmlParseError = Xml::ParseError;
