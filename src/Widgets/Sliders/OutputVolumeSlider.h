#pragma once

#include "Widgets/Sliders/TSYSlider.h"

class VolumeSliderHost;

// The output volume slider; its context menu switches the output device.
// Threads: main thread only.
class OutputVolumeSlider : public TSYSlider {
    Q_OBJECT
public:
    explicit OutputVolumeSlider(QWidget* parent = nullptr, VolumeSliderHost* host = nullptr);
    ~OutputVolumeSlider() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    VolumeSliderHost* m_host;
};
