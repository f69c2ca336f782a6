/*
 * Fetches the shared camera from the live preview, null without an implementation.
 */
#include "Engine/Facade/AppEngine.h"

#include "Engine/Camera/LivePreview.h"
#include "Engine/Facade/AppEngineImplementation.h"

CameraRecorder* AppEngine::getCameraRecorder()
{
    return m_implementation ? m_implementation->livePreview().getCameraRecorder() : nullptr;
}
