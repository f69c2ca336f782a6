#pragma once

#include "Online/Samples/Library/SampleLibraryHost.h"

// The program as the sample library sees it: the user's sample folder, the download base of the
// production or staging services (the help server of the command line), the language in use,
// whether remote control is on, and the engine's open documents. The clock-drift reference
// generator is not in this build: nothing is generated.
// Threads: main thread only. One host, installed for the rest of the run.
class AppSampleLibraryHost : public SampleLibraryHost {
public:
    QString sampleFilesFolder() const override;
    QString sampleDownloadBase() const override;
    QString languageCode() const override;
    bool isRemoteControlled() const override;
    QStringList openDocumentPaths() const override;
    QString generateClockDriftReference(QWidget* parent) override;

    // The host of the run, installed on first use.
    static AppSampleLibraryHost& installProgramHost();
};
