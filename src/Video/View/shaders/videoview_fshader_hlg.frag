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

// HDR light (1 = SDR white) into the SDR target: gamut, a Reinhard curve
// with its peak at maxWhite, saturation, then the display encoding.
vec4 toSdr(vec3 light)
{
    light = max((gamutMatrix * vec4(light, 0.0)).rgb, vec3(0.0));
    float l = dot(light, vec3(0.2126, 0.7152, 0.0722));
    float mapped = l * (1.0 + l / (maxWhite * maxWhite)) / (1.0 + l);
    light *= mapped / max(l, 1e-6);
    light = max(mix(vec3(mapped), light, saturation), vec3(0.0));
    return vec4(pow(clamp(light, 0.0, 1.0), vec3(1.0 / 2.2)), 1.0);
}

float hlgToLinear(float e)
{
    const float a = 0.17883277;
    const float b = 0.28466892;
    const float c = 0.55991073;
    return e <= 0.5 ? e * e / 3.0 : (exp((e - c) / a) + b) / 12.0;
}

void main()
{
    vec3 e = displayRgb();
    vec3 scene = vec3(hlgToLinear(e.r), hlgToLinear(e.g), hlgToLinear(e.b));
    // The HLG system gamma over the scene luminance (BT.2020 weights).
    float ys = dot(scene, vec3(0.2627, 0.6780, 0.0593));
    vec3 display = scene * pow(max(ys, 1e-6), systemGamma - 1.0);
    fragColor = toSdr(display * exposure);
}
