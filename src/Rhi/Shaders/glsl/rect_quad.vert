#version 440
// One filled rectangle per instance; corner bit 0 picks the x edge, bit 1 the y edge.
layout(location = 0) in vec4 rect;   // left, first y, right, second y
layout(location = 1) in vec4 color;  // bytes in memory order: b, g, r, a
layout(location = 0) out vec4 vColor;

void main()
{
    int c = gl_VertexIndex;
    float x = (c & 1) != 0 ? rect.z : rect.x;
    float y = (c & 2) != 0 ? rect.w : rect.y;
    vColor = color.bgra;
    gl_Position = vec4(x, y, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
