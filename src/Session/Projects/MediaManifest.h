#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <string>
#include <vector>

struct MediaFileInfo;

// Where the files of one track of a project are: files inside the project folder by their
// relative path, files outside by their absolute path, size and time when saved (and a path
// relative to the project folder when one could be made). The owner names the element.
// Main thread only.
class MediaManifest : public LoadableFromXML {
public:
    struct FileEntry {
        // -1: the file the document was first opened from.
        int32_t fileNumber = 0;
        // 1: the loaded file of an audio track, or the first-opened file; 0 otherwise.
        int32_t role = 0;
        std::string path;
        bool readOnly = false;
        bool reference = false;
        std::string srcPath;
        int64_t srcSize = 0;
        int64_t srcMTime = 0;

        static FileEntry makeReference(int32_t fileNumber, int32_t role, const MediaFileInfo& info,
            const std::string& baseFolder);
    };

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Media"; }
    // Replaces the entries by the children of the given name.
    void readEntries(const XmlElement& element, const char* childName);

    std::vector<FileEntry> entries;
    int32_t loadedFile = 0;
    int32_t recordedFile = 0;
    int32_t recordedSize = 0;
    int32_t samplingRate = 0;
};
