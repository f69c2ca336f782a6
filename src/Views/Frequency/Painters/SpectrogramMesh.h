#pragma once

// The frequency axis of a spectrogram as a mesh: axis points pair a texture
// coordinate across the display bins with a vertical position in normalised
// device coordinates, so that a linear, logarithmic or mixed axis is drawn by
// stretching the texture between them. Each point is doubled into two strip
// vertices (one per end of a time strip) and neighbours are joined by two
// triangles.
//
// Threads: a plain value of the spectrogram painter, used on the render thread.

#include <cstdint>
#include <utility>
#include <vector>

class SpectrogramMesh {
public:
    struct Point {
        float u;
        float y;
    };

    // binPositions: the pixel position of each listed bin; split: 0 for a
    // linear axis of one bin per row, below 0 when every bin is listed, above
    // 0 when the listed bins are followed by a linear tail (first bin,
    // extent); split must then be smaller than the number of positions.
    void buildAxis(const std::vector<float>& binPositions, int split, std::pair<int, int> tail, double binCount,
        double viewHeight);
    // The strip vertices and the indices from the axis points; nothing changes
    // without axis points.
    void buildStrip();

    const std::vector<Point>& axisPoints() const { return m_axisPoints; }
    const std::vector<Point>& vertices() const { return m_vertices; }
    const std::vector<uint16_t>& indices() const { return m_indices; }

private:
    std::vector<Point> m_axisPoints;
    std::vector<Point> m_vertices;
    std::vector<uint16_t> m_indices;
};
