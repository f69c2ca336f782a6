/*
 * Adapts FileDownloader to the DownloadTransfer interface: start and cancel are handed on, and the
 * downloader's signals come back as progress, finished and failed.
 */
#include "Online/WebLink/FileDownloadTransfer.h"

FileDownloadTransfer::FileDownloadTransfer(bool useCurl)
    : m_downloader(nullptr, useCurl)
{
    connect(&m_downloader, &FileDownloader::updateDownloadProgress, this, &DownloadTransfer::progress);
    connect(&m_downloader, &FileDownloader::finished, this, &DownloadTransfer::finished);
    // The failed signal carries only a text, so the error code is dropped here.
    connect(&m_downloader, &FileDownloader::networkError, this,
        [this](QNetworkReply::NetworkError, const QString& text) { emit failed(text); });
}

FileDownloadTransfer::~FileDownloadTransfer() = default;

bool FileDownloadTransfer::start(const QUrl& url, const QString& targetPath)
{
    return m_downloader.start(url, targetPath);
}

void FileDownloadTransfer::cancel()
{
    m_downloader.cancel();
}
