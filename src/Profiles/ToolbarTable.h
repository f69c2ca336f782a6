#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/ToolbarElement.h"

#include <vector>

class ToolbarBuilder;

// The rows of a toolbar layout, each row one toolbar of items. Stored as
// "Toolbars" > "Toolbar" > "Row" > items; reading takes every "Toolbar" and
// every child whose tag begins with "Row", and drops rows left empty.
class ToolbarTable : public LoadableFromXML {
public:
    using Row = std::vector<ToolbarElement>;

    ~ToolbarTable() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ToolbarTable"; }

    // One toolbar per non-empty row, in row order; items without a command
    // give nothing.
    void buildToolbars(ToolbarBuilder& builder) const;

    // The live table the main window's toolbars are built from; a
    // function-local static. Main thread only.
    static ToolbarTable& getInstance();

    std::vector<Row> rows;
};
