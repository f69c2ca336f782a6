#include "Core/Xml/XmlAttributes.h"

#include "Core/Xml/CLocaleGuard.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Value text of a present, non-empty attribute; nullptr otherwise.
const char* numericText(const XmlAttribute& attribute)
{
    return attribute.isEmpty() ? nullptr : attribute.valueCStr();
}

template <typename T> std::string integerText(T value)
{
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Fixed-point text with the given decimals, at most 29 characters, trailing
// zeros removed down to one decimal. The cut drops decimals only: an integer
// part too long for it is kept whole with one decimal, since a cut inside it
// would write another number.
std::string fixedText(double value, int decimals)
{
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string formatted(text, result.ec == std::errc() ? result.ptr : text);
    const size_t pointAt = formatted.find('.');
    if (formatted.size() > 29)
        formatted.resize(pointAt == std::string::npos ? formatted.size() : std::max<size_t>(29, pointAt + 2));
    size_t point = formatted.find('.');
    if (point != std::string::npos) {
        while (formatted.size() > point + 2 && formatted.back() == '0')
            formatted.pop_back();
    }
    return formatted;
}

bool startsNegative(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    return *text == '-';
}

} // namespace

bool getAttributeInt(int& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        errno = 0;
        const long value = strtol_l(text, nullptr, 10, CLocaleGuard::cLocale());
        if (errno != ERANGE && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            target = static_cast<int>(value);
    }
    return true;
}

bool getAttributeUInt(uint32_t& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        errno = 0;
        const unsigned long long value = strtoull_l(text, nullptr, 10, CLocaleGuard::cLocale());
        // A negative text is negated as strtoul does ("-1" gives 0xFFFFFFFF); its magnitude must fit too.
        const unsigned long long magnitude = startsNegative(text) ? 0ULL - value : value;
        if (errno != ERANGE && magnitude <= std::numeric_limits<uint32_t>::max())
            target = static_cast<uint32_t>(value);
    }
    return true;
}

bool getAttributeLong(long& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        errno = 0;
        const long value = strtol_l(text, nullptr, 10, CLocaleGuard::cLocale());
        if (errno != ERANGE)
            target = value;
    }
    return true;
}

bool getAttributeLongLong(int64_t& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        errno = 0;
        const long long value = strtoll_l(text, nullptr, 10, CLocaleGuard::cLocale());
        if (errno != ERANGE)
            target = value;
    }
    return true;
}

bool getAttributeULongLong(uint64_t& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        errno = 0;
        const unsigned long long value = strtoull_l(text, nullptr, 10, CLocaleGuard::cLocale());
        if (errno != ERANGE)
            target = value;
    }
    return true;
}

bool getAttributeBool(bool& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (!attribute.isEmpty())
        target = attribute.value() == "true";
    return true;
}

bool getAttributeDouble(double& target, const XmlAttribute& attribute)
{
    if (attribute.isNull())
        return false;
    if (const char* text = numericText(attribute)) {
        const double value = strtod_l(text, nullptr, CLocaleGuard::cLocale());
        if (std::isfinite(value))
            target = value;
    }
    return true;
}

bool getAttributeFloat(float& target, const XmlAttribute& attribute)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!getAttributeDouble(value, attribute))
        return false;
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        target = static_cast<float>(value);
    return true;
}

bool getAttributeString(std::string& target, const XmlAttribute& attribute)
{
    if (attribute.isNull() || attribute.isEmpty())
        return false;
    target = attribute.value();
    return true;
}

bool getAttributeQString(QString& target, const XmlAttribute& attribute)
{
    if (attribute.isNull() || attribute.isEmpty())
        return false;
    target = QString::fromUtf8(attribute.valueCStr());
    return true;
}

void setAttributeInt(XmlAttribute attribute, int value)
{
    attribute.setValue(integerText(value));
}

void setAttributeUInt(XmlAttribute attribute, uint32_t value)
{
    attribute.setValue(integerText(value));
}

void setAttributeLong(XmlAttribute attribute, long value)
{
    attribute.setValue(integerText(value));
}

void setAttributeULong(XmlAttribute attribute, unsigned long value)
{
    attribute.setValue(integerText(value));
}

void setAttributeLongLong(XmlAttribute attribute, int64_t value)
{
    attribute.setValue(integerText(value));
}

void setAttributeULongLong(XmlAttribute attribute, uint64_t value)
{
    attribute.setValue(integerText(value));
}

void setAttributeBool(XmlAttribute attribute, bool value)
{
    attribute.setValue(value ? "true" : "false");
}

void setAttributeDouble(XmlAttribute attribute, double value)
{
    attribute.setValue(formatXmlDouble(value));
}

void setAttributeFloat(XmlAttribute attribute, float value)
{
    attribute.setValue(formatXmlFloat(value));
}

void setAttributeIfNotEmpty(XmlElement& element, const char* name, const std::string& text)
{
    if (!text.empty())
        element.setAttribute(name, text);
}

void setAttributeTrueIf(XmlElement& element, const char* name, bool flag)
{
    if (flag)
        element.setAttribute(name, "true");
}

std::string formatXmlDouble(double value)
{
    return fixedText(value, 15);
}

std::string formatXmlFloat(float value)
{
    return fixedText(static_cast<double>(value), 6);
}
