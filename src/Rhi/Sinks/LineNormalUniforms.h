#pragma once

// Uniform blocks and the point record of the line sinks with normals.

struct LineNormalVertexUniforms {
    float mvp[16];
    float halfWidthX;
    float halfWidthY;
    float aspect;
    float sampleOrigin;
    float sampleStep;
    float isVertical;
    float reserved[2];
};
static_assert(sizeof(LineNormalVertexUniforms) == 96);

struct LineNormalFragmentUniforms {
    float color[4];
    float antialiasInner;
    float antialiasOuter;
    float rowCoordinate;
    float reserved;
};
static_assert(sizeof(LineNormalFragmentUniforms) == 32);

// A point of a polyline with its neighbours; cap 1.0 at a polyline's end.
struct LineNormalSinkInstanceData {
    float point[2];
    float previous[2];
    float next[2];
    float cap;
};
static_assert(sizeof(LineNormalSinkInstanceData) == 28);
