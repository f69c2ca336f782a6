/*
 * Converts a track's list of media files between memory and XML attributes. Each entry becomes one
 * "File" child, and its source path, size and time travel only when it is flagged as a reference.
 * The element passed in supplies the header numbers, while the child name is a parameter of the
 * entry reader, so lists stored under another name can share it.
 */
#include "Session/Projects/MediaManifest.h"

#include "Core/Xml/XmlAttributes.h"
#include "Session/Projects/MediaFileInfo.h"

MediaManifest::FileEntry MediaManifest::FileEntry::makeReference(
    int32_t fileNumber, int32_t role, const MediaFileInfo& info, const std::string& baseFolder)
{
    FileEntry entry;
    entry.fileNumber = fileNumber;
    entry.role = role;
    entry.readOnly = true;
    entry.reference = true;
    entry.srcPath = info.path;
    entry.srcSize = info.size;
    entry.srcMTime = info.modified;
    // This stays empty when no relative path can be made, for instance across volumes; srcPath
    // then remains the only way to the file.
    entry.path = relativeMediaPath(info.path, baseFolder);
    return entry;
}

void MediaManifest::readFromElement(const XmlElement& element)
{
    getAttributeInt(loadedFile, element.attribute("loadedFile"));
    getAttributeInt(recordedFile, element.attribute("recordedFile"));
    getAttributeInt(recordedSize, element.attribute("recordedSize"));
    samplingRate = 0;
    getAttributeInt(samplingRate, element.attribute("samplingRate"));
    readEntries(element, "File");
}

void MediaManifest::readEntries(const XmlElement& element, const char* childName)
{
    // Clearing first makes a second read replace the list instead of extending it.
    entries.clear();
    for (const XmlElement& child : element.children(childName)) {
        FileEntry entry;
        getAttributeInt(entry.fileNumber, child.attribute("fileNumber"));
        getAttributeInt(entry.role, child.attribute("role"));
        getAttributeString(entry.path, child.attribute("path"));
        // The flag goes through an int, and the entry is changed only when the attribute could be
        // read, so an absent attribute keeps the default of false. Any nonzero number counts as
        // true.
        int flag = 0;
        if (getAttributeInt(flag, child.attribute("readOnly")))
            entry.readOnly = flag != 0;
        // The variable is shared by both attributes, so it is reset to keep the readOnly value
        // from carrying over.
        flag = 0;
        if (getAttributeInt(flag, child.attribute("reference")))
            entry.reference = flag != 0;
        // The reference flag must be known before this point, because it decides whether the
        // source attributes are looked at; for an embedded entry they stay empty and 0.
        if (entry.reference) {
            getAttributeString(entry.srcPath, child.attribute("srcPath"));
            getAttributeLongLong(entry.srcSize, child.attribute("srcSize"));
            getAttributeLongLong(entry.srcMTime, child.attribute("srcMTime"));
        }
        entries.push_back(std::move(entry));
    }
}

void MediaManifest::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("loadedFile"), loadedFile);
    setAttributeInt(element.getOrCreateAttribute("recordedFile"), recordedFile);
    setAttributeInt(element.getOrCreateAttribute("recordedSize"), recordedSize);
    setAttributeInt(element.getOrCreateAttribute("samplingRate"), samplingRate);
    for (const FileEntry& entry : entries) {
        XmlElement child = element.appendChild("File");
        setAttributeInt(child.getOrCreateAttribute("fileNumber"), entry.fileNumber);
        setAttributeInt(child.getOrCreateAttribute("role"), entry.role);
        child.setAttribute("path", entry.path);
        setAttributeInt(child.getOrCreateAttribute("readOnly"), entry.readOnly ? 1 : 0);
        setAttributeInt(child.getOrCreateAttribute("reference"), entry.reference ? 1 : 0);
        // Mirrors the condition in readEntries: source values set on an entry that is not a
        // reference are not saved.
        if (entry.reference) {
            child.setAttribute("srcPath", entry.srcPath);
            setAttributeLongLong(child.getOrCreateAttribute("srcSize"), entry.srcSize);
            setAttributeLongLong(child.getOrCreateAttribute("srcMTime"), entry.srcMTime);
        }
    }
}
