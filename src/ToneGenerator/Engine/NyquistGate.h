#pragma once

#include <cstdint>
#include <vector>

namespace SoundGeneratorPolicies {

// Keeps an overtone from folding back: while its omega is at or above pi
// the partial is silent; it fades out over F frames that end where it
// crosses, and fades in over F frames from where it came back once it has
// stayed below for 2F frames. The generator computes 2F frames ahead of what
// it delivers so that a fade-out can begin before the crossing; fades that
// reach past a block go on in the next.
// Threads: the rendering thread of its generator; the window, omega and work
// arrays are the generator's, not owned.
class NyquistGate {
public:
    enum State : uint32_t { Sounding = 0, Muted = 1, Confirming = 2 };

    // One partial's gate, carried from block to block.
    struct PartialState {
        uint32_t state = Sounding;
        uint32_t counter = 0;
        uint32_t runBase = 0; // frames advanced so far
        uint32_t returnFrame = 0; // absolute frame where the current return began
        uint32_t windowOffset = 0; // where a carried fade resumes in the window
        int32_t carried = 0; // frames of that fade still due
        uint32_t lastEventFrame = 0xffffffffu; // absolute frame of the last fade applied
        uint32_t fadeBase = 0; // frames delivered so far

        bool isBusy() const { return state != Sounding || carried != 0; }
    };

    // window holds 2F values: a fade-out over the first half, a fade-in over the second.
    void bind(const std::vector<double>* window, const double* omega, double* work, uint32_t fadeFrames);
    // Room for the events of a block, so that a block allocates nothing.
    void reserve(std::size_t events) { m_events.reserve(events); }
    void clearEvents() { m_events.clear(); }

    // Integrates the phases of runLength frames into work, silencing those above the limit;
    // returns the phase at the end.
    double run(uint32_t runLength, PartialState& state, double phase);
    // Records the crossings and confirmed returns of frames from .. to without advancing; a
    // return begun in the delivered frames that fails here silences them from its start.
    void lookahead(uint32_t from, uint32_t to, PartialState state);
    // Multiplies the partial's samples work[0 .. frames) by the fades of this block.
    void applyFades(PartialState& state, uint32_t frames);

private:
    struct Event {
        uint8_t kind; // 0 crossing, 1 confirmed return
        int32_t position; // from the block start
    };

    void scan(uint32_t from, uint32_t to, PartialState& state, double* phase, bool advance);

    const std::vector<double>* m_window = nullptr;
    const double* m_omega = nullptr;
    double* m_work = nullptr;
    uint32_t m_fade = 0;
    std::vector<Event> m_events;
};

} // namespace SoundGeneratorPolicies
