/*
 * Renders a range of the document into an MP4 in two passes: first the picture, by moving the
 * playback cursor and capturing the views once per output frame, then the sound, rendered to a WAV
 * and muxed with the finished picture file into the target. exportVideo settles range, speed,
 * frame rate and output size in members; the encoder then pulls frames through produceFrame, which
 * relies on captureFrame and fitFrame. Once the views have been switched to export,
 * restoreViewState has to run before exportVideo returns.
 */
#include "Dialogs/Export/ViewVideo/ViewVideoExporter.h"

#include "AudioFiles/FFmpeg/FFmpegMux.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/ViewVideo/ViewVideoDocument.h"
#include "Settings/Export/ExportFileNames.h"
#include "Video/Timeline/ExportVideoWriter.h"
#include "Video/Writer/QVideoWriter.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The longest wait for the decoder per captured frame; after it the capture goes ahead with a
// warning in the log.
constexpr int seekWaitMs = 5000;

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Ends the keep-awake on every way out.
class KeepAwake {
public:
    explicit KeepAwake(ViewVideoDocument& document)
        : m_document(document)
    {
        m_document.beginKeepAwake();
    }
    ~KeepAwake() { m_document.endKeepAwake(); }
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

private:
    ViewVideoDocument& m_document;
};

} // namespace

ViewVideoExporter::ViewVideoExporter(ViewVideoDocument* document, Options::ImageExportOptions* options)
    : m_document(document)
    , m_options(options)
{
}

// A higher speed shortens the output: 10 s at speed 2 and 30 fps give 10 / 2 * 30 = 150 frames.
// The floor of 1 also keeps the percent division in produceFrame away from zero.
int32_t ViewVideoExporter::frameCount(double durationSec, double speed, double fps)
{
    return std::max<int32_t>(int32_t(std::lround(durationSec / speed * fps)), 1);
}

