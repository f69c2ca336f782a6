#pragma once

// Helpers of the video writing tests: a captured log, rendered frames and
// what ffprobe says about a written file.

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <string>

namespace WriterTest {

// Points the application log at a file of its own for the test's length.
class LogCapture {
public:
    explicit LogCapture(int level = 8);
    ~LogCapture();
    std::string text() const;
    size_t count(const std::string& part) const;
    bool has(const std::string& part) const { return count(part) > 0; }

private:
    TestSupport::TempDir m_dir;
};

// A frame whose colour changes with n.
QImage renderedFrame(int width, int height, int n);
// A producer of count frames of that kind, stamped -1.
std::function<bool(QImage&, qint64&)> frameProducer(int width, int height, int count);

// ffprobe's stream entries of the first video stream (codec_name, pix_fmt,
// color_space, color_range, color_primaries, nb_read_frames, width, height).
std::map<std::string, std::string> probeVideo(const std::string& path);

QString q(const std::filesystem::path& path);

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();

private:
    std::string m_name;
    bool m_had;
    std::string m_old;
};

} // namespace WriterTest
