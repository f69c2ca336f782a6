#pragma once

#include "Dialogs/Options/Devices/EngineDevicePagesHost.h"

#include <functional>

class FileSessionImplementation;
class MainWindow;

// The recording and playback pages' host in the program: the input volume is the engine's
// mixer control of the selected input device, the displayed channels are the active document's,
// and volume notices go to and come from the main window.
//
// Threads: main thread only. The main window is looked up at each call, never owned.
class AppDevicePagesHost : public EngineDevicePagesHost {
public:
    // window gives the main window, null while there is none.
    explicit AppDevicePagesHost(std::function<MainWindow*()> window);

    bool inputVolumeSettable() const override;
    int inputVolume() const override;
    void setInputVolume(int percent) override;
    bool setActiveDisplayMode(int mode) override;
    void notifyVolumeChanged() override;
    void watchVolume(QObject* context, std::function<void()> handler) override;

    // Installs one over the program's main window.
    static void install();

private:
    FileSessionImplementation* activeDocument() const;

    std::function<MainWindow*()> m_window;
};
