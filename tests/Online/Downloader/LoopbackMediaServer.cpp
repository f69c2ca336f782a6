#include "Downloader/LoopbackMediaServer.h"

#include "Support/FakeTools.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace OnlineTest {

namespace {

const char* const kServer = R"PY(import http.server, os, sys
root = sys.argv[1]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        cookie = self.headers.get("Cookie", "")
        with open(os.path.join(root, "requests.log"), "a") as log:
            log.write("GET %s Cookie=%s\n" % (self.path, cookie))
        private = self.path.startswith("/private/")
        if private and "session=ok" not in cookie:
            self.send_response(403)
            self.end_headers()
            return
        name = os.path.basename(self.path)
        path = os.path.join(root, "files", name)
        if not self.path.startswith(("/open/", "/private/")) or not os.path.isfile(path):
            self.send_response(404)
            self.end_headers()
            return
        data = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", "audio/wav")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

} // namespace

LoopbackMediaServer::LoopbackMediaServer()
{
    writeText(m_dir.filePath("server.py"), kServer);
    m_process = std::make_unique<QProcess>();
    m_process->start("python3", { m_dir.filePath("server.py"), m_dir.path() });
    if (!m_process->waitForStarted(5000) || !m_process->waitForReadyRead(10000))
        return;
    m_port = m_process->readLine().trimmed().toInt();
}

LoopbackMediaServer::~LoopbackMediaServer()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString LoopbackMediaServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void LoopbackMediaServer::put(const QString& name, const QByteArray& contents) const
{
    writeText(m_dir.filePath("files/" + name), contents);
}

QStringList LoopbackMediaServer::requests() const
{
    QFile file(m_dir.filePath("requests.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QByteArray toneWav(int frames, int rate)
{
    QByteArray data(44 + 2 * frames, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, data.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, data.data() + at); };
    memcpy(data.data(), "RIFF", 4);
    put32(4, quint32(36 + 2 * frames));
    memcpy(data.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, quint32(rate));
    put32(28, quint32(rate * 2));
    put16(32, 2);
    put16(34, 16);
    memcpy(data.data() + 36, "data", 4);
    put32(40, quint32(2 * frames));
    for (int i = 0; i < frames; ++i)
        put16(44 + 2 * i, quint16(qint16(3000 * std::sin(2 * M_PI * 440.0 * i / rate))));
    return data;
}

} // namespace OnlineTest
