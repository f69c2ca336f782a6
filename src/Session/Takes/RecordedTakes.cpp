// Takes handed over by the recording state, camera take files and whether a document holds video.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/ModificationScope.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QMutexLocker>
#include <QString>

#include <cmath>

std::string FileSessionImplementation::newVideoTakePath()
{
    if (!m_environment.tempFolder.empty())
        m_primary->setTempFolder(m_environment.tempFolder);
    std::string folder = m_primary->getTempFolder();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    ++m_videoFileCounter;
    return folder + QStringLiteral("videoTake_%1.mp4").arg(m_videoFileCounter).toStdString();
}

bool FileSessionImplementation::registerRecordedTake(int32_t startFrame, int32_t gap, int32_t videoFile)
{
    const int32_t length = m_primary->getEndFrame() - startFrame;
    if (length < 1)
        return true;
    const int32_t file = m_primary->getRecordingFileNumber();
    const int32_t fileEnd = file < 0 ? 0 : m_primary->fileSize(file);
    // The take's frames end the recording file; a take longer than the file is not registered.
    if (file < 0 || fileEnd < length)
        return false;
    // The modification cycle waits for the update threads, which may wait for the store's
    // mutex: it runs once the lock is released.
    ModificationScope scope(*this);
    QMutexLocker lock(&m_primary->mutex());
    execute(new FileManagerCommands::AudioFileRecordCommand(
        *this, file, fileEnd - length, fileEnd, startFrame, ++m_takeCounter, true, gap, videoFile));
    return true;
}

bool FileSessionImplementation::registerRecordedVideoTake(
    FileSessionViewData& window, int32_t startFrame, int32_t gap, const std::string& videoPath)
{
    const int32_t lengthBefore = m_primary->getEndFrame();
    const double silence = m_engine.getOptions().insertSilenceAfterTake;
    if (silence > 0.0 && window.timeLine().secondsPerFrame() > 0.0) {
        const double frames = std::round(silence / window.timeLine().secondsPerFrame());
        const auto n = static_cast<int32_t>(std::min(frames, 2147483647.0));
        // After a take without frames the silence is what reaches past the first track's end.
        gap += m_primary->appendSilence(n);
        const int32_t appended = m_primary->getEndFrame() - lengthBefore;
        appendRecordedData(lengthBefore, appended);
        const int32_t end = m_primary->getEndFrame();
        if (window.timeLine().viewRange().end < end)
            window.timeLine().setViewRange(FrameRange(window.timeLine().viewRange().start, end));
        window.timeLine().setPlaybackCursor(lengthBefore, false);
    }
    const bool hadVideo = hasVideo();
    bool result = true;
    int32_t videoFile = -1;
    if (!videoPath.empty()) {
        DocumentVideoStore* store = videoStore();
        const QString path = QString::fromStdString(videoPath);
        videoFile = store ? store->addFile(path, true) : -1;
        if (videoFile < 0) {
            Logger::logf(1, "Recorded video take could not be opened for playback");
            result = false;
        } else {
            const DocumentVideoStore::StreamInfo info = store->streamInfo(videoFile);
            Logger::logf(3, "Recorded video take registered: '%s' (%dx%d, %.2fs -> %d data-frames)",
                videoPath.c_str(), info.width, info.height, info.duration, store->fileSize(videoFile));
        }
    }
    // A take that could not be committed keeps its frames in the document; the video's result is told.
    registerRecordedTake(startFrame, gap, videoFile);
    if (videoFile < 0)
        return result;
    QString streamPath;
    QSize frameSize;
    if (m_environment.showVideoStream && videoSource(streamPath, frameSize))
        m_environment.showVideoStream(window.owner(), streamPath, frameSize);
    if (!hadVideo && hasVideo())
        m_engine.requestUpdate(3, false);
    return result;
}

bool FileSessionImplementation::hasVideo() const
{
    return m_primary->hasVideo() || (m_videoStore && m_videoStore->hasFiles());
}

bool FileSessionImplementation::hasVideoOrNoAudio() const
{
    if (!m_primary->hasLoadedFile() && !m_primary->hasRecordingFile())
        return true;
    return hasVideoContent();
}

double FileSessionImplementation::videoDuration() const
{
    if (!m_videoStore || m_videoStore->sampleRate() <= 0.0)
        return 0.0;
    return m_videoStore->editList().endFrame() / m_videoStore->sampleRate();
}
