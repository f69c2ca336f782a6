// The video of a project folder: owned files as "media/video/take_<n>.<suffix>", outside files
// referred to or, for a self-contained save, copied as "media/video/source_<n>.<suffix>".
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/ProjectFile.h"
#include "Session/Projects/ProjectFolderBackup.h"

#include <QFileInfo>

namespace {

std::string videoEntryPath(const char* kind, int number, const QString& source)
{
    QString suffix = QFileInfo(source).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("mp4");
    return QStringLiteral("media/video/%1_%2.%3").arg(QLatin1String(kind)).arg(number).arg(suffix).toStdString();
}

} // namespace

bool FileSessionImplementation::saveProjectVideo(ProjectFolderBackup& backup, const std::string& folder,
    bool copySources, ProjectFile& project, std::vector<std::pair<int32_t, QString>>& copied)
{
    if (!m_videoStore || !m_videoStore->hasFiles())
        return true;
    DocumentVideoStore& store = *m_videoStore;
    MediaManifest video;
    for (const auto& [number, length] : store.lengths()) {
        const QString sourceText = store.filePathOf(number);
        if (sourceText.isEmpty())
            continue;
        const std::string source = sourceText.toStdString();
        if (store.isOwnedFile(number)) {
            const std::string relative = videoEntryPath("take", number, sourceText);
            const std::string target = folder + "/" + relative;
            if (IO::absoluteFilePath(source) != IO::absoluteFilePath(target)) {
                // A take still in the temp folder moves, where it replaces nothing: an undone save
                // leaves it there, read by the document. Anything else is copied and stays.
                const bool moves = store.isTemporaryFile(number) && !IO::fileExists(target);
                using MadeFile = ProjectFolderBackup::MadeFile;
                if (!backup.prepare(relative, moves ? MadeFile::Kept : MadeFile::Removed))
                    return false;
                if (moves && IO::renameFile(source, target, true)) {
                    store.setFilePath(number, QString::fromStdString(target));
                } else if (!IO::copyFile(source, target, true)) {
                    // The project would name a file it does not hold, and the take would go with
                    // the temp folder.
                    Logger::logf(1, "Save Project: could not embed the video file '%s'", source.c_str());
                    return false;
                }
                backup.written(relative);
            }
            video.entries.push_back({ number, 0, relative, true, false, {}, 0, 0 });
        } else if (copySources) {
            const std::string relative = videoEntryPath("source", number, sourceText);
            const std::string target = folder + "/" + relative;
            if (IO::absoluteFilePath(source) != IO::absoluteFilePath(target)) {
                if (!backup.prepare(relative) || !IO::copyFile(source, target, true)) {
                    Logger::logf(1,
                        "Save Project (self-contained): could not copy the video source '%s' into the bundle",
                        source.c_str());
                    return false;
                }
                backup.written(relative);
                copied.emplace_back(number, QString::fromStdString(target));
            }
            video.entries.push_back({ number, 0, relative, true, false, {}, 0, 0 });
        } else {
            video.entries.push_back(MediaManifest::FileEntry::makeReference(number, 0, MediaFileInfo(source), folder));
        }
    }
    project.videoData = &store.editList();
    project.videoMedia.entries = video.entries;
    return true;
}

void FileSessionImplementation::prepareProjectVideo(ProjectFile& project)
{
    releaseVideoStore();
    // A fresh store reads the project's video edit list, whether or not the document had one.
    if (DocumentVideoStore* store = videoStore())
        project.videoData = &store->editList();
}

void FileSessionImplementation::openProjectVideo(const std::string& folder, const ProjectFile& project)
{
    if (project.videoMedia.entries.empty())
        return;
    DocumentVideoStore* store = videoStore();
    if (!store)
        return;
    if (const uint32_t rate = m_primary->getSampleRate())
        store->setSampleRate(rate);
    for (const MediaManifest::FileEntry& entry : project.videoMedia.entries) {
        // The project check has refused entries that lead out of the folder or are no regular files.
        const std::string path = entry.reference ? resolveMediaPath(entry.srcPath, folder, entry.path)
                                                 : embeddedMediaPath(folder, entry.path);
        if (IO::fileExists(path))
            store->addFileWithNumber(entry.fileNumber, QString::fromStdString(path), !entry.reference);
    }
}
