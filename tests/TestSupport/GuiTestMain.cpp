// Test main for suites that need widgets, a window system or RHI: one
// QApplication for the whole run, made before any test.
#include "Core/Text/FontFacePins.h"
#include "Core/Threads/CryptoAtExit.h"
#include "TestSupport/IsolatedSettings.h"
#include "TestSupport/ProcessSetup.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestSupport::prepareTestProcess();
    CryptoAtExit::leaveStateToProcessEnd();
    // The scene is a compiled-in resource whose time stamp the reproducible build fixes, so a QML
    // disk cache of another build of it would pass for current (and test processes side by side
    // would share one cache): the tests never use it, as the program does not.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Settings, caches and data of tests go to Qt's test folders, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    const TestSupport::IsolatedSettings settings;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Wendo Software Tests"));
    QApplication::setApplicationName(QStringLiteral("Tonaspect Video Tests"));
    FontFacePins::pinInstalledFaces();
    // The program's start-up asks the update service; in tests it asks the loopback, where
    // nothing listens on port 1, and fails silently.
    QSettings services;
    services.beginGroup(QStringLiteral("OnlineServices"));
    for (const char* key : { "apiHost", "stagingApiHost" })
        services.setValue(QLatin1String(key), QStringLiteral("127.0.0.1:1"));
    return RUN_ALL_TESTS();
}
