/*
 * Gives the profile proxies access to the window arrangement, the slider data and the visible time
 * range. Slider calls go through currentSliders and time line calls through activeSession, both
 * worked out anew at each call, so reads and writes follow the document that is active at that
 * moment. Without a document, slider calls fall back to default data, while time line calls return
 * 0 or do nothing.
 */
#include "App/Profiles/AppProfileEngineAccess.h"

#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Layout/AuxWindowLayout.h"

#include <algorithm>
#include <cstdint>

void AppProfileEngineAccess::setMainWindow(MainWindow* window)
{
    m_window = window;
}

// The session is taken from the main window's active view; the engine is asked only whether it has
// an active session at all.
SessionHandle* AppProfileEngineAccess::activeSession() const
{
    AppEngine* engine = AppEngine::current();
    DocumentView* view = m_window ? m_window->activeView() : nullptr;
    return engine && engine->hasActiveSession() && view ? &view->session() : nullptr;
}

// Tries the active document, then the engine's defaults, then the member kept here, so there is
// always an object to refer to. Sliders of another type fail the cast and fall through to the
// defaults. Do not keep the reference, as it may belong to a document that closes.
SliderData& AppProfileEngineAccess::currentSliders() const
{
    if (SessionHandle* session = activeSession())
        if (auto* sliders = dynamic_cast<SliderData*>(session->document().sliders()))
            return *sliders;
    if (SliderData* defaults = EngineDefaultSliders::current())
        return *defaults;
    return m_defaultSliders;
}

RulerData& AppProfileEngineAccess::defaultRulers()
{
    AppEngine* engine = AppEngine::current();
    return engine ? engine->getDefaultRulerData() : m_defaultSliders.rulers;
}

bool AppProfileEngineAccess::hasMainApp() const
{
    return m_window != nullptr;
}

void AppProfileEngineAccess::restoreAuxWindowLayout(const Options::AuxWindowLayout& layout)
{
    // An empty state would carry no arrangement to restore, so the window is left as it is.
    if (m_window && !layout.stateData.isEmpty())
        m_window->restoreWindowStateFromRecord(layout);
}

void AppProfileEngineAccess::fillAuxWindowLayout(Options::AuxWindowLayout& layout) const
{
    if (m_window)
        m_window->saveWindowStateToRecord(layout);
}

void AppProfileEngineAccess::readSliderLabelSettings(const XmlElement& element)
{
    bool temporal = false;
    currentSliders().readLabelOptions(element, true, temporal);
}

void AppProfileEngineAccess::writeSliderLabelSettings(XmlElement& element) const
{
    currentSliders().writeLabelOptions(element, true);
}

bool AppProfileEngineAccess::noteSliderMode() const
{
    return currentSliders().hasNoteSequence();
}

void AppProfileEngineAccess::setNoteSliderMode(bool noteSliders)
{
    currentSliders().setNoteSliderMode(noteSliders);
}

void AppProfileEngineAccess::readSliderElement(const XmlElement& element, SliderPart part)
{
    const bool rulers = part == SliderPart::Rulers;
    // For Rulers the five flags are false, false, true, true, false; for another part they are
    // false, true, false, false, false. writeSliderElement passes the same set, and the two must
    // stay equal so that what is written can be read back.
    currentSliders().readElement(element, false, !rulers, rulers, rulers, false);
}

void AppProfileEngineAccess::writeSliderElement(XmlElement& element, SliderPart part) const
{
    const bool rulers = part == SliderPart::Rulers;
    currentSliders().writeElement(element, false, !rulers, rulers, rulers, false);
}

bool AppProfileEngineAccess::hasActiveSession() const
{
    return activeSession() != nullptr;
}

double AppProfileEngineAccess::visibleTimeRangeSeconds() const
{
    const SessionHandle* session = activeSession();
    if (!session)
        return 0.0;
    const FrameRange range = session->viewRange();
    // For example, frames 100 to 350 at 0.01 seconds per frame give 2.5 seconds.
    return double(range.end - range.start) * session->frameDuration();
}

double AppProfileEngineAccess::secondsPerFrame() const
{
    const SessionHandle* session = activeSession();
    return session ? session->frameDuration() : 0.0;
}

int AppProfileEngineAccess::adjustVisibleFrameCount(int frames) const
{
    // The time line shows whole frames, at least one.
    return std::max(frames, 1);
}

int AppProfileEngineAccess::playbackCursorFrame() const
{
    const SessionHandle* session = activeSession();
    return session ? session->playbackCursor() : 0;
}

// In a document of 1000 frames, a request for 900 to 1200 has width 300 and its start is clamped
// to 700, giving 700 to 1000; -50 to 150 becomes 0 to 200. A range longer than the document shows
// all of it. An empty or reversed range is ignored.
void AppProfileEngineAccess::fitFrameRange(int startFrame, int endFrame)
{
    SessionHandle* session = activeSession();
    if (!session || endFrame <= startFrame)
        return;
    // A range that runs past either end of the document is moved inside it, keeping its length.
    const int64_t length = std::max<int64_t>(session->constFileManager().getEndFrame(), 1);
    // The subtraction is done in 64 bits, as the difference of two int frames may not fit an int.
    // Since width is at most length, the upper bound of the clamp below cannot fall under 0.
    const int64_t width = std::min<int64_t>(int64_t(endFrame) - startFrame, length);
    const int64_t start = std::clamp<int64_t>(startFrame, 0, length - width);
    session->setViewRange(FrameRange(int32_t(start), int32_t(start + width)));
}

void AppProfileEngineAccess::updateViews()
{
    if (AppEngine* engine = AppEngine::current())
        engine->updateViews();
}
