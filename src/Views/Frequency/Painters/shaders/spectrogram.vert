#version 440
// One mesh vertex (texture u across the bins, y in NDC) placed inside the
// strip of its instance: the strip gives the ring rows (texture v) and its
// extent along time; the matrix turns and scrolls the picture.
layout(location = 0) in vec2 vertexIn;
layout(location = 1) in vec4 strip; // v0, v1, x0, x1
layout(location = 2) in float highlight;
layout(location = 0) out vec2 vUv;
layout(location = 1) out float vRow;
layout(std140, binding = 0) uniform VertexBlock {
    mat4 mvp;
};

void main()
{
    // Even vertices take the strip's first column, odd ones its end.
    bool atEnd = (gl_VertexIndex & 1) != 0;
    float x = atEnd ? strip.w : strip.z;
    float v = atEnd ? strip.y : strip.x;
    vUv = vec2(vertexIn.x, v);
    vRow = highlight > 0.5 ? 0.75 : 0.25;
    // Frequency along x and time along y before the matrix, which turns the
    // picture for a vertical frequency axis and scrolls it along time.
    gl_Position = mvp * vec4(vertexIn.y, x, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
