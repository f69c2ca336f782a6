#version 440
layout(location = 0) in float vAcross;
layout(location = 1) in float vAlong;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 1) uniform FragmentBlock {
    vec4 color;
    float antialiasInner;
    float antialiasOuter;
    float rowCoordinate;
};

void main()
{
    float d = abs(vAcross);
    fragColor = vec4(color.rgb, color.a * (1.0 - smoothstep(antialiasInner, antialiasOuter, d)));
}
