/*
 * Implements the helpers the writer tests share. Log capture redirects the process-wide Logger, so
 * only one capture can be in effect at a time, and its end switches logging off. Synthetic frames
 * come from a numbered renderer wrapped in a producer, and finished files are examined by running
 * ffprobe.
 */
#include "Writer/WriterTestSupport.h"

#include "Core/Log/Logger.h"

#include <QPainter>
#include <QProcess>

#include <cstdlib>

namespace WriterTest {

LogCapture::LogCapture(int level)
{
    Logger::getInstance()->open(q(m_dir.file("test.log")), level, true);
}

LogCapture::~LogCapture()
{
    // Runs before m_dir is destroyed, so the logger has let go of the file by then.
    Logger::getInstance()->open(QString(), Logger::NoLogging, true);
}

std::string LogCapture::text() const
{
    flushLog();
    return TestSupport::readFile(m_dir.file("test.log"));
}

size_t LogCapture::count(const std::string& part) const
{
    const std::string all = text();
    size_t n = 0;
    // Matches do not overlap, as the search resumes behind each hit. The part must not be empty,
    // or the search would never advance.
    for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
        ++n;
    return n;
}

QImage renderedFrame(int width, int height, int n)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Steps of 37 degrees make neighbouring frames clearly different; frame 10 wraps from 370 to
    // hue 10.
    image.fill(QColor::fromHsv((n * 37) % 360, 200, 220));
    QPainter painter(&image);
    painter.fillRect(QRect(n % width, 0, width / 8, height), Qt::white);
    return image;
}

std::function<bool(QImage&, qint64&)> frameProducer(int width, int height, int count)
{
    // std::function may copy the lambda, so the counter is shared to keep all copies on one
    // sequence.
    auto next = std::make_shared<int>(0);
    return [=](QImage& image, qint64& stamp) {
        image = renderedFrame(width, height, *next);
        stamp = -1;
        ++*next;
        // False accompanies the last image: a count of 3 returns true, true, false.
        return *next < count;
    };
}

std::map<std::string, std::string> probeVideo(const std::string& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
            QStringLiteral("-count_frames"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,pix_fmt,color_space,color_range,color_primaries,nb_read_frames,width,"
                           "height"),
            QStringLiteral("-of"), QStringLiteral("default=nw=1"), QString::fromStdString(path) });
    ffprobe.waitForFinished(60000);
    std::map<std::string, std::string> entries;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips the empty piece after the final newline.
        if (eq > 0)
            entries[line.left(eq).toStdString()] = line.mid(eq + 1).trimmed().toStdString();
    }
    return entries;
}

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

ScopedEnv::ScopedEnv(const char* name, const char* value)
    : m_name(name)
{
    const char* old = std::getenv(name);
    // Remembers unset separately from empty, so the destructor can restore either.
    m_had = old != nullptr;
    if (old)
        m_old = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_had)
        setenv(m_name.c_str(), m_old.c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

} // namespace WriterTest
