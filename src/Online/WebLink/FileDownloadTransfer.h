#pragma once

// The download progress window's transfer over the file downloader, run as
// a curl child process.
//
// Threads: main thread only.

#include "Dialogs/Export/Downloads/DownloadTransfer.h"
#include "Online/Download/FileDownloader.h"

class FileDownloadTransfer : public DownloadTransfer {
    Q_OBJECT
public:
    explicit FileDownloadTransfer(bool useCurl = true);
    ~FileDownloadTransfer() override;

    bool start(const QUrl& url, const QString& targetPath) override;
    void cancel() override;

private:
    FileDownloader m_downloader;
};
