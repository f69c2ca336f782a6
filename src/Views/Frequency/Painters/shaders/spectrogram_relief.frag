#version 440
// As spectrogram.frag, with the relief of the level surface shaded by a
// light from lightDir: the normal comes from the neighbouring texels.
layout(location = 0) in vec2 vUv;
layout(location = 1) in float vRow;
layout(location = 0) out vec4 fragColor;
layout(binding = 1) uniform sampler2D levels;
layout(binding = 2) uniform sampler2D colorMap;
layout(std140, binding = 3) uniform ShadeBlock {
    vec3 lightDir;
    float pad0;
    vec2 texel;
    float relief;
    float pad1;
    vec2 texel2;
};

void main()
{
    float level = clamp(texture(levels, vUv).r, 0.0, 1.0);
    float du = texture(levels, vUv + vec2(texel.x, 0.0)).r - texture(levels, vUv - vec2(texel.x, 0.0)).r;
    float dv = texture(levels, vUv + vec2(0.0, texel.y)).r - texture(levels, vUv - vec2(0.0, texel.y)).r;
    // A flat surface keeps its colour; slopes facing the light brighten.
    float k = relief * 100.0;
    vec3 normal = normalize(vec3(-du * k, -dv * k, 1.0));
    vec3 light = normalize(lightDir);
    float shade = clamp(dot(normal, light) / max(light.z, 1e-3), 0.5, 1.5);
    vec3 color = texture(colorMap, vec2(level, vRow)).rgb;
    fragColor = vec4(clamp(color * shade, 0.0, 1.0), 1.0);
}
