#include "Platform/Updater/UpdaterImpl.h"

#include "Core/Files/WholeFileWriter.h"
#include "Platform/Updater/EdSignature.h"
#include "Platform/Updater/UpdaterUserDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

std::atomic<bool> updateInstallPending { false };

namespace {

const QString kDomain = QStringLiteral("SUSparkleErrorDomain");
// The error codes of the update framework that these failures correspond to.
constexpr int kAppcastParseError = 1000;
constexpr int kNoFeedError = 1002;
constexpr int kDownloadError = 2001;
constexpr int kSignatureError = 3002;
constexpr int kInsecureUrlError = 4005;
constexpr int kTimeoutMs = 30000;

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// The download's plain file name, never a path of the feed's choosing.
QString downloadName(const QUrl& url)
{
    const QString name = url.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("update.download");
    return name;
}

} // namespace

std::unique_ptr<Updater> createUpdater(const UpdaterConfig& config)
{
    return std::make_unique<UpdaterImpl>(config);
}

UpdaterImpl::UpdaterImpl(const UpdaterConfig& config)
    : m_config(config)
    , m_driver(config.userDriver ? config.userDriver : &UpdaterUserDriver::standard())
{
}

void UpdaterImpl::setFeedURL(const char* utf8Url)
{
    m_feedUrl = QUrl(QString::fromUtf8(utf8Url), QUrl::StrictMode);
}

QNetworkReply* UpdaterImpl::get(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    if (!m_config.userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_config.userAgent);
    return m_manager.get(request);
}

void UpdaterImpl::checkForUpdates()
{
    if (m_reply)
        return;
    m_delegate.updaterWillCheckForUpdates(m_feedUrl.toString(QUrl::FullyEncoded));
    if (!isHttps(m_feedUrl)) {
        fail({ kDomain, kNoFeedError, QStringLiteral("The feed URL is not an https URL.") }, true);
        return;
    }
    m_reply = get(m_feedUrl);
    connect(m_reply, &QNetworkReply::finished, this, &UpdaterImpl::onAppcastFinished);
}

void UpdaterImpl::onAppcastFinished()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail({ QStringLiteral("QNetworkReply"), reply->error(), reply->errorString() }, true);
        return;
    }
    const Appcast appcast = Appcast::parse(reply->readAll());
    if (!appcast.error.isEmpty()) {
        fail({ kDomain, kAppcastParseError,
                 QStringLiteral("The appcast could not be read: %1").arg(appcast.error) },
            true);
        return;
    }
    m_delegate.didFinishLoadingAppcast(&appcast.items);
    const AppcastItem* best = appcast.bestUpdate(m_config.buildNumber);
    if (!best) {
        m_driver->showUpToDate();
        end();
        return;
    }
    m_item = *best;
    m_delegate.didFindValidUpdate(m_item);
    if (!m_driver->askToDownload(m_item)) {
        end();
        return;
    }
    const QUrl url(m_item.fileURL, QUrl::StrictMode);
    if (!isHttps(url)) {
        m_delegate.userDidCancelDownload();
        fail({ kDomain, kInsecureUrlError, QStringLiteral("The download URL is not an https URL.") }, false);
        return;
    }
    m_delegate.willDownloadUpdate(m_item, url.toString(QUrl::FullyEncoded), m_config.userAgent);
    m_reply = get(url);
    connect(m_reply, &QNetworkReply::finished, this, &UpdaterImpl::onDownloadFinished);
}

void UpdaterImpl::onDownloadFinished()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail({ QStringLiteral("QNetworkReply"), reply->error(), reply->errorString() }, false);
        return;
    }
    const QByteArray data = reply->readAll();
    // Nothing unverified is written where the user could open it.
    if (!EdSignature::verify(data, m_item.edSignature, m_config.publicEdKey)) {
        fail({ kDomain, kSignatureError,
                 QStringLiteral("The update is improperly signed and could not be validated.") },
            false);
        return;
    }
    QString folder = m_config.downloadFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(downloadName(reply->url()));
    QString reason;
    if (!IO::writeWholeFile(path, data, reason)) {
        fail({ kDomain, kDownloadError,
                 QStringLiteral("The update could not be saved as %1: %2").arg(path, reason) },
            false);
        return;
    }
    m_delegate.didDownloadUpdate(m_item);
    m_driver->showDownloaded(path);
    end();
}

void UpdaterImpl::fail(const UpdaterError& error, bool checking)
{
    if (checking)
        m_delegate.didFailToCheckForUpdatesWithError(error);
    else
        m_delegate.didFailToDownloadUpdate(m_item, error);
    m_delegate.didAbortWithError(error);
    m_driver->showError(error.localizedDescription);
    end();
}

void UpdaterImpl::end()
{
    emit checkFinished();
}
