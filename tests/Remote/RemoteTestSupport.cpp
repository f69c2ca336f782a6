/*
 * Gives the remote-control tests a JSON line client, a log reader and a scope for two environment
 * variables. Client gathers what its socket delivers in a buffer, cuts it at line feeds and
 * appends each parsed object to replies. Its waiting methods run the Qt event loop until the
 * wanted state or number of replies is there, so replies come in only while a test waits or
 * processes events. The log and environment classes change state of the whole process until they
 * are destroyed.
 */
#include "RemoteTestSupport.h"

#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <atomic>

namespace RemoteTest {

QString uniqueName()
{
    // The pid keeps processes apart and the counter keeps calls apart: pid 50 gets
    // tsv-remote-test-50-1, then tsv-remote-test-50-2.
    static std::atomic<int> counter { 0 };
    return QStringLiteral("tsv-remote-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

Client::Client()
    : socket(std::make_unique<QLocalSocket>())
{
    QObject::connect(socket.get(), &QLocalSocket::readyRead, [this] { read(); });
}

bool Client::connectTo(const QString& path)
{
    socket->connectToServer(path);
    return QTest::qWaitFor([this] { return socket->state() == QLocalSocket::ConnectedState; }, 3000);
}

void Client::send(const QByteArray& bytes)
{
    socket->write(bytes);
    socket->flush();
}

void Client::read()
{
    m_pending += socket->readAll();
    // One read may bring several lines or only part of one; what follows the last line feed stays
    // in m_pending for the next read.
    for (;;) {
        const qsizetype feed = m_pending.indexOf('\n');
        if (feed < 0)
            break;
        replies.append(QJsonDocument::fromJson(m_pending.left(feed)).object());
        m_pending.remove(0, feed + 1);
    }
}

QJsonObject Client::call(const QString& method, const QJsonObject& params, int id, int timeoutMs)
{
    // The reply is picked by position, not by id: the next one to arrive is returned, so no
    // earlier request may still be waiting for its answer.
    const int before = replies.size();
    send(line(request(method, id, params)));
    if (!waitReplies(before + 1, timeoutMs))
        return {};
    return replies.at(before);
}

bool Client::waitReplies(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return replies.size() >= count; }, timeoutMs);
}

bool Client::waitDisconnected(int timeoutMs)
{
    return QTest::qWaitFor([this] { return socket->state() == QLocalSocket::UnconnectedState; }, timeoutMs);
}

bool Client::isConnected() const
{
    return socket->state() == QLocalSocket::ConnectedState;
}

LogCapture::LogCapture()
    : m_path(
        QDir::tempPath() + QStringLiteral("/tsv-remote-log-%1.log").arg(QCoreApplication::applicationPid()))
{
    Logger::getInstance()->open(m_path, Logger::Debug, true);
}

LogCapture::~LogCapture()
{
    Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    QFile::remove(m_path);
}

QString LogCapture::text() const
{
    Logger::getInstance()->flush();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

namespace {

std::optional<QByteArray> savedVariable(const char* name)
{
    // An unset variable is kept apart from an empty one, so that restoring can unset it again.
    return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
}

void restoreVariable(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

EnvironmentScope::EnvironmentScope(const QByteArray& runtime, const QByteArray& temp)
    : m_runtime(savedVariable("XDG_RUNTIME_DIR"))
    , m_temp(savedVariable("TMPDIR"))
{
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temp);
}

EnvironmentScope::~EnvironmentScope()
{
    restoreVariable("XDG_RUNTIME_DIR", m_runtime);
    restoreVariable("TMPDIR", m_temp);
}

QJsonObject request(const QString& method, const QJsonValue& id, const QJsonObject& params)
{
    QJsonObject object { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
        { QStringLiteral("method"), method } };
    // An undefined id is left out, which makes the request a notification; a null id is still
    // written.
    if (!id.isUndefined())
        object.insert(QStringLiteral("id"), id);
    if (!params.isEmpty())
        object.insert(QStringLiteral("params"), params);
    return object;
}

QByteArray line(const QJsonObject& object)
{
    // JSON escapes line feeds inside strings, so the one added here is the only one in the line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace RemoteTest
