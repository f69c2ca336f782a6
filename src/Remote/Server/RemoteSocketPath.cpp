/*
 * Turns a socket name into a full path inside a folder that only this user can enter. The name is
 * checked first, then XDG_RUNTIME_DIR is tried, and the per-user temp folder is created or reused
 * if that one fails the privacy check.
 */
#include "Remote/Server/RemoteSocketPath.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace RemoteSocketPath {

bool isPrivateFolder(const QString& folder)
{
    struct stat info { };
    if (folder.isEmpty() || lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // Any group or other bit disqualifies the folder: 0750 & 077 leaves 050 and is refused, while
    // 0700 leaves 0.
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

namespace {

QString ownFolderUnderTemp(QString* error)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/tonaspect-sockets-%1").arg(getuid());
    const QByteArray encoded = QFile::encodeName(folder);
    // An existing folder is no error here, but its owner and mode are unknown, so the check below
    // covers both cases.
    if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("cannot create the folder \"%1\"").arg(folder);
        return {};
    }
    if (!isPrivateFolder(folder)) {
        *error = QStringLiteral("the folder \"%1\" is not private to this user").arg(folder);
        return {};
    }
    return folder;
}

bool isPlainName(const QString& name)
{
    // The limit counts UTF-8 bytes, not characters: 40 two-byte letters make 80 and pass, 41 make
    // 82 and fail.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name.toUtf8().size() <= 80;
}

} // namespace

QString resolve(const QString& name, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (!isPlainName(name)) {
        *error = QStringLiteral("\"%1\" is not a plain socket name").arg(name);
        return {};
    }
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable gives an empty text, which fails the check and leads to the temp folder
    // too.
    if (!isPrivateFolder(folder))
        folder = ownFolderUnderTemp(error);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + name;
}

} // namespace RemoteSocketPath
