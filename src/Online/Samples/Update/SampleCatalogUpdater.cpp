/*
 * Runs an update as a chain of steps on the event loop: start() fetches the catalogue, its
 * completion queues the signature transfer, and the second completion leads to complete(). m_stage
 * tells the two completions apart, and m_busy makes late signals harmless. Each run ends in
 * complete() or fail(), which clear m_busy and delete both temporary files before they emit
 * finished(), so a slot may call start() again at once.
 */
#include "Online/Samples/Update/SampleCatalogUpdater.h"

#include "Core/Log/Logger.h"
#include "Online/Download/FileDownloader.h"
#include "Online/Samples/Catalog/SampleCatalog.h"

#include <QFile>
#include <QTimer>

SampleCatalogUpdater::SampleCatalogUpdater(QObject* parent)
    : QObject(parent)
{
}

// When the first transfer cannot begin, finished(-1) is emitted before this function returns, so
// connect to the signal beforehand. Files left by an interrupted run are removed first.
void SampleCatalogUpdater::start(const QUrl& baseUrl, const QString& targetPath, int32_t currentRevision)
{
    if (m_busy)
        return;
    m_baseUrl = baseUrl;
    m_targetPath = targetPath;
    m_catalogDownloadPath = targetPath + QStringLiteral(".download");
    m_signatureDownloadPath = targetPath + QStringLiteral(".sig.download");
    m_stage = 0;
    m_currentRevision = currentRevision;
    m_keys = SampleCatalog::publisherKeys();
    m_busy = true;
    removeDownloads();
    if (!startTransfer(QStringLiteral("catalog.json"), m_catalogDownloadPath))
        fail();
}

void SampleCatalogUpdater::onDownloadFinished()
{
    if (!m_busy)
        return;
    if (m_stage == 1) {
        complete();
        return;
    }
    m_stage = 1;
    // The second transfer starts after the downloader has left its handler.
    QTimer::singleShot(0, this, &SampleCatalogUpdater::downloadSignature);
}

void SampleCatalogUpdater::downloadSignature()
{
    if (!m_busy)
        return;
    if (!startTransfer(QStringLiteral("catalog.json.sig"), m_signatureDownloadPath))
        fail();
}

// The result stays -1 when either file cannot be opened. Both are closed before their removal,
// because Windows does not delete a file that is open.
void SampleCatalogUpdater::complete()
{
    m_busy = false;
    int32_t result = -1;
    QFile catalog(m_catalogDownloadPath);
    QFile signature(m_signatureDownloadPath);
    if (catalog.open(QIODevice::ReadOnly) && signature.open(QIODevice::ReadOnly)) {
        result = SampleCatalog::installDownloaded(catalog.readAll(), signature.readAll(), m_targetPath, m_currentRevision, m_keys);
    }
    catalog.close();
    signature.close();
    removeDownloads();
    if (result >= 0)
        logMessageQString(QStringLiteral("Sample catalog updated to revision %1").arg(result));
    emit finished(result);
}

void SampleCatalogUpdater::onNetworkError(QNetworkReply::NetworkError, const QString& errorText)
{
    const QString stage = m_stage == 1 ? QStringLiteral("no signature (catalog.json.sig), so the catalog is not used: ") : QString();
    logMessageQString(QStringLiteral("Sample catalog update: %1%2").arg(stage, errorText));
    if (m_busy)
        fail();
}

void SampleCatalogUpdater::fail()
{
    m_busy = false;
    removeDownloads();
    emit finished(-1);
}

void SampleCatalogUpdater::removeDownloads() const
{
    QFile::remove(m_catalogDownloadPath);
    QFile::remove(m_signatureDownloadPath);
}

// The old downloader is disconnected first so that its signals cannot be taken for the new
// transfer's. It is deleted later rather than at once, since this may run inside a slot that it
// called.
bool SampleCatalogUpdater::startTransfer(const QString& name, const QString& path)
{
    if (m_downloader) {
        m_downloader->disconnect(this);
        m_downloader->deleteLater();
    }
    m_downloader = new FileDownloader(this, false);
    connect(m_downloader, &FileDownloader::finished, this, &SampleCatalogUpdater::onDownloadFinished);
    connect(m_downloader, &FileDownloader::networkError, this, &SampleCatalogUpdater::onNetworkError);
    return m_downloader->start(m_baseUrl.resolved(QUrl(name)), path);
}
