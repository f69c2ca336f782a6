/*
 * Runs a Python HTTPS server as a child process and gives tests its address, its document root and
 * a record of its requests. The certificates are made with openssl on first use and shared by the
 * servers of the process. The constructor writes the script, starts it, reads the port it prints
 * and then makes Qt and child tools trust the CA. After that both sides exchange data through
 * files: put writes what will be served, and the script writes the logs that requests and posts
 * read back. A failed start leaves the port at 0 and a reason in failure.
 */
#include "Support/LoopbackHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdlib>

namespace OnlineTest {

namespace {

// Takes the document root, the log path, the certificate and its key, in that order. A request is
// recorded before it is answered, so a client that has its reply finds its line in the log.
// "/status/503/a/b.json" is split into status 503 and the file "/a/b.json", whereas a "/slow/"
// path keeps its prefix, so its file must be put below "slow/". Binding to port 0 lets the system
// pick a free port, which keeps servers running side by side apart.
const char* const kServer = R"PY(
import http.server, os, ssl, sys, threading, time
root, log = sys.argv[1], sys.argv[2]
lock = threading.Lock()
posts = 0

def record(line):
    with lock, open(log, "ab") as f:
        f.write(line + b"\n")

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def send_file(self, path):
        status = 200
        if path.startswith("/status/"):
            status, path = int(path.split("/")[2]), "/" + "/".join(path.split("/")[3:])
        full = os.path.join(root, path.lstrip("/").split("?")[0])
        if not os.path.isfile(full):
            self.send_response(404)
            self.send_header("Content-Type", "application/json")
            body = b'{"message": "Not Found"}'
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        data = open(full, "rb").read()
        self.send_response(status)
        self.send_header("Content-Type", "text/html" if full.endswith(".html") else "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if path.startswith("/slow/"):
            for i in range(0, len(data), 1024):
                self.wfile.write(data[i:i + 1024])
                self.wfile.flush()
                time.sleep(0.05)
        else:
            self.wfile.write(data)
    def do_GET(self):
        record(b"GET " + self.path.encode())
        if self.path == "/silent":
            time.sleep(60)
            return
        self.send_file(self.path)
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        record(b"POST " + self.path.encode() + b" " + body)
        with lock:
            global posts
            posts += 1
            with open("%s.post%d" % (log, posts), "wb") as f:
                f.write(self.headers.get("Content-Type", "").encode() + b"\n" + body)
        self.send_file(self.path)

context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[3], sys.argv[4])

class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    # The handshake runs in the request's thread, so a client that refuses
    # the certificate never holds up the others.
    def finish_request(self, request, client_address):
        request.settimeout(30)
        try:
            request = context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        super().finish_request(request, client_address)
    def handle_error(self, request, client_address):
        pass

server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

// waitForFinished also returns false when the program cannot be started, so a missing openssl is
// reported here as well.
bool run(const QString& folder, const QStringList& args, QString& failure)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        failure = QStringLiteral("openssl %1 failed: %2").arg(args.join(' '), QString::fromUtf8(process.readAllStandardError()));
        return false;
    }
    return true;
}

// One CA and server certificate per test process.
struct Certificates {
    QTemporaryDir dir;
    QString failure;
    QString ca() const { return dir.filePath("ca.pem"); }
    QString cert() const { return dir.filePath("server.pem"); }
    QString key() const { return dir.filePath("server.key"); }

