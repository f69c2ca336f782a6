/*
 * Hands the engine's live preview two callbacks, one that makes the camera recorder and one that
 * finds a session's video view.
 */
#include "App/Camera/ProgramCamera.h"

#include "App/Camera/AppCameraRecorder.h"
#include "App/Camera/ProgramLiveVideoViews.h"
#include "Engine/Camera/LivePreview.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"

namespace ProgramCamera {

void install(AppEngine& engine, WindowVideoViews& views, Maker maker)
{
    AppEngineImplementation* implementation = engine.implementation();
    if (!implementation)
        return;
    LivePreview& preview = implementation->livePreview();
    if (!maker)
        maker = [] { return std::make_unique<AppCameraRecorder>(); };
    preview.setCameraMaker(std::move(maker));
    // The captured pointer keeps the adapter alive as long as the finder, and copies of the finder
    // share that one adapter.
    auto shared = std::make_shared<ProgramLiveVideoViews>(views);
    preview.setViewFinder([shared](FileSession& session) { return shared->viewOf(session); });
}

} // namespace ProgramCamera
