#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Settings/Colors/ColorTable.h"

#include <array>

// The grid of the user-interface colours that a colour map may override: one
// colour row per editable entry, grouped under the table's headings. A row
// shows the map's linked colour where it has one, else the base colour.
//
// Threads: main thread only.
class CustomizeLinkedColorsCtrl : public CustomizeUIPropertyCtrl {
    Q_OBJECT

public:
    explicit CustomizeLinkedColorsCtrl(QWidget* parent = nullptr);
    ~CustomizeLinkedColorsCtrl() override;

    // Rebuilds every row from the two tables.
    void populate(const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked);
    // Sets every shown row again without telling the client.
    void refreshValues(
        const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked);
    // Every entry: the row's colour, or unset for an entry without an enabled row.
    void storeValues(ColorTable::ColorTableInstance& linked) const;

    // The row of entry id, or null when the entry is not shown.
    QtVariantProperty* colorProperty(int id) const;

private:
    QColor shownColor(int id) const;

    std::array<QtVariantProperty*, ColorTable::numEntries> m_properties {};
    ColorTable::ColorTableInstance m_base { false, true };
    ColorTable::ColorTableInstance m_linked { true, false };
};
