#pragma once

#include "ProgramTest.h"
#include "RemoteClient.h"

#include "TestSupport/WavFixture.h"

#include <QImage>
#include <QJsonObject>

#include <filesystem>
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
    // Starts the program on "tone.wav", a quiet 220 Hz tone of four seconds, and waits until the
    // window bears its name and its spectrogram is laid out.
    void startWithQuietTone();
    // Starts the program with the files, and waits until each has its tab and the spectrogram of
    // the active one is laid out.
    void startWithDocuments(const std::vector<std::string>& files);
    // Starts the program on the recording and, once its spectrogram is laid out, adds the take
    // with remote track.add, unaligned: the take becomes the first track, the recording the second.
    void startWithAddedTake(const std::string& recordingPath, const std::string& takePath);
    // The view of the active session as view.get reports it, once its spectrogram has been laid
    // out (framesPerPixel above 0); an empty object when it is not before the deadline.
    QJsonObject laidOutView();
    // The program's own picture of the views (window.grab), saved as "<name>.png" in the world's
    // folder; a null image when the program does not grab.
    QImage grabProgramViews(const std::string& name);
    // The active document saved as the project "<name>.tqproj" in the world's folder: the first
    // channel of its audio as libsndfile reads it; empty, with a failure, when it does not save.
    TestSupport::WavContents savedFirstChannel(const std::string& name);
    // The same save: the second track's samples; empty, with a failure, when it does not save.
    std::vector<float> savedSecondTrack(const std::string& name);
    // Triggers the action (remote action.trigger); fails with the program's reply.
    testing::AssertionResult triggerAction(const char* action);
    // Opens the Settings window on the page of that title (options.show).
    void showSettingsPage(const QString& title);

    RemoteClient remote;

private:
    // The active document saved as the project "<name>.tqproj" in the world's folder; false, with
    // a failure, when it does not save.
    bool saveProject(const std::filesystem::path& project);

    std::string m_voice;
};
