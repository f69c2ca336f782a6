#pragma once

#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

// Note sliders of the documents of the program's window, for tests that set and read them.
namespace ProgramSliders {

inline SliderSnapshotEntry slider(float frequency, float begin, float end)
{
    SliderSnapshotEntry entry;
    entry.frequency = frequency;
    entry.begin = begin;
    entry.end = end;
    return entry;
}

// The document's sliders; the window's documents must have the program's sliders.
inline SliderData& slidersOf(SessionHandle& session)
{
    return *dynamic_cast<SliderData*>(session.document().sliders());
}

} // namespace ProgramSliders
