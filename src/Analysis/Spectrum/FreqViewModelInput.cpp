/*
 * Assignment merges a newer request into this one: positions and columns are replaced, while the
 * lowest update level and raised change flags survive until setClean. A later, smaller request
 * therefore cannot cancel work that is still due.
 */
#include "Analysis/Spectrum/FreqViewModelInput.h"

#include <algorithm>

FreqViewModelInput& FreqViewModelInput::operator=(const FreqViewModelInput& newer)
{
    if (this == &newer)
        return *this;
    updateLevel = std::min(updateLevel, newer.updateLevel);
    framesPerPixel = newer.framesPerPixel;
    firstChangedColumn = newer.firstChangedColumn;
    endChangedColumn = newer.endChangedColumn;
    secondsPerFrame = newer.secondsPerFrame;
    visibleStartSeconds = newer.visibleStartSeconds;
    visibleEndSeconds = newer.visibleEndSeconds;
    rangeChanged = rangeChanged || newer.rangeChanged;
    settingsChanged = settingsChanged || newer.settingsChanged;
    return *this;
}

void FreqViewModelInput::setClean()
{
    updateLevel = kNothingPending;
    rangeChanged = false;
    settingsChanged = false;
}
