#pragma once

// What a filmstrip needs of its document window and of the engine: the document's video store
// (files and video timeline), the window's playback cursor and time axes, the engine's recording
// state, the playback decoder's cached frames, the strip's colour and the context menu. The
// program implements it per window; tests use doubles.
// Threads: main thread, except the operations the strip calls while it builds its frame on the
// render thread (the main thread then waits): videoFiles, playbackCursor, secondsPerFrame, the two
// axes, isRecording, highlightsCachedFrames, isActiveSession and the playback decoder's two.

#include "Video/Filmstrip/FilmstripTypes.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class QObject;
class VideoFileManager;

class FilmstripDocument {
public:
    virtual ~FilmstripDocument() = default;

    // The document's video files and timeline; null without video.
    virtual VideoFileManager* videoFiles() = 0;
    // The window's playback cursor (audio frames); -1 without one.
    virtual int32_t playbackCursor() const = 0;
    // Seconds per audio frame.
    virtual double secondsPerFrame() const = 0;
    // The wave view's and the time ruler's mapping and visible audio frames [low, high); false
    // when the window has no such axis now.
    virtual bool waveViewAxis(TimeAxisMapping& mapping, double& low, double& high) = 0;
    virtual bool timeRulerAxis(TimeAxisMapping& mapping, double& low, double& high) = 0;
    virtual bool isRecording() const = 0;
    // The option that marks the frames the playback decoder holds.
    virtual bool highlightsCachedFrames() const = 0;
    // Whether the window's document is the engine's active session.
    virtual bool isActiveSession() const = 0;
    // The file open in the playback decoder, empty without one, and the frames it holds.
    virtual QString playbackDecoderPath() const = 0;
    virtual std::vector<int> playbackCachedFrames() const = 0;
    // The strip's background (ARGB).
    virtual uint32_t backgroundColour() const = 0;
    // The program's context menu of a window kind at a global position.
    virtual void showContextMenu(int windowKind, QPoint globalPosition, QObject* source) = 0;
};
