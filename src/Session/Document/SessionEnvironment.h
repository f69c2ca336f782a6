#pragma once

#include "Session/Document/DocumentWaveSummary.h"
#include "Session/Document/WindowTimeLine.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Video/DocumentVideoStore.h"
#include "Session/Video/VideoTimelineExport.h"

#include <functional>
#include <memory>
#include <string>

class AudioCacheFolder;
class CacheFileDB;
class PaneLayout;
class SoundRenderer;
class WaveViewLoadListener;
class SessionDatabase;
class SessionHandle;
class SliderFileSupport;

// What documents need of the program around them, given to the session factory at start-up.
// None of the pointers is owned; each may be null (then that service is not used) and must
// outlive the documents.
struct SessionEnvironment {
    // Folder under which each audio store makes its own temp folder for recordings and edits.
    std::string tempFolder;
    // Compressed files (FLAC, Ogg, MP3) open through an uncompressed copy kept here.
    AudioCacheFolder* cacheFolder = nullptr;
    CacheFileDB* cacheDatabase = nullptr;
    SessionDatabase* database = nullptr;
    PaneLayout* panes = nullptr;
    // The engine's view-restore override: 0 follows the options, 1 restores the whole view,
    // 2 none of it. Empty: 0.
    std::function<int()> viewRestoreOverride;
    // Makes the slider part that takes a file's embedded slider settings; none: they are skipped.
    NoteSliderPartMaker makeSliderPart;
    // Reads and writes the sliders' layout and MIDI files; none: documents cannot.
    SliderFileSupport* sliderFiles = nullptr;
    // Renders the tone generator's current sound for an insert at a document's rate and channel
    // count, reporting to the progress listener (may be null); none: nothing can be generated into
    // documents.
    std::function<std::unique_ptr<SoundRenderer>(
        int sampleRate, int channels, WaveViewLoadListener* progress)>
        makeSoundRenderer;
    // Makes a document's wave summary over its primary store; none: documents keep no peak cache.
    DocumentWaveSummaryMaker makeWaveSummary;
    // Makes each window's time line; none: windows keep a plain one that drives no views.
    WindowTimeLineMaker makeTimeLine;
    // Makes a document's video store at its sample rate; none: documents hold no video files.
    DocumentVideoStoreMaker makeVideoStore;
    // Gives the window's video player (made when missing) the document's video file and frame
    // size; none: the window finds the video when its views next refresh.
    std::function<void(SessionHandle& window, const QString& path, const QSize& frameSize)> showVideoStream;
    // Writes a document's video timeline; none: documents export no video.
    VideoTimelineExporter exportVideoTimeline;
};
