/*
 * Keeps toolbar rows in memory, converts them to and from nested XML and replays them into a
 * builder. Reading flattens all toolbars into one list of rows and writing puts that list under a
 * single toolbar, so the row order survives but the grouping into toolbars does not.
 */
#include "Profiles/ToolbarTable.h"

#include "Profiles/ToolbarBuilder.h"

#include <algorithm>

ToolbarTable::~ToolbarTable() = default;

void ToolbarTable::readFromElement(const XmlElement& element)
{
    rows.clear();
    for (const XmlElement& toolbar : element.children("Toolbar")) {
        for (const XmlElement& rowElement : toolbar.children()) {
            if (!rowElement.name().starts_with("Row"))
                continue;
            Row& row = rows.emplace_back();
            for (const XmlElement& itemElement : rowElement.children()) {
                ToolbarElement item;
                if (item.readFromElementChecked(itemElement))
                    row.push_back(item);
            }
        }
    }
    // A row is left empty when none of its children was a known item.
    std::erase_if(rows, [](const Row& row) { return row.empty(); });
}

void ToolbarTable::writeToElement(XmlElement& element) const
{
    XmlElement toolbar = element.appendChild("Toolbar");
    for (const Row& row : rows) {
        XmlElement rowElement = toolbar.appendChild("Row");
        for (const ToolbarElement& item : row)
            item.writeToElement(rowElement);
    }
}

void ToolbarTable::buildToolbars(ToolbarBuilder& builder) const
{
    bool first = true;
    for (const Row& row : rows) {
        // The rows are public and may be filled without reading XML, so empty ones can still
        // occur. Skipping them before "first" changes keeps the first real toolbar from starting a
        // new line.
        if (row.empty())
            continue;
        builder.beginToolbar(!first);
        first = false;
        for (const ToolbarElement& item : row) {
            switch (item.code()) {
            case ActionID::Separator:
                builder.addSeparator();
                break;
            case ActionID::Spacer:
                builder.addSpacer();
                break;
            case ActionID::NoCommand:
                break;
            default:
                builder.addCommand(item.code());
                break;
            }
        }
    }
}

ToolbarTable& ToolbarTable::getInstance()
{
    static ToolbarTable table;
    return table;
}
