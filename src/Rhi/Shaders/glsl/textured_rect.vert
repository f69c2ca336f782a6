#version 440
layout(location = 0) in vec4 dst;  // left, top, right, bottom (NDC)
layout(location = 1) in vec4 src;  // left, top, right, bottom (texture, v down)
layout(location = 0) out vec2 vUv;
layout(std140, binding = 0) uniform Block {
    mat4 mvp;
    float opacity;
};

void main()
{
    int c = gl_VertexIndex;
    bool right = (c & 1) != 0;
    bool second = (c & 2) != 0;
    vUv = vec2(right ? src.z : src.x, second ? src.w : src.y);
    gl_Position = mvp * vec4(right ? dst.z : dst.x, second ? dst.w : dst.y, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
