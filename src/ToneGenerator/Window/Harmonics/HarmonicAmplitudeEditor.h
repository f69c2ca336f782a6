#pragma once

#include "ToneGenerator/Window/Harmonics/MyTooltipLabel.h"

#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <vector>

class QMenu;

namespace Options {
class ToneGeneratorOptions;
} // namespace Options

// The bars of the first 45 harmonic levels of the generated tone, 0 dB at the
// top to -80 dB at the bottom. Clicking or dragging sets a level, switches the
// amplitude law to custom and stores the amplitude in the settings; 100 ms
// after the last edit onSetCustomAmplitudes is emitted. Outside the custom law
// the bars show what the sound generator computes.
//
// Threads: main thread only. The settings and the menu belong to the owner and
// outlive the editor.
class HarmonicAmplitudeEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarsDrawn = 45;
    static constexpr int kValueSlots = 100;

    explicit HarmonicAmplitudeEditor(QWidget* parent = nullptr);

    void setOptions(Options::ToneGeneratorOptions* options) { m_options = options; }
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }
    // Brings the bars up to date with the settings; in the custom law only when forced.
    void refreshBars(bool force);
    // Refreshes the bars 100 ms after the last call.
    void scheduleRefresh() { m_refreshTimer.start(); }

    // Display values, 1.0 = 0 dB, 0.5 = -40 dB, 0.0 = -80 dB; index 0 is harmonic 1.
    const std::vector<float>& barValues() const { return m_barValues; }
    // The bar under a horizontal position, or -1.
    int barAt(double x) const;
    double barSpacing() const { return m_barSpacing; }
    const MyTooltipLabel& levelLabel() const { return m_tooltipLabel; }

signals:
    void onSetCustomAmplitudes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Double clicks and keys over the bars do nothing, and do not reach the window either.
    void mouseDoubleClickEvent(QMouseEvent*) override { }
    void keyPressEvent(QKeyEvent*) override { }
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setBarUnderMouse();
    void showLevelLabel();
    double valueToPixel(double value) const { return (value - 0.5) * m_pixelScale + m_pixelCentre; }
    double pixelToValue(double y) const { return (y - m_pixelCentre) * m_inversePixelScale + 0.5; }

    QMenu* m_contextMenu = nullptr;
    Options::ToneGeneratorOptions* m_options = nullptr;
    QPointF m_mousePosition;
    double m_barSpacing = 0.0;
    std::vector<float> m_barValues;
    QTimer m_applyTimer;
    QTimer m_refreshTimer;
    MyTooltipLabel m_tooltipLabel;
    double m_pixelScale = 0.0;
    double m_inversePixelScale = 0.0;
    double m_pixelCentre = 0.0;
};
