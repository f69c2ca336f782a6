/*
 * Describes the document a window shows, so that it can be found again later, and stores that
 * description as XML attributes. Filling from a window first settles the kind from what is on
 * disk, then takes path, size and time, and finally derives whether the document can be reproduced
 * and, if not, why. Reading follows a similar order, since the kind supplies the default for the
 * reproducible flag.
 */
#include "Session/Projects/MediaReference.h"

#include "Core/Xml/XmlAttributes.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Projects/MediaFileInfo.h"

#include <QFileInfo>

const char* MediaReference::kindName(uint32_t kind)
{
    // Any value other than File and Project is written as "session".
    return kind == File ? "file" : kind == Project ? "project" : "session";
}

void MediaReference::fromSession(const SessionHandle& window, const std::string& baseFolder)
{
    const std::string documentPath = window.windowFilePath().toStdString();
    const QFileInfo file(QString::fromStdString(documentPath));
    if (!documentPath.empty() && file.exists()) {
        // Projects are folders.
        kind = file.isDir() ? Project : File;
        const MediaFileInfo info(documentPath);
        path = info.path;
        size = info.size;
        modified = info.modified;
    } else {
        kind = Session;
        path.clear();
        size = 0;
        modified = 0;
    }
    // For a session the path was just cleared, so the relative path comes out empty too.
    relativePath = relativeMediaPath(path, baseFolder);
    displayName = window.displayName();
    // The missing file is tested before the unsaved changes: a session without a file cannot be
    // reopened even when it counts as unmodified, and the user needs the reason that applies
    // first.
    if (kind == Session) {
        reproducible = false;
        reason = QStringLiteral("no file on disk (a recording or a new session); save as a project first");
    } else if (window.isModified()) {
        reproducible = false;
        reason = QStringLiteral("unsaved changes; save the file or the project first");
    } else {
        reproducible = true;
        reason.clear();
    }
}

void MediaReference::readFromElement(const XmlElement& element)
{
    sample.clear();
    getAttributeQString(sample, element.attribute("sample"));
    // This is only the default for elements without a usable "kind": a sample implies a file, its
    // absence a session. A known "kind" below overrides it, and an unknown word leaves it
    // standing.
    kind = sample.isEmpty() ? Session : File;
    if (const XmlAttribute attribute = element.attribute("kind")) {
        const std::string text = attribute.value();
        if (text == "file")
            kind = File;
        else if (text == "project")
            kind = Project;
        else if (text == "session")
            kind = Session;
    }
    id = 0;
    getAttributeInt(id, element.attribute("id"));
    path.clear();
    relativePath.clear();
    size = 0;
    modified = 0;
    getAttributeString(path, element.attribute("path"));
    getAttributeString(relativePath, element.attribute("relativePath"));
    getAttributeLongLong(size, element.attribute("size"));
    getAttributeLongLong(modified, element.attribute("modified"));
    getAttributeQString(displayName, element.attribute("displayName"));
    // Must follow the choice of kind. An explicit "reproducible" attribute then has the last word.
    reproducible = kind != Session;
    getAttributeBool(reproducible, element.attribute("reproducible"));
    reason.clear();
    getAttributeQString(reason, element.attribute("reason"));
}

void MediaReference::writeToElement(XmlElement& element) const
{
    // Ids start at 1; an unset id is left out and reads back as 0.
    if (id >= 1)
        setAttributeInt(element.getOrCreateAttribute("id"), id);
    element.setAttribute("kind", kindName(kind));
    // Without a path, the size, time and relative path have nothing to describe, so they are
    // omitted and read back as empty and 0.
    if (!path.empty()) {
        element.setAttribute("path", path);
        setAttributeIfNotEmpty(element, "relativePath", relativePath);
        setAttributeLongLong(element.getOrCreateAttribute("size"), size);
        setAttributeLongLong(element.getOrCreateAttribute("modified"), modified);
    }
    element.setAttribute("displayName", displayName.toStdString());
    setAttributeBool(element.getOrCreateAttribute("reproducible"), reproducible);
    setAttributeIfNotEmpty(element, "reason", reason.toStdString());
    setAttributeIfNotEmpty(element, "sample", sample.toStdString());
}
