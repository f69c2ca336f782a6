#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Profiles/FontAndColorSchema.h"

#include <array>

// The grid of the fonts-and-colours page: the group "Fonts" with the fonts
// shown in the editor, and the group "Colors" with one sub-group per shown
// category of the colour table, holding colour, "Thickness" and switch rows.
// Rows are kept in tables by entry number and read and written directly.
//
// Threads: main thread only.
class CustomizeFontsAndColorsCtrl : public CustomizeUIPropertyCtrl {
    Q_OBJECT

public:
    explicit CustomizeFontsAndColorsCtrl(QWidget* parent = nullptr);
    ~CustomizeFontsAndColorsCtrl() override;

    // Rebuilds every row for the schema.
    void populate(const FontAndColorSchema& schema);
    // Writes the schema's values into the existing rows.
    void updateValues(const FontAndColorSchema& schema);
    // Writes the rows' values into the target; entries without rows keep theirs.
    void readValues(FontAndColorSchema& target) const;

    // Font entries with a row: all but Markers, Statistics Panel and EGG Display.
    static bool isFontShownInEditor(int index);

    QtVariantProperty* colorProperty(int id) const { return colorProperties[size_t(id)]; }
    QtVariantProperty* widthProperty(int id) const { return widthProperties[size_t(id)]; }
    QtVariantProperty* switchProperty(int id) const { return switchProperties[size_t(id)]; }
    QtVariantProperty* fontProperty(int index) const { return fontProperties[size_t(index)]; }
    const FontAndColorSchema& shownSchema() const { return schema; }

private:
    void clearTables();
    QtVariantProperty* addCollapsed(QtProperty* parent, int type, const QString& name, const QVariant& value);
    static QColor colorOf(const FontAndColorSchema& schema, int id);
    static QFont fontOf(const FontAndColorSchema& schema, int index);

    std::array<QtVariantProperty*, ColorTable::numEntries> colorProperties {};
    std::array<QtVariantProperty*, ColorTable::numEntries> widthProperties {};
    std::array<QtVariantProperty*, ColorTable::numEntries> switchProperties {};
    std::array<QtVariantProperty*, FontTable::NumFonts> fontProperties {};
    FontAndColorSchema schema;
};
