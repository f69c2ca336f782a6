/*
 * Gives a project export its starting folder, name and extension, and stores its two flags beside
 * the attributes of the base class, which reads and writes its own part first.
 */
#include "Settings/Export/ProjectArchiveExportOptions.h"

#include "Core/Files/StandardFolders.h"

namespace Options {

ProjectArchiveExportOptions::ProjectArchiveExportOptions()
{
    exportPath = documentsFolder();
    baseName = QStringLiteral("project");
    // The base class stores neither this nor knownExtensions, so a loaded record relies on the
    // values set here.
    extension = QStringLiteral("tqproj");
    knownExtensions = { "tqproj" };
}

void ProjectArchiveExportOptions::readFromElement(const XmlElement& element)
{
    ExportFileNames::readFromElement(element);
    getAttributeBool(includeSourceMedia, element.attribute("includeSourceMedia"));
    getAttributeBool(singleZipFile, element.attribute("singleZipFile"));
}

void ProjectArchiveExportOptions::writeToElement(XmlElement& element) const
{
    ExportFileNames::writeToElement(element);
    setAttributeBool(element.getOrCreateAttribute("includeSourceMedia"), includeSourceMedia);
    setAttributeBool(element.getOrCreateAttribute("singleZipFile"), singleZipFile);
}

} // namespace Options
