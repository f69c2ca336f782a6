#include "App/Views/Filmstrip/WindowFilmstripDocument.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/Decode/VideoDecoder.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Store/VideoFileManager.h"
#include "Views/Time/Painters/WaveViewPainter.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"

#include <algorithm>
#include <cmath>

namespace {
TimeAxisMapping axisOf(const AxisMapping& m)
{
    return TimeAxisMapping { m.pixelsPerValue, m.centreValue, m.pixelsPerValue, m.valuesPerPixel, m.centrePixel };
}
} // namespace

WindowFilmstripDocument::WindowFilmstripDocument(
    std::shared_ptr<WindowViewSession> session, AppEngine& engine, WindowVideoViews& videos)
    : m_session(std::move(session))
    , m_handle(m_session->handle())
    , m_engine(engine)
    , m_videos(videos)
{
    refreshVideo();
}

WindowFilmstripDocument::~WindowFilmstripDocument() = default;

void WindowFilmstripDocument::refreshVideo()
{
    m_files = nullptr;
    FileSessionImplementation& document = m_handle.document();
    if (!document.hasVideo()) {
        m_ownFiles.reset();
        return;
    }
    if (VideoFileManager* own = documentVideoFiles(document); own && !own->editList().table().blocks.empty()) {
        m_ownFiles.reset();
        m_files = own;
        return;
    }
    FileManager& store = m_handle.fileManager();
    if (!store.hasVideo() || store.getDocumentPath().empty() || m_handle.sampleRate() <= 0) {
        m_ownFiles.reset();
        return;
    }
    // The sound of a video file: one block of the file under the whole document.
    const QString path = QString::fromStdString(store.getDocumentPath());
    if (!m_ownFiles || m_ownFiles->sampleRate() != m_handle.sampleRate() || m_ownFiles->filePathOf(0) != path) {
        m_ownFiles = std::make_unique<VideoFileManager>(double(m_handle.sampleRate()));
        if (m_ownFiles->addFile(path) != 0) {
            m_ownFiles.reset();
            return;
        }
    }
    DataManager& list = m_ownFiles->editList();
    list.table().blocks = { Block { 0, 0, 0 } };
    list.table().endFrame = std::max<int32_t>(m_handle.endFrame(), 1);
    list.setLeadIn(0);
    m_files = m_ownFiles.get();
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
    WaveViewModelOutput* output = waves.laneOutputModel(0);
    if (!output)
        output = &waves.waveViewModelOutput();
    mapping = axisOf(output->pixelMapping());
    const FrameRange columns = output->columnRange();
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
    return m_engine.getActiveSession() == &m_handle;
}

VideoDecoderManager* WindowFilmstripDocument::playbackDecoders() const
{
    WindowVideoSession* video = m_videos.existingSession(m_handle);
    return video ? video->decoderManager() : nullptr;
}

QString WindowFilmstripDocument::playbackDecoderPath() const
{
    VideoDecoderManager* decoders = playbackDecoders();
    return decoders && decoders->currentDecoder() ? decoders->openFileName() : QString();
}

std::vector<int> WindowFilmstripDocument::playbackCachedFrames() const
{
    VideoDecoderManager* decoders = playbackDecoders();
    VideoDecoder* decoder = decoders ? decoders->currentDecoder() : nullptr;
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
    if (session == &m_handle)
        refreshVideo();
}
