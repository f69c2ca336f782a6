#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <cstdint>
#include <string>

class SessionHandle;

// The document a pane of an export profile showed: a media file, a project folder or an unsaved
// session, and whether it can be opened again as it was. Main thread only.
class MediaReference : public LoadableFromXML {
public:
    enum Kind : uint32_t { File = 0, Project = 1, Session = 2 };

    static const char* kindName(uint32_t kind);
    // Fills everything but id and sample from the window's document; base is the profile's folder.
    void fromSession(const SessionHandle& window, const std::string& baseFolder);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Media"; }

    int32_t id = 0;
    uint32_t kind = Session;
    std::string path;
    int64_t size = 0;
    int64_t modified = 0;
    std::string relativePath;
    QString displayName;
    bool reproducible = false;
    QString reason;
    QString sample;
};
