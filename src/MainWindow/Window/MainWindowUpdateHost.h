#pragma once

#include <QJsonObject>

#include <functional>

class QDialog;
class QObject;
class QWidget;

// What the update check needs above the main window: the version query to the update service,
// the update test switch and the new-version dialog. The program implements it and installs it
// at start-up; tests install doubles. Without a host no query is made.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowUpdateHost {
public:
    // The new-version dialog's results.
    enum CheckResult { UpToDate = 1, CheckFailed = 2 };
    // reached is false when the service could not be reached or failed; answer is then empty,
    // and it is empty too when the service's reply was no JSON object.
    using VersionAnswer = std::function<void(bool reached, const QJsonObject& answer)>;

    virtual ~MainWindowUpdateHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowUpdateHost* host);
    static MainWindowUpdateHost* installed();

    // The test switch of the command line: staging hosts, and every check offers the update.
    virtual bool updateTestSwitch() const = 0;
    // Starts the version query and returns at once; done runs later on the main thread, never
    // after context is destroyed.
    virtual void queryVersion(QObject* context, VersionAnswer done) = 0;
    // A new-version dialog over parent, owned by parent; shown modally by the caller.
    virtual QDialog* createNewVersionDialog(QWidget* parent) = 0;
    // The dialog shows a CheckResult.
    virtual void showCheckResult(QDialog* dialog, int result) = 0;
};
