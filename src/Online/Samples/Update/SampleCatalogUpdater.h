#pragma once

// Keeps the downloaded copy of the sample catalogue current: fetches
// "catalog.json" and then "catalog.json.sig" from the sample download folder
// into "<target>.download" and "<target>.sig.download", and installs the pair
// only when the signature verifies and the revision is newer. Reports to the
// log and through finished(); shows nothing.
//
// Threads: main thread only; the transfers run on its event loop. The
// downloader is a child of the updater.

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>

class FileDownloader;

class SampleCatalogUpdater : public QObject {
    Q_OBJECT
public:
    explicit SampleCatalogUpdater(QObject* parent = nullptr);

    // Ignored while an update runs. The base URL names a folder (ends in "/").
    void start(const QUrl& baseUrl, const QString& targetPath, int32_t currentRevision);
    bool isBusy() const { return m_busy; }

signals:
    // The revision stored, or -1; once for every start that was not ignored.
    void finished(int storedRevision);

private:
    void onDownloadFinished();
    void onNetworkError(QNetworkReply::NetworkError code, const QString& errorText);
    void downloadSignature();
    void complete();
    void fail();
    void removeDownloads() const;

    // A fresh downloader per transfer: one downloader serves one download.
    bool startTransfer(const QString& name, const QString& path);

    FileDownloader* m_downloader = nullptr;
    QUrl m_baseUrl;
    QString m_targetPath;
    QString m_catalogDownloadPath;
    QString m_signatureDownloadPath;
    int32_t m_stage = 0;
    int32_t m_currentRevision = 0;
    QList<QByteArray> m_keys;
    bool m_busy = false;
};
