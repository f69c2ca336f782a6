#version 440
layout(location = 0) in vec2 disc;    // unit disc vertex
layout(location = 1) in vec3 centre;  // x, y, weight
layout(location = 0) out float vShade;
layout(std140, binding = 0) uniform VertexBlock {
    mat4 mvp;
    float halfSizeX;
    float halfSizeY;
    float shapeParameter;
};

void main()
{
    // Weight darkens the disc by at most shapeParameter.
    vShade = 1.0 - shapeParameter * (1.0 - clamp(centre.z, 0.0, 1.0));
    gl_Position = mvp * vec4(centre.xy + disc * vec2(halfSizeX, halfSizeY), 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
