/*
 * Feeds a curve into the active batch as one QVector3D per sample, each linked to its neighbours
 * as the next sample arrives.
 */
#include "Rhi/Sinks/LineNormalSinkContinuous.h"

LineNormalSinkContinuous::LineNormalSinkContinuous(bool useColorTexture, bool alternateStyle)
    : LineNormalSinkRhi<QVector3D>(useColorTexture, alternateStyle)
{
}

QRhiVertexInputLayout LineNormalSinkContinuous::vertexInputLayout() const
{
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(QVector3D), QRhiVertexInputBinding::PerInstance) });
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float3, 0) });
    return layout;
}

void LineNormalSinkContinuous::setSampleAxis(float origin, float step)
{
    m_sampleOrigin = origin;
    m_sampleStep = step;
    // Later batches start from set 0's uniforms, so an axis set while set 0 is active carries over
    // to them; set on another batch, it stays there.
    BufferSet& set = activeSet();
    set.vertexUniforms.sampleOrigin = origin;
    set.vertexUniforms.sampleStep = step;
    set.uniformsDirty = true;
}

void LineNormalSinkContinuous::appendSample(float value)
{
    std::vector<QVector3D>& records = activeSet().vertices;
    if (records.empty()) {
        records.emplace_back(value, value, value);
        return;
    }
    // Samples 5, 7, 6 end as (5,5,7), (7,5,6), (6,7,6): the curve's ends repeat their own value
    // for the missing neighbour.
    QVector3D& last = records.back();
    last.setZ(value);
    records.emplace_back(value, last.x(), value);
}
