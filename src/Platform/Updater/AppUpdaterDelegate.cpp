#include "Platform/Updater/AppUpdaterDelegate.h"

#include "Platform/Updater/Appcast.h"

#include "Core/Log/Logger.h"

namespace {
void log(const QString& line)
{
    logMessageQString(line);
}
} // namespace

void AppUpdaterDelegate::updaterWillCheckForUpdates(const QString& feedUrl)
{
    log(QStringLiteral("Sparkle: Starting update check from feed URL: %1").arg(feedUrl));
}

void AppUpdaterDelegate::userDidCancelDownload()
{
    log(QStringLiteral("Sparkle: User cancelled download or download failed to start"));
}

void AppUpdaterDelegate::didFinishLoadingAppcast(const QList<AppcastItem>* items)
{
    if (items && !items->isEmpty())
        log(QStringLiteral(
            "Sparkle: Finished loading appcast:\n  - Found %1 update items\n  - First item URL: %2")
                .arg(items->size())
                .arg(items->first().fileURL));
    else
        log(QStringLiteral("Sparkle: Finished loading appcast - Found %1 update items (empty appcast?)")
                .arg(0));
}

void AppUpdaterDelegate::didFindValidUpdate(const AppcastItem& item)
{
    log(QStringLiteral("Sparkle: Found valid update:\n  - Title: %1\n  - Version: %2\n  - File size: %3 MB\n "
                       " - Download URL: %4")
            .arg(item.title, item.displayVersionString)
            .arg(static_cast<double>(item.contentLength) / 1048576.0, 0, 'f', 2)
            .arg(item.fileURL));
}

void AppUpdaterDelegate::willDownloadUpdate(
    const AppcastItem& item, const QString& requestUrl, const QString& userAgent)
{
    log(QStringLiteral("Sparkle: Starting download of update version %1\n  - URL: %2\n  - User Agent: %3")
            .arg(item.displayVersionString, requestUrl, userAgent));
}

void AppUpdaterDelegate::didDownloadUpdate(const AppcastItem& item)
{
    log(QStringLiteral("Sparkle: Successfully downloaded update:\n  - Title: %1\n  - Version: %2")
            .arg(item.title, item.displayVersionString));
}

void AppUpdaterDelegate::didFailToCheckForUpdatesWithError(const UpdaterError& error)
{
    log(QStringLiteral("Sparkle: Failed to check for updates:\n  - Error domain: %1\n  - Error code: %2\n  - "
                       "Description: %3")
            .arg(error.domain)
            .arg(error.code)
            .arg(error.localizedDescription));
}

void AppUpdaterDelegate::didFailToDownloadUpdate(const AppcastItem& item, const UpdaterError& error)
{
    log(QStringLiteral("Sparkle: Failed to download update:\n  - Update title: %1\n  - Version: %2\n  - "
                       "Error domain: %3\n  - Error code: %4\n  - Description: %5")
            .arg(item.title, item.displayVersionString, error.domain)
            .arg(error.code)
            .arg(error.localizedDescription));
}

void AppUpdaterDelegate::didAbortWithError(const UpdaterError& error)
{
    log(QStringLiteral("Sparkle: Update aborted:\n  - Error domain: %1\n  - Error code: %2\n  - Description: %3")
            .arg(error.domain)
            .arg(error.code)
            .arg(error.localizedDescription));
}
