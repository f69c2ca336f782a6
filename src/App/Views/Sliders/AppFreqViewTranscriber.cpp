/*
 * Handles two slider requests from a frequency view: drawing the sliders transparent, and
 * inserting a slider at the time selection. The first only switches on an option of the view's
 * session, while the second runs an undoable document command and then notifies the engine.
 */
#include "App/Views/Sliders/AppFreqViewTranscriber.h"

#include "App/Views/Session/WindowViewSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"
#include "Guides/Sliders/Commands/InsertSliderAtSelectionCommand.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <memory>

AppFreqViewTranscriber& AppFreqViewTranscriber::instance()
{
    static AppFreqViewTranscriber transcriber;
    return transcriber;
}

void AppFreqViewTranscriber::makeSlidersTransparent(FrequencyView& view)
{
    FrequencyViewSession* session = view.frequencySession();
    // When the option is already on, the redraw is skipped as well.
    if (!session || session->options().drawTransparentSliders)
        return;
    session->options().drawTransparentSliders = true;
    view.requestRedraw();
}

void AppFreqViewTranscriber::insertSliderAtSelection(FrequencyView& view)
{
    auto* session = dynamic_cast<WindowViewSession*>(view.frequencySession());
    if (!session)
        return;
    SessionHandle& handle = session->handle();
    FileSessionImplementation& document = handle.document();
    auto window = std::make_shared<DocumentSliderEditWindow>(handle);
    // Checked before the command is built, so an empty time selection or a document without slider
    // data leaves no undo step.
    if (window->timeSelection().isEmpty() || !window->sliderData())
        return;
    // The new slider's frequency is the pitch the document reports for this view's data.
    const auto frequency = static_cast<float>(document.windowPitch(handle.viewData()));
    document.execute(new FileManagerCommands::InsertSliderAtSelectionCommand(window, 0, frequency));
    session->engine().notifySlidersChanged();
}
