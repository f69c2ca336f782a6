/*
 * Builds a FluidSynth settings, synthesizer and font set and parks at most one such set in a
 * static slot. offer fills the slot after releasing what lay there, and take empties it on an
 * exact match. The slot has no lock, so its callers must keep to one thread, whereas load works on
 * handles of its own.
 */
#include "Audio/Midi/PreparedSynth.h"

#include <fluidsynth.h>

namespace {

struct Offer {
    QString path;
    double sampleRate = 0.0;
    FluidSynthHandles handles;
};

Offer& offered()
{
    static Offer offer;
    return offer;
}

} // namespace

FluidSynthHandles PreparedSynth::load(const QString& path, double sampleRate)
{
    FluidSynthHandles handles;
    handles.settings = new_fluid_settings();
    // Only the samples of the selected presets are read into memory: the General MIDI font holds
    // about 140 MB of samples, of which the piano and a tone instrument need a few.
    fluid_settings_setint(handles.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(handles.settings, "synth.sample-rate", sampleRate);
    handles.synth = new_fluid_synth(handles.settings);
    fluid_settings_setstr(handles.settings, "audio.driver", "coreaudio");
    fluid_settings_setstr(handles.settings, "audio.sample-format", "float");
    if (handles.synth)
        handles.soundFontId = fluid_synth_sfload(handles.synth, path.toUtf8().constData(), 1);
    // fluid_synth_sfload reports failure as -1; the settings and synthesizer made so far are then
    // released, so the caller gets empty handles.
    if (handles.soundFontId == -1)
        release(handles);
    return handles;
}

void PreparedSynth::release(FluidSynthHandles& handles)
{
    if (handles.synth) {
        if (handles.soundFontId != -1)
            fluid_synth_sfunload(handles.synth, handles.soundFontId, 0);
        // The synthesizer goes before the settings it was created from, which FluidSynth requires
        // to outlive it.
        delete_fluid_synth(handles.synth);
    }
    if (handles.settings)
        delete_fluid_settings(handles.settings);
    // Emptied handles make a second release do nothing.
    handles = FluidSynthHandles();
}

void PreparedSynth::offer(const QString& path, double sampleRate, FluidSynthHandles handles)
{
    discard();
    offered() = { path, sampleRate, handles };
}

FluidSynthHandles PreparedSynth::take(const QString& path, double sampleRate)
{
    Offer& offer = offered();
    // Both values must match exactly: an offer made for 44100 is not taken for 48000.
    if (!offer.handles.synth || offer.path != path || offer.sampleRate != sampleRate)
        return {};
    const FluidSynthHandles handles = offer.handles;
    // Emptying the slot hands over ownership; otherwise a later discard would delete a synthesizer
    // the caller is using.
    offer = Offer();
    return handles;
}

void PreparedSynth::discard()
{
    release(offered().handles);
    offered() = Offer();
}
