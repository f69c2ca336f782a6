#version 440
layout(location = 0) in float vShade;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 1) uniform FragmentBlock {
    vec4 color;
};

void main()
{
    fragColor = vec4(color.rgb * vShade, color.a);
}
