#version 440
// Colour from the colour texture: row rowCoordinate, along the sample axis.
layout(location = 0) in float vAcross;
layout(location = 1) in float vAlong;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 1) uniform FragmentBlock {
    vec4 color;
    float antialiasInner;
    float antialiasOuter;
    float rowCoordinate;
};
layout(binding = 2) uniform sampler2D colorTexture;

void main()
{
    float d = abs(vAcross);
    vec4 c = texture(colorTexture, vec2(clamp(vAlong, 0.0, 1.0), rowCoordinate));
    fragColor = vec4(c.rgb, c.a * (1.0 - smoothstep(antialiasInner, antialiasOuter, d)));
}
