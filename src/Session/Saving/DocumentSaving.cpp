// Saving a document's audio: as the document's own file, or as a copy in any format.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/Mp3/Mp3Encoder.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/Profile.h"
#include "Session/Document/SessionDatabase.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Saving/CopyFileAsReader.h"
#include "Session/Tracks/ChannelSetup.h"
#include "Session/ViewState/FileViewState.h"
#include "Settings/Export/AudioExportOptions.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// libsndfile's VBR quality for a lossy bit rate: 96 kbit/s and below 0.3, 400 and above 1.
double qualityForBitrate(int kbps)
{
    // Linear between the limits: 64 kbit/s gives about 0.21, 192 about 0.56 and 320 gives 0.9;
    // from about 358 the clamp holds it at 1.
    return std::clamp((kbps - 96) * 0.6 / 224.0 + 0.3, 0.0, 1.0);
}

} // namespace

// Compares the files themselves and not the text of the paths, so two spellings or a link to one
// file count as the same. An empty path, a file that does not exist or a failed lookup gives
// false.
bool FileSessionImplementation::isSameExistingFile(const std::string& path, const std::string& other)
{
    if (path.empty() || other.empty())
        return false;
    std::error_code error;
    // The strings are read as UTF-8, whatever narrow encoding the platform uses for paths.
    const std::filesystem::path a = std::filesystem::u8path(path);
    const std::filesystem::path b = std::filesystem::u8path(other);
    if (!std::filesystem::exists(a, error) || !std::filesystem::exists(b, error))
        return false;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Gathers the state that travels in the file, writes it, then brings the document's own records up
// to date. A failed write returns before the clean flag, the cache record and the markers are
// touched, so the document still counts as unsaved.
bool FileSessionImplementation::saveDocument(
    SessionHandle& window, const std::string& path, MediaProgressListener* listener, bool takeRecord)
{
    m_engine.stopRecordingAndPlayback(true);
    // The format is refreshed from the store and copied into the sliders before the text is made
    // below; done later, the file would carry the earlier channel type and roles.
    m_fileFormat.setChannelType(m_primary->getFileChannelFormat());
    m_fileFormat.roles = m_primary->getChannelRoles();
    if (m_sliders)
        m_sliders->fileFormat() = m_fileFormat;

    // The sliders and the view travel inside the file.
    FileViewState view = captureViewState();
    // The parts are only lent to this profile: they are added, turned into text and taken out
    // again, as the view is a local object and the sliders belong to the document.
    Profile settings;
    if (m_sliders)
        settings.addElement(m_sliders.get());
    settings.addElement(&view);
    settings.saveObjectsToProfile(true, true);
    std::string comment;
    settings.saveToXMLString(comment, true);
    if (m_sliders)
        settings.removeElement(m_sliders.get());
    settings.removeElement(&view);

    auto fresh = std::make_unique<CacheFileEntry>(path, m_environment.cacheFolder, m_environment.cacheDatabase);
    // A clean document saved to its own path skips the write, but all the bookkeeping after it
    // still runs.
    const bool unchangedOwnFile = isClean() && !m_primary->isDifferentPath(path);
    if (!unchangedOwnFile && !m_primary->saveToFile(path, fresh.get(), listener, &comment))
        return false;

    ChannelSetup::apply(m_fileFormat, *m_primary, false);
    if (m_markerSessionId > 0 && m_environment.database)
        m_environment.database->updateFileSession(m_markerSessionId, m_primary->getDocumentPath(), false);
    // Without takeRecord the fresh record is dropped on return and m_cache keeps the one it had.
    if (takeRecord)
        m_cache = std::move(fresh);
    storeViewInMarkerDB(view, path);
    setClean();
    m_touched = false;
    m_documentPath.clear();
    // The markers go with the saved file: those of a document without one become its own.
    if (!m_markers.empty() || m_markerFileId != 0)
        storeMarkers();
    m_engine.notifyChannelRolesChanged(&window);
    return true;
}

bool FileSessionImplementation::saveCopy(SessionHandle& window, const std::string& path,
    MediaProgressListener* listener, const Options::AudioExportOptions* options, FrameRange range)
{
    // With 48000 frames, a range of -10 to 60000 becomes 0 to 48000 and is not partial, while 1000
    // to 60000 becomes 1000 to 48000 and is.
    const int32_t length = m_primary->getEndFrame();
    range = range.isEmpty() ? FrameRange(0, length)
                            : FrameRange(std::clamp(range.start, 0, length), std::clamp(range.end, 0, length));
    const bool partial = range.start > 0 || range.end < length;
    // A full copy onto the document's own file is an ordinary save, with its markers, view and
    // clean state. A partial one is refused, as it would replace the document with a piece of
    // itself.
    if (isSameExistingFile(m_primary->getDocumentPath(), path))
        return partial ? false : saveDocument(window, path, listener, true);
    m_engine.stopRecordingAndPlayback(true);
    // The copy is written over its target as it goes: what another program changed under the
    // document is refused before, not after.
    const std::string changed = m_primary->changedFile();
    if (!changed.empty()) {
        const QString reason = FileManager::changedFileText(changed);
        logErrorQString(reason);
        MediaProgressListener::report(listener, reason);
        return false;
    }
    // The reader knows only where to start; the frame count passed to the writer sets the end.
    CopyFileAsReader reader(*m_primary, range.start);
    return writeAudioByExtension(reader, path, range.end - range.start, listener, options);
}

// Chooses the encoder from the target's suffix, ignoring case; an unknown suffix gives false. Null
// options select the application's settings or the fixed defaults below.
bool FileSessionImplementation::writeAudioByExtension(FileManagerReader& reader, const std::string& path,
    int64_t frames, MediaProgressListener* listener, const Options::AudioExportOptions* options)
{
    const QFileInfo target(QString::fromStdString(path));
    // The folder must exist before any encoder opens the target, and the temporary file for m4a is
    // made in it too.
    QDir().mkpath(target.absolutePath());
    const QString extension = target.suffix().toLower();
    const Options::KalventGraphOptions& settings = m_engine.getOptions();
    if (extension == QLatin1String("wav"))
        return FileManager::writeWavFile(path, reader, frames, listener, nullptr, options ? options->bitDepth : 0);
    if (extension == QLatin1String("ogg") || extension == QLatin1String("opus")) {
        const bool opus = extension == QLatin1String("opus");
        // The bit rate counts only when options are given; otherwise opus uses 0.5 and ogg the
        // quality from the settings.
        const double quality = options ? qualityForBitrate(options->lossyBitrateKbps)
                                       : (opus ? 0.5 : settings.oggQuality);
        return FileManager::writeEncodedFile(path, reader, frames, true, listener, nullptr, opus, quality);
    }
    if (extension == QLatin1String("flac"))
        return encodeFlacFile(path, reader, frames, listener, nullptr, options ? options->bitDepth : 0,
            options ? options->flacCompressionLevel : -1);
    if (extension == QLatin1String("mp3"))
        return options ? encodeMp3WithQuality(path, reader, frames, options->mp3Quality, listener)
                       : encodeMp3WithPreset(path, reader, frames, static_cast<uint32_t>(settings.mp3PresetMode), listener);
    if (extension != QLatin1String("m4a"))
        return false;

    // AAC and ALAC: a temporary WAV beside the target, converted by ffmpeg.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.XXXXXX.wav"));
    // Opening creates the file and settles its unique name. It is then closed so that the WAV
    // writer can open it by name, and the object deletes it on every return from here on.
    if (!temporary.open())
        return false;
    const std::string wavPath = temporary.fileName().toStdString();
    temporary.close();
    // A chosen depth matters only for a lossless target; for a lossy one, or without options, 0 is
    // passed.
    const int bits = options && !Options::AudioExportOptions::isLossy(options->format) ? options->bitDepth : 0;
    if (!FileManager::writeWavFile(wavPath, reader, frames, listener, nullptr, bits))
        return false;
    // AAC at 192k is the default. Format 4 replaces just the last argument, so 256 gives "256k";
    // format 5 replaces the whole list, since ALAC takes no bit rate.
    QStringList arguments { QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k") };
    if (options && options->format == 4)
        arguments[3] = QStringLiteral("%1k").arg(options->lossyBitrateKbps);
    else if (options && options->format == 5)
        arguments = { QStringLiteral("-c:a"), QStringLiteral("alac") };
    // Length of the audio for the converter: 441000 frames at 44100 give 10 seconds, and an
    // unknown rate gives 0.
    const double seconds = reader.sampleRate() > 0 ? static_cast<double>(frames) / reader.sampleRate() : 0.0;
    return FFmpegCommandLine::convertFile(
        QString::fromStdString(wavPath), target.filePath(), listener, arguments, seconds);
}
