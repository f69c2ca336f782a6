#pragma once

// What the sample library needs of the application around it. The
// application installs one at start-up; without one the library uses the
// default sample folder and download base, English texts, no open
// documents and no clock-drift generator.
//
// Threads: main thread only. The host is not owned.

#include <QString>
#include <QStringList>

class QWidget;

class SampleLibraryHost {
public:
    virtual ~SampleLibraryHost() = default;

    // Folder of the downloaded samples and catalogue, ending in "/".
    virtual QString sampleFilesFolder() const = 0;
    // Folder URL on the download server, ending in "/".
    virtual QString sampleDownloadBase() const = 0;
    // The user-interface language code ("en", "pt_BR", ...).
    virtual QString languageCode() const = 0;
    // Started with a remote-control socket: no modal boxes for failures.
    virtual bool isRemoteControlled() const = 0;
    // File paths of the open documents (empty ones allowed).
    virtual QStringList openDocumentPaths() const = 0;
    // Runs the clock-drift reference generator modally over the parent; the
    // generated file's path, or empty when nothing was generated.
    virtual QString generateClockDriftReference(QWidget* parent) = 0;

    static void install(SampleLibraryHost* host);
    // Null when none is installed.
    static SampleLibraryHost* installed();
};
