#pragma once

// The download of one file from the network, shown as a window-modal
// progress window and run as its modal loop: exec() starts the transfer once
// the window is up and ends Accepted when the file is in place, Rejected on a
// failed start, a transfer failure or Cancel.
//
// A caller that will run or install what it fetched gives the published
// SHA-256 digest first (setExpectedSha256). Such a download fails closed: an
// empty or malformed digest refuses to start, and a file whose digest differs
// is removed and the dialog rejected.
//
// Threads: main thread only. The dialog owns its transfer; it is destroyed
// only after exec() returned, when the transfer has ended.

#include <QProgressDialog>
#include <QString>

#include <memory>

class DownloadTransfer;

class DownloadProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    // The transfer comes from DownloadTransfer's installed factory.
    DownloadProgressDialog(
        QWidget* parent, const QString& url, const QString& targetPath, const QString& labelText);
    DownloadProgressDialog(QWidget* parent, const QString& url, const QString& targetPath,
        const QString& labelText, std::unique_ptr<DownloadTransfer> transfer);
    ~DownloadProgressDialog() override;

    // 64 hexadecimal digits, either case.
    void setExpectedSha256(const QString& digest);

    QString url() const { return m_url; }
    QString targetPath() const { return m_targetPath; }
    // Why the dialog was rejected; empty after Cancel and success.
    QString failureText() const { return m_failureText; }

    // Detaches the transfer: a report it sends after the end (a network
    // reply reports its last progress after its error) would show the
    // closed window again.
    void done(int result) override;

private slots:
    void startDownload();
    void onProgress(int percent);
    void onFinished();
    void onFailed(const QString& errorText);
    void onCanceled();

private:
    void fail(const QString& text);

    QString m_url;
    QString m_targetPath;
    std::unique_ptr<DownloadTransfer> m_transfer;
    bool m_digestRequired = false;
    QString m_expectedSha256;
    QString m_failureText;
};
