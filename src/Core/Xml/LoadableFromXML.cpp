#include "Core/Xml/LoadableFromXML.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/IOException.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Core/Log/Logger.h"
#include "Core/Files/TextFiles.h"
#include "Core/Xml/XmlErrors.h"

#include <cstring>

bool LoadableFromXML::s_mergeFlag = false;
int LoadableFromXML::s_fileReleaseVersion = 2;

namespace {

// A decimal integer as atoi reads it, independent of the locale.
int decimalValue(const XmlAttribute& attribute)
{
    int value = 0;
    getAttributeInt(value, attribute);
    return value;
}

} // namespace

LoadableFromXML::~LoadableFromXML() = default;

bool LoadableFromXML::readFromElementChecked(const XmlElement& element)
{
    readFromElement(element);
    return true;
}

bool LoadableFromXML::loadFromText(const char* text, const char* childName, size_t length)
{
    CLocaleGuard guard;
    if (!text)
        return false;
    if (length == 0)
        length = std::strlen(text);
    if (length == 0)
        return false;
    XmlDocument document = XmlDocument::parse(text, length);
    XmlElement root = document.root();
    s_fileReleaseVersion = kReleaseVersion;
    XmlAttribute releaseVersion = root.attribute("releaseVersion");
    if (!releaseVersion.isEmpty()) {
        s_fileReleaseVersion = decimalValue(releaseVersion);
        if (s_fileReleaseVersion > kReleaseVersion)
            throw InvalidXMLException(
                root, InvalidXMLException::NewerVersion, std::to_string(s_fileReleaseVersion));
    }
    if (childName) {
        XmlElement child = root.firstChild(childName);
        if (child)
            readFromElement(child);
    } else {
        readFromElement(root);
    }
    return true;
}

bool LoadableFromXML::loadFromFile(const std::string& path, const char* childName)
{
    std::string text;
    IO::readTextFileUtf8(path.c_str(), text);
    preprocessFileText(text);
    try {
        return loadFromText(text.c_str(), childName, 0);
    } catch (const XmlParseError& error) {
        throw makeXmlParsingError(error, path, text);
    } catch (InvalidXMLException& exception) {
        addXmlErrorContext(exception, path, text);
        throw;
    }
}

bool LoadableFromXML::loadFromFilePath(const QByteArray& path)
{
    return loadFromFile(path.toStdString());
}

void LoadableFromXML::preprocessFileText(std::string&) { }

bool LoadableFromXML::loadFromFileOrFallback(
    const std::string& path, const char* fallbackPath, std::string* errorOut)
{
    auto report = [errorOut](const NMException& exception) {
        logError(exception.message);
        if (errorOut)
            *errorOut = exception.message;
    };
    try {
        loadFromFile(path);
        return false;
    } catch (const IOException&) {
        if (!fallbackPath)
            return false;
        try {
            loadFromFile(fallbackPath);
            return true;
        } catch (const NMException& exception) {
            report(exception);
            return false;
        }
    } catch (const NMException& exception) {
        report(exception);
        return false;
    }
}

// A record that stores nothing writes an empty element.
void LoadableFromXML::writeToElement(XmlElement&) const { }

void LoadableFromXML::saveToText(
    std::string& out, bool writeReleaseAttributes, const char* rootName, const char* name) const
{
    CLocaleGuard guard;
    std::string ownName = elementName();
    XmlDocument document(rootName ? std::string(rootName) : ownName);
    XmlElement root = document.root();
    XmlElement element = rootName ? root.appendChild(ownName) : root;
    if (name)
        element.setAttribute("name", name);
    writeToElement(element);
    if (writeReleaseAttributes) {
        setAttributeInt(root.getOrCreateAttribute("releaseVersion"), kReleaseVersion);
        setAttributeInt(root.getOrCreateAttribute("build"), kBuildNumber);
    }
    out = document.toText();
}

void LoadableFromXML::saveToFile(const std::string& path, const char* rootName, const char* name) const
{
    IO::createParentFolder(path.c_str());
    std::string text;
    saveToText(text, true, rootName, name);
    IO::writeTextFileUtf8(path, text);
}

// Records may be saved unless they say otherwise.
bool LoadableFromXML::isWritable() const
{
    return true;
}

std::string LoadableFromXML::elementName() const
{
    return "Element";
}

std::string LoadableFromXML::valueSummary() const
{
    return std::string();
}

bool LoadableFromXML::tryLoadFromText(const char* text)
{
    try {
        loadFromText(text, nullptr, 0);
        return true;
    } catch (...) {
        return false;
    }
}

int readReleaseVersion(const XmlDocument& document)
{
    XmlAttribute attribute = document.root().attribute("releaseVersion");
    return attribute.isEmpty() ? 0 : decimalValue(attribute);
}
