#version 440
// One sample per instance: the body joins the previous sample to this one and
// a half disc in front of the sample rounds the join (and ends the curve).
layout(location = 0) in vec3 values;  // this, previous, next
layout(location = 0) out float vAcross;
layout(location = 1) out float vAlong;
layout(std140, binding = 0) uniform VertexBlock {
    mat4 mvp;
    float halfWidthX;
    float halfWidthY;
    float aspect;
    float sampleOrigin;
    float sampleStep;
    float isVertical;
};

vec2 point(float s, float v)
{
    return isVertical > 0.5 ? vec2(s, v) : vec2(v, s);
}

vec2 toScreen(vec2 p)
{
    vec4 t = mvp * vec4(p, 0.0, 1.0);
    return t.xy / t.w;
}

vec2 place(vec2 a, vec2 b, vec2 joint, vec2 fanDir, int c, out float across)
{
    vec2 h = vec2(halfWidthX, halfWidthY);
    vec2 qa = a / h;
    vec2 qb = b / h;
    vec2 q;
    across = 1.0;
    if (c == 0) {
        across = 0.0;
        q = joint / h;
    } else if (c >= 3 && c <= 7) {
        float angle = float(c - 5) * 0.7853982;
        vec2 n = vec2(-fanDir.y, fanDir.x);
        q = joint / h + fanDir * cos(angle) + n * sin(angle);
    } else {
        vec2 d = qb - qa;
        float len = length(d);
        d = len > 1e-6 ? d / len : fanDir;
        vec2 n = vec2(-d.y, d.x);
        bool atB = (c == 8 || c == 9);
        float side = (c == 1 || c == 8) ? 1.0 : -1.0;
        across = side;
        q = (atB ? qb : qa) + n * side;
    }
    return q * h;
}

void main()
{
    int i = gl_InstanceIndex;
    float s = sampleOrigin + float(i) * sampleStep;
    vec2 p = toScreen(point(s, values.x));
    vec2 prev = i == 0 ? p : toScreen(point(s - sampleStep, values.y));
    vec2 next = toScreen(point(s + sampleStep, values.z));
    vec2 h = vec2(halfWidthX, halfWidthY);
    vec2 dir = (p - prev) / h;
    if (length(dir) < 1e-6)
        dir = (next - p) / h;
    dir = length(dir) < 1e-6 ? vec2(1.0, 0.0) : normalize(dir);
    float across;
    vec2 pos = place(prev, p, p, dir, gl_VertexIndex, across);
    vAcross = across;
    vAlong = isVertical > 0.5 ? 0.5 * (pos.x + 1.0) : 0.5 * (pos.y + 1.0);
    gl_Position = vec4(pos, 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
