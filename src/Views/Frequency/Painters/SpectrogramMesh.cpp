/*
 * Turns a frequency axis layout into axis points, then into the strip vertices and 16-bit triangle
 * indices of the mesh. buildStrip reads the points that buildAxis leaves in m_axisPoints, so
 * buildAxis has to run first after a layout change.
 */
#include "Views/Frequency/Painters/SpectrogramMesh.h"

#include <cmath>

void SpectrogramMesh::buildAxis(const std::vector<float>& binPositions, int split, std::pair<int, int> tail,
    double binCount, double viewHeight)
{
    m_axisPoints.clear();
    const auto y = [viewHeight](double p) { return float(2.0 * p / viewHeight - 1.0); };
    if (split == 0) {
        float top = 1.0f;
        if (binCount != viewHeight)
            top = float(2.0f / float(viewHeight)) * float(std::trunc(binCount)) - 1.0f;
        m_axisPoints.push_back({ 0.0f, -1.0f });
        m_axisPoints.push_back({ 1.0f, top });
        return;
    }
    // The half bin aims u at the texel centre: bin 0 of 100 gets 0.005. With viewHeight 200,
    // position 50 gives y = -0.5.
    for (size_t i = 0; i < binPositions.size(); ++i)
        m_axisPoints.push_back({ float((double(i) + 0.5) / binCount), y(binPositions[i]) });
    if (split > 0 && size_t(split) < binPositions.size()) {
        const double p = binPositions[size_t(split)];
        m_axisPoints.push_back({ float(tail.first / binCount), y(p) });
        m_axisPoints.push_back({ 1.0f, y(p + tail.second) });
    }
}

void SpectrogramMesh::buildStrip()
{
    if (m_axisPoints.empty())
        return;
    const size_t count = m_axisPoints.size();
    m_vertices.resize(2 * count);
    for (size_t i = 0; i < count; ++i) {
        m_vertices[2 * i] = m_axisPoints[i];
        m_vertices[2 * i + 1] = m_axisPoints[i];
    }
    m_indices.clear();
    for (size_t i = 0; i + 1 < count; ++i) {
        const auto v = uint16_t(2 * i);
        // For i = 0 the triangles are 0, 3, 1 and 0, 2, 3.
        m_indices.insert(m_indices.end(),
            { v, uint16_t(v + 3), uint16_t(v + 1), v, uint16_t(v + 2), uint16_t(v + 3) });
    }
}
