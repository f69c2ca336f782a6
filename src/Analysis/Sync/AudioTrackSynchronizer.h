#pragma once

#include "Analysis/Sync/AudioTrackSyncParams.h"
#include "Analysis/Sync/AudioTrackSyncProgress.h"
#include "Analysis/Sync/AudioTrackSyncResult.h"

#include <complex>
#include <vector>

class ProgressStatusListener;

// Measures the offset of a recording b against a reference a of the same
// event: a coarse cross-correlation of both decimated to the analysis rate,
// then a normalized correlation at the full rate around the coarse lag with a
// sub-sample parabolic refinement. Nothing is found when either signal, once
// decimated and its mean removed, holds only zeros (silence or a constant): no
// lag lines it up better than another. A reusable workspace: its vectors keep
// their storage between calls.
//
// Threads: one thread at a time; each aligning thread uses its own object.
class AudioTrackSynchronizer {
public:
    AudioTrackSyncResult synchronize(const float* a, int aLength, const float* b, int bLength, int sampleRate,
        const AudioTrackSyncParams& params, ProgressStatusListener* listener);

    // Linear correlation of nA + nB - 1 values, zero lag at nB - 1:
    // out[nB - 1 + L] = sum of a[i] b[i - L].
    void crossCorrelateDirect(
        const std::vector<float>& a, const std::vector<float>& b, std::vector<float>& out);
    // The same through the FFT, N times larger (N the transform size); with
    // phaseTransform the cross spectrum is whitened. False when cancelled.
    bool crossCorrelateFFT(const std::vector<float>& a, const std::vector<float>& b, bool phaseTransform,
        std::vector<float>& out, const AudioTrackSyncProgress& progress);
    // A window [start, end) of a that overlaps b at every lag from firstLag to
    // lastLag; with a windowLength shorter than that overlap, the loudest
    // stretch of the decimated a of the last call. False when there is none.
    bool chooseCompareWindow(int aLength, int bLength, int firstLag, int lastLag, int factor,
        int windowLength, int& start, int& end) const;

private:
    std::vector<float> m_decimatedA;
    std::vector<float> m_decimatedB;
    std::vector<float> m_reversedB;
    std::vector<float> m_correlation;
    std::vector<float> m_paddedA;
    std::vector<float> m_paddedB;
    std::vector<float> m_circular;
    std::vector<std::complex<float>> m_spectrumA;
    std::vector<std::complex<float>> m_spectrumB;
    std::vector<std::complex<float>> m_cross;
    std::vector<float> m_directPadded;
};
