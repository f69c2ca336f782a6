#pragma once

#include <memory>

class AppEngineImplementation;
class AppEngineState;

namespace AppEngineStates {

// 0 waiting, 1 recording, 2 file playback; null for any other kind.
std::unique_ptr<AppEngineState> create(int kind, AppEngineImplementation* engine);

} // namespace AppEngineStates
