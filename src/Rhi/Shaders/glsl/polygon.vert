#version 440
// One quad per segment, from the segment down to the bottom edge (y = -1)
// before the matrix.
layout(location = 0) in vec4 segment;  // x0, y0, x1, y1
layout(location = 0) out float vValue;
layout(std140, binding = 0) uniform Block {
    mat4 matrix;
    vec4 extra;  // monochrome: colour; gradient: fillOrigin, fillScale
};

void main()
{
    int c = gl_VertexIndex;
    vec2 p = (c & 1) != 0 ? segment.zw : segment.xy;
    if ((c & 2) != 0)
        p.y = -1.0;
    vValue = 0.5 * (p.y + 1.0);
    gl_Position = matrix * vec4(p, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
