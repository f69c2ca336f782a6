#pragma once

// Writes the video of a document's edited timeline: the frames the edit list places on the
// timeline, resampled to the output frame rate (optionally at another speed), fitted into the
// output size, encoded through a QVideoWriter and, with an audio file, muxed with that audio.
// With audio the video first goes to a ".videoonly" file beside the output, which is removed
// afterwards; no partial output is left after a failure or a cancel.
//
// Threads: the GUI thread; the writer and the mux block it while turning the event loop, the
// frame source decodes on a thread of its own. The exporter keeps no state between calls.

#include "AudioFiles/Store/DataManager.h"
#include "Session/Video/VideoTimelineExport.h"

#include <QImage>
#include <QSize>
#include <QString>

class VideoFileManager;
class WaveViewLoadListener;

class VideoExporter {
public:
    // The document layer's request, read as it says.
    using Options = VideoTimelineRequest;

    // True when the output was written completely. The listener may be null; when it also is a
    // MediaProgressListener the mux reports through it.
    bool exportTimeline(VideoFileManager& fileManager, const DataManager::BlockIndexTable& blocks,
        const QString& outputPath, const Options& options, WaveViewLoadListener* listener);

    // The output size for the options' width and height and a source size.
    static QSize outputSize(int width, int height, QSize source);
    // The intermediate file of an export with audio: ".videoonly" before the last "." of the file
    // name, or the path + ".videoonly.mp4" when the name holds none.
    static QString videoOnlyPath(const QString& outputPath);
    // The image fitted into size: unchanged at that size, scaled when the aspect ratios agree,
    // else scaled and centred on black.
    static QImage fitToSize(const QImage& image, QSize size);
};
