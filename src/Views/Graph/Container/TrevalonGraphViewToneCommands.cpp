// The tone generator and tone selection commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

namespace {
// The generator plays its live settings, those of the tone generator's window.
constexpr int kLiveSettings = 2;
}

void TrevalonGraphView::OnToolsStartToneGenerator()
{
    if (AppEngine* app = engine())
        app->startToneGenerator(kLiveSettings);
}

void TrevalonGraphView::OnToolsStopToneGenerator()
{
    AppEngine* app = engine();
    if (!app)
        return;
    app->stopSelectedFrequencyPlayback(false);
    // What the start command started stops too.
    app->stopToneGenerator();
}

void TrevalonGraphView::OnToolsDeselectAllTones()
{
    AppEngine* app = engine();
    if (!app)
        return;
    SliderCommandTarget* target = SliderCommandTarget::current();
    if (NoteSliderPart* sliders = m_handle ? m_handle->document().sliders() : nullptr; target && sliders)
        target->deselectTones(*sliders);
    app->deselectAllTones();
    requestRepaint();
    app->notifySlidersChanged();
}
