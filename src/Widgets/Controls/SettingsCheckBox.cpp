/*
 * Ties a check box to one settings key: bind() loads the state and connects later changes to
 * save(), which the destructor calls a last time.
 */
#include "Widgets/Controls/SettingsCheckBox.h"

#include <QSettings>

SettingsCheckBox::SettingsCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

SettingsCheckBox::~SettingsCheckBox()
{
    save();
}

void SettingsCheckBox::bind(const QString& key, bool defaultValue)
{
    m_key = key;
    m_defaultValue = defaultValue;
    if (!m_key.isEmpty())
        setChecked(QSettings().value(m_key, m_defaultValue).toBool());
    // The unique connection keeps repeated bind() calls from saving several times per change.
    connect(this, &QCheckBox::stateChanged, this, &SettingsCheckBox::save, Qt::UniqueConnection);
}

void SettingsCheckBox::save()
{
    if (!m_key.isEmpty())
        QSettings().setValue(m_key, isChecked());
}
