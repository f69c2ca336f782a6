/*
 * Makes document video stores as VideoFileManager objects, and casts the general store interface
 * back to that class where the exporter or a caller needs it.
 */
#include "App/Video/AppVideoStoreFactory.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/Timeline/VideoExporter.h"

std::unique_ptr<DocumentVideoStore> AppVideoStoreFactory::makeStore(double sampleRate)
{
    return std::make_unique<VideoFileManager>(sampleRate < 1.0 ? 44100.0 : sampleRate);
}

bool AppVideoStoreFactory::exportTimeline(DocumentVideoStore& store, const DataManager::BlockIndexTable& blocks,
    const QString& path, const VideoTimelineRequest& request, MediaProgressListener* listener)
{
    auto* files = dynamic_cast<VideoFileManager*>(&store);
    if (!files)
        return false;
    // The export dialogs' progress display is both kinds of listener.
    VideoExporter exporter;
    // The cast gives null for a null listener and for one that is not also a WaveViewLoadListener.
    return exporter.exportTimeline(*files, blocks, path, request, dynamic_cast<WaveViewLoadListener*>(listener));
}

VideoFileManager* documentVideoFiles(FileSessionImplementation& document)
{
    // A null store stays null through the cast, so null covers both no store and one of another
    // class.
    return dynamic_cast<VideoFileManager*>(document.videoStore());
}
