#pragma once

// What the web-link dialog and its hand-over ask of the media downloader:
// its readiness, its background self-update, a link's media information and
// the download. The default operations are the real downloader
// (VideoDownloadCommandLine) and JavaScript runtime; tests derive doubles.
//
// Threads: getVideoInfo and selfUpdate run on pool threads, one at a time
// with the other operations (the callers run them one after another); the
// rest on the main thread.

#include <QJsonArray>
#include <QString>

class WaveViewLoadListener;

class WebLinkRunner {
public:
    struct Info {
        QString title;
        QString fileName;
        QString description;
        QString defaultFormatId;
        double duration = 0.0;
        QJsonArray formats;
    };

    virtual ~WebLinkRunner();

    // 0 ready, 1 install needed, 2 update check due.
    virtual int status();
    virtual bool isVerified();
    virtual bool selfUpdate();
    virtual bool jsRuntimeNeedsCheck();
    virtual bool getVideoInfo(const QString& link, Info* info, int* errorKind);
    virtual bool downloadVideo(const QString& link, const QString& outputPath, const QString& selector,
        WaveViewLoadListener* listener, QString* videoPath, QString* audioPath, int* errorKind);

    // The runner the dialogs use unless they are given one.
    static WebLinkRunner& standard();
};
