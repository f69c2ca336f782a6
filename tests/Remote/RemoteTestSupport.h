#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLocalSocket>
#include <QString>

#include <memory>
#include <optional>

namespace RemoteTest {

// A socket name no other test process uses.
QString uniqueName();

// A real client on the remote-control socket, read on the test's own event loop.
class Client {
public:
    Client();
    bool connectTo(const QString& path);
    void send(const QByteArray& bytes);
    // Sends one request line and waits for its reply; an empty object when none came in time.
    QJsonObject call(
        const QString& method, const QJsonObject& params = {}, int id = 1, int timeoutMs = 15000);
    // Waits until count replies have arrived in total.
    bool waitReplies(int count, int timeoutMs = 5000);
    bool waitDisconnected(int timeoutMs = 5000);
    bool isConnected() const;

    QList<QJsonObject> replies;
    std::unique_ptr<QLocalSocket> socket;

private:
    void read();
    QByteArray m_pending;
};

// Opens the process's log into a temp file at the debug level and reads it back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QString text() const;
    bool contains(const QString& line) const { return text().contains(line); }

private:
    QString m_path;
};

// Points XDG_RUNTIME_DIR and TMPDIR elsewhere for one test and puts them back.
class EnvironmentScope {
public:
    EnvironmentScope(const QByteArray& runtime, const QByteArray& temp);
    ~EnvironmentScope();

private:
    std::optional<QByteArray> m_runtime;
    std::optional<QByteArray> m_temp;
};

QJsonObject request(const QString& method, const QJsonValue& id, const QJsonObject& params = {});
QByteArray line(const QJsonObject& object);

} // namespace RemoteTest
