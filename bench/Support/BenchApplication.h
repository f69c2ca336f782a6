#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>

// The one application object of a widget benchmark, made by the first benchmark that needs it
// (offscreen without a display, settings and data in test locations); every later one takes
// the same. `name` is the program name of the first call.
inline QApplication& benchApplication(const char* name)
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static QByteArray programName(name);
    static int argc = 1;
    static char* argv[] = { programName.data(), nullptr };
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QApplication app(argc, argv);
    return app;
}
