#pragma once

#include <QStringList>

class QLabel;
class QMenu;

// What the input-level and output-volume sliders need of the engine, the device options and the
// main window. The application installs one; without it no volume is settable and the device
// menus are empty.
// Threads: main thread only.
class VolumeSliderHost {
public:
    virtual ~VolumeSliderHost() = default;

    // Level repaints per second (1-10).
    virtual int levelMeterUpdateFrequency() const = 0;
    virtual bool inputVolumeSettable() const = 0;
    virtual int inputVolumePercent() const = 0;

    // Lists the devices again without restarting the audio library.
    virtual void enumerateDevices() = 0;
    virtual QStringList inputDeviceNames() const = 0;
    virtual int selectedInputIndex() const = 0;
    virtual void changeInputDevice(int index) = 0;
    // Turns the level meter on and applies the input settings.
    virtual void restartLevelMeter() = 0;

    virtual QStringList outputDeviceNames() const = 0;
    virtual int selectedOutputIndex() const = 0;
    // Selects and applies the output device; a running recording or playback runs on afterwards.
    virtual void switchOutputDevice(int index) = 0;

    // A title the main window adds to a context menu when the user wants them; null otherwise.
    virtual QLabel* addContextMenuTitle(QMenu& menu) = 0;

    // Not owned; nullptr uninstalls.
    static void install(VolumeSliderHost* host);
    static VolumeSliderHost* installed();
};
