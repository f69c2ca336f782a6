/*
 * Builds the rows of a grid that shows one scheme's fonts and colours, and moves values between
 * the two. populate creates the rows and files each under its entry number in the row tables;
 * updateValues then writes a scheme through those tables and readValues collects the rows back
 * into one. A null slot means the entry has no row and is passed over, so before populate has run
 * the other two find nothing to write or read. Changes made by the user reach the page through the
 * base class's client.
 */
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsCtrl.h"

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Settings/Colors/ColorTableEntries.h"

#include <QCoreApplication>
#include <QFont>

namespace {

bool hasFlag(int id, uint32_t flag)
{
    return (ColorTableEntries::entry(id).flags & flag) != 0;
}

} // namespace

CustomizeFontsAndColorsCtrl::CustomizeFontsAndColorsCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent)
{
}

CustomizeFontsAndColorsCtrl::~CustomizeFontsAndColorsCtrl() = default;

// An index outside the font table gives false instead of reaching a lookup. Fonts refused here
// keep a null slot in fontProperties, which is how updateValues and readValues come to skip them.
bool CustomizeFontsAndColorsCtrl::isFontShownInEditor(int index)
{
    return index >= 0 && index < FontTable::NumFonts && index != FontTable::Markers
        && index != FontTable::StatisticsPanel && index != FontTable::EggDisplay;
}

// The tables only point at rows that the manager deletes, so they must be emptied whenever the
// manager is cleared.
void CustomizeFontsAndColorsCtrl::clearTables()
{
    colorProperties.fill(nullptr);
    widthProperties.fill(nullptr);
    switchProperties.fill(nullptr);
    fontProperties.fill(nullptr);
}

QColor CustomizeFontsAndColorsCtrl::colorOf(const FontAndColorSchema& schema, int id)
{
    return schema.colors.getQColor(id);
}

QFont CustomizeFontsAndColorsCtrl::fontOf(const FontAndColorSchema& schema, int index)
{
    QFont font;
    FontData::createFont(schema.fonts.fonts[size_t(index)], font);
    return font;
}

// The row joins its parent before it is collapsed because items() finds only rows already in the
// tree; the parent must therefore be in the tree too. Font rows bring sub-rows for family, size
// and so on, and these stay folded away. Registering gives the row the number under which its
// expansion is saved.
QtVariantProperty* CustomizeFontsAndColorsCtrl::addCollapsed(
    QtProperty* parent, int type, const QString& name, const QVariant& value)
{
    QtVariantProperty* property = m_manager->addProperty(type, name);
    parent->addSubProperty(property);
    property->setValue(value);
    RegisterProperty(property);
    for (QtBrowserItem* item : items(property))
        setExpanded(item, false);
    return property;
}

