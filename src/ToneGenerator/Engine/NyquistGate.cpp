/*
 * Decides frame by frame whether one partial may sound, and shapes the fades where it stops or
 * returns. For one partial the calls go run, lookahead, applyFades: run clears m_events, the first
 * two append to it and applyFades consumes it, so partials cannot be interleaved. The work array
 * holds phases during the scans and must hold samples by the time the fades multiply it.
 */
#include "ToneGenerator/Engine/NyquistGate.h"

#include <algorithm>
#include <numbers>

namespace SoundGeneratorPolicies {

namespace {
constexpr double kLimit = std::numbers::pi;
} // namespace

void NyquistGate::bind(
    const std::vector<double>* window, const double* omega, double* work, uint32_t fadeFrames)
{
    m_window = window;
    m_omega = omega;
    m_work = work;
    m_fade = fadeFrames;
}

void NyquistGate::scan(uint32_t from, uint32_t to, PartialState& s, double* phase, bool advance)
{
    const uint32_t confirmFrames = 2 * m_fade;
    double x = phase ? *phase : 0.0;
    for (uint32_t i = from; i < to; ++i) {
        const double omega = m_omega[i];
        // The phase advances while muted too, so a returning partial resumes where it would have
        // been. A muted frame is stored as phase 0, whose sine is 0.
        x += omega;
        switch (s.state) {
        case Sounding:
            if (omega < kLimit) {
                m_work[i] = x;
            } else {
                m_work[i] = 0.0;
                m_events.push_back({ 0, int32_t(i) });
                s.state = Muted;
            }
            break;
        case Muted:
            if (omega >= kLimit) {
                m_work[i] = 0.0;
            } else {
                m_work[i] = x;
                s.returnFrame = s.runBase + i;
                if (m_fade == 0) {
                    s.state = Sounding;
                } else {
                    s.state = Confirming;
                    // The returning frame counts as the first of the 2F. With F = 16 the counter
                    // starts at 31 and reaches 0 at 31 frames after the return, so the event
                    // position below is the return frame itself.
                    s.counter = confirmFrames - 1;
                }
            }
            break;
        default: {
            // Negative when the return began in an earlier block: frame 500 of a 512-frame block
            // is -12 in the next.
            const int64_t begin = int64_t(s.returnFrame) - int64_t(s.runBase);
            if (omega >= kLimit) {
                // The return did not last: everything written since it began stays silent. In
                // the lookahead only the delivered frames before `from` matter.
                const int64_t end = advance ? int64_t(i) + 1 : int64_t(from);
                for (int64_t j = std::max<int64_t>(begin, 0); j < end; ++j)
                    m_work[j] = 0.0;
                if (!advance)
                    m_work[i] = 0.0;
                s.state = Muted;
                break;
            }
            m_work[i] = x;
            if (--s.counter == 0) {
                m_events.push_back({ 1, int32_t(int64_t(i) + 1 - confirmFrames) });
                s.state = Sounding;
            }
            break;
        }
        }
    }
    if (phase && advance)
        *phase = x;
}

double NyquistGate::run(uint32_t runLength, PartialState& state, double phase)
{
    m_events.clear();
    scan(0, runLength, state, &phase, true);
    return phase;
}

void NyquistGate::lookahead(uint32_t from, uint32_t to, PartialState state)
{
    scan(from, to, state, nullptr, false);
}

void NyquistGate::applyFades(PartialState& s, uint32_t frames)
{
    const std::vector<double>& window = *m_window;
    const auto f = int64_t(m_fade);
    bool inCarry = false;
    if (s.carried > 0) {
        const auto k = uint32_t(std::min<int64_t>(s.carried, frames));
        for (uint32_t j = 0; j < k; ++j)
            m_work[j] *= window[s.windowOffset + j];
        s.windowOffset += k;
        s.carried -= int32_t(k);
        inCarry = true;
        if (s.carried > 0)
            return;
    }
    for (const Event& event : m_events) {
        const auto absolute = uint32_t(int64_t(s.fadeBase) + event.position);
        // The lookahead of the last block may already have started this fade, and run then meets
        // the same crossing again. Comparing absolute frames keeps it from being applied twice.
        if (inCarry && absolute == s.lastEventFrame)
            continue;
        const int64_t start = event.kind == 1 ? event.position : event.position - f;
        const int64_t windowStart = event.kind == 1 ? f : 0;
        if (start >= int64_t(frames))
            continue;
        s.lastEventFrame = absolute;
        const int64_t end = std::min<int64_t>(start + f, frames);
        for (int64_t j = std::max<int64_t>(start, 0); j < end; ++j)
            m_work[j] *= window[std::size_t(windowStart + (j - start))];
        if (start + f > int64_t(frames)) {
            // With F = 16 and a crossing at 520 in a 512-frame block, the fade starts at 504, so 8
            // frames are carried over and resume at window index 8.
            s.carried = int32_t(start + f - int64_t(frames));
            s.windowOffset = uint32_t(windowStart + (int64_t(frames) - start));
        }
    }
}

} // namespace SoundGeneratorPolicies
