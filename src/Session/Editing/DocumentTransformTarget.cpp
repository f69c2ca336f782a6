/*
 * Passes the calls of the transform commands on to the document, so that they work against a
 * narrow interface instead of the whole session class. Queries and edit reports go straight
 * through and no result is cached, so a command sees the document's current state at each call.
 * Two methods do more than forward: a change of samples in place becomes a cache invalidation
 * followed by a modification mark, and a filter change becomes a redraw request to the active
 * window.
 */
#include "Session/Editing/DocumentTransformTarget.h"

#include "Engine/States/SoundRenderer.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"

// Only binds the reference and calls nothing on the document, so it can run while the document is
// itself still being constructed.
DocumentTransformTarget::DocumentTransformTarget(FileSessionImplementation& document)
    : m_document(document)
{
}

FileManager& DocumentTransformTarget::firstStore()
{
    return m_document.firstStore();
}

std::vector<DataManager*> DocumentTransformTarget::otherTrackEditLists()
{
    return m_document.otherTrackEditLists();
}

DataManager* DocumentTransformTarget::videoEditList()
{
    return m_document.videoEditList();
}

double DocumentTransformTarget::frameDuration() const
{
    return m_document.frameDuration();
}

const FrameNumberFormatter& DocumentTransformTarget::frameNumberFormatter() const
{
    return m_document.frameNumberFormatter();
}

SliderDataAccess* DocumentTransformTarget::sliderData()
{
    return m_document.sliderData();
}

void DocumentTransformTarget::addStreamOffsetChange(DataManager& editList, int32_t change)
{
    m_document.addStreamOffsetChange(editList, change);
}

void DocumentTransformTarget::onFramesInserted(const FrameRange& range)
{
    m_document.onFramesInserted(range);
}

void DocumentTransformTarget::onFramesDeleted(const FrameRange& range)
{
    m_document.onFramesDeleted(range);
}

void DocumentTransformTarget::requestSelection(const FrameRange* range, int flag)
{
    m_document.requestSelection(range, flag);
}

// The renderer belongs to the caller, while the progress listener is passed as a plain pointer and
// stays owned elsewhere.
std::unique_ptr<SoundRenderer> DocumentTransformTarget::createSoundRenderer(WaveViewLoadListener* progress)
{
    return m_document.createSoundRenderer(progress);
}

WaveViewLoadListener* DocumentTransformTarget::progressReporter()
{
    return m_document.progressReporter();
}

FrameRange DocumentTransformTarget::activeViewFrameRange() const
{
    return m_document.activeViewFrameRange();
}

void DocumentTransformTarget::setActiveViewFrameRange(const FrameRange& range)
{
    m_document.setActiveViewFrameRange(range);
}

void DocumentTransformTarget::setPlaybackCursor(int32_t frame)
{
    m_document.setPlaybackCursor(frame);
}

void DocumentTransformTarget::onFramesChanged(const FrameRange& range)
{
    // Nothing moves: the pitch of the range is computed again, the other caches are redone by the
    // modification cycle.
    m_document.invalidateCachesInRange(range);
    m_document.markDataModified(nullptr, false);
}

// Only the active window is asked to redraw. Without an active window, or when it has no view
// listener, the call does nothing.
void DocumentTransformTarget::notifyFilterChanged()
{
    if (SessionHandle* window = m_document.activeWindow(); window && window->viewListener())
        window->viewListener()->requestRedraw();
}
