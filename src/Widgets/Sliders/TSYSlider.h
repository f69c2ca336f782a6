#pragma once

#include "Widgets/Windows/ToolTipLabel.h"

#include <QSlider>

// A slider that shows a value tip above its handle while it is dragged. The owner answers
// updateLabel with updateValueTip.
// Threads: main thread only.
class TSYSlider : public QSlider {
    Q_OBJECT
public:
    explicit TSYSlider(QWidget* parent = nullptr);
    ~TSYSlider() override;

    void updateValueTip(const QString& text);
    // The tip window; hidden unless a drag runs.
    ToolTipLabel& tipLabel() { return m_tip; }

signals:
    void updateLabel();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The handle's rectangle in widget coordinates.
    QRect handleRect() const;

private:
    void placeTip();

    ToolTipLabel m_tip;
};

// The value as a fraction of the slider's range, and back (rounded to the nearest step).
float sliderFraction(const QSlider& slider);
void setSliderFraction(QSlider& slider, float fraction);
