/*
 * Builds the concrete engine state for a number, so that callers need only the abstract type; the
 * caller owns the new object.
 */
#include "Engine/States/AppEngineStates.h"

#include "Engine/AppEngineStates/PlaybackFile.h"
#include "Engine/AppEngineStates/Recording.h"
#include "Engine/AppEngineStates/Waiting.h"

std::unique_ptr<AppEngineState> AppEngineStates::create(int kind, AppEngineImplementation* engine)
{
    switch (kind) {
    case 0:
        return std::make_unique<Waiting>(engine);
    case 1:
        return std::make_unique<Recording>(engine);
    case 2:
        return std::make_unique<PlaybackFile>(engine);
    default:
        return nullptr;
    }
}
