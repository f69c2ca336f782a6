#pragma once

// The clip the video benchmarks play: the comparison script's (TSV_VIDEO_BENCH_CLIP, _FPS,
// _SECONDS), else a 1080p60 test pattern made once with ffmpeg in a temporary folder.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

struct BenchClip {
    QString path;
    double fps = 60.0;
    double seconds = 10.0;
};

inline const BenchClip& benchClip()
{
    static QTemporaryDir dir;
    static const BenchClip clip = [] {
        BenchClip c;
        c.path = qEnvironmentVariable("TSV_VIDEO_BENCH_CLIP");
        if (qEnvironmentVariableIsSet("TSV_VIDEO_BENCH_FPS"))
            c.fps = qEnvironmentVariable("TSV_VIDEO_BENCH_FPS").toDouble();
        if (qEnvironmentVariableIsSet("TSV_VIDEO_BENCH_SECONDS"))
            c.seconds = qEnvironmentVariable("TSV_VIDEO_BENCH_SECONDS").toDouble();
        if (c.path.isEmpty()) {
            c.path = dir.filePath(QStringLiteral("clip1080p60.mp4"));
            QProcess::execute(QStringLiteral("ffmpeg"),
                { "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=1920x1080:rate=60:duration=%1").arg(c.seconds), "-c:v", "libx264",
                    "-preset", "fast", "-g", "60", "-pix_fmt", "yuv420p", c.path });
        }
        return c;
    }();
    return clip;
}
