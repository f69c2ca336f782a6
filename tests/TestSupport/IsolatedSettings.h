#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace TestSupport {

// Test processes run side by side: each keeps its platform settings in a folder of its own for
// its lifetime, so that one test's settings never reach another's.
class IsolatedSettings {
public:
    IsolatedSettings()
    {
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }

private:
    QTemporaryDir m_folder;
};

} // namespace TestSupport
