/*
 * Turns media paths into forms that survive a moved project, and back into files on disk. On
 * saving, a path is recorded with its size and time, plus a path relative to a base folder when
 * both share a volume. On loading, the relative path is tried first and the absolute one is the
 * fallback. Entries stored inside a project folder take a stricter route that compares cleaned
 * text without touching the disk.
 */
#include "Session/Projects/MediaFileInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

MediaFileInfo::MediaFileInfo(const std::string& filePath)
    : path(filePath)
{
    const QFileInfo info(QString::fromStdString(filePath));
    if (filePath.empty() || !info.exists())
        return;
    size = info.size();
    modified = info.lastModified().toMSecsSinceEpoch();
}

std::string relativeMediaPath(const std::string& path, const std::string& baseFolder)
{
    if (baseFolder.empty() || path.empty())
        return {};
    const QString base = QFileInfo(QString::fromStdString(baseFolder)).absoluteFilePath();
    const QString target = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const QString baseRoot = volumeRootOf(base);
    const QString targetRoot = volumeRootOf(target);
    // Two roots must both be known to count as different; an unknown root lets the relative path
    // be tried.
    if (!baseRoot.isEmpty() && !targetRoot.isEmpty() && baseRoot != targetRoot)
        return {};
    const QString relative = QDir(base).relativeFilePath(target);
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    return relative.toStdString();
}

QString volumeRootOf(const QString& path)
{
    QString current = QDir::cleanPath(path);
    for (int step = 0; step < 256; ++step) {
        if (current.isEmpty())
            return {};
        if (QFileInfo::exists(current)) {
            const QStorageInfo volume(current);
            return volume.isValid() ? volume.rootPath() : QString();
        }
        // A missing path is judged by its nearest existing parent: for /a/b/c.wav with only /a
        // present, the loop tests /a/b/c.wav, /a/b and then /a. The root is its own parent, which
        // ends the climb.
        const QString parent = QFileInfo(current).absolutePath();
        if (parent.isEmpty() || parent == current)
            return {};
        current = parent;
    }
    return {};
}

std::string resolveMediaPath(const std::string& absolute, const std::string& baseFolder, const std::string& relative)
{
    if (relative.empty() || baseFolder.empty())
        return absolute;
    const QString candidate = QDir::fromNativeSeparators(
        QFileInfo(QString::fromStdString(baseFolder)).absoluteFilePath() + QLatin1Char('/') + QString::fromStdString(relative));
    if (!QFileInfo::exists(candidate))
        return absolute;
    const QString candidateCanonical = QFileInfo(candidate).canonicalFilePath();
    const QString absoluteCanonical = QFileInfo(QString::fromStdString(absolute)).canonicalFilePath();
    // When both paths lead to one file through links, the recorded spelling is kept. A missing
    // absolute file has an empty canonical path, so it cannot match and the candidate wins.
    if (!candidateCanonical.isEmpty() && candidateCanonical == absoluteCanonical)
        return absolute;
    return candidate.toStdString();
}

std::string embeddedMediaPath(const std::string& projectFolder, const std::string& relative)
{
    const QString entry = QString::fromStdString(relative);
    if (entry.isEmpty() || QDir::isAbsolutePath(entry) || entry.startsWith(QLatin1Char('\\')))
        return {};
    const QString base = QDir::cleanPath(QDir(QString::fromStdString(projectFolder)).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + entry);
    // The closing slash matters: with base /p/song, the entry "../song2/x.wav" cleans to
    // /p/song2/x.wav, which starts with the base but not with "/p/song/".
    if (!path.startsWith(base + QLatin1Char('/')))
        return {};
    return path.toStdString();
}

bool liesWithinFolder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    auto inPath = path.begin();
    for (auto inFolder = folder.begin(); inFolder != folder.end(); ++inFolder, ++inPath) {
        // Comparing parts keeps /p/song2 out of /p/song, and a path with fewer parts than the
        // folder, such as /p, fails on the first test before it is dereferenced.
        if (inPath == path.end() || *inPath != *inFolder)
            return false;
    }
    return true;
}
