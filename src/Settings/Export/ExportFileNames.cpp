/*
 * Turns the stored naming options and the identity of a recording into the folder, file name and
 * full path of an export. An ExportContext takes the recording's base name, folder and fallback
 * folder once, when it is built; the path methods then choose between these and the stored
 * exportPath and baseName by the two useRecording flags. Folders pass through
 * getUsableExportFolder, which steps down to the documents folder, and names through fileNamePart,
 * which strips folder parts. The static methods work directly from an ExportDocument and need no
 * stored options.
 */
#include "Settings/Export/ExportFileNames.h"

#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"
#include "Core/Files/Paths.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Files/UniqueNames.h"
#include "Settings/Export/ExportDocument.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A suffix of 1 to 4 ASCII letters and digits with at least one letter.
bool looksLikeExtension(const QString& suffix)
{
    if (suffix.isEmpty() || suffix.size() > 4)
        return false;
    bool hasLetter = false;
    for (const QChar c : suffix) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!letter && !(u >= '0' && u <= '9'))
            return false;
        hasLetter = hasLetter || letter;
    }
    return hasLetter;
}

// Cuts at the last dot only: "take.1.wav" gives "take.1", and ".wav" gives an empty string.
QString completeBaseName(const QString& name)
{
    return QFileInfo(name).completeBaseName();
}

} // namespace

ExportFileNames::ExportContext::ExportContext(const QString& recordingPath, const QString& fallback)
{
    setFromPath(recordingPath, fallback);
}

ExportFileNames::ExportContext::ExportContext(const ExportDocument* document)
{
    // A null document leaves the context with its default members.
    if (document == nullptr)
        return;
    const std::string path = document->filePath();
    // A name is no folder: an unsaved document's display name keeps only its file-name part.
    const QString recordingPath = path.empty() ? fileNamePart(QString::fromStdString(document->displayName()))
                                               : QString::fromStdString(path);
    setFromPath(recordingPath, QString::fromStdString(document->defaultRecordingFolder()));
}

void ExportFileNames::ExportContext::setFromPath(const QString& recordingPath, const QString& fallback)
{
    // Done before QFileInfo sees the path, because outside Windows it does not treat a backslash
    // as a separator and would take the whole path for a file name.
    const QString path = IO::toForwardSlashes(recordingPath);
    const QFileInfo info(path);
    recordingBaseName = info.completeBaseName();
    fallbackFolder = fallback;
    const QString folderPart = info.path();
    // QFileInfo::path() returns "." for a bare name, which is what an unsaved document supplies;
    // the recording folder is then the fallback.
    if (!folderPart.isEmpty() && folderPart != QLatin1String("."))
        recordingFolder = IO::withTrailingSlash(IO::toForwardSlashes(IO::absoluteFolder(path)));
    else
        recordingFolder = fallback;
}

ExportFileNames::~ExportFileNames() = default;

void ExportFileNames::readFromElement(const XmlElement& element)
{
    getAttributeQString(exportPath, element.attribute("exportPath"));
    getAttributeQString(baseName, element.attribute("baseName"));
    getAttributeBool(makeNamesUnique, element.attribute("makeNamesUnique"));
    getAttributeBool(useRecordingFilename, element.attribute("useRecordingFilename"));
    getAttributeBool(useRecordingFolder, element.attribute("useRecordingFolder"));
}

void ExportFileNames::writeToElement(XmlElement& element) const
{
    element.setAttribute("exportPath", exportPath.toStdString());
    element.setAttribute("baseName", baseName.toStdString());
    setAttributeBool(element.getOrCreateAttribute("makeNamesUnique"), makeNamesUnique);
    setAttributeBool(element.getOrCreateAttribute("useRecordingFilename"), useRecordingFilename);
    setAttributeBool(element.getOrCreateAttribute("useRecordingFolder"), useRecordingFolder);
}

void ExportFileNames::setExportPath(const QString& path)
{
    exportPath = IO::toForwardSlashes(path);
}

void ExportFileNames::setBaseName(const QString& name)
{
    baseName = applyExtension(name);
}

// A name that is nothing but a suffix, such as ".wav", gives an empty string, which isComplete
// rejects. A suffix listed in knownExtensions is kept even if it differs from the current
// extension: with "flac" set and "mp3" known, "song.mp3" stays as it is.
QString ExportFileNames::applyExtension(const QString& name) const
{
    if (extension.isEmpty())
        return name;
    if (completeBaseName(name).isEmpty())
        return {};
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty()
        && (suffix.compare(extension, Qt::CaseInsensitive) == 0
            || knownExtensions.contains(suffix, Qt::CaseInsensitive)))
        return name;
    // With "wav" set, "take.aiff" becomes "take.wav", but the "25" of "take 1.25" has no letter
    // and counts as part of the name, giving "take 1.25.wav".
    if (looksLikeExtension(suffix))
        return IO::replaceSuffix(name, extension);
    return name + QLatin1Char('.') + extension;
}

QString ExportFileNames::fileNameWithExtension() const
{
    return applyExtension(baseName);
}

// A known suffix in baseName wins over the extension member, so "song.mp3" gives "mp3".
// exportFileName relies on this to put the same suffix on a recording's name.
QString ExportFileNames::effectiveExtension() const
{
    if (extension.isEmpty())
        return {};
    const QString suffix = QFileInfo(fileNameWithExtension()).suffix();
    return suffix.isEmpty() ? extension : suffix;
}

bool ExportFileNames::isComplete() const
{
    // Only a chosen folder is checked for existence here; whether a folder can be used is decided
    // later, in exportFolder.
    const bool folderOk = useRecordingFolder || (!exportPath.isEmpty() && QFileInfo::exists(exportPath));
    const bool nameOk = useRecordingFilename || !baseName.isEmpty();
    return folderOk && nameOk;
}

