#version 440
layout(location = 0) in vec2 vUv;
layout(location = 0) out vec4 fragColor;
layout(binding = 1) uniform sampler2D lumaTexture;
// Interleaved Cb Cr (red, green), or Cb alone in red for three-plane pictures.
layout(binding = 2) uniform sampler2D chromaTexture;
// Cr in red for three-plane pictures.
layout(binding = 4) uniform sampler2D crTexture;
layout(std140, binding = 3) uniform FragmentBlock {
    mat4 colorMatrix;
    mat4 gamutMatrix;
    float exposure;
    float maxWhite;
    float systemGamma;
    float saturation;
    float planarChroma;
    float sampleScale;
};

vec3 displayRgb()
{
    float y = texture(lumaTexture, vUv).r;
    vec2 c = texture(chromaTexture, vUv).rg;
    float cr = planarChroma > 0.5 ? texture(crTexture, vUv).r : c.g;
    vec3 ycc = vec3(y, c.r, cr) * sampleScale;
    return clamp((colorMatrix * vec4(ycc, 1.0)).rgb, 0.0, 1.0);
}

void main()
{
    fragColor = vec4(displayRgb(), 1.0);
}
