#pragma once

// PortAudio's initialisation for as long as the object lives. The engine holds one from its
// initialisation to its shutdown and makes and deletes its recorder and players inside it, so that
// every stream finds PortAudio ready and none outlives it. PortAudio counts initialisations, so
// other holders nest with it.
// Threads: main thread; made and destroyed while none of the engine's streams is open.
class PortAudioSession {
public:
    PortAudioSession();
    ~PortAudioSession();
    PortAudioSession(const PortAudioSession&) = delete;
    PortAudioSession& operator=(const PortAudioSession&) = delete;

    bool isInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};