QImage ViewVideoExporter::fitFrame(const QImage& picture, const QSize& outputSize)
{
    if (picture.size() == outputSize)
        return picture;
    QImage frame(outputSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    // A failed capture becomes a black frame, so the number of frames, and with it the match to
    // the sound, stays as planned.
    if (picture.isNull())
        return frame;
    QImage source = picture;
    // An image with a pixel ratio of 2 would be painted at half its pixel size, which would spoil
    // the centring below.
    source.setDevicePixelRatio(1.0);
    const QImage scaled = source.scaled(outputSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&frame);
    // Half of the leftover goes to each side: a 1000x500 picture for a 1920x1080 frame scales to
    // 1920x960 and leaves 60 black rows above and below.
    painter.drawImage(QPoint((outputSize.width() - scaled.width()) / 2, (outputSize.height() - scaled.height()) / 2),
        scaled);
    return frame;
}

bool ViewVideoExporter::exportVideo(const QString& path, MediaProgressListener* listener)
{
    if (!m_document || !m_options || !m_document->hasView()) {
        logErrorText("ViewVideoExporter: no active view to capture");
        return false;
    }
    const int32_t length = m_document->length();
    const int32_t rate = m_document->sampleRate();
    if (length < 1 || rate <= 0) {
        logErrorText("ViewVideoExporter: the session has no audio timeline to play back");
        return false;
    }
    const FrameRange range = ExportFileNames::exportFrameRange(m_options->videoRange, m_document->exportDocument());
    int32_t start = 0;
    int32_t end = length;
    if (range.start < range.end) {
        start = range.start;
        end = range.end;
    }
    // The end is clamped first because the start is then limited by it. With a length of 1000, 900
    // to 1200 becomes 900 to 1000, while 1100 to 1200 collapses to 1000 to 1000 and is refused as
    // empty.
    end = end < 0 ? 0 : std::min(end, length);
    start = start < 0 ? 0 : std::min(start, end);
    if (start >= end) {
        logErrorText("ViewVideoExporter: empty export range");
        return false;
    }
    m_end = end;
    m_startSec = double(start) / rate;
    const double durationSec = double(end) / rate - m_startSec;
    // The floor keeps the divisions by speed finite and limits the output to 20 times the duration
    // of the range.
    m_speed = std::max(m_document->playbackSpeed(), 0.05);
    // The rate chosen in the options wins, then that of the source video, then 30.
    if (m_options->videoFrameRate > 0.0)
        m_fps = m_options->videoFrameRate;
    else if (m_document->videoFrameRate() > 0.0)
        m_fps = m_document->videoFrameRate();
    else
        m_fps = 30.0;
    m_totalFrames = frameCount(durationSec, m_speed, m_fps);
    logMessageQString(QStringLiteral("ViewVideoExporter: start range=[%1,%2]/%3 frames, srcDur=%4s speed=%5 "
                                     "fps=%6 -> %7 output frames")
                          .arg(start)
                          .arg(end)
                          .arg(length)
                          .arg(fixed(durationSec, 3), fixed(m_speed, 3), fixed(m_fps, 1))
                          .arg(m_totalFrames));

    KeepAwake awake(*m_document);
    m_document->stopRecordingAndPlayback();
    if (m_document->hasVideoView())
        m_document->setVideoExportMode(true);
    m_document->setReticuleSyncMode(0);
    m_document->setExportUpdates(true);
    // Read before the first capture moves the cursor; restoreViewState goes back to it.
    m_savedCursor = m_document->playbackCursor();
    m_document->clearVowelChartHighlight();
    m_document->hideExportOverlay();

    // Captured before the encoder is opened because the output size is worked out from it.
    // produceFrame hands it out as frame 0, so it isn't captured twice.
    m_firstFrame = captureFrame(0);
    if (m_firstFrame.isNull()) {
        logErrorText("ViewVideoExporter: failed to capture the first frame");
        restoreViewState();
        return false;
    }
    const auto size = m_options->videoFrameSize({ m_firstFrame.width(), m_firstFrame.height() });
    m_outputSize = QSize(int(size.width), int(size.height));
    if (m_outputSize.width() < 1 || m_outputSize.height() < 1) {
        logErrorText("ViewVideoExporter: invalid output resolution");
        restoreViewState();
        return false;
    }
    logMessageQString(QStringLiteral("ViewVideoExporter: first frame %1x%2 -> output %3x%4")
                          .arg(m_firstFrame.width())
                          .arg(m_firstFrame.height())
                          .arg(m_outputSize.width())
                          .arg(m_outputSize.height()));

    const QString target = IO::absoluteFilePath(path);
    IO::makeWritableFolder(target, false);
    const QString videoPath = target + QStringLiteral(".videoonly.mp4");
    // A leftover of an earlier run is removed; if it is still there afterwards, the export ends
    // here.
    IO::removeFile(videoPath);
    if (IO::fileExists(videoPath)) {
        logErrorText("ViewVideoExporter: cannot replace the existing output file");
        restoreViewState();
        return false;
    }
    auto writer = std::make_unique<QVideoWriter>();
    if (!openExportVideoWriter(*writer, videoPath, m_outputSize.width(), m_outputSize.height(),
            clampExportQuality(m_options->videoQuality), m_fps)) {
        logErrorText("ViewVideoExporter: cannot open the output file for writing");
        // The writer is destroyed first so that it no longer holds the file about to be removed.
        writer.reset();
        IO::removeFile(videoPath);
        restoreViewState();
        return false;
    }
    logMessageQString(QStringLiteral("ViewVideoExporter: encoder opened (target='%1', muxAudio=yes); encoding %2 frames")
                          .arg(videoPath)
                          .arg(m_totalFrames));
    if (listener)
        listener->startProgress(QCoreApplication::translate("ViewVideoExporter", "Exporting view as video"), true);

    // Reset here so that a second export with the same object doesn't start from old counts.
    m_cancelled = false;
    m_produced = 0;
    m_lastPercent = -1;
    const bool ok = writer->addFrames(
        [this, listener](QImage& image, qint64& timestamp) { return produceFrame(image, timestamp, listener); });
    // The file has to be finished before the mux reads it; the writer itself lives on for
    // failureText.
    writer->close();
    if (!ok)
        MediaProgressListener::report(listener, writer->failureText());
    writer.reset();
    logMessageQString(QStringLiteral("ViewVideoExporter: encode finished, produced %1/%2 frames%3")
                          .arg(m_produced)
                          .arg(m_totalFrames)
                          .arg(m_cancelled ? QStringLiteral(" (cancelled)") : QString()));
    // Called before the result is judged, so that cancel, failure and success share this one call.
    restoreViewState();
    m_firstFrame = QImage();

    // Tested before ok, so that a stop by the user isn't logged as an encoding failure, whatever
    // addFrames returned.
    if (m_cancelled) {
        logMessageText("ViewVideoExporter: export cancelled by the user");
        IO::removeFile(videoPath);
        return false;
    }
    if (!ok) {
        logErrorText("ViewVideoExporter: video encoding failed - aborting export");
        IO::removeFile(videoPath);
        return false;
    }

    const QString audioPath = target + QStringLiteral(".audio.wav");
    IO::removeFile(audioPath);
    logMessageText("ViewVideoExporter: rendering speed-matched audio track");
    if (!m_document->renderWhatYouHearWav(FrameRange(start, end), audioPath.toStdString(), listener)) {
        logErrorText("ViewVideoExporter: could not render the speed-matched audio track");
        IO::removeFile(videoPath);
        IO::removeFile(audioPath);
        return false;
    }
    logMessageText("ViewVideoExporter: muxing audio into the video");
    // The last argument is the playing time of the output: 10 s of source at speed 2 become 5 s.
    const bool muxed = FFmpegCommandLine::muxWithAac(videoPath, audioPath, target, listener, 0, durationSec / m_speed);
    IO::removeFile(videoPath);
    IO::removeFile(audioPath);
    if (!muxed) {
        logErrorText("ViewVideoExporter: failed to mux the audio track into the export");
        return false;
    }
    logMessageQString(QStringLiteral("ViewVideoExporter: export complete -> %1").arg(target));
    return true;
}

// Output frame index shows the source time start + index / fps * speed: from 2 s at 30 fps and
// speed 2, frame 15 shows 3 s, which is cursor 300 at 0.01 s per time line frame.
QImage ViewVideoExporter::captureFrame(int32_t index)
{
    const double t = m_startSec + (double(index) / m_fps) * m_speed;
    const double secondsPerFrame = m_document->secondsPerFrame();
    int32_t cursor = secondsPerFrame > 0.0 ? int32_t(std::lround(t / secondsPerFrame)) : 0;
    cursor = std::min(cursor, m_end);
    m_document->setPlaybackCursor(cursor);
    if (m_document->hasVideoView() && !m_document->waitForSeekFrame(seekWaitMs))
        logWarningQString(
            QStringLiteral("ViewVideoExporter: video frame for t=%1s not ready within timeout; using last frame")
                .arg(fixed(t, 3)));
    // Lets pending paint and update events run before the capture. User input is handled here too,
    // since AllEvents doesn't exclude it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QImage image = m_document->captureExportImage(*m_options);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The callback of addFrames: the result says whether more frames follow, so the last frame comes
// with false, and a cancel with false and a null image.
bool ViewVideoExporter::produceFrame(QImage& image, qint64& timestamp, MediaProgressListener* listener)
{
    if (listener && listener->isCancelled()) {
        m_cancelled = true;
        image = QImage();
        return false;
    }
    const QImage picture = m_produced == 0 ? m_firstFrame : captureFrame(m_produced);
    image = fitFrame(picture, m_outputSize);
    timestamp = -1;
    ++m_produced;
    // Logs the first frame and then about ten steps; the max avoids a modulo by zero below 10
    // frames.
    if (m_produced == 1 || m_produced % std::max(m_totalFrames / 10, 1) == 0)
        logMessageQString(
            QStringLiteral("ViewVideoExporter: produced frame %1/%2").arg(m_produced).arg(m_totalFrames));
    if (listener) {
        // Widened to 64 bits before multiplying, since the product passes the 32-bit limit above
        // about 21 million frames.
        const int percent = int(int64_t(m_produced) * 100 / m_totalFrames);
        if (percent > m_lastPercent) {
            listener->setProgress(percent);
            m_lastPercent = percent;
        }
    }
    return m_produced < m_totalFrames;
}

// The cursor moves last, after the export updates are switched off, so the views redraw at the
// saved place in their normal state.
void ViewVideoExporter::restoreViewState()
{
    if (m_document->hasVideoView())
        m_document->setVideoExportMode(false);
    m_document->setExportUpdates(false);
    // The reticule keeps following: the views go back with the cursor.
    m_document->setPlaybackCursor(m_savedCursor);
}
