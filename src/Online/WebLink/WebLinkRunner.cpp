/*
 * Forwards each virtual operation to the static functions of the downloader and the JavaScript
 * runtime and keeps no state of its own. It spreads Info into separate output pointers for the
 * query and converts the download's typed error to the plain int that callers compare.
 */
#include "Online/WebLink/WebLinkRunner.h"

#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/Tools/JsRuntime.h"

WebLinkRunner::~WebLinkRunner() = default;

int WebLinkRunner::status()
{
    return VideoDownloadCommandLine::checkDownloader();
}

bool WebLinkRunner::isVerified()
{
    return VideoDownloadCommandLine::isCurrentVersionValid();
}

bool WebLinkRunner::selfUpdate()
{
    return VideoDownloadCommandLine::runSelfUpdate(nullptr);
}

bool WebLinkRunner::jsRuntimeNeedsCheck()
{
    return JsRuntime::needsCheck();
}

bool WebLinkRunner::getVideoInfo(const QString& link, Info* info, int* errorKind)
{
    // info must not be null, since the addresses of its members are taken here.
    return VideoDownloadCommandLine::getVideoInfo(link, &info->title, &info->fileName, &info->description,
        &info->duration, &info->formats, &info->defaultFormatId, errorKind, 0);
}

bool WebLinkRunner::downloadVideo(const QString& link, const QString& outputPath, const QString& selector,
    WaveViewLoadListener* listener, QString* videoPath, QString* audioPath, int* errorKind)
{
    // Starts as NoError so that errorKind, when given, receives a defined value on success as
    // well.
    VideoDownloadCommandLine::Error error = VideoDownloadCommandLine::NoError;
    const bool ok = VideoDownloadCommandLine::downloadVideo(
        link, outputPath, selector, listener, videoPath, audioPath, &error, 0);
    if (errorKind)
        *errorKind = int(error);
    return ok;
}

WebLinkRunner& WebLinkRunner::standard()
{
    // Created on first use and kept until the program ends, so callers may hold the reference but
    // must not delete it.
    static WebLinkRunner runner;
    return runner;
}
