/*
 * Makes or checks per-user folders by looking at the path itself, creating it if absent, then
 * testing type, owner and rights on what is really there. The base folder is tried under the
 * temporary folder first and the cache location second, using the same check.
 */
#include "AudioFiles/Cache/PrivateFolder.h"

#include "Core/Files/Paths.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

bool ensure(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(IO::withoutTrailingSlash(path));
    struct stat info {};
    // lstat describes a link itself rather than its target, so a link fails the folder test below.
    if (lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            return false;
        const QString parent = QFileInfo(QString::fromLocal8Bit(native)).path();
        if (!QDir().mkpath(parent))
            return false;
        // Another process may create the folder first; EEXIST is accepted because the second lstat
        // judges the result.
        if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (lstat(native.constData(), &info) != 0)
            return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    // 0755 leaves 0055 under this mask, so it is narrowed.
    if ((info.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString userBase()
{
    const QString name = QStringLiteral("tonaspect-%1").arg(geteuid());
    const QString underTemp = IO::tempPath() + QLatin1Char('/') + name;
    if (ensure(underTemp))
        return underTemp + QLatin1Char('/');
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && ensure(cache + QLatin1Char('/') + name))
        return cache + QLatin1Char('/') + name + QLatin1Char('/');
    return {};
}

} // namespace PrivateFolder
