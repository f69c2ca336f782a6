// The document written to and read from a project folder: "project.xml" beside a "media" folder
// with the audio the project embeds.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Engine/Documents/SessionThreadsPause.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/ProjectCheck.h"
#include "Session/Projects/ProjectFile.h"
#include "Session/Projects/ProjectFolderBackup.h"
#include "Session/Projects/ProjectFolderRecovery.h"
#include "Session/Tracks/ChannelSetup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

std::string inFolder(const std::string& folder, const std::string& relative)
{
    return folder + "/" + relative;
}

// Compares absolute forms, so a relative and a full spelling of one file match. It keeps a file
// from being copied onto itself.
bool samePath(const std::string& a, const std::string& b)
{
    return IO::absoluteFilePath(a) == IO::absoluteFilePath(b);
}

// Lower case lets "WAV" match "wav"; a path without a suffix gives an empty string.
std::string lowerSuffix(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
}

// The manifest header of a track that plays its loaded file.
void describeLoadedFile(MediaManifest& manifest, FileManager& store)
{
    const int32_t loaded = store.getLoadedFileNumber();
    manifest.loadedFile = loaded;
    manifest.recordedFile = loaded;
    manifest.recordedSize = store.fileSize(loaded);
    manifest.samplingRate = int32_t(store.getSampleRate());
}

// The manifest header of a track that is to play the new file of the edit list.
void describeNewFile(MediaManifest& manifest, FileManager& store, DataManager& after, int32_t file)
{
    manifest.loadedFile = file;
    manifest.recordedFile = file;
    manifest.recordedSize = after.endFrame();
    manifest.samplingRate = int32_t(store.getSampleRate());
}

} // namespace

// Makes the sliders on first need. Saving and opening both call this before they build a
// ProjectFile, which is handed *m_sliders; false means the environment has no maker or the maker
// returned null.
bool FileSessionImplementation::ensureSliders()
{
    if (!m_sliders && m_environment.makeSliderPart)
        m_sliders = m_environment.makeSliderPart();
    if (!m_sliders)
        logErrorText("Projects need the document's slider record");
    return m_sliders != nullptr;
}

// Bit 0 stands for the primary track and bit 1 for the second, so the mask is 3 with a second
// track and 1 without.
uint32_t FileSessionImplementation::projectTrackMask() const
{
    return m_second ? 3u : 1u;
}

