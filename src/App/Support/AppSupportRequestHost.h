#pragma once

#include "Online/Support/SupportRequestHost.h"

// The support request's view of the program: the log and settings files of the application
// object, a grab of the main window, the text viewer, the system check and a detached restart.
//
// Threads: main thread only. Installed once at start-up for the rest of the run.
class AppSupportRequestHost : public SupportRequestHost {
public:
    QString logFilePath() const override;
    QString userSettingsPath() const override;
    QString versionText() const override;
    QImage grabMainWindow() override;
    void showTextFile(QWidget* parent, const QString& path) override;
    int runSystemCheck(QWidget* parent) override;
    void restartProgram(bool safeMode) override;

    // Installs the program's host (made once).
    static void installProgramHost();
    // Help > Send Support Request: logs the request, saves the settings and flushes the log, so
    // that the form attaches both as they stand, then runs the form modally over window.
    static void sendSupportRequest(QWidget* window);
};
