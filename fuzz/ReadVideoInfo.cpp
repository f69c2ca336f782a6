// The downloader's JSON answer about a link, and the lines of its output
// that the download collects.

#include "Online/Downloader/VideoDownloadCommandLine.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    VideoDownloadCommandLine::VideoInfo info;
    int kind = 0;
    VideoDownloadCommandLine::parseVideoInfo(bytes, &info, &kind);
    QString collected;
    VideoDownloadCommandLine::appendOutput(collected, QString::fromUtf8(bytes), true);
    return 0;
}
