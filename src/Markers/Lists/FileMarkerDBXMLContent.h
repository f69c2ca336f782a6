#pragma once

#include "Core/Xml/XmlElement.h"

#include <QString>

#include <cstdint>
#include <string>

class FileMarkerData;

// Who saved a marker list, where and when: attributes of the list's "FileMarkers"
// element. Binds itself to its list for its lifetime. Main thread only.
class FileMarkerDBXMLContent {
public:
    // With stamp: a new UUID tag and the current time.
    FileMarkerDBXMLContent(FileMarkerData& owner, bool stamp);
    ~FileMarkerDBXMLContent();
    FileMarkerDBXMLContent(const FileMarkerDBXMLContent&) = delete;
    FileMarkerDBXMLContent& operator=(const FileMarkerDBXMLContent&) = delete;

    void readAttributes(const XmlElement& element);
    void writeAttributes(XmlElement& element) const;
    // Local time as "ddd MMM dd HH:mm:ss yyyy\n".
    QString saveTimeText() const;

    std::string tag;
    std::string computer;
    std::string user;
    int64_t saveTime = 0; // seconds since 1970 UTC

private:
    FileMarkerData& m_owner;
};
