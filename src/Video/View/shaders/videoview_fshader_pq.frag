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

// SMPTE ST 2084 to light, 1 = 10000 cd/m2.
float pqToLinear(float e)
{
    const float m1 = 0.1593017578125;
    const float m2 = 78.84375;
    const float c1 = 0.8359375;
    const float c2 = 18.8515625;
    const float c3 = 18.6875;
    float p = pow(max(e, 0.0), 1.0 / m2);
    return pow(max(p - c1, 0.0) / (c2 - c3 * p), 1.0 / m1);
}

void main()
{
    vec3 e = displayRgb();
    vec3 light = vec3(pqToLinear(e.r), pqToLinear(e.g), pqToLinear(e.b));
    fragColor = toSdr(light * exposure);
}
