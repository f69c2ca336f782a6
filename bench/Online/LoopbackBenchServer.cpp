/*
 * Prepares a private certificate authority and a server certificate with openssl, makes Qt and the
 * environment trust that authority, then runs a Python server as a child and reads its two ports
 * from the first output line. The order is fixed: the server needs the certificate files, and URLs
 * need the ports. Callers test isRunning() before asking for a URL, since failed steps leave the
 * ports at zero. Served files and downloads lie in sibling subfolders of one temporary folder.
 */
#include "LoopbackBenchServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdlib>
#include <random>

namespace {

QString tmpfsOrTemp()
{
    return QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm/tsv-online-bench-XXXXXX")
                                              : QDir::tempPath() + QStringLiteral("/tsv-online-bench-XXXXXX");
}

} // namespace

LoopbackBenchServer& LoopbackBenchServer::instance()
{
    // Destroyed at process exit, which ends the Python child and removes the folder with it.
    static LoopbackBenchServer server;
    return server;
}

LoopbackBenchServer::LoopbackBenchServer()
    : m_dir(tmpfsOrTemp())
{
    QDir(m_dir.path()).mkpath("root");
    QDir(m_dir.path()).mkpath("scratch");
    if (!m_dir.isValid() || !makeCertificates())
        return;

    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Replaces the list of authorities instead of adding to it, so Qt connections that use the
    // default configuration accept only certificates from this one.
    config.setCaCertificates(QSslCertificate::fromPath(caFile()));
    QSslConfiguration::setDefaultConfiguration(config);
    // Child processes started from here on inherit both variables; the final 1 overwrites values
    // set by the user.
    setenv("SSL_CERT_FILE", QFile::encodeName(caFile()).constData(), 1);
    setenv("CURL_CA_BUNDLE", QFile::encodeName(caFile()).constData(), 1);

    m_process = std::make_unique<QProcess>();
    // Only standard error is passed through; standard output stays readable here for the port
    // line.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start("python3",
        { QStringLiteral(TSV_SOURCE_DIR "/bench/Online/loopback_server.py"), m_dir.filePath("root"),
            m_dir.filePath("server.pem"), m_dir.filePath("server.key") });
    bool started = m_process->waitForStarted(10000);
    // One read may bring only part of a line, so the wait repeats until a line end has arrived. A
    // timeout or an early exit of the server ends it with false.
    while (started && !m_process->canReadLine())
        started = m_process->waitForReadyRead(20000);
    if (!started) {
        m_failure = QStringLiteral("the loopback server did not start");
        return;
    }
    const QByteArray line = m_process->readLine().trimmed();
    // A line such as "8080 8443" gives HTTP port 8080 and HTTPS port 8443. Text that is no number
    // becomes 0, which isRunning() rejects.
    const QList<QByteArray> ports = line.split(' ');
    if (ports.size() == 2) {
        m_httpPort = ports[0].toInt();
        m_httpsPort = ports[1].toInt();
    }
    if (!isRunning())
        m_failure = QStringLiteral("the loopback server gave no ports: ") + QString::fromUtf8(line);
}

LoopbackBenchServer::~LoopbackBenchServer()
{
    // The process is null when the constructor returned early. Waiting after the kill makes sure
    // the server has let go of the folder before m_dir deletes it.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// Each step reads what an earlier one wrote: the authority's key and certificate, then the
// server's key and request, then the request signed by the authority.
bool LoopbackBenchServer::makeCertificates()
{
    QFile ext(m_dir.filePath("ext.cnf"));
    ext.open(QIODevice::WriteOnly);
    // Clients compare the host in the URL with these alternative names, so the address used by
    // url() has to be among them.
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    const QList<QStringList> steps {
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
            "/CN=Tonaspect Online Bench CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
            "keyUsage=critical,keyCertSign,cRLSign" },
        { "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1" },
        { "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
            "server.pem", "-days", "2", "-extfile", "ext.cnf" },
    };
    for (const QStringList& args : steps) {
        QProcess openssl;
        openssl.setWorkingDirectory(m_dir.path());
        openssl.start("openssl", args);
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            m_failure = QStringLiteral("openssl %1 failed: %2")
                            .arg(args.first(), QString::fromUtf8(openssl.readAllStandardError()));
            return false;
        }
    }
    return true;
}

QString LoopbackBenchServer::url(bool https, const QString& path) const
{
    // The path is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(https ? m_httpsPort : m_httpPort)
        .arg(path);
}

QString LoopbackBenchServer::caFile() const
{
    return m_dir.filePath("ca.pem");
}

QString LoopbackBenchServer::scratchFolder() const
{
    return m_dir.filePath("scratch");
}

QString LoopbackBenchServer::provideFile(const QString& name, qint64 size)
{
    const QString path = m_dir.filePath("root/" + name);
    // A file of the right size is reused without looking at its contents.
    if (QFileInfo(path).size() == size)
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The size is the seed, so equal sizes give equal bytes.
    std::mt19937_64 random(size);
    QByteArray block(1 << 20, Qt::Uninitialized);
    // For 200,000,000 bytes this writes 190 full blocks of 1 MiB and a last one of 770,560 bytes.
    for (qint64 left = size; left > 0;) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (qsizetype i = 0; i < block.size() / 8; ++i)
            words[i] = random();
        const qint64 n = std::min<qint64>(left, block.size());
        file.write(block.constData(), n);
        left -= n;
    }
    return path;
}

void LoopbackBenchServer::putFile(const QString& name, const QByteArray& contents)
{
    QFile file(m_dir.filePath("root/" + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}
