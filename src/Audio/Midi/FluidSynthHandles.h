#pragma once

#include <fluidsynth/types.h>

// The synthesizer objects of one open sound font: all null, and id -1, while none is loaded.
struct FluidSynthHandles {
    int soundFontId = -1;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};
