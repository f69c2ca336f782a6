#pragma once

// The one image of the views' small icons: slider knobs, filter handles and
// buttons, and the lane header buttons, painted with QPainter into a grid of
// square cells of size S, one row per icon kind and one column per visual
// state (0 normal, 1 active, 2 dimmed, 3 selected, 4 selected and active).
// Column 0 of the image is a one-pixel pattern strip.
//
// Threads: painted and read on the render thread within the per-frame
// synchronisation; no lock of its own.

#include <QImage>
#include <QPoint>

class HandleAtlas : public QImage {
public:
    static constexpr int kKindCount = 25;

    static HandleAtlas& instance();

    // Makes the image (6 S + 1) x 21 S logical pixels at the scale and paints every cell.
    void paint(int cellSize, double scale);
    int cellSize() const { return m_cellSize; }

    // Top-left pixel of a cell in logical pixels; cells of kinds 14 to 17 are
    // two cells long.
    QPoint cellPosition(int kind, int state) const;

    // The state column of a slider knob.
    static int knobState(bool active, bool dimmed, bool selected);
    // The cell size for a user-interface scale: round(15 x scale), made odd.
    static int handleSizeFor(double uiScale);

private:
    void paintCells(QPainter& painter, int state);

    int m_cellSize = 0;
};
