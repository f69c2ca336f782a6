/*
 * Makes test media by running the system's ffmpeg and waiting for it, with generated input in
 * place of stored files.
 */
#include "MediaTestSupport.h"

#include <QProcess>

namespace MediaTest {

bool makeMedia(const QStringList& arguments, const std::filesystem::path& output)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/ffmpeg"),
        QStringList { "-v", "error", "-nostdin", "-y" } + arguments
            << QString::fromStdString(output.string()));
    // A start that fails, a run over 60 seconds, a crash and a nonzero exit code all give false.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool makeSine(const std::filesystem::path& output, int rate, int channels, const QStringList& codec)
{
    return makeMedia(QStringList { "-f", "lavfi", "-i",
                         "sine=frequency=440:duration=1:sample_rate=" + QString::number(rate), "-ac",
                         QString::number(channels) }
            + codec,
        output);
}

} // namespace MediaTest
