/*
 * Looks up the user's standard folders through QStandardPaths and finds resource files relative to
 * the executable. Folder paths use "/" and are empty when the system names none.
 */
#include "Core/Files/StandardFolders.h"

#include "Core/Files/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString location(QStandardPaths::StandardLocation kind)
{
    const QString path = QStandardPaths::writableLocation(kind);
    return path.isEmpty() ? QString() : IO::toForwardSlashes(path);
}

} // namespace

QString documentsFolder()
{
    return location(QStandardPaths::DocumentsLocation);
}

std::string documentsFolderStdString()
{
    return documentsFolder().toStdString();
}

QString picturesFolder()
{
    return location(QStandardPaths::PicturesLocation);
}

std::string picturesFolderStdString()
{
    return picturesFolder().toStdString();
}

QString moviesFolder()
{
    return location(QStandardPaths::MoviesLocation);
}

QString appDataFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Unlike the other folders here, this one ends in "/", so a file name can be appended
    // directly.
    return path.isEmpty() ? QString() : IO::toForwardSlashes(IO::withTrailingSlash(path));
}

QString findResourceFile(const QString& name)
{
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + QLatin1Char('/');
    // Tried in order, first match wins. For a program in "/opt/app/bin" the second candidate lies
    // in "/opt/app/Resources".
    const QString candidates[] = {
        base + name,
        base + QStringLiteral("../Resources/") + name,
        base + QStringLiteral("../../../../../Resources/") + name,
    };
    for (const QString& candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    // With no match the second candidate is returned anyway, so a non-empty result does not prove
    // that the file exists.
    return candidates[1];
}
