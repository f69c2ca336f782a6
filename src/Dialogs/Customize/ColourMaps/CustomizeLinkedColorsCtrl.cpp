/*
 * Shows the effective colours of two tables as grid rows and reads the rows back into a linked
 * table. Populating copies both tables and records each row under its entry id; refreshing and
 * storing then work through that array, where null means no row. Populate must run again when the
 * set of shown entries changes, since refreshing only sets values on existing rows.
 */
#include "Dialogs/Customize/ColourMaps/CustomizeLinkedColorsCtrl.h"

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"

namespace {

constexpr uint32_t kGroupFlag = 1;

int colorRowId(int entry)
{
    // The entry sits above the low 16 bits, which hold 1: entry 0 gives 1 and entry 3 gives
    // 196609.
    return 1 + 65536 * entry;
}

} // namespace

CustomizeLinkedColorsCtrl::CustomizeLinkedColorsCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent)
{
}

CustomizeLinkedColorsCtrl::~CustomizeLinkedColorsCtrl() = default;

QColor CustomizeLinkedColorsCtrl::shownColor(int id) const
{
    const uint32_t word = m_linked.isSet(id) ? m_linked.color(id) : m_base.color(id);
    // Red is in the lowest byte: 0x804020 gives red 32, green 64 and blue 128.
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

QtVariantProperty* CustomizeLinkedColorsCtrl::colorProperty(int id) const
{
    return id >= 0 && id < ColorTable::numEntries ? m_properties[size_t(id)] : nullptr;
}

void CustomizeLinkedColorsCtrl::populate(
    const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked)
{
    UpdatingGuard updating(*this);
    clearGrid();
    m_properties.fill(nullptr);
    m_base = base;
    m_linked = linked;

    QtProperty* group = nullptr;
    bool skipping = false;
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (base.flags(id) & kGroupFlag) {
            // A heading that is not customizable hides its whole group, up to the next heading.
            skipping = !ColorTable::isCustomizable(id);
            if (!skipping)
                group = AddGroup(nullptr, ColorTable::displayName(id));
            continue;
        }
        if (skipping || !ColorTable::isCustomizable(id))
            continue;
        QtVariantProperty* row = AddProperty(group, ColorTable::displayName(id), shownColor(id));
        if (!row)
            continue;
        SetPropertyId(row, colorRowId(id));
        m_properties[size_t(id)] = row;
        for (QtBrowserItem* item : items(row))
            setExpanded(item, false);
    }
    m_populated = true;
}

void CustomizeLinkedColorsCtrl::refreshValues(
    const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked)
{
    UpdatingGuard updating(*this);
    m_base = base;
    m_linked = linked;
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (QtVariantProperty* row = m_properties[size_t(id)])
            m_manager->setValue(row, shownColor(id));
    }
}

void CustomizeLinkedColorsCtrl::storeValues(ColorTable::ColorTableInstance& linked) const
{
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        const QtVariantProperty* row = m_properties[size_t(id)];
        // The enabled state decides, so an enabled row still showing the base colour is stored as
        // a linked colour too.
        if (!row || !row->isEnabled()) {
            linked.setColor(id, ColorTable::unsetColor);
            continue;
        }
        linked.setColor(id, colorToBgr(m_manager->value(row).value<QColor>()));
    }
}
