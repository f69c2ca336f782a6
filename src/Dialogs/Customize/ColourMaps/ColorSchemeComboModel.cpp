/*
 * Ties a combo box to this object's own list: attach() and setCurrentSchema() set the current name
 * and refill the combo, while a user's choice goes through select().
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeComboModel.h"

#include <QSignalBlocker>

ColorSchemeComboModel::ColorSchemeComboModel()
    : SchemaEditorBase(ColorMapTable::instance())
{
}

ColorSchemeComboModel::~ColorSchemeComboModel()
{
    if (m_combo && m_combo->schemaList() == &manager())
        m_combo->setSchemaList(nullptr);
}

void ColorSchemeComboModel::attach(ColorSchemeCombo* combo, const std::string& name)
{
    if (m_combo) {
        disconnect(m_combo, nullptr, this, nullptr);
        if (m_combo->schemaList() == &manager())
            m_combo->setSchemaList(nullptr);
    }
    m_combo = combo;
    if (!combo)
        return;
    manager().setCurrentName(name);
    combo->setSchemaList(&manager());
    setComboBox(combo);
    reload(true);
    // Connected after the reload, so filling the combo does not run the slot.
    connect(combo, &QComboBox::currentIndexChanged, this, &ColorSchemeComboModel::OnCbnSelchangeColorScheme);
}

void ColorSchemeComboModel::setCurrentSchema(const std::string& name)
{
    // Holds back currentSchemeChanged(), which applySchema() would otherwise emit during the
    // reload.
    const QSignalBlocker blocker(this);
    manager().setCurrentName(name);
    reload(true);
}

void ColorSchemeComboModel::applySchema(const ColorGradientModel&)
{
    emit currentSchemeChanged();
}

void ColorSchemeComboModel::OnCbnSelchangeColorScheme()
{
    select(false);
}
