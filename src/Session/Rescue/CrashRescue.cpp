/*
 * Moves the audio of a crashed session out of the temp folder into a new folder under the rescue
 * root and describes it in "session.xml". crashRescue collects the session's temporary files and
 * then whatever else lies in their session folders, names the new folder by the latest change
 * among them, and moves them one by one under free names. The description is written last because
 * it needs the names the moves ended up with. An empty result means that no file was moved.
 */
#include "Session/Rescue/CrashRescue.h"

#include "AudioFiles/Store/UnclosedWaveHeader.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace CrashRescue {

namespace {

// A number of -1 marks a file found beside the session's own ones: its header is not completed and
// "session.xml" does not list it.
struct RescueItem {
    QString source;
    QString targetName;
    int32_t number;
};

// Gives a path one spelling, so that the lookup in ownFiles finds a file listed by another route
// such as "a/../b".
QString cleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Takes both kinds of separator and ignores those at the end: "/tmp/Rec/" gives "Rec", while "/"
// alone stays as it is.
QString lastComponent(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    const qsizetype slash = std::max(folder.lastIndexOf(QLatin1Char('/')), folder.lastIndexOf(QLatin1Char('\\')));
    return folder.size() > 1 && slash >= 0 ? folder.mid(slash + 1) : folder;
}

// Drops the last suffix and replaces the characters that Windows forbids in file names: "My:
// take.1.wav" gives "My_ take.1".
QString baseNameOf(const std::string& originalFile)
{
    QString base = QFileInfo(QString::fromStdString(originalFile)).completeBaseName();
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        base.replace(c, QLatin1Char('_'));
    base = base.trimmed();
    return base.isEmpty() ? QStringLiteral("Recording") : base;
}

void writeDescription(const QString& path, const Session& session, const QMap<int32_t, QString>& movedNames)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral(" The unsaved audio of a session that ended unexpectedly and was not reopened. "
                                    "SessionData is the session's edit list, markers and settings; it refers to "
                                    "the audio files by the numbers in Files. "));
    xml.writeStartElement(QStringLiteral("RecoveredSession"));
    xml.writeTextElement(QStringLiteral("OriginalFile"), QString::fromStdString(session.originalFile));
    xml.writeStartElement(QStringLiteral("Files"));
    xml.writeAttribute(QStringLiteral("loadedFileNum"), QString::number(session.loadedFileNumber));
    xml.writeAttribute(QStringLiteral("recordedFileNum"), QString::number(session.recordedFileNumber));
    xml.writeAttribute(QStringLiteral("recordedFileSize"), QString::number(session.recordedFileSize));
    for (const SessionFile& entry : session.files) {
        xml.writeStartElement(QStringLiteral("File"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(entry.number));
        // A file that was moved is listed by its new name inside the rescue folder; one that was
        // not, be it no temporary file or a failed move, keeps its old path.
        const auto moved = movedNames.find(entry.number);
        if (moved != movedNames.end())
            xml.writeAttribute(QStringLiteral("name"), *moved);
        else
            xml.writeAttribute(QStringLiteral("path"), QString::fromStdString(entry.path));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    if (!session.sessionData.empty()) {
        xml.writeStartElement(QStringLiteral("SessionData"));
        // The writer splits a "]]>" inside the data across two sections, so that it cannot end
        // the section early.
        xml.writeCDATA(QString::fromStdString(session.sessionData));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The text is built in memory first, so an encoding error is seen before a file is written. A
    // failure is logged and goes no further: the audio has been moved by then.
    QString reason = xml.hasError() ? QStringLiteral("the description could not be encoded") : QString();
    if (reason.isEmpty() && IO::writeWholeFile(path, text, reason))
        return;
    Logger::logf(
        Logger::Error, "Could not write '%s' (%s)", path.toUtf8().constData(), reason.toUtf8().constData());
}

} // namespace

QString rescueRoot()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        Logger::logf(Logger::Error,
            "No Documents folder to rescue the files of a crashed session to; they stay in the recording "
            "temp folder");
        return {};
    }
    return documents + QStringLiteral("/Tonaspect Video Recovered Files");
}

QString uniqueNameInFolder(const QString& folder, const QString& name)
{
    // The number goes before the last dot: with "Edit 3.wav" taken, "Edit 3 (2).wav" is tried,
    // then "Edit 3 (3).wav". Folder names come through here too, so "take.1" becomes "take (2).1".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? name.mid(dot) : QString();
    const QString base = dot >= 0 ? name.left(dot) : name;
    QString candidate = name;
    for (qint64 n = 2; QFileInfo::exists(folder + QLatin1Char('/') + candidate); ++n)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
    return candidate;
}

void completeUnclosedWavHeader(const QString& path)
{
    UnclosedWaveHeader::complete(path);
}

