#pragma once

#include "ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Everything one test gives the program, shared with no other test: a folder with a fresh home
// (and its XDG folders), an X server, a D-Bus session bus (the accessibility bus is started on it,
// and the desktop's settings portal and screen saver when asked), and a PulseAudio daemon with a null sink and, as
// asked, a null source or a sine source as defaults.
// The test process itself
// is pointed at the display and the bus, so that its accessibility client sees this world only.
// The folder is removed at the end unless the test asked to keep it.
class TestWorld {
public:
    struct Options {
        // Above 0: the default source records a sine of this frequency instead of silence.
        int sourceSineHz = 0;
        // The default source is the monitor of the sink: what plays there is the input.
        bool sinkMonitorIsDefaultSource = false;
        // The sample rate of the sink (and so of its monitor).
        int sinkRate = 48000;
        // Above 0: the desktop's settings portal is on the bus and answers this "color-scheme"
        // (1 prefer dark, 2 prefer light); 0: the desktop has no portal.
        unsigned desktopColorScheme = 0;
        // How long the portal takes to answer a read of the scheme, as a slow desktop does.
        int desktopAnswerDelayMs = 0;
        // The desktop's screen saver is on the bus: it answers Inhibit and UnInhibit and writes
        // each call to screenSaverLog().
        bool screenSaver = false;
        // The X screen, in device pixels.
        int screenWidth = 1920;
        int screenHeight = 1080;
        // More of the program's environment ("NAME=value"); a variable named here replaces the
        // world's own, and "NAME" alone leaves it out.
        std::vector<std::string> programEnvironment;
    };

    explicit TestWorld(const Options& options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void keepFolder() { m_keep = true; }
    // Empties the home and makes its folders again, as a new world has them: what a former run
    // kept there (settings, log, window places) is gone.
    void freshHome();
    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path home() const { return m_folder / "home"; }
    std::filesystem::path documents() const { return home() / "Documents"; }
    // The program's data folder: its log, its settings and its marker database.
    std::filesystem::path dataFolder() const;
    // The program's TMPDIR, under which its recordings are written.
    std::filesystem::path tempFolder() const { return m_folder / "tmp"; }
    std::filesystem::path log() const { return dataFolder() / "TonaspectVideo.log"; }
    std::string readLog() const;
    const std::string& display() const { return m_display; }
    // The PulseAudio server address of this world, and its sink (the program's default output).
    std::string pulseServer() const { return "unix:" + m_pulseSocket; }
    static std::string sinkName() { return "tsv_sink"; }
    // Kills the world's PulseAudio daemon as a crash does (SIGKILL) and waits for its end.
    void killSound();
    // Starts it again as the world first started it.
    void restartSound();
    // Runs pactl on the world's daemon; whether it succeeded.
    bool pactl(const std::vector<std::string>& args);
    // Starts a client of the world's daemon (pacat, paplay, ...); its output goes to "<name>.out".
    std::unique_ptr<ChildProcess> startSoundClient(
        const std::vector<std::string>& argv, const std::string& name);
    // The program's XDG_RUNTIME_DIR, where its remote-control socket is made.
    std::filesystem::path runtimeFolder() const { return m_folder / "runtime"; }
    // The calls the screen saver has had, one a line: "Inhibit <cookie>" or "UnInhibit <cookie>".
    std::filesystem::path screenSaverLog() const { return m_folder / "screensaver.log"; }
    // Makes the screen saver go active (the screen blanked) or inactive; it announces the change
    // with its ActiveChanged signal before the call returns. False when the call failed.
    bool setScreenSaverActive(bool active);

    // Variables ("NAME=value") that the programs started from now on get besides the world's own,
    // as Options::programEnvironment gives them.
    void setProgramEnvironment(const std::vector<std::string>& variables) { m_programEnvironment = variables; }
    // Starts the program with the arguments; its output goes to "<name>.out" in the folder.
    std::unique_ptr<ChildProcess> startProgram(const std::vector<std::string>& args, const std::string& name);

private:
    std::vector<std::string> baseEnvironment() const;
    std::vector<std::string> programEnvironment() const;
    void startDisplay(int width, int height);
    void startBus();
    void startPortal(unsigned colorScheme, int answerDelayMs);
    void startScreenSaver();
    void startSound();

    std::filesystem::path m_folder;
    bool m_keep = false;
    std::string m_display;
    std::string m_busAddress;
    std::string m_accessibilityBus;
    std::string m_pulseSocket;
    std::vector<std::string> m_programEnvironment;
    int m_sourceSineHz = 0;
    bool m_sinkMonitorIsDefaultSource = false;
    int m_sinkRate = 48000;
    std::unique_ptr<ChildProcess> m_xvfb;
    std::unique_ptr<ChildProcess> m_bus;
    std::unique_ptr<ChildProcess> m_portal;
    std::unique_ptr<ChildProcess> m_screenSaver;
    std::unique_ptr<ChildProcess> m_pulse;
};
