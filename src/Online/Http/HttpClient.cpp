#include "Online/Http/HttpClient.h"

#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"
#include "Core/Threads/HangWatchdogAllowance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslError>
#include <QThread>
#include <QTimer>

#include <memory>

namespace HttpClient {

namespace {

QNetworkAccessManager* s_manager = nullptr;

} // namespace

bool isJsonObject(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && doc.isObject();
}

bool runProcessWithTimeout(QProcess& process, int timeoutMs)
{
    HangWatchdogAllowance allowance;
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        if (clock.elapsed() >= timeoutMs) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        process.waitForFinished(20);
    }
    return true;
}

QNetworkAccessManager* sharedManager()
{
    if (!s_manager) {
        s_manager = new QNetworkAccessManager();
        // Released while the application object still exists: once it is gone, the manager's
        // network thread delivers no more events, so what it still had to delete (the parts of
        // an aborted request) would stay behind.
        qAddPostRoutine(releaseSharedManager);
    }
    return s_manager;
}

void releaseSharedManager()
{
    if (s_manager)
        qRemovePostRoutine(releaseSharedManager);
    delete s_manager;
    s_manager = nullptr;
}

QByteArray formEncode(const Parameters& parameters)
{
    QByteArray body;
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (it != parameters.constBegin())
            body.append('&');
        body.append(it.key().toUtf8());
        body.append('=');
        body.append(QUrl::toPercentEncoding(it.value()));
    }
    return body;
}

QString timeoutMessage(int timeoutMs, const QString& url)
{
    return QStringLiteral("Network timeout after %1 ms of inactivity: %2").arg(timeoutMs).arg(url);
}

bool waitForReply(QNetworkReply* reply, int timeoutMs)
{
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    bool finished = false;
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(timeoutMs + 2000);
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
        loop.quit();
    });
    auto restart = [&timer] { timer.start(); };
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, restart);
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, restart);
    QObject::connect(reply, &QNetworkReply::redirected, &loop, restart);
    timer.start();
    HangWatchdogAllowance allowance;
    if (!finished)
        loop.exec();
    return finished && !timedOut;
}

bool get(const QUrl& url, QByteArray& out, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(sharedManager()->get(request));
    const bool finished = waitForReply(reply.get(), timeoutMs);
    bool ok = false;
    if (finished && reply->error() == QNetworkReply::NoError) {
        out = reply->readAll();
        ok = true;
    } else if (finished) {
        qWarning("Network error: %s", qPrintable(reply->errorString()));
        logErrorQString(QStringLiteral("Network Error: %1").arg(reply->errorString()));
    } else {
        const QString text = timeoutMessage(timeoutMs, url.toString());
        qWarning("%s", qPrintable(text));
        logErrorQString(text);
    }
    return ok;
}

void getJsonAsync(const QUrl& url, int timeoutMs, QObject* context,
    std::function<void(bool reached, const QJsonObject& answer)> done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = sharedManager()->get(request);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        if (reply->error() != QNetworkReply::NoError) {
            logErrorQString(QStringLiteral("Network Error: %1 (%2)")
                                .arg(reply->errorString(), reply->url().toString(QUrl::RemoveQuery)));
            done(false, {});
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        done(true, document.isObject() ? document.object() : QJsonObject());
    });
    // Also when the context ended first.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

bool awaitLoggedReply(QNetworkReply* answer, int timeoutMs, const QString& url, QJsonObject& reply)
{
    QObject::connect(answer, &QNetworkReply::finished, [] { logMessageText("Received finished signal"); });
    QObject::connect(answer, &QNetworkReply::errorOccurred, [](QNetworkReply::NetworkError code) {
        Logger::logf(Logger::Error, "Network error: %d", static_cast<int>(code));
    });
    // SSL errors are never ignored, so such a request fails.
    QObject::connect(answer, &QNetworkReply::sslErrors, [](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            logErrorQString(QStringLiteral("SSL error: %1").arg(error.errorString()));
    });

    if (!waitForReply(answer, timeoutMs)) {
        const QString text = timeoutMessage(timeoutMs, url);
        qWarning("%s", qPrintable(text));
        logErrorQString(text);
        reply[QStringLiteral("errMsg")] = text;
        return false;
    }
    return true;
}

