#pragma once

// Any number of separate polylines per batch, with explicit points and a cap
// record at each end of every polyline.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/LineNormalSinkRhi.h"

class LineNormalSinkWithBreaks : public LineNormalSinkRhi<LineNormalSinkInstanceData> {
public:
    LineNormalSinkWithBreaks(bool useColorTexture, bool alternateStyle);

    int vertexShaderIndex() const override { return 30; }
    // Appends a point of the current polyline, or starts a new one.
    void appendPoint(float x, float y);
    // Ends the current polyline with its closing cap.
    void endLine();
    bool isNewLinePending() const { return m_newLinePending; }

protected:
    QRhiVertexInputLayout vertexInputLayout() const override;

private:
    bool m_newLinePending = true;
};
