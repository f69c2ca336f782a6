#pragma once

// The export of a document's video timeline, which the video subsystem performs: the document
// chooses the blocks, the size, the speed and the audio file; the exporter writes the video.

#include "AudioFiles/Store/DataManager.h"

#include <QString>

#include <functional>

class DocumentVideoStore;
class MediaProgressListener;

struct VideoTimelineRequest {
    // <= 0: the source rate x speed, kept within 1 to 120.
    double frameRate = 0.0;
    // <= 0: derived from the source size.
    int width = 0;
    int height = 0;
    // <= 0 counts as 1.
    double speed = 1.0;
    // Empty: video only.
    QString audioPath;
    int quality = 2;
    bool alac = false;
    int audioBitrateKbps = 0;
};

// True when the file was written completely. Main thread; the listener may be null.
using VideoTimelineExporter = std::function<bool(DocumentVideoStore& store, const DataManager::BlockIndexTable& blocks,
    const QString& path, const VideoTimelineRequest& request, MediaProgressListener* listener)>;
