#pragma once

#include "MainWindow/Window/MainWindowUpdateHost.h"

// The update check's version query over the online services' HTTP client, the test switch of
// the command line and the program's new-version dialog.
// Threads: main thread only. One object for the run, installed once.
class AppUpdateHost : public MainWindowUpdateHost {
public:
    static void install();

    bool updateTestSwitch() const override;
    void queryVersion(QObject* context, VersionAnswer done) override;
    QDialog* createNewVersionDialog(QWidget* parent) override;
    void showCheckResult(QDialog* dialog, int result) override;
};
