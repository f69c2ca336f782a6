// The document's video timeline written as a video file, with the edited audio or what the user
// hears as its sound.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Saving/CopyFileAsReader.h"
#include "Settings/Export/VideoExportOptions.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>

namespace {

// Holds the engine's file-operation count for the export, whichever way it ends.
class FileOperationScope {
public:
    explicit FileOperationScope(AppEngine& engine)
        : m_engine(engine)
    {
        m_engine.beginFileOperation();
    }
    ~FileOperationScope() { m_engine.endFileOperation(); }
    // A copy would end the same operation a second time, so copying is ruled out.
    FileOperationScope(const FileOperationScope&) = delete;
    FileOperationScope& operator=(const FileOperationScope&) = delete;

private:
    AppEngine& m_engine;
};

// A free name beside the target for the export's audio, removed when the export is done, so
// that no file of the user's is written over.
std::unique_ptr<QTemporaryFile> audioFileBeside(const std::string& target, const char* suffix)
{
    // The whole target name is kept in front: clip.mp4 gives clip.mp4.audio-, six random
    // characters and the suffix.
    const QFileInfo info(QString::fromStdString(target));
    auto file = std::make_unique<QTemporaryFile>(
        info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".audio-XXXXXX.") + QLatin1String(suffix));
    // Opening creates the file under its unique name. After the close it stays on disk for the
    // encoders to write by name, until the returned object is destroyed.
    if (!file->open())
        return nullptr;
    file->close();
    return file;
}

bool cancelled(const MediaProgressListener* listener)
{
    return listener && listener->isCancelled();
}

} // namespace

// Prepares the timeline and a temporary audio file, then hands both to the environment's exporter.
// The size and frame rate parameters count only without options. Failing to make the audio is not
// fatal, the video is then exported without it, but a cancellation ends the export.
bool FileSessionImplementation::exportVideo(const std::string& path, int width, int height,
    MediaProgressListener* listener, const Options::VideoExportOptions* options, FrameRange range, double frameRate)
{
    // Declared first, so the count is held during the stop below and released on each of the early
    // returns.
    FileOperationScope operation(m_engine);
    m_engine.stopRecordingAndPlayback(true);
    // The exporter is supplied by the environment and may be unset.
    if (!hasVideoContent() || !m_environment.exportVideoTimeline)
        return false;

    VideoTimelineRequest request;
    bool includeAudio = true;
    bool whatYouHear = false;
    if (options) {
        request.frameRate = options->frameRate;
        const SizeCxCy size = options->outputSize();
        request.width = static_cast<int>(size.cx);
        request.height = static_cast<int>(size.cy);
        // A quality outside 0 to 3 falls back to 2.
        request.quality = options->quality >= 0 && options->quality <= 3 ? options->quality : 2;
        request.alac = options->audioCodec == 1;
        request.audioBitrateKbps = options->audioBitrateKbps;
        includeAudio = options->includeAudio;
        whatYouHear = options->contentMode == 1;
    } else {
        request.frameRate = frameRate;
        request.width = width;
        request.height = height;
    }

    DocumentVideoStore* store = videoStore();
    if (!store)
        return false;
    DataManager::BlockIndexTable timeline = store->editList().flattenedTable();
    FrameRange audioRange(0, m_primary->getEndFrame());
    if (!range.isEmpty()) {
        // A range of 1000 to 9000 on a timeline of 8000 frames is cut to 1000 to 8000.
        const FrameRange cut(std::max(range.start, 0), std::min(range.end, timeline.endFrame));
        if (cut.isEmpty()) {
            logErrorText("FileSession::exportVideo: the chosen time range contains no video");
            return false;
        }
        DataManager::BlockIndexTable part;
        timeline.copyRange(cut.start, cut.end, part);
        // The part is shifted to begin at 0 and given its own length, 7000 frames in that example,
        // so the exported video does not open with a gap.
        part.moveStartTo(0);
        part.endFrame = cut.length();
        timeline = part;
        // The sound is cut by the same limits but also ends with the audio: with 6000 audio frames
        // it runs from 1000 to 6000.
        audioRange = FrameRange(std::max(cut.start, audioRange.start), std::min(cut.end, audioRange.end));
    }
    const double videoSeconds = store->sampleRate() > 0.0 ? timeline.endFrame / store->sampleRate() : 0.0;
    // A first value, kept when no audio gets rendered; otherwise the measured ratio below replaces
    // it.
    if (whatYouHear)
        request.speed = m_engine.getOptions().playbackSpeed;

    std::unique_ptr<QTemporaryFile> audioFile;
    const int32_t audioFrames = audioRange.isEmpty() ? 0 : audioRange.length();
    if (includeAudio && audioFrames > 0) {
        // The suffix follows the writer: renderWhatYouHearWav makes WAV.
        audioFile = audioFileBeside(path, whatYouHear ? "wav" : "flac");
        if (!audioFile) {
            logErrorText("FileSession::exportVideo: no temporary audio file could be made beside the target; "
                         "exporting video only");
        } else if (whatYouHear) {
            int frames = 0;
            int rate = 0;
            const std::string audioPath = audioFile->fileName().toStdString();
            if (renderWhatYouHearWav(audioRange, audioPath, frames, rate, listener) && frames > 0 && rate > 0) {
                request.audioPath = audioFile->fileName();
                const double audioSeconds = static_cast<double>(frames) / rate;
                // The speed is taken from the real lengths, so that the picture lasts as long as
                // the rendered sound: 10 seconds of video against 8 of audio give 1.25. Using the
                // option's value could let the two drift apart by the renderer's rounding.
                if (videoSeconds > 0.0)
                    request.speed = videoSeconds / audioSeconds;
            } else if (!cancelled(listener)) {
                logErrorText("FileSession::exportVideo: could not render the 'what you hear' audio; exporting video only");
            }
        } else {
            // The reader has no end of its own; audioFrames stops it at the end of the cut.
            CopyFileAsReader reader(*m_primary, audioRange.start);
            const std::string audioPath = audioFile->fileName().toStdString();
            const bool written = request.alac
                ? encodeFlacFile(audioPath, reader, audioFrames, listener, nullptr, 0, -1)
                : FileManager::writeEncodedFile(audioPath, reader, audioFrames, false, listener, nullptr, false, 0.0);
            // The request names the audio file only once it is complete, so a partly written one
            // is not passed to the exporter.
            if (written)
                request.audioPath = audioFile->fileName();
            else if (!cancelled(listener))
                logErrorText("FileSession::exportVideo: could not materialise the edited audio; exporting video only");
        }
    }
    // A cancelled audio step leaves the path unset, just like a failed one; without this check it
    // would go on as a video without sound.
    if (cancelled(listener))
        return false;
    // The temporary audio file is still held by audioFile during this call and is removed only
    // after the exporter returns.
    return m_environment.exportVideoTimeline(*store, timeline, QString::fromStdString(path), request, listener);
}