bool postFormQt(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw, int timeoutMs)
{
    reply[QStringLiteral("errMsg")] = QStringLiteral("waiting for network reply");
    logMessageText("Starting network request");

    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeoutMs);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> answer(manager.post(request, formEncode(parameters)));
    if (!awaitLoggedReply(answer.get(), timeoutMs, url, reply))
        return false;
    if (answer->error() != QNetworkReply::NoError) {
        reply[QStringLiteral("errMsg")] = answer->errorString();
        logErrorQString(QStringLiteral("Network Error: %1").arg(answer->errorString()));
        return false;
    }
    const QByteArray bytes = answer->readAll();
    if (bytes.isEmpty())
        logErrorText("Network reply is empty!");
    if (raw)
        *raw = bytes;
    reply = QJsonDocument::fromJson(bytes).object();
    return true;
}

bool runCurl(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw, bool post,
    const QString& header)
{
    const QByteArray body = formEncode(parameters);
    QStringList args { QStringLiteral("-X"), post ? QStringLiteral("POST") : QStringLiteral("GET"),
        QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--fail"),
        QStringLiteral("--proto"), QStringLiteral("=https"), QStringLiteral("--connect-timeout"), QStringLiteral("30"),
        QStringLiteral("--max-time"), QStringLiteral("60") };
    // The body may carry an access token: standard input, not the command line.
    if (!body.isEmpty())
        args << QStringLiteral("--data-binary") << QStringLiteral("@-");
    if (!header.isEmpty())
        args << QStringLiteral("--header") << header;
    args << QStringLiteral("--") << url;

    logMessageQString(QStringLiteral("Running curl:\n%1").arg(curlProgram()));
    QProcess process;
    GivenEnvironment::applyTo(process);
    process.start(curlProgram(), args, QIODevice::ReadWrite);
    if (!process.waitForStarted(kCurlStartMs)) {
        logErrorText("curl failed to start");
        return false;
    }
    process.write(body);
    process.closeWriteChannel();
    if (!runProcessWithTimeout(process, kCurlWaitMs)) {
        Logger::logf(Logger::Error, "curl did not finish within %d s", kCurlWaitMs / 1000);
        return false;
    }
    const QByteArray output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    if (!errors.isEmpty()) {
        logErrorQString(QStringLiteral("curl error:\n%1").arg(QString::fromUtf8(errors)));
        return false;
    }
    if (output.isEmpty()) {
        logErrorText("curl result empty");
        return false;
    }
    if (raw)
        *raw = output;
    reply = QJsonDocument::fromJson(output).object();
    return true;
}

bool requestJson(const QString& url, const Parameters& parameters, QJsonObject& reply, QByteArray* raw, RequestMode mode)
{
    QByteArray local;
    QByteArray& bytes = raw ? *raw : local;
    if (mode == RequestMode::CurlOnly)
        return runCurl(url, parameters, reply, &bytes, true);
    if (mode == RequestMode::QtOnly)
        return postFormQt(url, parameters, reply, &bytes, 30000);

    return requestJsonWithFallback(QStringLiteral("Request"), reply, bytes,
        [&] { return postFormQt(url, parameters, reply, &bytes, 30000); },
        [&] { return runCurl(url, parameters, reply, &bytes, true); });
}

bool requestJsonWithFallback(const QString& label, QJsonObject& reply, QByteArray& bytes,
    const std::function<bool()>& throughQt, const std::function<bool()>& throughCurl)
{
    QString kept;
    if (throughQt()) {
        if (isJsonObject(bytes))
            return true;
        kept = QStringLiteral("Unexpected reply from the server");
        logErrorQString(QStringLiteral("%1: the reply through Qt is not JSON (%2 bytes)").arg(label).arg(bytes.size()));
    } else {
        kept = reply.value(QStringLiteral("errMsg")).toString();
    }
    logMessageQString(QStringLiteral("%1 through Qt failed, trying curl").arg(label));
    bytes.clear();
    if (throughCurl()) {
        if (isJsonObject(bytes))
            return true;
        logErrorQString(QStringLiteral("%1: the reply through curl is not JSON either (%2 bytes)").arg(label).arg(bytes.size()));
    }
    reply = QJsonObject {};
    reply[QStringLiteral("errMsg")] = kept;
    return false;
}

QString curlProgram()
{
    return QStringLiteral("curl");
}

} // namespace HttpClient