    Certificates()
    {
        const QString d = dir.path();
        QFile ext(dir.filePath("ext.cnf"));
        ext.open(QIODevice::WriteOnly);
        // url() uses the bare address, so the certificate has to list it as an IP entry; a DNS
        // entry would not match it.
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        // Puts the bytes on disk before openssl reads the file.
        ext.close();
        // Each step needs the files of the one before: the CA, a signing request, then the
        // certificate the CA signs for it. The && chain stops at the first failure, whose text
        // stays in failure.
        run(d, { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                   "-subj", "/CN=Tonaspect Online Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                   "-addext", "keyUsage=critical,keyCertSign,cRLSign" },
            failure)
            && run(d, { "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1" }, failure)
            && run(d, { "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                          "-out", "server.pem", "-days", "2", "-extfile", "ext.cnf" },
                failure);
    }
};

const Certificates& certificates()
{
    // Built on the first call and kept until the process exits, so the paths handed to servers and
    // trust settings stay valid.
    static Certificates value;
    return value;
}

} // namespace

// Replaces Qt's CA list instead of adding to it, so connections with the default configuration
// then accept the test CA alone. Child processes see the variables only if they are started
// afterwards.
void LoopbackHttpsServer::trustTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(certificates().ca()));
    QSslConfiguration::setDefaultConfiguration(config);
    // Debian's curl reads CURL_CA_BUNDLE; OpenSSL-based tools SSL_CERT_FILE.
    setenv("SSL_CERT_FILE", QFile::encodeName(certificates().ca()).constData(), 1);
    setenv("CURL_CA_BUNDLE", QFile::encodeName(certificates().ca()).constData(), 1);
}

// Call this after constructing a server, since a successful constructor trusts the test CA again.
void LoopbackHttpsServer::distrustTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(config);
    unsetenv("SSL_CERT_FILE");
    unsetenv("CURL_CA_BUNDLE");
}

LoopbackHttpsServer::LoopbackHttpsServer()
{
    const Certificates& certs = certificates();
    if (!certs.failure.isEmpty()) {
        m_failure = certs.failure;
        return;
    }
    QDir().mkpath(root());
    QFile script(m_dir.filePath("server.py"));
    script.open(QIODevice::WriteOnly);
    script.write(kServer);
    script.close();
    m_process = std::make_unique<QProcess>();
    // The script's errors go to the test's own stderr, which leaves its stdout to the port line.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral("/usr/bin/python3"),
        { script.fileName(), root(), m_dir.filePath("requests.log"), certs.cert(), certs.key() });
    // The port is printed once the socket is listening, so the first line also means that
    // connections will be accepted.
    if (!m_process->waitForReadyRead(20000)) {
        m_failure = QStringLiteral("the loopback server did not start");
        return;
    }
    // "43817\n" becomes 43817; text that is no number gives 0, which isRunning takes as not
    // running.
    m_port = m_process->readLine().trimmed().toInt();
    trustTestCa();
}

// Killing ends the server even in the middle of a "/silent" or "/slow/" reply. The wait lets it go
// before m_dir deletes its files. Without certificates there is no process to end.
LoopbackHttpsServer::~LoopbackHttpsServer()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString LoopbackHttpsServer::url(const QString& path) const
{
    // The path goes in last, so percent escapes in it, such as %20, are not taken for place
    // markers.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString LoopbackHttpsServer::root() const
{
    return m_dir.filePath("root");
}

// The script looks a file up at each request, so contents can be added or replaced while it runs.
void LoopbackHttpsServer::put(const QString& path, const QByteArray& contents) const
{
    const QString full = root() + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(contents);
}

// Reads the numbered files from 1 until one is missing. The script counts them up under its lock,
// so the numbers have no gaps.
QList<LoopbackHttpsServer::Post> LoopbackHttpsServer::posts() const
{
    QList<Post> result;
    for (int n = 1;; ++n) {
        QFile file(m_dir.filePath(QStringLiteral("requests.log.post%1").arg(n)));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QByteArray bytes = file.readAll();
        // The cut is at the first line feed only, as the body may hold more: "text/plain\na\nb"
        // gives "text/plain" and "a\nb".
        const qsizetype cut = bytes.indexOf('\n');
        result.append(Post { bytes.left(cut), bytes.mid(cut + 1) });
    }
}

// The script creates the log at the first request, so a missing file means none so far. A body
// with line feeds spreads over several entries here; posts() returns it whole.
QStringList LoopbackHttpsServer::requests() const
{
    QFile file(m_dir.filePath("requests.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace OnlineTest
