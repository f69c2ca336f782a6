#version 440
// One column per instance as five stacked bands: outer band from the lower
// extreme to -level, inner band between -level and level, outer band up to
// the upper extreme. Pairs 2j, 2j+1 are the column's edges at height j.
layout(location = 0) in vec4 column;  // upper, lower, level, highlight
layout(location = 0) out vec4 vColor;
layout(std140, binding = 0) uniform Block {
    vec4 colors[4];
    float columnOrigin;
    float columnStep;
    float yScale;
    float amplitudeScale;
    float amplitudeOffset;
    // Not named log2: SPIR-V Cross renames a member that shadows a built-in for OpenGL, and the
    // renamed uniform is then never set.
    float dbFloor;
    float dbRange;
    float dbScale;
    float dbOffset;
};

float mapValue(float v)
{
    float a = abs(v);
    float m = (a > 0.0 && dbRange != 0.0) ? clamp((20.0 * log(a) / log(10.0) - dbFloor) / dbRange, 0.0, 1.0) : 0.0;
    return sign(v) * m * dbScale + dbOffset;
}

void main()
{
    int c = gl_VertexIndex;
    int pair = c / 2;
    float upper = max(column.x, column.y);
    float lower = min(column.x, column.y);
    float level = abs(column.z);
    float loIn = clamp(-level, lower, upper);
    float hiIn = clamp(level, lower, upper);
    float v = lower;
    if (pair == 1 || pair == 2) v = loIn;
    else if (pair == 3 || pair == 4) v = hiIn;
    else if (pair == 5) v = upper;
    bool inner = pair == 2 || pair == 3;
    bool highlighted = column.w > 0.5;
    vColor = highlighted ? (inner ? colors[3] : colors[2]) : (inner ? colors[1] : colors[0]);
    float x = columnOrigin + float(gl_InstanceIndex + (c & 1)) * columnStep;
    gl_Position = vec4(x, mapValue(v), 0.0, 1.0);
#if defined(QSHADER_SPIRV)
    // Vulkan puts y downward in normalised device coordinates.
    gl_Position.y = -gl_Position.y;
#endif
}
