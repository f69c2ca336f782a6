#version 440
// The picture quad from -1 to 1, made from the vertex index alone, turned by
// the view's transform; texture v runs downward so the picture is upright.
layout(location = 0) out vec2 vUv;
layout(std140, binding = 0) uniform VertexBlock {
    mat4 transform;
};

void main()
{
    const vec2 corners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0),
        vec2(-1.0, 1.0), vec2(1.0, -1.0), vec2(1.0, 1.0));
    vec2 p = corners[gl_VertexIndex];
    vUv = vec2((p.x + 1.0) * 0.5, (1.0 - p.y) * 0.5);
    gl_Position = transform * vec4(p, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
