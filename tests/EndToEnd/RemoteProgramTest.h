#pragma once

#include "ProgramTest.h"
#include "RemoteClient.h"

#include <QJsonObject>

#include <string>

// The program started with remote control on and a script's connection to it.
class RemoteProgramTest : public ProgramTest {
protected:
    // Starts the program on a socket of its own with the files on its command line, and connects.
    void startRemoteProgram(const std::vector<std::string>& files);
    // Starts the program in a fresh home, with the environment's variables, and "voice.wav" (a
    // 220 Hz tone with harmonics) open, and waits until its spectrogram is laid out. A former run
    // ends first, as File > Exit ends it.
    void startWithVoice(const std::vector<std::string>& environment);
    // The view of the active session as view.get reports it, once its spectrogram has been laid
    // out (framesPerPixel above 0); an empty object when it is not before the deadline.
    QJsonObject laidOutView();

    RemoteClient remote;

private:
    std::string m_voice;
};
