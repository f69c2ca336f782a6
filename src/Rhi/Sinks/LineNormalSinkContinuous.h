#pragma once

// One unbroken curve of evenly spaced samples per batch: records carry
// (value, previous value, next value); the sample position is implicit,
// sampleOrigin + index x sampleStep.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/LineNormalSinkRhi.h"

class LineNormalSinkContinuous : public LineNormalSinkRhi<QVector3D> {
public:
    LineNormalSinkContinuous(bool useColorTexture, bool alternateStyle);

    int vertexShaderIndex() const override { return 16; }
    // The implicit sample axis, in the sink and in the active batch.
    void setSampleAxis(float origin, float step);
    // Appends a sample to the active batch, linking it to the previous one.
    void appendSample(float value);

protected:
    QRhiVertexInputLayout vertexInputLayout() const override;
};
