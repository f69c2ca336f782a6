#pragma once

#include "Widgets/Sliders/VolumeSliderHost.h"

class AppEngine;

// The sliders' host over the engine and its device options; the input volume is the engine's mixer
// control's. The titles of the context menus are the main window's, added by a subclass.
// Threads: main thread only. The engine is not owned and outlives the host.
class EngineVolumeSliderHost : public VolumeSliderHost {
public:
    explicit EngineVolumeSliderHost(AppEngine& engine);

    int levelMeterUpdateFrequency() const override;
    bool inputVolumeSettable() const override;
    int inputVolumePercent() const override;
    void enumerateDevices() override;
    QStringList inputDeviceNames() const override;
    int selectedInputIndex() const override;
    void changeInputDevice(int index) override;
    void restartLevelMeter() override;
    QStringList outputDeviceNames() const override;
    int selectedOutputIndex() const override;
    void switchOutputDevice(int index) override;

private:
    AppEngine& m_engine;
};
