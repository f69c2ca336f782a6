// The main window's note-slider commands that act on the active document's sliders.
#include "MainWindow/Window/MainWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

void MainWindow::onSlidersSelectall()
{
    DocumentView* view = activeView();
    auto* sliders = view ? dynamic_cast<SliderData*>(view->session().document().sliders()) : nullptr;
    if (!sliders)
        return;
    sliders->selectAll();
    sliders->changed = true;
    if (AppEngine* engine = AppEngine::current()) {
        engine->updateViews();
        engine->notifySlidersChanged();
    }
}
