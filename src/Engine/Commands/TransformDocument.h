#pragma once

#include "Engine/Commands/CommandDocument.h"

class FrequencyFilterData;

// What the transform commands need of their document beyond CommandDocument; the document of the
// session subsystem implements it. Main thread only; it outlives its commands.
class TransformDocument : public CommandDocument {
public:
    // The frames of range changed in place: caches of the range are redone, nothing else moves.
    virtual void onFramesChanged(const FrameRange& range) = 0;
    // The document's own frequency filter (in its slider data).
    virtual FrequencyFilterData& frequencyFilter() = 0;
    // Tells the active window, when there is one, that the document's filter changed.
    virtual void notifyFilterChanged() = 0;
};