// The steps are nested: writing the primary track calls writeAfterPrimary, which adds the video,
// writes the reference track if there is one, and ends in writeProjectFile, which commits the
// backup. A failure at any depth comes back as false, and the document takes on the project's path
// and clean state only after the commit.
bool FileSessionImplementation::saveProject(const std::string& folder, MediaProgressListener* listener, bool copySources)
{
    FileManager& primary = *m_primary;
    if (!ensureSliders())
        return false;
    m_engine.stopRecordingAndPlayback(true);
    SessionThreadsPause pause(m_engine);

    // The file the document came from, kept across later saves of the project.
    if (!m_isProject && !primary.hasRecordingFile()) {
        // A source is recorded for other formats than wav and flac: "talk.mp4" is kept, while
        // "talk.WAV" gets an empty MediaFileInfo, and writeAfterPrimary then adds no source entry.
        const std::string source = m_documentPath.empty() ? primary.getDocumentPath() : m_documentPath;
        const std::string suffix = lowerSuffix(source);
        m_sourceFile = source.empty() || suffix == "wav" || suffix == "flac" ? MediaFileInfo(std::string())
                                                                             : MediaFileInfo(source);
    }

    // A save over an earlier project in the folder keeps that project's files until it succeeds.
    ProjectFolderBackup backup(folder, m_projectSaveObserver);
    const auto failed = [&] {
        MediaProgressListener::report(listener, QString::fromStdString(backup.failureReason()));
        return false;
    };
    if (!backup.isReady())
        return failed();

    // The rendered tracks are written first; the document moves onto each of them only once the
    // whole project is in the folder, so that a failed step leaves it reading its own files while
    // the backup puts the earlier project back.
    MediaManifest media;
    // A document without frames keeps its rate too: the project says it.
    media.samplingRate = int32_t(primary.getSampleRate());
    // What the project records of the stores is read before any track is written: the steps
    // after a track's write run under that store's lock, and nothing there takes another's.
    const std::map<int32_t, int32_t> placements = placementsToStore();
    // Streams are 1 for the primary track, 2 for the reference and 65536 for the video; one
    // without a stored placement counts as 0.
    const auto storedPlacement = [&](int32_t stream) {
        const auto found = placements.find(stream);
        return found != placements.end() ? found->second : 0;
    };
    const int32_t primaryPlacement = storedPlacement(1);
    const int32_t referencePlacement = storedPlacement(2);
    const int32_t videoPlacement = storedPlacement(65536);
    // The mask drops the bit of a track that does not exist. With m_visibleTracks 2 and no second
    // track, 2 & 1 is 0 and the primary is shown instead.
    uint32_t visible = m_visibleTracks & projectTrackMask();
    if (visible <= 1)
        visible = 1;
    uint32_t active = m_activeTracks & visible;
    // Picks the lowest visible track when no active one is visible: visible 3 gives 1, visible 2
    // gives 2.
    if (active == 0)
        active = visible & (~visible + 1);
    const bool viewShown = !m_windows.empty();
    FileViewState view = viewShown ? captureViewState() : FileViewState {};
    // Runs last on every path, since its commit makes the save final; all media must be written
    // and listed in project by then.
    const auto writeProjectFile = [&](ProjectFile& project) {
        project.primaryPlacement = primaryPlacement;
        project.referencePlacement = referencePlacement;
        project.videoPlacement = videoPlacement;
        project.placementsSaved = true;
        project.visibleTracks = visible;
        project.activeTracks = active;
        project.tracksPresent = true;

        // Without a window the project keeps its default view. Either way view ends up as what was
        // written, for storeViewInMarkerDB after the save.
        if (viewShown)
            project.view = view;
        view = project.view;

        // Each file keeps this order: prepare before writing, written once it is there. The commit
        // follows the last file.
        if (!backup.prepare("project.xml"))
            return false;
        project.saveToFile(inFolder(folder, "project.xml"));
        backup.written("project.xml");
        return backup.commit();
    };
    // Outside video copied in, which the video store reads once the save succeeded.
    std::vector<std::pair<int32_t, QString>> copiedVideo;
    // The argument is the edit list the project will describe: the one saveWavFile hands over for
    // a newly written track, or the store's current one when the primary is not rendered.
    const auto writeAfterPrimary = [&](DataManager& audio) {
        // The number -1 sets the source apart from the audio: openProject reads a reference whose
        // number is not the loaded file's as the document's source.
        if (!m_sourceFile.path.empty())
            media.entries.push_back(MediaManifest::FileEntry::makeReference(-1, 1, m_sourceFile, folder));

        // The sliders carry the channel set-up and the document's EGG delay, whatever its tracks.
        m_fileFormat.setChannelType(primary.getFileChannelFormat());
        m_fileFormat.roles = primary.getChannelRoles();
        m_sliders->fileFormat() = m_fileFormat;

        ProjectFile project(audio, *m_sliders, nullptr);
        // This is a copy, so the caller has to complete the entries and header of media before
        // calling.
        project.media = media;
        // Copying sources concerns outside video files only.
        if (!saveProjectVideo(backup, folder, copySources, project, copiedVideo))
            return false;

        // A second track without frames is not written, and the project file can follow at once.
        // Otherwise it has to wait for the reference track's new edit list.
        if (!m_second || m_second->getEndFrame() <= 0)
            return writeProjectFile(project);
        project.referenceFormat.setChannelType(m_second->getFileChannelFormat());
        project.referenceFormat.roles = m_second->getChannelRoles();
        return backup.prepare("media/reference.wav")
            && m_second->saveWavFile(inFolder(folder, "media/reference.wav"), listener,
                [&](const std::string&, DataManager& after, int32_t file) {
                   backup.written("media/reference.wav");
                   ChannelSetup::apply(project.referenceFormat, *m_second, false);
                   project.referenceMedia.entries.push_back({ file, 1, "media/reference.wav", false, false, {}, 0, 0 });
                   describeNewFile(project.referenceMedia, *m_second, after, file);
                   // The project only points at the list handed to this callback, so the project
                   // file is written before the callback returns.
                   project.referenceData = &after;
                   return writeProjectFile(project);
               });
    };

    // Beside a second track, a primary converted from a file that still exists is saved as a
    // reference to that file instead of being rendered into the folder.
    const bool importedTake = m_second && m_second->getEndFrame() > 0 && !m_primarySourcePath.empty()
        && IO::fileExists(m_primarySourcePath);
    bool written = false;
    // There are three cases: a primary with frames is rendered to audio.wav, an imported take is
    // referred to, and a primary without frames adds no audio entry but still gets its project
    // file.
    if (primary.getEndFrame() > 0 && !importedTake) {
        written = backup.prepare("media/audio.wav")
            && primary.saveWavFile(inFolder(folder, "media/audio.wav"), listener,
                [&](const std::string&, DataManager& after, int32_t file) {
                   backup.written("media/audio.wav");
                   media.entries.push_back({ file, 1, "media/audio.wav", false, false, {}, 0, 0 });
                   describeNewFile(media, primary, after, file);
                   return writeAfterPrimary(after);
               });
    } else {
        if (primary.getEndFrame() > 0) {
            const int32_t loaded = primary.getLoadedFileNumber();
            media.entries.push_back(
                MediaManifest::FileEntry::makeReference(loaded, 1, MediaFileInfo(m_primarySourcePath), folder));
            // The edit list may also use files other than the imported one, and these are
            // embedded. With loaded file 1 and files 1 and 3 in use, 1 stays a reference and 3
            // becomes "media/audio_3.wav".
            std::vector<int32_t> files;
            primary.getDataManager().table().usedFileNumbers(files);
            for (int32_t file : files) {
                const std::string source = file == loaded ? std::string() : primary.filePath(file);
                if (source.empty())
                    continue;
                const std::string relative = "media/audio_" + std::to_string(file) + ".wav";
                const std::string target = inFolder(folder, relative);
                // On a repeated save into the same folder the file may already be in its place; it
                // is then listed without being copied.
                if (!samePath(source, target)) {
                    if (!backup.prepare(relative) || !IO::copyFile(source, target, true)) {
                        Logger::logf(1,
                            "Save Project: could not embed the primary track's generated file '%s'",
                            source.c_str());
                        return false;
                    }
                    backup.written(relative);
                }
                media.entries.push_back({ file, 0, relative, true, false, {}, 0, 0 });
            }
            describeLoadedFile(media, primary);
        }
        written = writeAfterPrimary(primary.getDataManager());
    }
    if (!written)
        return failed();

    for (const auto& [number, path] : copiedVideo)
        m_videoStore->setFilePath(number, path);
    // The project is committed by now. Changing the path and flags any earlier would tie the
    // document to the folder even if the save failed.
    m_documentPath = folder;
    primary.setDocumentPath(folder);
    storeViewInMarkerDB(view, folder);
    setClean();
    m_touched = false;
    // Later saves see this flag and leave m_sourceFile as it is, instead of taking the project
    // folder for the source.
    m_isProject = true;
    // After a crash the folder opens afresh: the row's edit list named the files the save replaced.
    writeSessionRow(false);
    m_engine.updateViews();
    return true;
}

