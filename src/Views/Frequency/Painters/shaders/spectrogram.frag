#version 440
// The level of the spectrogram texel looked up in the colour map; row 0 of
// the map outside the selection, row 1 inside it.
layout(location = 0) in vec2 vUv;
layout(location = 1) in float vRow;
layout(location = 0) out vec4 fragColor;
layout(binding = 1) uniform sampler2D levels;
layout(binding = 2) uniform sampler2D colorMap;

void main()
{
    float level = clamp(texture(levels, vUv).r, 0.0, 1.0);
    fragColor = vec4(texture(colorMap, vec2(level, vRow)).rgb, 1.0);
}
