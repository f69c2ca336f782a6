/*
 * Adapts one document window to the interfaces the export dialogs use, by passing each query or
 * export on to the SessionHandle. Nothing is cached, so every call sees the window's current
 * state. Only the range listeners take another way, through the optional event manager, and the
 * video frame rate is worked out from the document's edit list.
 */
#include "Dialogs/Export/Base/SessionExportTarget.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "AudioFiles/Store/DataManager.h"
#include "Session/Video/DocumentVideoStore.h"
#include "Settings/Options/KalventGraphOptions.h"

SessionExportTarget::SessionExportTarget(SessionHandle& window, TimeRulerEventManager* rangeEvents)
    : m_window(window)
    , m_rangeEvents(rangeEvents)
{
}

std::string SessionExportTarget::filePath() const { return m_window.windowFilePath().toStdString(); }

std::string SessionExportTarget::displayName() const { return m_window.displayName().toStdString(); }

std::string SessionExportTarget::defaultRecordingFolder() const
{
    return m_window.document().engine().getOptions().defaultRecordingFolder;
}

FrameRange SessionExportTarget::timeSelection() const { return m_window.selection(); }

// Start and end both come from the view range in frames. With framesPerColumn() at 1, the range
// controller's multiplication leaves them unchanged.
int SessionExportTarget::firstVisibleColumn() const { return m_window.viewRange().start; }

int SessionExportTarget::endVisibleColumn() const { return m_window.viewRange().end; }

int32_t SessionExportTarget::audioLength() const { return m_window.constFileManager().getEndFrame(); }

double SessionExportTarget::secondsPerFrame() const { return m_window.frameDuration(); }

const FrameNumberFormatter& SessionExportTarget::frameNumberFormatter() const
{
    return m_window.document().frameNumberFormatter();
}

bool SessionExportTarget::exportEdited(const std::string& path, MediaProgressListener* listener,
    const Options::AudioExportOptions& options, FrameRange range)
{
    return m_window.saveFileAs(path, listener, &options, range);
}

bool SessionExportTarget::exportAsHeard(const std::string& path, MediaProgressListener* listener,
    const Options::AudioExportOptions& options, FrameRange range)
{
    return m_window.exportAudio(path, listener, &options, range);
}

// Without an event manager, adding and removing a listener both do nothing, so the dialog gets no
// range notifications and has to refresh its labels by other means.
void SessionExportTarget::addRangeListener(FreqViewRangeListener* listener)
{
    if (m_rangeEvents)
        m_rangeEvents->addFreqViewRangeListener(listener);
}

void SessionExportTarget::removeRangeListener(FreqViewRangeListener* listener)
{
    if (m_rangeEvents)
        m_rangeEvents->removeFreqViewRangeListener(listener);
}

bool SessionExportTarget::hasVideo() const { return m_window.hasVideo(); }

double SessionExportTarget::videoFrameRate() const { return documentVideoFrameRate(m_window); }

bool SessionExportTarget::exportVideo(const std::string& path, MediaProgressListener* listener,
    const Options::VideoExportOptions& options, FrameRange range)
{
    return m_window.exportVideo(path, 0, 0, listener, &options, range, 0.0);
}

// Static, so the rate can be had from a window without building a target. Each step that finds
// nothing returns 0.0, so callers must treat 0 as no known rate and not divide by it.
double SessionExportTarget::documentVideoFrameRate(SessionHandle& window)
{
    if (!window.hasVideo())
        return 0.0;
    DocumentVideoStore* store = window.videoMedia();
    if (!store)
        return 0.0;
    BlockSegment first;
    // The edit list is flattened to find the block at position 0; its file decides the rate, even
    // if later blocks come from files with other rates.
    if (!store->editList().flattenedTable().blockAt(0, first))
        return 0.0;
    const DocumentVideoStore::StreamInfo info = store->streamInfo(first.filen);
    // The frame rate is used only when the stream info is marked valid.
    return info.valid ? info.frameRate : 0.0;
}