// Reads project.xml straight into the primary edit list, the sliders and a new second store,
// checks the records, then restores the reference track, the primary and the video in that order.
// The edit list is cleared at the start, so a false return does not bring the former content back.
bool FileSessionImplementation::openProject(
    FileSessionViewData& window, const std::string& folder, MediaProgressListener* listener)
{
    createNewFile(window);
    if (!ensureSliders())
        return false;
    FileManager& primary = *m_primary;
    primary.getDataManager().clear();
    ProjectFile project(primary.getDataManager(), *m_sliders, nullptr);
    prepareProjectVideo(project);

    dropSecondTrack();
    // Made before it is known whether the project has a reference track, because the reader needs
    // a list to fill; it is dropped again below if no reference audio loads.
    m_second = newStore();
    project.referenceData = &m_second->getDataManager();

    // Recovery comes before the first look into the folder, so that project.xml and the media are
    // read as it leaves them.
    ProjectFolderRecovery(folder).recover();
    const std::string projectXml = inFolder(folder, "project.xml");
    if (!IO::fileExists(projectXml))
        return false;
    try {
        if (!project.loadFromFile(projectXml))
            return false;
    } catch (const InvalidXMLException& error) {
        Logger::logf(2, "Could not parse project file '%s': %s", projectXml.c_str(), error.what());
        return false;
    }
    if (!project.externalMedia.entries.empty())
        Logger::logf(2,
            "Project '%s' carries a second audio track saved in a retired format; opening the primary track only. "
            "Re-add the track and save again.",
            folder.c_str());
    // The records are checked before the paths and file numbers in them are used below.
    const ProjectCheck check(folder);
    if (!check.records(project, primary.getDataManager(), &m_second->getDataManager(),
            m_videoStore ? &m_videoStore->editList() : nullptr))
        return false;

    // The reference track.
    bool referenceLoaded = false;
    // Missing reference audio does not stop the opening: files not found are left out, and if none
    // remains or the restore fails, the document opens without this track. Files whose lengths
    // fail the check do stop it.
    if (!project.referenceMedia.entries.empty()) {
        std::vector<FileManager::SavedFile> files;
        for (const MediaManifest::FileEntry& entry : project.referenceMedia.entries) {
            const std::string path = embeddedMediaPath(folder, entry.path);
            if (IO::fileExists(path))
                files.push_back({ entry.fileNumber, path, false });
        }
        bool grown = false;
        if (!files.empty()
            && m_second->restore(folder, files, project.referenceMedia.loadedFile, project.referenceMedia.recordedFile,
                project.referenceMedia.recordedSize, grown)) {
            if (!check.fileLengths("ReferenceAudioData", *m_second))
                return false;
            ChannelSetup::apply(project.referenceFormat, *m_second, true);
            referenceLoaded = true;
            // The second track is named after the file that holds it now.
            for (const FileManager::SavedFile& file : files) {
                if (file.number == project.referenceMedia.loadedFile)
                    m_secondSourcePath = file.path;
            }
        }
    }
    if (!referenceLoaded)
        dropSecondTrack();

    clearPlacements();
    // The reference placement is set only if that track loaded. A project saved without placements
    // has them measured instead.
    if (project.placementsSaved) {
        setPlacement(1, project.primaryPlacement);
        setPlacement(65536, project.videoPlacement);
        if (referenceLoaded)
            setPlacement(2, project.referencePlacement);
    } else {
        measurePlacementsOnDemand();
    }

    // The primary track.
    m_sourceFile = MediaFileInfo(std::string());
    std::vector<FileManager::SavedFile> files;
    bool takeUnresolved = false;
    // Entries come in three kinds. With loaded file 1, a reference numbered -1 is the document's
    // source, a reference numbered 1 is the imported take to convert again, and an embedded entry
    // numbered 3 is a file that must exist in the folder.
    for (const MediaManifest::FileEntry& entry : project.media.entries) {
        if (entry.reference && entry.fileNumber != project.media.loadedFile) {
            m_sourceFile.path = entry.srcPath;
            m_sourceFile.size = entry.srcSize;
            m_sourceFile.modified = entry.srcMTime;
            continue;
        }
        if (entry.reference) {
            const std::string path = resolveMediaPath(entry.srcPath, folder, entry.path);
            const std::string take = IO::fileExists(path)
                ? prepareTakeFile(path, primary, listener, project.media.samplingRate, nullptr, project.media.recordedSize)
                : std::string();
            if (!take.empty()) {
                // The original path is kept beside the converted take, so that the next save can
                // refer to it again.
                m_primarySourcePath = path;
                files.push_back({ entry.fileNumber, take, false });
                continue;
            }
            // A cancelled conversion also gives an empty take. It has to be told apart here, or
            // cancelling would open the reference track alone.
            if (listener && listener->isCancelled()) {
                Logger::logf(2, "Project '%s': opening cancelled while converting the imported audio track.",
                    folder.c_str());
                return false;
            }
            takeUnresolved = true;
            continue;
        }
        const std::string path = embeddedMediaPath(folder, entry.path);
        // Unlike reference audio, an embedded file of the primary track is required.
        if (!IO::fileExists(path))
            return false;
        files.push_back({ entry.fileNumber, path, false });
    }

    bool modified = false;
    if (takeUnresolved) {
        Logger::logf(2,
            "Project '%s': the imported audio track's source file could not be resolved; opening the reference track "
            "as the only track.",
            folder.c_str());
        // With neither track available there is nothing to open.
        if (!referenceLoaded)
            return false;
        // The reference track takes the primary's place: the files gathered so far are discarded,
        // and its files and edit list are used instead.
        files.clear();
        for (const MediaManifest::FileEntry& entry : project.referenceMedia.entries)
            files.push_back({ entry.fileNumber, embeddedMediaPath(folder, entry.path), false });
        // The list is copied while the second store still exists; dropSecondTrack comes after the
        // restore.
        primary.getDataManager() = m_second->getDataManager();
        const bool restored = primary.restore(folder, files, project.referenceMedia.loadedFile,
            project.referenceMedia.recordedFile, project.referenceMedia.recordedSize, modified);
        dropSecondTrack();
        // The primary is no longer that import, so the next save must render it and not refer to
        // the old file.
        m_primarySourcePath.clear();
        if (!restored)
            return false;
    } else if (!primary.restore(folder, files, project.media.loadedFile, project.media.recordedFile,
                   project.media.recordedSize, modified)) {
        return false;
    }
    // Comes after the restore, which gives the store the files whose lengths are compared.
    if (!check.fileLengths("AudioData", primary))
        return false;
    // Without frames the track has no file to take its rate from: the project gives it.
    if (primary.getDataManager().endFrame() == 0 && project.media.samplingRate > 0)
        primary.getWaveFormat().sampleRate = uint32_t(project.media.samplingRate);

    rebuildSecondTrackSources();
    if (project.tracksPresent) {
        const uint32_t all = projectTrackMask();
        const uint32_t visible = project.visibleTracks & all;
        // Bits of absent tracks are dropped, and everything is shown if none remains: a saved 2
        // without a reference track gives 0 and then 1.
        m_visibleTracks = visible != 0 ? visible : all;
        const uint32_t active = project.activeTracks & all;
        // Falls back to the primary when no saved active track is left; 2 and 3 stay as they are.
        m_activeTracks = active > 1 ? active : 1;
        rebuildAnalysisSource();
    }

    openProjectVideo(folder, project);
    // Without a registered file the document drops the video track as it finishes loading.
    if (m_videoStore && m_videoStore->hasFiles()
        && !check.videoLength(*m_videoStore,
            std::max(primary.getDataManager().endFrame(), m_second ? m_second->getDataManager().endFrame() : 0)))
        return false;

    m_isProject = true;
    m_documentPath = folder;
    // Waits until the audio tracks and the video are in place.
    applyPlacements();
    chooseRememberedView(window.owner(), project.view, folder);
    // The last argument goes by the video entries the project lists, even if none of their files
    // was found.
    return finishLoading(window, true, modified, !project.videoMedia.entries.empty());
}
