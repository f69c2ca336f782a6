// The window's frequency-filter commands that the document carries out.
#include "Session/Document/SessionHandle.h"

#include "Session/Document/FileSessionImplementation.h"

bool SessionHandle::addFrequencyFilter(double frequency)
{
    return document().addFrequencyFilter(viewData(), frequency);
}
