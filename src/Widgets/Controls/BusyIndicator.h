#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A spinning activity symbol (0 bars, 1 dots, 2 arc). Each frame is rendered once into the
// process-wide pixmap cache under its class, size, angle and style; the colour is not part of
// the key. The timer runs while the widget exists, also while hidden.
// Threads: main thread only.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent = nullptr);

    void setIndicatorStyle(int style);
    int indicatorStyle() const { return m_style; }
    void setColor(const QColor& color) { m_color = color; }
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The side length of both size hints.
    int size = 30;

private slots:
    void rotate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap renderFrame(int side) const;

    QTimer m_timer;
    int m_angle = 0;
    int m_style = 2;
    QColor m_color;
};
