#pragma once

#include "Audio/Midi/ToneSelection.h"
#include "Audio/Playback/VoiceMap.h"

#include <vector>

// Sine voices for a channel's tone list: one voice per tone with an attack, decay, sustain and
// release envelope, glides between frequencies, summed into one channel or a left and a right one.
// Threads: no lock of its own; its owner serialises tone changes and rendering (the adapter holds
// the player mutex around both). Only construction and reset allocate: the voices, the tone lists
// (maxVoices each; tones beyond are dropped) and the work buffers (one block of maxBlockFrames;
// longer renders go in blocks) have their room from the start, so tone changes under the mutex
// and the render on the audio thread neither allocate nor free.
class WavePlayer {
public:
    struct Voice {
        float increment = 0.0f; // cycles per sample
        float phase = 0.0f; // radians, 0..2pi
        // 0..L-1 attack-decay table, >= L sustain, < 0 release at table place -position.
        int position = 0;
        int glideLeft = 0;
        double glideStart = 0.0;
        double glideFrequency = 0.0;
        double glideStep = 0.0;
        double glideAccumulator = 0.0; // hertz times samples
        bool left = false;
    };

    // Set around a slider move so that retuned tones glide instead of striking again. Main thread.
    static inline bool glideTones = false;

    static constexpr std::size_t maxVoices = 128;
    static constexpr int maxBlockFrames = 4096;

    WavePlayer(float sampleRate, bool stereo);

    void setTones(const std::vector<ToneSelection>& tones);
    void addTone(const ToneSelection& tone);
    void releaseAll(bool immediate);
    // Takes a new rate and channel layout: tones and voices are forgotten.
    void reset(float sampleRate, bool stereo);

    // Fills floatCount floats (interleaved pairs in stereo); true when any voice existed.
    bool render(float* output, int floatCount);

    float sampleRate() const { return m_sampleRate; }
    bool isStereo() const { return m_stereo; }
    int attackDecayLength() const { return static_cast<int>(m_attackDecay.size()); }
    int releaseLength() const { return static_cast<int>(m_release.size()); }
    float sustainLevel() const { return m_sustain; }
    std::size_t voiceCount() const { return m_voices.size(); }
    const VoiceMap<Voice>& voices() const { return m_voices; }
    const std::vector<ToneSelection>& currentTones() const { return m_current; }
    float envelopeLevel(int position) const;

private:
    void initEnvelope();
    void retuneTone(ToneSelection& current, const ToneSelection& tone);
    void releasePosition(Voice& voice) const;
    void reattackPosition(Voice& voice) const;
    Voice makeVoice(const ToneSelection& tone) const;
    bool renderBlock(float* output, int floatCount);
    bool renderMono(float* output, int frames);
    bool renderStereo(float* output, int floatCount);
    // Renders one voice into output (overwriting); false when the voice has ended.
    bool renderAny(Voice& voice, float* output, int frames);
    void renderVoice(Voice& voice, float* output, int frames);
    bool renderRelease(Voice& voice, float* output, int frames);
    void renderSine(Voice& voice, float* output, int frames, const float* envelope, float level);
    void ensureWork(int frames);

    std::vector<ToneSelection> m_current;
    std::vector<ToneSelection> m_second;
    VoiceMap<Voice> m_voices { maxVoices };
    float m_sampleRate;
    bool m_stereo;
    std::vector<float> m_attackDecay;
    std::vector<float> m_release;
    std::vector<float> m_voiceBuffer;
    std::vector<float> m_leftSum;
    std::vector<float> m_rightSum;
    std::vector<double> m_glidePhases;
    float m_glideTime = 0.1f;
    float m_attackRate = 0.0f;
    float m_releaseRate = 0.0f;
    float m_amplitude = 1.0f;
    float m_sustain = 0.6f;
};
