// The tone generator and tone selection commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

// Play Selected Notes: the keys and the note slider harmonics that are selected.
void TrevalonGraphView::OnToolsStartToneGenerator()
{
    if (AppEngine* app = engine())
        app->startSelectedFrequencyPlayback();
}

void TrevalonGraphView::OnToolsStopToneGenerator()
{
    if (AppEngine* app = engine())
        app->stopSelectedFrequencyPlayback(false);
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
