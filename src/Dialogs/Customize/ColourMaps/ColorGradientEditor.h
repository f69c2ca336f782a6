#pragma once

#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"

#include <QRect>
#include <QWidget>

// The colour bar of one colour map with a dB scale on its left and a marker
// for each control point: points are selected, dragged, added (double click),
// recoloured and deleted with the mouse, a context menu and the keyboard.
// Position 0 of the map is the bottom of the bar, 1 its top. Every change is
// reported to the listener, which stores the edited map; the editor touches
// neither the option set nor the colour map list.
//
// Threads: main thread only. The listener is not owned and must outlive the
// editor or be reset.
class ColorGradientEditor : public QWidget {
    Q_OBJECT

public:
    class Listener {
    public:
        virtual void gradientChanged() = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr int kWidth = 120;

    explicit ColorGradientEditor(QWidget* parent = nullptr);
    ~ColorGradientEditor() override;

    ColorGradientModel& model() { return m_model; }
    const ColorGradientTable& table() const { return m_table; }
    void setListener(Listener* listener) { m_listener = listener; }
    void setAxisTop(double dB) { m_axisTop = dB; }
    void setAxisRange(double dB) { m_axisRange = dB; }
    double axisTop() const { return m_axisTop; }
    double axisRange() const { return m_axisRange; }

    void updateLayout();
    void updateScaleFont();
    // The modal colour dialog for one control point; a new colour is stored
    // and reported.
    void editColor(ColorGradientModel::Slider* slider);

    const QRect& barRect() const { return m_bar; }
    // Pixel row of a map position and back (0 for a bar of one row).
    double rowOfPosition(double position) const;
    double positionOfRow(double row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void notify();
    void showContextMenu(ColorGradientModel::Slider* slider);

    ColorGradientModel m_model { false };
    ColorGradientTable m_table { 4096, 96 };
    double m_axisTop = 0.0;
    double m_axisRange = 90.0;
    double m_dragPosition = 0.0;
    int m_pressRow = 0;
    // Rows a marker reaches above its point, one more below; sized to hold its label.
    int m_markerHalfHeight = 5;
    bool m_dragging = false;
    bool m_leftPressed = false;
    Listener* m_listener = nullptr;
    AxisMapping m_dbMap;
    ScaleTickPainter m_axisPainter;
    QRect m_widgetRect;
    QRect m_bar;
    int m_markerLeft = 0;
    int m_markerRight = 0;
};
