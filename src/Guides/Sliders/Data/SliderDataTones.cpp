/*
 * Gathers the tones to play from the selected harmonics and the focused line, and mirrors the play
 * switches into flags shared by every Line.
 */
#include "Guides/Sliders/Data/SliderData.h"

void SliderData::collectSelectedTones(std::vector<ToneSelection>& out) const
{
    out.clear();
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].collectSelectedTones(i, out);
}

bool SliderData::collectTones(int channel, std::vector<ToneSelection>& out)
{
    // Another channel leaves out untouched; true with an empty list means that nothing is to
    // sound.
    if (channel != 1)
        return false;
    out.clear();
    // Has to come before the focused tone is added, because collectSelectedTones clears the list.
    if (playSelected)
        collectSelectedTones(out);
    if (playFocused) {
        SliderLine* slider = focusedSlider();
        Line* line = slider ? slider->lineForHarmonic(currentHarmonic) : nullptr;
        if (line && line->marked) {
            ToneSelection tone = clearedTone();
            // Uses the index after the last slider, so with 3 sliders harmonic 2 gets 4002, apart
            // from slider 2's own 3002.
            tone.id = 1000 + 1000 * numSliders + currentHarmonic;
            tone.side = slider->toneSide();
            tone.frequency = line->frequency;
            out.push_back(tone);
        }
    }
    return true;
}

void SliderData::setPlayFocused(bool on)
{
    playFocused = on;
    Line::s_markedPlaying = on;
}

void SliderData::setPlaySelected(bool on)
{
    playSelected = on;
    Line::s_selectedPlaying = on;
}

void SliderData::resetPlaybackMarks()
{
    Line::s_playGeneration = 1;
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].clearSoundingStamps();
}
