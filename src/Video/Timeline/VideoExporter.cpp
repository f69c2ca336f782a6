/*
 * Renders an edited timeline to a video file at a fixed frame rate and muxes in an audio file if
 * one is given. Source frames are read one ahead, and the writer pulls its pictures from a
 * producer that picks the source frame due for each output slot and fits it to the output size.
 * With audio, the pictures first go to an intermediate file next to the output, which is deleted
 * after the muxing whether that worked or not. A cancelled or failed encoding deletes the video
 * written so far.
 */
#include "Video/Timeline/VideoExporter.h"

#include "AudioFiles/FFmpeg/FFmpegMux.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Video/Frames/VideoFrameSource.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/Timeline/ExportVideoWriter.h"
#include "Video/Writer/QVideoWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

// A single given side sets the other from the source's aspect ratio: 1920x1080 with width 1280 and
// height 0 gives 1080 * 1280 / 1920 = 720. With neither side given the source size stays.
QSize VideoExporter::outputSize(int width, int height, QSize source)
{
    const int sw = source.width();
    const int sh = source.height();
    if (width > 0 && height > 0)
        return { width, height };
    if (width > 0)
        return { width, sw < 1 ? sh : int(std::lround(double(sh) * width / sw)) };
    if (height >= 1)
        return { sh < 1 ? sw : int(std::lround(double(sw) * height / sh)), height };
    return source;
}

QString VideoExporter::videoOnlyPath(const QString& outputPath)
{
    // Only the file name: a "." in a folder name must not move the file into another folder.
    const int slash = int(outputPath.lastIndexOf(QLatin1Char('/')));
    const int dot = int(outputPath.lastIndexOf(QLatin1Char('.')));
    // True when the file name has no dot: "/a.b/clip" becomes "/a.b/clip.videoonly.mp4", while
    // "/a/clip.mov" becomes "/a/clip.videoonly.mov".
    if (dot <= slash)
        return outputPath + QStringLiteral(".videoonly.mp4");
    return outputPath.left(dot) + QStringLiteral(".videoonly") + outputPath.mid(dot);
}

QImage VideoExporter::fitToSize(const QImage& image, QSize size)
{
    if (image.size() == size)
        return image;
    // Largest size with the picture's own aspect ratio that fits: 1920x1080 into 1280x1280 gives
    // 1280x720, drawn below with black bars of 280 rows above and under it.
    QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio);
    // A very flat or narrow picture can scale to 0 on one side, which would draw nothing.
    fitted = fitted.expandedTo(QSize(1, 1));
    if (fitted == size)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted),
        image);
    painter.end();
    return canvas;
}

