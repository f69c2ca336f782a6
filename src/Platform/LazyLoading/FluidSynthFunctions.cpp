#include "Platform/LazyLoading/LazyFunctions.h"
#include "Platform/LazyLoading/LazyLibraries.h"

#include <fluidsynth.h>

// FluidSynth, opened when the program first makes a synthesizer or reports its version: linked in
// the usual way it loads about 60 further libraries (audio servers, SDL, readline) at every start.

TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, delete_fluid_settings, 1)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, delete_fluid_synth, 1)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_settings_getint, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_settings_getnum, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_settings_setint, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_settings_setnum, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_settings_setstr, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_cc, 4)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_noteoff, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_noteon, 4)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_pitch_bend, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_program_change, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_sfload, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_sfunload, 3)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_synth_write_float, 8)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, fluid_version_str, 0)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, new_fluid_settings, 0)
TSV_LAZY_FUNCTION(LazyLibraries::fluidSynth, new_fluid_synth, 1)