QString crashRescue(const QString& rescueRoot, const QString& tempFolder, const Session& session)
{
    if (rescueRoot.isEmpty())
        return {};
    const QString tempName = lastComponent(tempFolder);
    // Without session data the first listed file counts as the recording. The number matters just
    // for naming files below that have no "wav" suffix.
    const int32_t recordingNumber = session.sessionData.empty() && !session.files.empty()
        ? session.files.front().number
        : session.recordedFileNumber;

    std::vector<RescueItem> items;
    QSet<QString> ownFiles;
    QStringList sessionFolders;
    for (const SessionFile& entry : session.files) {
        const QFileInfo info(QString::fromStdString(entry.path));
        if (!entry.temporary || !info.isFile())
            continue;
        QString target;
        // A file with another suffix gets a new name ending in ".wav": number 3 becomes "Edit
        // 3.wav" unless it is the recording.
        if (info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0)
            target = info.fileName();
        else if (entry.number == recordingNumber)
            target = QStringLiteral("Recording.wav");
        else
            target = QStringLiteral("Edit %1.wav").arg(entry.number);
        items.push_back({ info.absoluteFilePath(), target, entry.number });
        ownFiles.insert(cleanPath(info.absoluteFilePath()));
        const QDir folder = info.absoluteDir();
        // A folder counts as a session folder when its parent bears the temp folder's name:
        // "/tmp/Rec/s1" does for "/tmp/Rec". A file directly in "/tmp/Rec" has the parent "tmp",
        // so the shared temp folder is not emptied along with it.
        const QString parentName = QFileInfo(folder.absolutePath()).dir().dirName();
        if (parentName.compare(tempName, Qt::CaseInsensitive) == 0 && !sessionFolders.contains(folder.absolutePath()))
            sessionFolders.append(folder.absolutePath());
    }
    for (const QString& folder : sessionFolders) {
        // Hidden and system files are taken as well, since one left behind would keep the folder
        // from being removed at the end.
        const QFileInfoList found
            = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QFileInfo& info : found) {
            if (!ownFiles.contains(cleanPath(info.absoluteFilePath())))
                items.push_back({ info.absoluteFilePath(), info.fileName(), -1 });
        }
    }
    if (items.empty())
        return {};

    QDateTime stamp;
    for (const RescueItem& item : items) {
        // Read before the moves, as completing a header may change a file's time.
        const QDateTime modified = QFileInfo(item.source).lastModified();
        if (modified.isValid() && (!stamp.isValid() || modified > stamp))
            stamp = modified;
    }
    if (!stamp.isValid())
        stamp = QDateTime::currentDateTime();
    QString parent = QDir::fromNativeSeparators(rescueRoot);
    while (parent.size() > 1 && parent.endsWith(QLatin1Char('/')))
        parent.chop(1);
    // The time goes down to the minute, so two sessions can want the same folder name;
    // uniqueNameInFolder then numbers the later one.
    const QString wanted
        = stamp.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QLatin1Char(' ') + baseNameOf(session.originalFile);
    const QString folder = parent + QLatin1Char('/') + uniqueNameInFolder(parent, wanted);
    const QByteArray original = QByteArray::fromStdString(session.originalFile);
    if (!QDir().mkpath(folder)) {
        Logger::logf(Logger::Error, "Could not create the folder '%s' for the files of a crashed session",
            folder.toUtf8().constData());
        return {};
    }

    QMap<int32_t, QString> movedNames;
    int moved = 0;
    for (const RescueItem& item : items) {
        // Chosen right before the move, so that it sees the files moved so far: a second
        // "Recording.wav" becomes "Recording (2).wav".
        const QString name = uniqueNameInFolder(folder, item.targetName);
        if (!IO::moveFile(item.source, folder + QLatin1Char('/') + name))
            continue;
        Logger::logf(Logger::Message, "Rescued '%s' of crashed session '%s' as '%s'",
            item.source.toUtf8().constData(), original.constData(), name.toUtf8().constData());
        if (item.number >= 0) {
            movedNames.insert(item.number, name);
            completeUnclosedWavHeader(folder + QLatin1Char('/') + name);
        }
        ++moved;
    }
    // rmdir removes a folder only when it is empty, so one that still holds a file or a subfolder
    // stays.
    for (const QString& sessionFolder : sessionFolders)
        QDir().rmdir(sessionFolder);
    // Nothing went into the new folder, so it is taken away again and no description is written.
    if (moved == 0) {
        QDir().rmdir(folder);
        return {};
    }
    writeDescription(folder + QStringLiteral("/session.xml"), session, movedNames);
    Logger::logf(Logger::Message, "Rescued %d files of crashed session '%s' to '%s'", moved, original.constData(),
        folder.toUtf8().constData());
    return QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace CrashRescue
