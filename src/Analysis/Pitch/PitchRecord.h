#pragma once

// The pitch of one analysis window.
struct PitchRecord {
    double frequency = 0.0; // Hz; 0 = no pitch
    float level = 0.0f;     // peak level in dB relative to full scale
    float clarity = 0.0f;   // -1 .. 1
};
