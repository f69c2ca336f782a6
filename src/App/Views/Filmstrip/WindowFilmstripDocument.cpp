/*
 * Answers a filmstrip's queries about its window by reading live state on each call: the session
 * handle for cursor and frame duration, the wave session for both axes, the engine for recording,
 * options and active session, and the shared decoder for cached frames. What it looks up and keeps
 * is the video store pointer; refreshVideo() finds it at construction and again when a listener
 * callback names this window's own handle.
 */
#include "App/Views/Filmstrip/WindowFilmstripDocument.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/Decode/VideoDecoder.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Store/VideoFileManager.h"
#include "Views/Time/Painters/WaveViewPainter.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"

#include <cmath>

namespace {
// The values go in by position, so their order must match TimeAxisMapping; pixelsPerValue is
// passed twice, as the first and the third value.
TimeAxisMapping axisOf(const AxisMapping& m)
{
    return TimeAxisMapping { m.pixelsPerValue, m.centreValue, m.pixelsPerValue, m.valuesPerPixel, m.centrePixel };
}
} // namespace

// The initialisers depend on the member order: session has been moved from, so the handle is read
// through m_session, and m_videoFiles then takes that handle. Reordering the fields in the class
// would break this.
WindowFilmstripDocument::WindowFilmstripDocument(
    std::shared_ptr<WindowViewSession> session, AppEngine& engine, WindowVideoViews& videos)
    : m_session(std::move(session))
    , m_handle(m_session->handle())
    , m_engine(engine)
    , m_videos(videos)
    , m_videoFiles(m_handle)
{
    refreshVideo();
}

WindowFilmstripDocument::~WindowFilmstripDocument() = default;

void WindowFilmstripDocument::refreshVideo()
{
    QString path;
    // resolve() needs a path argument, but only the store pointer is kept; videoFiles() returns it
    // until the next refresh.
    m_files = m_videoFiles.resolve(path);
}

int32_t WindowFilmstripDocument::playbackCursor() const
{
    return m_handle.playbackCursor();
}

double WindowFilmstripDocument::secondsPerFrame() const
{
    return m_handle.frameDuration();
}

bool WindowFilmstripDocument::waveViewAxis(TimeAxisMapping& mapping, double& low, double& high)
{
    WindowWaveSession& waves = m_session->waveSession();
    // Lane 0's output is preferred; a window without one falls back to the wave view's own model
    // output.
    WaveViewModelOutput* output = waves.laneOutputModel(0);
    if (!output)
        output = &waves.waveViewModelOutput();
    mapping = axisOf(output->pixelMapping());
    const FrameRange columns = output->columnRange();
    // Columns become whole frames: at 2.5 frames per column, columns 3 to 200 give 7.5 and 500,
    // rounded to 8 and 500.
    low = std::round(columns.start * output->framesPerColumn());
    high = std::round(columns.end * output->framesPerColumn());
    return true;
}

bool WindowFilmstripDocument::timeRulerAxis(TimeAxisMapping& mapping, double& low, double& high)
{
    // The ruler's visible frames over its columns, as the ruler draws them.
    WaveViewInput& ruler = m_session->waveSession().timeRulerState().rulerWaveInput();
    const FrameRange range = ruler.frameRange();
    AxisMapping frames;
    // Spreads the visible frames over the columns from pixel 0: frames 1000 to 3000 over 500
    // columns make 0.25 pixels per frame. The bounds are already frames, so they need no
    // conversion.
    frames.setRanges(range.start, range.end, 0.0, ruler.columns());
    mapping = axisOf(frames);
    low = range.start;
    high = range.end;
    return true;
}

bool WindowFilmstripDocument::isRecording() const
{
    return m_engine.isRecording();
}

bool WindowFilmstripDocument::highlightsCachedFrames() const
{
    return m_engine.getOptions().highlightCachedVideoFrames;
}

bool WindowFilmstripDocument::isActiveSession() const
{
    // Compares identity, so another handle does not count even if it has the same file open.
    return m_engine.getActiveSession() == &m_handle;
}

VideoDecoderManager* WindowFilmstripDocument::playbackDecoders() const
{
    // Shared by every window's player: its open file is matched against the strip's files.
    return m_videos.sharedDecoderManager();
}

QString WindowFilmstripDocument::playbackDecoderPath() const
{
    VideoDecoderManager* decoders = playbackDecoders();
    // The manager's file name is reported only while it has a current decoder; otherwise the path
    // is empty.
    return decoders && decoders->currentDecoder() ? decoders->openFileName() : QString();
}

std::vector<int> WindowFilmstripDocument::playbackCachedFrames() const
{
    VideoDecoderManager* decoders = playbackDecoders();
    VideoDecoder* decoder = decoders ? decoders->currentDecoder() : nullptr;
    // An empty list covers three cases alike: no manager, no current decoder, or a decoder with
    // nothing cached.
    return decoder ? decoder->cachedFrameIndexes() : std::vector<int>();
}

uint32_t WindowFilmstripDocument::backgroundColour() const
{
    return WaveViewPainter::opaqueArgb(ColorTable::ScaleBackground);
}

void WindowFilmstripDocument::showContextMenu(int windowKind, QPoint globalPosition, QObject* source)
{
    if (MainApp* app = m_engine.getMainApp())
        app->popupContextMenu(windowKind, globalPosition, source, 0);
}

void WindowFilmstripDocument::onFileOpened(FileSession* session)
{
    if (session == &m_handle)
        refreshVideo();
}

void WindowFilmstripDocument::onDataModified(FileSession* session)
{
    // The callback carries only the session and not what changed, so each change to this document
    // repeats the store lookup.
    if (session == &m_handle)
        refreshVideo();
}