void CustomizeFontsAndColorsCtrl::populate(const FontAndColorSchema& shown)
{
    // The guard holds back change and selection reports while rows are torn down and filled;
    // otherwise the client would take each value set here for a user's edit.
    const UpdatingGuard updating(*this);
    clear();
    m_manager->clear();
    clearTables();
    // Numbering restarts at 0, so a rebuild with the same set of rows gives each the same number
    // and a saved expansion state still fits.
    ClearPropertyOrder();
    schema.colors = shown.colors;
    schema.fonts = shown.fonts;

    QtVariantProperty* fonts = AddGroup(nullptr, StringTable::Fonts);
    for (int index = 0; index < FontTable::NumFonts; ++index) {
        if (!isFontShownInEditor(index))
            continue;
        fontProperties[size_t(index)]
            = addCollapsed(fonts, QMetaType::QFont, FontTable::getFontDisplayName(index), fontOf(schema, index));
    }

    QtVariantProperty* colors = AddGroup(nullptr, StringTable::Colors);
    QtVariantProperty* category = nullptr;
    bool skipping = false;
    // The colour table is a flat list in which a group entry heads the entries after it, up to the
    // next group. Entries ahead of the first shown group go straight under "Colors".
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        const bool shownInEditor = ColorTable::isCustomizable(id);
        if (hasFlag(id, ColorTableEntries::Group)) {
            if (shownInEditor) {
                category = AddGroup(colors, ColorTable::displayName(id));
                skipping = false;
            } else {
                // A hidden group hides its members as well, even those that are customizable
                // themselves, until the next shown group.
                skipping = true;
            }
            continue;
        }
        if (skipping || !shownInEditor)
            continue;
        QtProperty* parent = category ? static_cast<QtProperty*>(category) : colors;
        const QString name = ColorTable::displayName(id);
        // The flags choose the rows: Width gives a colour and a thickness row, Switch without
        // Width a single check row, and neither a colour row alone. Width wins when both are set,
        // so such an entry has no check row.
        if (hasFlag(id, ColorTableEntries::Width) || !hasFlag(id, ColorTableEntries::Switch)) {
            QtVariantProperty* color = m_manager->addProperty(QMetaType::QColor, name);
            parent->addSubProperty(color);
            if (hasFlag(id, ColorTableEntries::Alpha))
                color->setAttribute(QStringLiteral("hasAlphaChannel"), true);
            color->setValue(colorOf(schema, id));
            RegisterProperty(color);
            for (QtBrowserItem* item : items(color))
                setExpanded(item, false);
            colorProperties[size_t(id)] = color;
        }
        if (hasFlag(id, ColorTableEntries::Width)) {
            widthProperties[size_t(id)] = addCollapsed(parent, QMetaType::Double,
                name + QLatin1Char(' ') + QCoreApplication::translate("CustomizeFontsAndColorsCtrl", "Thickness"),
                double(schema.colors.lineWidth(id)));
        } else if (hasFlag(id, ColorTableEntries::Switch)) {
            switchProperties[size_t(id)]
                = addCollapsed(parent, QMetaType::Bool, name, (schema.colors.color(id) & 0xFF) != 0);
        }
    }
}

// Rows are neither added nor removed, so the tree's structure stays as it is. The guard keeps
// these writes from coming back as edits.
void CustomizeFontsAndColorsCtrl::updateValues(const FontAndColorSchema& shown)
{
    const UpdatingGuard updating(*this);
    schema.colors = shown.colors;
    schema.fonts = shown.fonts;
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (QtVariantProperty* color = colorProperties[size_t(id)])
            color->setValue(colorOf(schema, id));
        if (QtVariantProperty* width = widthProperties[size_t(id)])
            width->setValue(double(schema.colors.lineWidth(id)));
        if (QtVariantProperty* on = switchProperties[size_t(id)])
            on->setValue((schema.colors.color(id) & 0xFF) != 0);
    }
    for (int index = 0; index < FontTable::NumFonts; ++index) {
        if (QtVariantProperty* font = fontProperties[size_t(index)])
            font->setValue(fontOf(schema, index));
    }
}

void CustomizeFontsAndColorsCtrl::readValues(FontAndColorSchema& target) const
{
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (QtVariantProperty* color = colorProperties[size_t(id)])
            target.colors.setQColor(id, color->value().value<QColor>());
        if (QtVariantProperty* width = widthProperties[size_t(id)])
            target.colors.setLineWidth(id, float(width->value().toDouble()));
        // A switch is on when the low byte of its colour word is not zero, but it is stored as
        // exactly 1 or 0: a word of 5 shows as on and is read back as 1.
        if (QtVariantProperty* on = switchProperties[size_t(id)])
            target.colors.setColor(id, on->value().toBool() ? 1u : 0u);
    }
    for (int index = 0; index < FontTable::NumFonts; ++index) {
        if (QtVariantProperty* font = fontProperties[size_t(index)])
            FontTable::FontTableInstance::setFont(target.fonts, index, font->value().value<QFont>());
    }
}
