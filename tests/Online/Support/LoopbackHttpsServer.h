#pragma once

// A loopback HTTPS server for the online tests: Python's http.server with a
// certificate from a test CA made at start with openssl. GET serves files
// of the document root; POST answers with the file at the path and records
// the body. Every request is logged. Paths below "/slow/" trickle their
// file out, "/silent" never answers, "/status/<code>/<path>" answers the
// file at <path> with that HTTP status. The CA is given to Qt (default SSL
// configuration) and to curl (CURL_CA_BUNDLE, SSL_CERT_FILE); certificate errors are never
// ignored.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace OnlineTest {

class LoopbackHttpsServer {
public:
    LoopbackHttpsServer();
    ~LoopbackHttpsServer();

    bool isRunning() const { return m_port > 0; }
    QString failure() const { return m_failure; }
    // "https://127.0.0.1:<port>" followed by the path.
    QString url(const QString& path = {}) const;
    QString root() const;
    // Writes a file of the document root (folders are created).
    void put(const QString& path, const QByteArray& contents) const;
    // The lines "GET /path" and "POST /path <body>" so far.
    QStringList requests() const;
    // Each POST so far, in order, with its content type and whole body.
    struct Post {
        QByteArray contentType;
        QByteArray body;
    };
    QList<Post> posts() const;

    // Trusts only the system's certificates again (for certificate errors).
    static void distrustTestCa();
    static void trustTestCa();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_failure;
};

} // namespace OnlineTest
