#version 440
layout(location = 0) in vec2 vUv;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Block {
    mat4 mvp;
    float opacity;
};
layout(binding = 1) uniform sampler2D tex;

void main()
{
    vec4 t = texture(tex, vUv);
    fragColor = t;
}
