// The window's frequency-filter commands that the document carries out, and its rulers.
#include "Session/Document/SessionHandle.h"

#include "Session/Document/FileSessionImplementation.h"
#include "Session/Loading/NoteSliderPart.h"

bool SessionHandle::addFrequencyFilter(double frequency)
{
    return document().addFrequencyFilter(viewData(), frequency);
}

RulerData* SessionHandle::frequencyRulers()
{
    NoteSliderPart* sliders = document().sliders();
    return sliders ? sliders->frequencyRulers() : nullptr;
}
