#version 440
// Position on the gradient: the height above the bottom edge, shifted by
// fillOrigin pixels of a view fillScale = 1 / extent high.
layout(location = 0) in float vValue;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Block {
    mat4 matrix;
    vec4 extra;  // monochrome: colour; gradient: fillOrigin, fillScale
};
layout(binding = 1) uniform sampler2D gradient;

void main()
{
    float t = vValue - extra.x * extra.y;
    // Alternative: the gradient flipped, darkest at the curve.
    fragColor = texture(gradient, vec2(clamp(1.0 - t, 0.0, 1.0), 0.5));
}
