#pragma once

// The colour swatch of the selected resonance node: a filled circle 12 pixels across in a
// 16 by 16 widget. The resonance page sets m_color and repaints it.
//
// Threads: main thread only.

#include <QColor>
#include <QWidget>

class SelectedPathNodeImage : public QWidget {
    Q_OBJECT

public:
    explicit SelectedPathNodeImage(QWidget* parent);

    QColor m_color;

protected:
    void paintEvent(QPaintEvent* event) override;
};
