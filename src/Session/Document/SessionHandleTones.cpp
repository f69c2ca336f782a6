// The window's note slider tones for the tone selection and the tone generator.
#include "Session/Document/SessionHandle.h"

#include "Engine/Tone/ToneSelectionOwner.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Loading/NoteSliderPart.h"

#include <vector>

// Without note sliders the request is dropped.
void SessionHandle::setPlaySelectedFrequencies(bool play)
{
    if (NoteSliderPart* sliders = document().sliders())
        sliders->setPlaySelected(play);
}

bool SessionHandle::attachToneSelection(ToneSelectionOwner& owner)
{
    std::vector<ToneSelection> tones;
    NoteSliderPart* sliders = document().sliders();
    // A failed collection clears the list, so whatever it had gathered does not reach the owner.
    if (!sliders || !sliders->collectTones(1, tones))
        tones.clear();
    // The owner is called even with an empty list, and the result then tells the caller that no
    // tones were attached.
    owner.setSelectedTones(1, tones);
    return !tones.empty();
}

// Returns 0 when the document has no sliders.
float SessionHandle::activeSliderFrequency() const
{
    const NoteSliderPart* sliders = document().sliders();
    return sliders ? sliders->activeSliderFrequency() : 0.0f;
}

void SessionHandle::selectAllSliders()
{
    if (NoteSliderPart* sliders = document().sliders())
        sliders->selectAll();
}
