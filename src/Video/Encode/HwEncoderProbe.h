#pragma once

// Test encode of a candidate on a thread of its own, so that a wedged encoder
// costs the caller at most five seconds.
//
// Threads: probeHwEncoderOffMainThread runs on the GUI thread and blocks it for
// at most kProbeTimeoutSeconds. The probe thread is detached; it and the caller
// share only a ProbeState, owned jointly, so a probe that outlives its wait
// writes into a state nobody reads any more.

#include "Video/Encode/HwEncoderCandidate.h"

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodec;

struct ProbeState {
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    bool ok = false;
    QString error;
};

constexpr int kProbeTimeoutSeconds = 5;

// Encodes three black frames of the real size and a flush; true when at least
// one packet came out. std::system_error propagates when no thread can start.
bool probeHwEncoderOffMainThread(const AVCodec* codec, const HwEncoderCandidate& candidate, int width,
    int height, AVRational frameRate, long long bitRate, QString& error);

// The probe thread's body.
void runHwEncoderProbe(const AVCodec* codec, HwEncoderCandidate candidate, int width, int height,
    AVRational frameRate, long long bitRate, std::shared_ptr<ProbeState> state);
