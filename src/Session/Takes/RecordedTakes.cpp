// Takes handed over by the recording state, camera take files and whether a document holds video.
// The document keeps no video files yet: a camera take is reported as not playable and the audio
// take is kept.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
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

bool FileSessionImplementation::registerRecordedVideoTake(
    FileSessionViewData& window, int32_t startFrame, const std::string& videoPath)
{
    const int32_t lengthBefore = m_primary->getEndFrame();
    const double silence = m_engine.getOptions().insertSilenceAfterTake;
    if (silence > 0.0 && window.timeLine.secondsPerFrame > 0.0) {
        const double frames = std::round(silence / window.timeLine.secondsPerFrame);
        const auto n = static_cast<int32_t>(std::min(frames, 2147483647.0));
        m_primary->appendSilence(n);
        const int32_t appended = m_primary->getEndFrame() - lengthBefore;
        appendRecordedData(lengthBefore, appended);
        const int32_t end = m_primary->getEndFrame();
        if (window.timeLine.viewRange.end < end)
            window.timeLine.setViewRange(FrameRange(window.timeLine.viewRange.start, end));
        window.timeLine.playbackCursor = lengthBefore;
    }
    const int32_t length = m_primary->getEndFrame();
    const int32_t file = m_primary->getRecordingFileNumber();
    const int32_t fileFrames = file < 0 ? 0 : m_primary->fileSize(file);

    bool result = true;
    int32_t videoFile = -1;
    if (!videoPath.empty()) {
        Logger::logf(1, "Recorded video take could not be opened for playback");
        result = false;
    }
    // The take's frames end the recording file; a take longer than the file is not registered.
    const int32_t takeFrames = length - startFrame;
    if (takeFrames < 1 || file < 0 || fileFrames < takeFrames)
        return result;
    QMutexLocker lock(&m_primary->mutex());
    execute(new FileManagerCommands::AudioFileRecordCommand(*this, file, startFrame - length + fileFrames,
        fileFrames, startFrame, ++m_takeCounter, true, videoFile));
    return result;
}

bool FileSessionImplementation::hasVideo() const
{
    return m_primary->hasVideo();
}

bool FileSessionImplementation::hasVideoOrNoAudio() const
{
    if (!m_primary->hasLoadedFile() && !m_primary->hasRecordingFile())
        return true;
    return m_primary->hasVideo() || m_pastedVideo;
}

double FileSessionImplementation::videoDuration() const
{
    return 0.0;
}
