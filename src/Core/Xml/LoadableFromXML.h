#pragma once

// Base of every record stored as an XML element: it reads itself from one
// element and writes itself into one. Texts and files are turned into
// documents here, with the root attributes releaseVersion and build and the
// refusal of texts from newer releases.
//
// Threads: main thread only. s_mergeFlag and s_fileReleaseVersion are plain
// process-wide values.

#include "Core/Xml/XmlAttributes.h"
#include "Core/Xml/XmlElement.h"

#include <QByteArray>

#include <string>

class LoadableFromXML {
public:
    static constexpr int kReleaseVersion = 7;
    static constexpr int kBuildNumber = 10487;

    // Set while a settings text is applied over settings already loaded:
    // readers then change only what the element carries. Whoever sets it
    // restores it afterwards, also when an exception passes.
    static bool s_mergeFlag;
    // The release version of the text being read (7 when its root has none).
    static int s_fileReleaseVersion;

    LoadableFromXML() = default;
    LoadableFromXML(const LoadableFromXML&) = default;
    LoadableFromXML& operator=(const LoadableFromXML&) = default;
    virtual ~LoadableFromXML();

    virtual void readFromElement(const XmlElement& element) = 0;
    // Reads and returns true; a record may refuse an element (false) so that
    // a list reader can skip it.
    virtual bool readFromElementChecked(const XmlElement& element);
    // Reads the root (or its first child named childName) of length bytes of
    // UTF-8 text (0: up to the first NUL). False for an empty text. Throws
    // XmlParseError for malformed text, InvalidXMLException (NewerVersion)
    // for a text of a newer release; exceptions of readFromElement pass on.
    virtual bool loadFromText(const char* text, const char* childName = nullptr, size_t length = 0);
    // False for a missing, unreadable or empty file; InvalidXMLException with
    // the file context for malformed or refused contents.
    virtual bool loadFromFile(const std::string& path, const char* childName = nullptr);
    virtual bool loadFromFilePath(const QByteArray& path);
    // Runs on a file's text before it is parsed.
    virtual void preprocessFileText(std::string& text);
    // Loads path; when that raises IOException, loads fallbackPath instead.
    // Returns whether the fallback was loaded. Any other NMException is
    // logged as an error and its message goes to errorOut when given.
    virtual bool loadFromFileOrFallback(
        const std::string& path, const char* fallbackPath = nullptr, std::string* errorOut = nullptr);
    virtual void writeToElement(XmlElement& element) const;
    // Replaces out with the document text. With rootName the record is a child
    // named elementName() of that root; with name, its "name" attribute is set.
    virtual void saveToText(std::string& out, bool writeReleaseAttributes = true,
        const char* rootName = nullptr, const char* name = nullptr) const;
    // Creates the folder and writes the text as UTF-8 with a byte-order mark;
    // throws IOException.
    virtual void saveToFile(
        const std::string& path, const char* rootName = nullptr, const char* name = nullptr) const;
    virtual bool isWritable() const;
    virtual std::string elementName() const;
    virtual std::string valueSummary() const;

    // loadFromText(text) with every exception caught: false when one escaped.
    bool tryLoadFromText(const char* text);
};

// The root's releaseVersion as a decimal integer; 0 when absent or empty.
int readReleaseVersion(const XmlDocument& document);
