#include "Rhi/Shaders/ShaderBank.h"

#include <QFile>

#include <array>

namespace {
// Index -> baked file. Indices without a user of this subsystem stay empty.
constexpr std::array<const char*, ShaderBank::kNumShaders> kFiles = [] {
    std::array<const char*, ShaderBank::kNumShaders> f {};
    f[0] = "flat_color.frag";
    f[2] = "polygon_gradient.frag";
    f[3] = "textured_rect_atlas.frag";
    f[5] = "particle.vert";
    f[7] = "polygon_mono.frag";
    f[8] = "spectrogram.vert"; // baked by the frequency views
    f[9] = "polygon_gradient_alt.frag";
    f[10] = "polygon.vert";
    f[11] = "videoview_fshader_pq.frag"; // baked by the video view
    f[15] = "textured_rect_image.frag";
    f[16] = "line_continuous.vert";
    f[18] = "polygon_mono.frag";
    f[20] = "textured_rect_image_fade.frag";
    f[25] = "videoview_fshader.frag"; // baked by the video view
    f[27] = "textured_rect.vert";
    f[28] = "spectrogram.frag";
    f[29] = "line_texture.frag";
    f[30] = "line_breaks.vert";
    f[31] = "particle.frag";
    f[32] = "videoview_fshader_hlg.frag"; // baked by the video view
    f[33] = "wave_log.vert";
    f[34] = "videoview.vert"; // baked by the video view
    f[35] = "spectrogram_relief.frag";
    f[36] = "wave.frag";
    f[39] = "line_plain.frag";
    f[40] = "thick_frame.vert";
    f[43] = "wave_linear.vert";
    f[44] = "polygon.vert";
    f[45] = "rect_quad.vert";
    f[46] = "textured_rect_atlas_fade.frag";
    f[47] = "line_alternate.frag";
    return f;
}();
}

QString ShaderBank::resourcePath(int index)
{
    if (index < 0 || index >= kNumShaders || !kFiles[index])
        return {};
    return QStringLiteral(":/rhi/shaders/%1.qsb").arg(QLatin1String(kFiles[index]));
}

QByteArray ShaderBank::serializedShader(int index)
{
    const QString path = resourcePath(index);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
