#pragma once

// One transfer of one address into one file, as the download progress
// window drives it. The network layer above this one implements it and
// installs a factory at start-up; until then no transfer can be made.
//
// Threads: main thread only. Signals arrive through the event loop.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class DownloadTransfer : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<DownloadTransfer>()>;

    ~DownloadTransfer() override;

    // True when the transfer was set going; false when it cannot start.
    virtual bool start(const QUrl& url, const QString& targetPath) = 0;
    // Stops a running transfer; emits nothing.
    virtual void cancel() = 0;

    static void setFactory(Factory factory);
    // Null when no factory is installed.
    static std::unique_ptr<DownloadTransfer> create();

signals:
    void progress(int percentCompleted);
    // The file is in place.
    void finished();
    void failed(const QString& errorText);
};
