#pragma once

// Where a catalogue entry's file lies on the download server and on disk,
// and whether the local copy is missing, intact or changed.
//
// Threads: a plain value; verify and state read and hash the whole file.

#include "Online/Samples/Catalog/SampleCatalogEntry.h"
#include "Online/Samples/Store/SampleState.h"

#include <QString>
#include <QUrl>

class SampleStore {
public:
    // A folder URL (ending in "/") and a folder path.
    QString baseUrl;
    QString folder;

    // The entry's file name resolved against the base URL.
    QUrl url(const SampleCatalogEntry& entry) const;
    QString localPath(const SampleCatalogEntry& entry) const;
    bool verify(const SampleCatalogEntry& entry) const;
    SampleState state(const SampleCatalogEntry& entry) const;

    // The application's writable data location + "/Sample_Files/".
    static QString defaultFolder();
    // Settings group "OnlineServices": "sampleDownloadBase", or on the
    // staging set-up "sampleStagingDownloadBase"; each with a built-in value.
    static QString defaultDownloadBase(bool staging);
};
