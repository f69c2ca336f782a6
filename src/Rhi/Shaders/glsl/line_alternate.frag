#version 440
// Hard-edged variant: full colour up to the middle of the fade, nothing beyond.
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
    if (d > 0.5 * (antialiasInner + antialiasOuter))
        discard;
    fragColor = color;
}
