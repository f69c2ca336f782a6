#pragma once

#include <cstdint>
#include <vector>

// A bank of linear ramps that glide filter parameters to new values over a
// fixed number of ticks. One thread at a time (the one that renders).
class PointInterpolator {
public:
    struct ParameterRamp {
        uint32_t steps = 0;
        double current = 0.0;
        double target = 0.0;
        double increment = 0.0;
        int32_t remaining = 0;
    };

    PointInterpolator(int count, uint32_t steps);

    // count fresh ramps of the bank's step count.
    void init(int count);
    // Keeps the first count ramps as they are, adds fresh ones up to count and sets the active
    // flag.
    void resize(int count);
    // Jumps to value at once.
    void setCurrent(int index, double value);
    // Glides from the current value to value over the ramp's steps; a ramp of
    // no steps jumps.
    void setTarget(int index, double value);
    double value(int index) const;
    // One step of every running ramp; whether any still runs.
    bool tick();

    bool isActive() const { return m_active; }

private:
    bool contains(int index) const { return index >= 0 && index < m_count; }

    std::vector<ParameterRamp> m_ramps;
    int m_count = 0;
    uint32_t m_steps;
    bool m_active = true;
};
