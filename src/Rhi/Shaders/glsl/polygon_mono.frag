#version 440
layout(location = 0) in float vValue;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Block {
    mat4 matrix;
    vec4 extra;  // monochrome: colour; gradient: fillOrigin, fillScale
};

void main()
{
    fragColor = extra;
}
