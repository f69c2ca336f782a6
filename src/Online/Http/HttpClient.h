#pragma once

// The request layer of the online services: form-encoded requests whose
// answer must be a JSON object, plain GETs, and the one network access
// manager that downloads share. A JSON request goes through Qt Network
// first and, when that fails or its answer is not JSON, through the
// system's curl.
//
// Threads: main thread only. Every wait runs a local event loop (the curl
// wait excludes user input), so callers must tolerate re-entry. Failures
// are logged and reported by the result; nothing is shown.

#include <QByteArray>
#include <QProcess>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;
class QNetworkReply;

namespace HttpClient {

enum class RequestMode { Auto = 0, QtOnly = 1, CurlOnly = 2 };

using Parameters = QMap<QString, QString>;

// Made on first use; released by releaseSharedManager or, at the latest, when the application
// object is destroyed.
QNetworkAccessManager* sharedManager();
void releaseSharedManager();

QByteArray formEncode(const Parameters& parameters);

// GET through the shared manager; out is left unchanged on failure.
bool get(const QUrl& url, QByteArray& out, int timeoutMs);

// GET through the shared manager without waiting: done runs on the main thread when the reply
// finishes, never after context is destroyed. reached is false for a network or HTTP error or a
// timeout (logged); answer is the reply's JSON object, empty when the body is none.
void getJsonAsync(const QUrl& url, int timeoutMs, QObject* context,
    std::function<void(bool reached, const QJsonObject& answer)> done);

// Waits until the reply finishes; the timer (timeout + 2000 ms) restarts
// whenever data moves. False when it had to abort the reply.
bool waitForReply(QNetworkReply* reply, int timeoutMs);

QString timeoutMessage(int timeoutMs, const QString& url);

// Logs the reply's finish, network and SSL errors (never ignored) and waits
// for it; on a timeout logs the message, stores it as reply's "errMsg" and
// returns false.
bool awaitLoggedReply(QNetworkReply* answer, int timeoutMs, const QString& url, QJsonObject& reply);

// The limits of a curl child: to start, and to finish.
constexpr int kCurlStartMs = 30000;
constexpr int kCurlWaitMs = 65000;
// Waits for the child without taking user input; kills it at the limit (false then).
bool runProcessWithTimeout(QProcess& process, int timeoutMs);
bool isJsonObject(const QByteArray& bytes);
// The request through Qt and, when that fails or its reply is no JSON object, through curl; bytes
// holds the reply of the way that answered. Without a JSON reply, reply's "errMsg" is the Qt
// attempt's error. label names the request in the log.
bool requestJsonWithFallback(const QString& label, QJsonObject& reply, QByteArray& bytes,
    const std::function<bool()>& throughQt, const std::function<bool()>& throughCurl);

bool postFormQt(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw, int timeoutMs);

// The body reaches curl on its standard input, never its command line.
bool runCurl(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw, bool post,
    const QString& header = {});

bool requestJson(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw = nullptr,
    RequestMode mode = RequestMode::Auto);

QString curlProgram();

} // namespace HttpClient
