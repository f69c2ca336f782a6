/*
 * Tracks one source file's cache state: a record id, plus a file name and a valid flag per cache
 * kind. The entry registers its own address with the folder while it lives, so that its files can
 * be spared when the cache is cleared. The source flags must be set before setCacheName, which
 * judges each recorded file by them. Without a folder the paths come back empty, and without a
 * database no record is written.
 */
#include "AudioFiles/Cache/CacheFileEntry.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileDB.h"

#include <QFileInfo>

CacheFileEntry::CacheFileEntry(const QString& sourcePath, AudioCacheFolder* cacheFolder, CacheFileDB* cacheDatabase)
    : path(sourcePath)
    , folder(cacheFolder)
    , database(cacheDatabase)
{
    if (folder != nullptr)
        folder->entryCreated(this);
}

CacheFileEntry::~CacheFileEntry()
{
    if (folder != nullptr)
        folder->entryDestroyed(this);
}

void CacheFileEntry::resetTo(const QString& sourcePath)
{
    // The registration with the folder stays, as the entry's address does not change.
    path = sourcePath;
    audioPath.clear();
    id = -1;
    sourceUnchanged = false;
    sourceRewritten = false;
    keepExisting = false;
    names = {};
    bitDepth = 0;
    valid = {};
}

// Stricter than isValid: it looks at the disk on each call, so a file that vanished after
// setCacheName no longer counts.
bool CacheFileEntry::isKindValid(int kind) const
{
    if (kind < 0 || kind >= CacheKindCount)
        return false;
    return id >= 0 && sourceUnchanged && valid[kind] && !names[kind].isEmpty()
        && QFileInfo::exists(kindPath(kind));
}

QString CacheFileEntry::kindPath(int kind) const
{
    if (folder == nullptr || kind < 0 || kind >= CacheKindCount)
        return {};
    return folder->cacheFolder() + names[kind];
}

QString CacheFileEntry::cacheFolderPath() const
{
    return folder != nullptr ? folder->cacheFolder() : QString();
}

QString CacheFileEntry::cacheName(int kind) const
{
    return kind >= 0 && kind < CacheKindCount ? names[kind] : QString();
}

bool CacheFileEntry::isValid(int kind) const
{
    return kind >= 0 && kind < CacheKindCount && valid[kind];
}

void CacheFileEntry::setValid(int kind, bool flag)
{
    if (kind >= 0 && kind < CacheKindCount)
        valid[kind] = flag;
}

QString CacheFileEntry::newUncompressedPath()
{
    if (folder == nullptr)
        return {};
    folder->makeCacheFileName(*this, names[CacheUncompressed], CacheUncompressed, QString());
    return uncompressedPath();
}

QString CacheFileEntry::newResampledPath(int rate)
{
    if (folder == nullptr)
        return {};
    // Must come before the new name is made, which overwrites the only path to the old file.
    if (!names[CacheResampled].isEmpty())
        AudioCacheFolder::deleteFile(resampledPath());
    QString suffix;
    // Whole thousands are shortened: 48000 gives "_48k", 44100 gives "_44100". A rate below 1 adds
    // no suffix.
    if (rate >= 1)
        suffix = rate % 1000 == 0 ? QStringLiteral("_%1k").arg(rate / 1000) : QStringLiteral("_%1").arg(rate);
    folder->makeCacheFileName(*this, names[CacheResampled], CacheResampled, suffix);
    // Stays false, with a recorded size of 0, until setResampledSize reports at least one byte.
    valid[CacheResampled] = false;
    if (database != nullptr && id >= 0)
        database->updateCacheFileSize(id, CacheResampled, 0);
    return resampledPath();
}

void CacheFileEntry::setResampledSize(int64_t size)
{
    valid[CacheResampled] = size >= 1;
    if (database == nullptr || id < 0)
        return;
    database->updateCacheFileSize(id, CacheResampled, size);
    if (size >= 1) {
        database->updateFile(id);
        // isKindValid would refuse the fresh copy without this.
        sourceUnchanged = true;
    }
}

void CacheFileEntry::markAccessed()
{
    if (database != nullptr && id >= 0)
        database->markFileAccessed(id);
}

void CacheFileEntry::restampSource()
{
    if (database != nullptr && !path.isEmpty())
        database->restampRewrittenFile(path.toStdString());
}

void CacheFileEntry::setCacheName(int kind, const QString& name, int64_t storedSize)
{
    if (kind < 0 || kind >= CacheKindCount)
        return;
    names[kind] = name;
    valid[kind] = false;
    if (name.isEmpty())
        return;
    const QFileInfo file(kindPath(kind));
    if (!file.exists())
        return;
    // Here existence is enough; the stored size is not compared.
    if (sourceRewritten && keepExisting) {
        valid[kind] = true;
        return;
    }
    // With 5000 stored and 4096 bytes on disk, the file is deleted, though its name stays in the
    // entry.
    if (sourceUnchanged && file.size() == storedSize)
        valid[kind] = true;
    else
        AudioCacheFolder::deleteFile(file.filePath());
}

void CacheFileEntry::clearCacheNames()
{
    names = {};
    valid[CacheUncompressed] = false;
}
