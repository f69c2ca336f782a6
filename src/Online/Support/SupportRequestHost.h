#pragma once

// What the support request needs of the application above it: the paths of
// the log and the settings file, a grab of the main window, the text viewer,
// the system check and the restart after a crash. The application installs
// one at start-up; without one the dialog attaches no screenshot and its
// links do nothing.
//
// Threads: main thread only. The installed host is not owned.

#include <QImage>
#include <QString>

class QWidget;

class SupportRequestHost {
public:
    virtual ~SupportRequestHost() = default;

    virtual QString logFilePath() const = 0;
    virtual QString userSettingsPath() const = 0;
    // "6.0.2.10487": the version and build as four numbers.
    virtual QString versionText() const = 0;
    // The whole main window with its render window painted in; null without one.
    virtual QImage grabMainWindow() = 0;
    // Shows a text file read-only, modally over parent.
    virtual void showTextFile(QWidget* parent, const QString& path) = 0;
    // Runs the system check modally over parent; the number of test runs made in it.
    virtual int runSystemCheck(QWidget* parent) = 0;
    // Starts the program again as a detached process, with "-s" in safe mode.
    virtual void restartProgram(bool safeMode) = 0;

    static SupportRequestHost* installed();
    static void install(SupportRequestHost* host);
};