// The timeline, size, rate and frame count are checked before anything on disk is touched, so an
// export refused by those checks leaves an existing output file alone.
bool VideoExporter::exportTimeline(VideoFileManager& fileManager, const DataManager::BlockIndexTable& blocks,
    const QString& outputPath, const Options& options, WaveViewLoadListener* listener)
{
    VideoFrameSource source;
    if (!source.setTimeline(&fileManager, blocks.blocks, blocks.endFrame)) {
        logErrorText("VideoExporter: cannot open the edited timeline for reading");
        return false;
    }
    const double sampleRate = fileManager.sampleRate();
    const double lengthSeconds = sampleRate > 0.0 ? double(blocks.endFrame) / sampleRate : 0.0;
    // Without a length no frame can be placed on the timeline (nor read from it).
    if (!(lengthSeconds > 0.0)) {
        logErrorText("VideoExporter: the edited timeline has zero length");
        return false;
    }
    QImage next;
    double nextTime = 0.0;
    // The first frame is read ahead because its size stands for the source size. It stays in next,
    // where the producer takes it up.
    if (!source.nextFrame(next, nextTime)) {
        logErrorText("VideoExporter: the edited timeline produced no frames");
        return false;
    }
    QSize size = outputSize(options.width, options.height, next.size());

    const double speed = options.speed > 0.0 ? options.speed : 1.0;
    double fps = options.frameRate;
    if (fps <= 0.0) {
        // Speeding up packs more source frames into each output second: 30 fps at speed 2 gives
        // 60, and at speed 8 the 240 is cut to 120. A rate set in the options is not clamped.
        const double wanted = source.frameRate() * speed;
        fps = std::clamp(wanted, 1.0, 120.0);
        if (fps != wanted)
            logMessageQString(QStringLiteral("VideoExporter: effective frame rate %1 fps (source %2 x speed %3) clamped to %4")
                                  .arg(wanted, 0, 'g')
                                  .arg(source.frameRate(), 0, 'g')
                                  .arg(speed, 0, 'g')
                                  .arg(fps, 0, 'g'));
    }
    // Sides below 2 must be refused here, as the rounding to even numbers further down would turn
    // 1 into 0.
    if (size.width() < 2 || size.height() < 2 || !(fps > 0.0)) {
        logErrorText("VideoExporter: could not determine the output width/height/fps");
        return false;
    }

    // Speed shortens the result: 10 s of timeline at 30 fps and speed 2 gives 150 frames.
    const long long frameCount = std::llround(fps * lengthSeconds / speed);
    if (frameCount < 1) {
        logErrorText("VideoExporter: the edited timeline has zero length");
        return false;
    }

    const QString output = IO::absoluteFilePath(outputPath);
    IO::makeWritableFolder(output, false); // the folder holding the output
    const bool withAudio = !options.audioPath.isEmpty();
    const QString videoPath = withAudio ? videoOnlyPath(output) : output;
    QFile::remove(videoPath);
    // Still there after the removal means it could not be deleted, for instance because another
    // program holds it open.
    if (QFileInfo::exists(videoPath)) {
        logErrorText("VideoExporter: cannot replace the existing output file");
        return false;
    }

    // Clears the lowest bit, so 853 becomes 852: H.264 with chroma at half resolution needs even
    // sides.
    size = QSize(size.width() & ~1, size.height() & ~1);
    bool cancelled = false;
    bool encoded = false;
    {
        // The writer lives in its own block so that it is destroyed before the file is muxed or
        // deleted further down.
        QVideoWriter writer;
        bool opened = false;
        try {
            opened = openExportVideoWriter(writer, videoPath, size.width(), size.height(), options.quality, fps);
        } catch (const std::exception& e) {
            logErrorText(e.what());
        }
        if (!opened) {
            logErrorText("VideoExporter: cannot open the output file for writing");
            QFile::remove(videoPath);
            return false;
        }
        // Timeline seconds covered by one output frame; at speed 2 and 30 fps about 0.067.
        const double step = speed / fps;
        if (listener)
            listener->startLoading(QCoreApplication::translate("VideoExporter", "Exporting video"), true);

        long long k = 0;
        QImage current;
        bool more = true;
        int lastPercent = -1;
        QImage black;
        // Fills one output picture per call. The last picture comes together with a false return,
        // while a cancel returns false without a picture.
        auto producer = [&](QImage& image, qint64& timestamp) -> bool {
            if (k >= frameCount)
                return false;
            if (listener && listener->isCancelled()) {
                cancelled = true;
                return false;
            }
            // Moves on to the latest source frame due within half a step of this slot. With a step
            // of 0.04 s, slot 3 lies at 0.12 s and takes frames up to 0.14 s. Several source
            // frames may be skipped in one call, or none taken, which repeats the current one;
            // after the last source frame it is held to the end.
            while (more && nextTime <= double(k) * step + step / 2.0) {
                current = next;
                if (!source.nextFrame(next, nextTime))
                    more = false;
            }
            const QImage* picture = &current;
            // No picture yet, as when the first source frame is due later than this slot: black
            // fills in, made once and reused.
            if (current.isNull()) {
                if (black.isNull()) {
                    black = QImage(size, QImage::Format_RGB32);
                    black.fill(Qt::black);
                }
                picture = &black;
            }
            image = fitToSize(*picture, size);
            timestamp = -1;
            ++k;
            if (listener) {
                const int percent = int(k * 100 / frameCount);
                // Reports only when the whole percentage rises, so long exports do not call the
                // listener for every frame.
                if (percent > lastPercent) {
                    listener->setProgress(percent, 100);
                    lastPercent = percent;
                }
            }
            return k < frameCount;
        };
        encoded = writer.addFrames(producer);
        writer.close();
        if (!encoded)
            MediaProgressListener::report(dynamic_cast<MediaProgressListener*>(listener), writer.failureText());
    }

    // Tested before encoded, so a cancel is not logged as an encoding failure and a shortened
    // video is not kept even if the writer reports success.
    if (cancelled) {
        logMessageText("VideoExporter: export cancelled by the user");
        QFile::remove(videoPath);
        return false;
    }
    if (!encoded) {
        logErrorText("VideoExporter: video encoding failed - aborting export");
        QFile::remove(videoPath);
        return false;
    }
    if (!withAudio)
        return true;

    // Gives null when there is no listener or it does not implement this interface.
    auto* progress = dynamic_cast<MediaProgressListener*>(listener);
    const bool muxed = options.alac
        ? FFmpegCommandLine::muxWithCodec(videoPath, options.audioPath, output, QStringLiteral("alac"), progress)
        : FFmpegCommandLine::muxWithAac(
              videoPath, options.audioPath, output, progress, options.audioBitrateKbps, lengthSeconds);
    // Comes before the result is checked, so a failed mux leaves no intermediate file behind
    // either.
    QFile::remove(videoPath);
    if (!muxed) {
        logErrorText("VideoExporter: failed to mux the audio track into the export");
        return false;
    }
    return true;
}
