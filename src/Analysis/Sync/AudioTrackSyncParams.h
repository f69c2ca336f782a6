#pragma once

// How AudioTrackSynchronizer searches for the lag between two recordings.
struct AudioTrackSyncParams {
    static constexpr int kDirectMethod = 1;

    int analysisRate = 4000; // Hz of the coarse search; below 1 counts as 1
    double maxLagSeconds = 0.0; // largest coarse lag; 0 or less: every lag
    int refineRadius = 0; // full-rate samples around the coarse lag; 0 or less: 2 factor + 2
    double compareWindowSeconds = 0.0; // 0 or less: the overlap common to the fine lags
    int method = 0; // kDirectMethod, else FFT correlation
    bool phaseTransform = false; // FFT only: whiten the cross spectrum
};
