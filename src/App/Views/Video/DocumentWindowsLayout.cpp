#include "App/Views/Video/DocumentWindowsLayout.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"

#include <vector>

void relayoutDocumentWindows(AppEngine& engine)
{
    // A layout pass that invalidates the layout once more is already laying the windows out.
    static bool running = false;
    if (running)
        return;
    running = true;
    // Collected first: a layout pass commits changes to every session itself.
    std::vector<MainView*> views;
    engine.forEachSession(
        [&views](FileSession& session) {
            if (auto* handle = dynamic_cast<SessionHandle*>(&session))
                if (MainView* view = handle->viewListener())
                    views.push_back(view);
        },
        true);
    for (MainView* view : views) {
        view->invalidateLayout();
        view->updateLayout(true);
    }
    running = false;
}
