#pragma once

// The loopback file server of the online benchmarks (loopback_server.py):
// HTTP and HTTPS on 127.0.0.1, with a certificate from a CA made at start
// with openssl. The CA is given to Qt (default SSL configuration) and to
// curl (CURL_CA_BUNDLE, SSL_CERT_FILE); the peers get caFile() on their
// command lines. Files live in a folder on tmpfs when there is one, so
// that the disk does not enter the figures.
//
// Threads: made and used on the main thread; url() and the paths are
// read-only afterwards and serve any thread.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class LoopbackBenchServer {
public:
    // The one server of the process, started on first use.
    static LoopbackBenchServer& instance();

    ~LoopbackBenchServer();

    bool isRunning() const { return m_httpPort > 0 && m_httpsPort > 0; }
    QString failure() const { return m_failure; }

    // "http(s)://127.0.0.1:<port>/" followed by the path.
    QString url(bool https, const QString& path) const;
    QString caFile() const;
    // A file of the served root, written once with pseudo-random bytes.
    QString provideFile(const QString& name, qint64 size);
    void putFile(const QString& name, const QByteArray& contents);
    // A folder on the same file system for the downloads.
    QString scratchFolder() const;

private:
    LoopbackBenchServer();
    bool makeCertificates();

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    QString m_failure;
};