QString ExportFileNames::exportFolder(const ExportContext& context) const
{
    const QString wanted = useRecordingFolder ? context.recordingFolder : exportPath;
    const QString folder = getUsableExportFolder(wanted, context.fallbackFolder);
    // Callers append the file name directly, so the result must end in a slash.
    return IO::withTrailingSlash(IO::absoluteFilePath(folder));
}

QString ExportFileNames::exportBaseName(const ExportContext& context) const
{
    // The context has already removed the suffix. Stripping again would shorten "take.1", from
    // "take.1.wav", to "take".
    if (useRecordingFilename)
        return fileNamePart(context.recordingBaseName);
    return completeBaseName(fileNamePart(baseName));
}

QString ExportFileNames::exportFileName(const ExportContext& context) const
{
    if (!useRecordingFilename)
        return fileNamePart(fileNameWithExtension());
    const QString ext = effectiveExtension();
    const QString name = fileNamePart(context.recordingBaseName);
    return ext.isEmpty() ? name : name + QLatin1Char('.') + ext;
}

QString ExportFileNames::buildFilePath(const ExportContext& context) const
{
    return exportFolder(context) + exportFileName(context);
}

QString ExportFileNames::uniqueFilePath(const ExportContext& context, bool createFolder) const
{
    const QString folder = exportFolder(context);
    if (createFolder)
        IO::makeWritableFolder(folder, false);
    // The context's suffix goes in before the dot and so takes part in the search for a free name.
    return IO::nextFreeFileName(
        folder + exportBaseName(context) + context.nameSuffix() + QLatin1Char('.') + extension);
}

bool ExportFileNames::prepareExportFolder(const ExportContext& context) const
{
    return IO::makeWritableFolder(buildFilePath(context), true);
}

// Tries the wanted folder, then the fallback, then the documents folder. The last is returned
// without a test, so a caller must still expect that writing there can fail. An empty wanted
// folder counts as no choice and skips the first log message.
QString ExportFileNames::getUsableExportFolder(const QString& wanted, const QString& fallback)
{
    if (IO::isUsableFolder(wanted))
        return wanted;
    if (!wanted.isEmpty())
        logErrorQString(QStringLiteral("Export folder '%1' is unusable (missing, not writable, or inside the "
                                       "application) - falling back.")
                            .arg(wanted));
    if (IO::isUsableFolder(fallback))
        return fallback;
    const QString documents = documentsFolder();
    logErrorQString(
        QStringLiteral("No usable export folder (requested '%1', fallback '%2') - exporting to '%3' instead.")
            .arg(wanted, fallback, documents));
    return documents;
}

QString ExportFileNames::exportFolderForDocument(
    const ExportDocument* document, const QString& folder, bool useRecordingFolder)
{
    const QString recordingDefault
        = document ? QString::fromStdString(document->defaultRecordingFolder()) : QString();
    QString wanted = folder;
    if (useRecordingFolder) {
        const std::string path = document ? document->filePath() : std::string();
        // A saved document exports beside its own file; one that was never saved, or a null one,
        // uses the recording default, which is empty for null.
        wanted = path.empty() ? recordingDefault : IO::absoluteFolder(QString::fromStdString(path));
    }
    return IO::toForwardSlashes(getUsableExportFolder(wanted, recordingDefault));
}

QString ExportFileNames::exportFileNameForDocument(
    const ExportDocument* document, const QString& name, bool useRecordingName, const QString& ext)
{
    if (useRecordingName)
        return recordingFileName(document, ext);
    const QString safeName = fileNamePart(name);
    // Any suffix is kept here, whatever ext says: "a.b" stays "a.b" with ext "wav", where
    // applyExtension would replace the "b".
    if (!QFileInfo(safeName).suffix().isEmpty())
        return safeName;
    return safeName + QLatin1Char('.') + ext;
}

QString ExportFileNames::recordingFileName(const ExportDocument* document, const QString& ext)
{
    if (document == nullptr)
        return {};
    const QString name = fileNamePart(QString::fromStdString(document->displayName()));
    // A saved document's display name is a file name, so its suffix is replaced. A session name
    // may contain a dot of its own and gets the extension appended: "Session 1.5" becomes "Session
    // 1.5.wav".
    if (!document->filePath().empty())
        return IO::replaceSuffix(name, ext);
    return name + QLatin1Char('.') + ext;
}

FrameRange ExportFileNames::exportFrameRange(int rangeChoice, const ExportDocument* document)
{
    if (document == nullptr)
        return {};
    const FrameRange selection = document->timeSelection();
    // An empty selection falls back to the visible range, so choice 0 does not yield an empty
    // export merely because nothing is selected.
    if (selection.isEmpty() && rangeChoice == 0)
        rangeChoice = 1;
    if (rangeChoice == 2)
        return { 0, document->audioLength() };
    if (rangeChoice == 0)
        return selection;
    // Reached for choice 1 and for unknown numbers. Columns 10 to 20 at 512 frames each give
    // frames 5120 to 10240, with the end exclusive like the end column.
    const int perColumn = document->framesPerColumn();
    return { document->firstVisibleColumn() * perColumn, document->endVisibleColumn() * perColumn };
}

QString ExportFileNames::fileNamePart(const QString& name)
{
    // Both separators count on every platform, so "a/b\c.wav" gives "c.wav". With neither present
    // both searches return -1 and the whole name is kept.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString part = name.mid(cut + 1);
    // These two name folders, not files, and would change the folder of a path built from them.
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return {};
    return part;
}
