#pragma once

#include "Widgets/Sliders/VolumeSliderHost.h"

class AppEngine;

// The sliders' host over the engine and its device options. The engine offers no input volume
// control here, so the input volume counts as not settable; context menus get no title (the main
// window adds titles through a subclass).
// Threads: main thread only. The engine is not owned and outlives the host.
class EngineVolumeSliderHost : public VolumeSliderHost {
public:
    explicit EngineVolumeSliderHost(AppEngine& engine);

    int levelMeterUpdateFrequency() const override;
    bool inputVolumeSettable() const override { return false; }
    int inputVolumePercent() const override { return 0; }
    void enumerateDevices() override;
    QStringList inputDeviceNames() const override;
    int selectedInputIndex() const override;
    void changeInputDevice(int index) override;
    void restartLevelMeter() override;
    QStringList outputDeviceNames() const override;
    int selectedOutputIndex() const override;
    void switchOutputDevice(int index) override;
    QLabel* addContextMenuTitle(QMenu& menu) override;

private:
    AppEngine& m_engine;
};
