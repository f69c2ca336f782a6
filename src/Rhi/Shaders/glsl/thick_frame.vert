#version 440
// A frame per instance: corners 0-3 outer, 4-7 the inner corners moved inward.
layout(location = 0) in vec4 outer;     // left, top, right, bottom
layout(location = 1) in vec2 thickness;
layout(location = 2) in vec4 color;     // b, g, r, a
layout(location = 0) out vec4 vColor;

void main()
{
    int c = gl_VertexIndex;
    int k = c & 3;
    vec2 p = vec2((k & 1) != 0 ? outer.z : outer.x, (k & 2) != 0 ? outer.w : outer.y);
    if (c >= 4) {
        vec2 centre = 0.5 * vec2(outer.x + outer.z, outer.y + outer.w);
        p += sign(centre - p) * min(thickness, abs(centre - p));
    }
    vColor = color.bgra;
    gl_Position = vec4(p, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
