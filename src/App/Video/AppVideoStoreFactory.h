#pragma once

// The program's video stores of documents: each document's store is a VideoFileManager.

#include "Session/Video/DocumentVideoStore.h"
#include "Session/Video/VideoTimelineExport.h"

class FileSessionImplementation;
class VideoFileManager;

namespace AppVideoStoreFactory {
// A VideoFileManager at the rate (44100 when the rate is below 1).
std::unique_ptr<DocumentVideoStore> makeStore(double sampleRate);
// Writes the timeline through the video exporter; false for a store that is not a VideoFileManager.
bool exportTimeline(DocumentVideoStore& store, const DataManager::BlockIndexTable& blocks, const QString& path,
    const VideoTimelineRequest& request, MediaProgressListener* listener);
}

// The document's video store as the video class (made on first request), or null when the
// document cannot have one.
VideoFileManager* documentVideoFiles(FileSessionImplementation& document);
