#pragma once

#include "Settings/Export/ExportFileNames.h"

namespace Options {

// The choices of the last project export, stored as the element "ProjectArchiveExport". Main
// thread only.
class ProjectArchiveExportOptions : public ExportFileNames {
public:
    ProjectArchiveExportOptions();

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ProjectArchiveExport"; }

    bool includeSourceMedia = false;
    bool singleZipFile = false;
};

} // namespace Options
