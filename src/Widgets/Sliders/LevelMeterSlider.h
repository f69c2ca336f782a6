#pragma once

#include "Core/Listeners/InputLevelListener.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QColor>
#include <QElapsedTimer>

class VolumeSliderHost;

// The input volume slider: draws the live input level as a meter behind its handle, sets the
// input volume when the device allows it and offers the input devices in its context menu.
// Threads: main thread. A level notified on another thread is posted to the slider's thread;
// pending posts are dropped with the slider.
class LevelMeterSlider : public TSYSlider, public InputLevelListener {
    Q_OBJECT
public:
    explicit LevelMeterSlider(QWidget* parent = nullptr, VolumeSliderHost* host = nullptr);
    ~LevelMeterSlider() override;

    void refreshFromInputVolume();
    void updateToolTip();
    void setDeviceMenuEnabled(bool enabled) { m_deviceMenuEnabled = enabled; }
    bool isVolumeSettable() const { return m_volumeSettable; }

    void inputLevelChanged(int64_t timeNs, float level, float peak) override;
    float level() const { return m_level; }
    float peak() const { return m_peak; }
    // Clock nanoseconds of the last level repaint.
    int64_t lastRepaintNs() const { return m_lastRepaint; }

    static constexpr double meterFraction = 7.0 / 11.0;
    static constexpr int frameWidth = 1;
    static inline const QColor gradientStart = QColor(166, 200, 142);
    static inline const QColor lightFill = QColor(224, 224, 224);
    static inline const QColor lightFrame = QColor(109, 109, 109);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    VolumeSliderHost* m_host;
    float m_level = 0.0f;
    float m_peak = 0.0f;
    QElapsedTimer m_clock;
    int64_t m_lastRepaint = 0;
    bool m_handleHovered = false;
    bool m_deviceMenuEnabled = true;
    bool m_volumeSettable = false;
};

// The fraction of the meter length that a linear level covers on a 60 dB scale.
double levelMeterFraction(float level);
// Fills the "Input Volume for ..." template: %1 takes the device name as it stands, %.0f the
// percentage and %% a percent sign.
QString fillInputVolumeTemplate(const QString& pattern, const QString& deviceName, double percent);
