#pragma once

class AppEngine;
class SliderData;

// The engine's own note sliders as the program's slider data: made and installed into the engine
// on first use, so that start-up order does not matter.
// Threads: main thread only. The sliders are owned by the engine.
class EngineDefaultSliders {
public:
    // The engine's sliders; installs a fresh set when the engine has none yet.
    static SliderData& of(AppEngine& engine);
    // The sliders of the current engine; null without one.
    static SliderData* current();
};
