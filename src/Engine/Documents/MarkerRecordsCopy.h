#pragma once

#include "Engine/Documents/FileMarkerRecord.h"
#include "Settings/Layout/OverlayItemsClipboard.h"

#include <vector>

// The overlay clipboard's copy of a document's markers: their records and the seconds per frame of
// the document they came from, so that a paste puts them at the same times.
// Threads: main thread only; a plain value.
class MarkerRecordsCopy : public OverlayItemsClipboard::MarkerCopy {
public:
    void clear() override
    {
        records.clear();
        secondsPerFrame = 0.0;
    }

    std::vector<FileMarkerRecord> records;
    double secondsPerFrame = 0.0;
};
