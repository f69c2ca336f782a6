#pragma once

// Typed attribute conversions used by every record, independent of any
// locale. Readers return true when the attribute exists; an absent (null)
// attribute never changes the target, and an empty value leaves it too
// (numeric and boolean readers then return true, text readers false).
// Numbers read as the C library's strtol family and strtod read them in the
// C locale; doubles are written with 15 decimals and floats with 6, trailing
// zeros removed down to one decimal. A number outside the target's range
// ("nan", "inf", an overflow) leaves the target as it was, as an empty value
// does, so that no reader stores what the writers cannot write back.

#include "Core/Xml/XmlElement.h"

#include <QString>

#include <cstdint>
#include <string>

bool getAttributeInt(int& target, const XmlAttribute& attribute);
bool getAttributeUInt(uint32_t& target, const XmlAttribute& attribute);
bool getAttributeLong(long& target, const XmlAttribute& attribute);
bool getAttributeLongLong(int64_t& target, const XmlAttribute& attribute);
bool getAttributeULongLong(uint64_t& target, const XmlAttribute& attribute);
// True exactly for "true".
bool getAttributeBool(bool& target, const XmlAttribute& attribute);
bool getAttributeDouble(double& target, const XmlAttribute& attribute);
bool getAttributeFloat(float& target, const XmlAttribute& attribute);
bool getAttributeString(std::string& target, const XmlAttribute& attribute);
bool getAttributeQString(QString& target, const XmlAttribute& attribute);

void setAttributeInt(XmlAttribute attribute, int value);
void setAttributeUInt(XmlAttribute attribute, uint32_t value);
void setAttributeLong(XmlAttribute attribute, long value);
void setAttributeULong(XmlAttribute attribute, unsigned long value);
void setAttributeLongLong(XmlAttribute attribute, int64_t value);
void setAttributeULongLong(XmlAttribute attribute, uint64_t value);
void setAttributeBool(XmlAttribute attribute, bool value);
void setAttributeDouble(XmlAttribute attribute, double value);
void setAttributeFloat(XmlAttribute attribute, float value);
// Sets the attribute only when the text is not empty.
void setAttributeIfNotEmpty(XmlElement& element, const char* name, const std::string& text);
// Sets the attribute to "true" only when the flag is set.
void setAttributeTrueIf(XmlElement& element, const char* name, bool flag);

// The texts the writers produce, for callers that format values themselves.
std::string formatXmlDouble(double value);
std::string formatXmlFloat(float value);
