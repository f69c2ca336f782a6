#pragma once

class ProgressStatusListener;

// One stage of a progress bar, from start to end percent.
struct AudioTrackSyncProgress {
    // true without a listener; otherwise the listener's answer (false: cancel)
    // to start + (end - start) x fraction, fraction held to 0 .. 1.
    bool report(double fraction) const;

    ProgressStatusListener* listener = nullptr;
    double start = 0.0;
    double end = 100.0;
};
