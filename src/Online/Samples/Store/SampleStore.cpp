/*
 * Derives a sample's address and disk path from its file name, and its state from the file on disk
 * at the moment of the call. Nothing is cached, so state() hashes a present file again each time,
 * through verify().
 */
#include "Online/Samples/Store/SampleStore.h"

#include "Core/Files/FileDigests.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <limits>

QUrl SampleStore::url(const SampleCatalogEntry& entry) const
{
    // The file name is a literal name, so "#", "%" and spaces are escaped.
    QUrl relative;
    relative.setPath(entry.url, QUrl::DecodedMode);
    // resolved() replaces whatever follows the last slash of the base: "samples/" with "a.wav"
    // gives "samples/a.wav", but "samples" would give just "a.wav".
    return QUrl(baseUrl).resolved(relative);
}

QString SampleStore::localPath(const SampleCatalogEntry& entry) const
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + entry.url;
}

bool SampleStore::verify(const SampleCatalogEntry& entry) const
{
    // The size is passed on as 32 bits, so one that is negative or above 2147483647 is refused
    // before the cast could alter it. For such an entry state() reports a present file as Changed.
    if (entry.bytes < 0 || entry.bytes > std::numeric_limits<int32_t>::max())
        return false;
    return IO::verifyFile(localPath(entry), static_cast<int32_t>(entry.bytes), entry.sha256.toLatin1().constData());
}

SampleState SampleStore::state(const SampleCatalogEntry& entry) const
{
    if (!QFileInfo::exists(localPath(entry)))
        return SampleState::Missing;
    return verify(entry) ? SampleState::Downloaded : SampleState::Changed;
}

QString SampleStore::defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder + QStringLiteral("/Sample_Files/");
}

QString SampleStore::defaultDownloadBase(bool staging)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("OnlineServices"));
    if (staging)
        return settings.value(QStringLiteral("sampleStagingDownloadBase"), QStringLiteral("https://staging.wendo-software.com/sample_files/"))
            .toString();
    return settings.value(QStringLiteral("sampleDownloadBase"), QStringLiteral("https://download.wendo-software.com/samples/")).toString();
}
