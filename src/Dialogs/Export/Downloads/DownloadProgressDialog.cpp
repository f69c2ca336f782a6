/*
 * Runs one file download behind a modal progress window and turns its outcome into the dialog
 * result. The constructor wires the transfer's signals and queues startDownload, which checks the
 * digest format before it starts the transfer. Progress moves the bar, and the finished signal
 * leads through the optional digest check to accept. Errors go through fail, which keeps the text
 * for the caller, while Cancel rejects without one.
 */
#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"

#include "Core/Files/FileDigests.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Downloads/DownloadTransfer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

DownloadProgressDialog::DownloadProgressDialog(
    QWidget* parent, const QString& url, const QString& targetPath, const QString& labelText)
    : DownloadProgressDialog(parent, url, targetPath, labelText, DownloadTransfer::create())
{
}

DownloadProgressDialog::DownloadProgressDialog(QWidget* parent, const QString& url, const QString& targetPath,
    const QString& labelText, std::unique_ptr<DownloadTransfer> transfer)
    : QProgressDialog(parent, Qt::WindowFlags())
    , m_url(url)
    , m_targetPath(targetPath)
    , m_transfer(std::move(transfer))
{
    // Reaching 100 % must not close the window before the file is in place.
    setAutoReset(false);
    setAutoClose(false);
    setRange(0, 100);
    setValue(0);
    setMinimumDuration(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Tonaspect Video"));
    setWindowModality(Qt::WindowModal);
    setLabelText(labelText);

    if (m_transfer) {
        connect(m_transfer.get(), &DownloadTransfer::progress, this, &DownloadProgressDialog::onProgress);
        connect(m_transfer.get(), &DownloadTransfer::finished, this, &DownloadProgressDialog::onFinished);
        connect(m_transfer.get(), &DownloadTransfer::failed, this, &DownloadProgressDialog::onFailed);
    }
    connect(this, &QProgressDialog::canceled, this, &DownloadProgressDialog::onCanceled);
    // Runs from the event loop, not from here, so the caller can still call setExpectedSha256
    // after construction, and a failed start can end an exec that is already running.
    QTimer::singleShot(0, this, &DownloadProgressDialog::startDownload);
    adjustSize();
}

DownloadProgressDialog::~DownloadProgressDialog() = default;

void DownloadProgressDialog::setExpectedSha256(const QString& digest)
{
    // Set even for an empty digest, so that startDownload refuses it instead of treating the
    // download as unchecked.
    m_digestRequired = true;
    m_expectedSha256 = digest.trimmed().toLower();
}

void DownloadProgressDialog::fail(const QString& text)
{
    // Stored before reject, because reject ends exec and the caller may read failureText right
    // after.
    m_failureText = text;
    logErrorQString(QStringLiteral("DownloadProgressDialog: %1").arg(text));
    reject();
}

void DownloadProgressDialog::startDownload()
{
    raise();
    activateWindow();
    static const QRegularExpression hexDigest(QStringLiteral("^[0-9a-f]{64}$"));
    // The pattern accepts lower case only, which setExpectedSha256 has already produced. Checking
    // here means nothing is fetched for a digest that could not match.
    if (m_digestRequired && !hexDigest.match(m_expectedSha256).hasMatch()) {
        fail(QStringLiteral("no valid SHA-256 digest is published for %1; it is not downloaded").arg(m_url));
        return;
    }
    if (!m_transfer) {
        fail(QStringLiteral("no download service for %1").arg(m_url));
        return;
    }
    if (!m_transfer->start(QUrl(m_url, QUrl::TolerantMode), m_targetPath))
        fail(QStringLiteral("the download of %1 could not start").arg(m_url));
}

void DownloadProgressDialog::onProgress(int percent)
{
    // The bar never moves back: a report of 40 after 55 is ignored.
    if (percent > value())
        setValue(percent);
}

void DownloadProgressDialog::onFinished()
{
    if (m_digestRequired) {
        const QString actual = IO::fileSha256(m_targetPath);
        // An unreadable file gives an empty digest, which cannot equal the 64 digits required at
        // the start, so it is removed and rejected like a wrong one.
        if (actual != m_expectedSha256) {
            QFile::remove(m_targetPath);
            fail(QStringLiteral("the SHA-256 digest of %1 is %2, not the published %3; the file was removed")
                     .arg(m_targetPath, actual.isEmpty() ? QStringLiteral("unreadable") : actual,
                         m_expectedSha256));
            return;
        }
        logMessageQString(
            QStringLiteral("DownloadProgressDialog: SHA-256 verified for %1").arg(m_targetPath));
    }
    accept();
}

void DownloadProgressDialog::onFailed(const QString& errorText)
{
    fail(QStringLiteral("the download of %1 failed: %2").arg(m_url, errorText));
}

// accept and reject both pass through here, so the transfer is detached on each way out before the
// window closes.
void DownloadProgressDialog::done(int result)
{
    if (m_transfer)
        m_transfer->disconnect(this);
    QProgressDialog::done(result);
}

void DownloadProgressDialog::onCanceled()
{
    // cancel emits nothing, so the dialog has to reject by itself.
    if (m_transfer)
        m_transfer->cancel();
    reject();
}
