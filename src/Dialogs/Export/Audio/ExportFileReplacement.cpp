#include "Dialogs/Export/Audio/ExportFileReplacement.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/PartialFile.h"
#include "Core/Log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

namespace ExportFileReplacement {

QString temporaryPathFor(const QString& target)
{
    const QFileInfo info(target);
    QString tail = QStringLiteral(".XXXXXX");
    if (!info.suffix().isEmpty())
        tail += QLatin1Char('.') + info.suffix();
    const std::string folder = QFile::encodeName(info.absolutePath()).toStdString();
    const std::string name = PartialFile::fittedName(
        folder, ".", QFile::encodeName(info.completeBaseName()).toStdString(), QFile::encodeName(tail).toStdString());
    if (name.empty())
        return {};
    QTemporaryFile reserve(QFile::decodeName(QByteArray::fromStdString(folder + "/" + name)));
    if (!reserve.open())
        return {};
    // The writers create the file themselves (some refuse an existing one); the name stays free
    // because the random part is unique within the folder.
    const QString path = reserve.fileName();
    reserve.close();
    reserve.remove();
    return path;
}

bool writeThroughTemporary(const QString& target, const std::function<bool(const std::string& path)>& write,
    MediaProgressListener* listener)
{
    const QString temporary = temporaryPathFor(target);
    if (temporary.isEmpty()) {
        logErrorQString(QStringLiteral("ExportFileReplacement: cannot write in the folder of %1").arg(target));
        return false;
    }
    const bool written = write(temporary.toStdString());
    if (!written || !QFileInfo::exists(temporary)) {
        QFile::remove(temporary);
        return false;
    }
    // Synced and renamed over the target in one step; a reader of the old file keeps its data.
    if (!PartialFile::commit(
            QFile::encodeName(temporary).toStdString(), QFile::encodeName(target).toStdString())) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        logErrorQString(QStringLiteral("ExportFileReplacement: cannot move %1 over %2 (%3)").arg(temporary, target, reason));
        MediaProgressListener::report(listener, reason);
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace ExportFileReplacement
