/*
 * Turns points into records that know both neighbours, with end records marked by a cap of 1.
 * appendPoint completes the previous record before adding its own, and endLine closes the polyline
 * and makes the next point start a new one.
 */
#include "Rhi/Sinks/LineNormalSinkWithBreaks.h"

LineNormalSinkWithBreaks::LineNormalSinkWithBreaks(bool useColorTexture, bool alternateStyle)
    : LineNormalSinkRhi<LineNormalSinkInstanceData>(useColorTexture, alternateStyle)
{
}

QRhiVertexInputLayout LineNormalSinkWithBreaks::vertexInputLayout() const
{
    QRhiVertexInputLayout layout;
    layout.setBindings(
        { QRhiVertexInputBinding(sizeof(LineNormalSinkInstanceData), QRhiVertexInputBinding::PerInstance) });
    // The offsets 8, 16 and 24 follow the field order of the 28-byte record and must change with
    // it.
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float2, 0),
        QRhiVertexInputAttribute(0, 1, QRhiVertexInputAttribute::Float2, 8),
        QRhiVertexInputAttribute(0, 2, QRhiVertexInputAttribute::Float2, 16),
        QRhiVertexInputAttribute(0, 3, QRhiVertexInputAttribute::Float, 24) });
    return layout;
}

void LineNormalSinkWithBreaks::appendPoint(float x, float y)
{
    std::vector<LineNormalSinkInstanceData>& records = activeSet().vertices;
    if (records.empty() || m_newLinePending) {
        m_newLinePending = false;
        records.push_back({ { x, y }, { x, y }, { x, y }, 1.0f });
        return;
    }
    LineNormalSinkInstanceData& last = records.back();
    last.next[0] = x;
    last.next[1] = y;
    // A starting cap has no earlier point, so its previous is set a tenth of the way towards the
    // new one: from (0,0) to (10,0) it becomes (1,0).
    if (last.cap > 0.5f) {
        last.previous[0] = last.point[0] + 0.1f * (x - last.point[0]);
        last.previous[1] = last.point[1] + 0.1f * (y - last.point[1]);
    }
    // Copied out because push_back may move the storage that last refers to.
    const float lx = last.point[0];
    const float ly = last.point[1];
    records.push_back({ { x, y }, { lx, ly }, { x, y }, 0.0f });
}

void LineNormalSinkWithBreaks::endLine()
{
    m_newLinePending = true;
    std::vector<LineNormalSinkInstanceData>& records = activeSet().vertices;
    if (records.size() < 2)
        return;
    const LineNormalSinkInstanceData& last = records[records.size() - 1];
    const LineNormalSinkInstanceData& before = records[records.size() - 2];
    const float lx = last.point[0];
    const float ly = last.point[1];
    const float sx = before.point[0];
    const float sy = before.point[1];
    // The closing cap runs backwards: for (0,0) to (10,0) it sits at (10,0) with previous (9,0)
    // and next (0,0).
    records.push_back({ { lx, ly }, { lx - 0.1f * (lx - sx), ly - 0.1f * (ly - sy) }, { sx, sy }, 1.0f });
}
