#pragma once

// The lag between two recordings: sample j of the second lines up with sample
// j + lag of the first.
struct AudioTrackSyncResult {
    bool found = false;
    bool cancelled = false;
    int lag = 0; // full-rate samples
    double lagSeconds = 0.0; // with the sub-sample refinement
    float confidence = 0.0f; // normalized correlation at the lag, 0 to 1
    float peakRatio = 0.0f; // coarse peak over the highest correlation outside its 20 ms
};
