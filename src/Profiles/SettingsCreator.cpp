/*
 * Creates settings objects for the machine-wide and the per-user store; each create call returns a
 * new heap object, while getInstance hands out one shared creator for the whole process.
 */
#include "Profiles/SettingsCreator.h"

#include <QSettings>

SettingsCreator::~SettingsCreator() = default;

QSettings* SettingsCreator::createGlobalSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Wendo Software"),
        QStringLiteral("Tonaspect Video"));
}

QSettings* SettingsCreator::createLocalSettings()
{
    return new QSettings();
}

bool SettingsCreator::canWriteToGlobalSettings(const QSettings& settings)
{
    return settings.isWritable();
}

SettingsCreator& SettingsCreator::getInstance()
{
    static SettingsCreator instance;
    return instance;
}
