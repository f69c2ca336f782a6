#pragma once

// A plain HTTP server on 127.0.0.1 (Python's http.server) for the real
// downloader: "/open/<name>" serves a file of its root to anyone,
// "/private/<name>" only to a request whose Cookie header holds
// "session=ok" (others get 403). Every request is logged with its Cookie
// header.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace OnlineTest {

class LoopbackMediaServer {
public:
    LoopbackMediaServer();
    ~LoopbackMediaServer();

    bool isRunning() const { return m_port > 0; }
    QString url(const QString& path) const;
    void put(const QString& name, const QByteArray& contents) const;
    // "GET <path> Cookie=<header>" lines so far.
    QStringList requests() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// A mono 16-bit WAV file of the given number of frames of a quiet tone.
QByteArray toneWav(int frames, int rate = 8000);

} // namespace OnlineTest
