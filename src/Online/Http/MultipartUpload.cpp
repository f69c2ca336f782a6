/*
 * Sends a form by two interchangeable routes: requestMultipartJson hands requestJsonWithFallback
 * one closure for each, both writing to the same reply and byte buffer. Either route refuses a URL
 * that is not https, then reads the files into memory with loadUploadFiles. The Qt route builds
 * the multipart body from those contents, while the curl route writes them to a temporary folder
 * and describes the form in the text that curlFormConfig makes.
 */
#include "Online/Http/MultipartUpload.h"

#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"
#include "Online/Http/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace HttpClient {

namespace {

const QString kErrMsg = QStringLiteral("errMsg");

QUrl parseUrl(const QString& url)
{
    return QUrl::fromEncoded(url.toLocal8Bit());
}

// Fields and files may carry personal data: they travel over TLS only.
bool refuseUnlessHttps(const QUrl& url, QJsonObject* reply)
{
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return false;
    const QString text
        = QStringLiteral("Refusing an upload to a URL that is not https: %1").arg(url.toString());
    logErrorQString(text);
    if (reply)
        (*reply)[kErrMsg] = text;
    return true;
}

} // namespace

QList<UploadFile> loadUploadFiles(const FormFiles& files)
{
    // Contents are held whole in memory. A skipped file leaves no gap, so an index into the result
    // need not match a position in the given map.
    QList<UploadFile> result;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString& path = it.value();
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            logErrorQString(QStringLiteral("Could not open file for upload: %1").arg(path));
            continue;
        }
        result.append(UploadFile { it.key(), QFileInfo(path).fileName(), file.readAll() });
    }
    return result;
}

QString quoteCurlString(const QString& text)
{
    // A text a"b becomes "a\"b". The multipart headers of the Qt route and the form values of the
    // curl route both use this.
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(QLatin1Char('"'));
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            quoted.append(QLatin1Char('\\'));
        quoted.append(c);
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

QString quoteCurlConfigValue(const QString& text)
{
    // A configuration entry is one line, so a line break inside a value has to become an escape; a
    // raw one would end the entry early.
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\t':
            quoted.append(QLatin1String("\\t"));
            break;
        case '\n':
            quoted.append(QLatin1String("\\n"));
            break;
        case '\r':
            quoted.append(QLatin1String("\\r"));
            break;
        case '"':
            quoted.append(QLatin1String("\\\""));
            break;
        case '\\':
            quoted.append(QLatin1String("\\\\"));
            break;
        default:
            quoted.append(c);
        }
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

QByteArray curlFormConfig(
    const QList<UploadFile>& files, const QStringList& copyPaths, const FormFields& fields)
{
    // The two lists are parallel: path i belongs to file i, and an empty path marks a copy that
    // failed and is left out.
    QByteArray config;
    for (qsizetype i = 0; i < files.size() && i < copyPaths.size(); ++i) {
        if (copyPaths[i].isEmpty())
            continue;
        // Quoting happens twice: here for curl's form parser, and below for its configuration
        // parser. Field doc, copy /t/upload0 and name a.txt give
        // doc=@"/t/upload0";filename="a.txt";type=application/octet-stream, whose inner quotes
        // then get backslashes in the configuration line.
        const QString value = files[i].fieldName + QStringLiteral("=@")
            + quoteCurlString(QString::fromLatin1(copyPaths[i].toLatin1())) + QStringLiteral(";filename=")
            + quoteCurlString(files[i].fileName) + QStringLiteral(";type=application/octet-stream");
        config.append("form = ");
        config.append(quoteCurlConfigValue(value).toUtf8());
        config.append('\n');
    }
    // Unlike form, form-string takes the value literally, so a text that begins with @ or contains
    // ;type= is sent as it stands.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        config.append("form-string = ");
        config.append(quoteCurlConfigValue(it.key() + QLatin1Char('=') + it.value()).toUtf8());
        config.append('\n');
    }
    return config;
}

bool postMultipartQt(const QString& url, const FormFields& fields, const FormFiles& files, QJsonObject& reply,
    QByteArray* raw, int timeoutMs)
{
    // A placeholder until the outcome is known: a refusal or an unusable reply overwrites it, and
    // an answer replaces the whole object.
    reply[kErrMsg] = QStringLiteral("waiting for network reply");
    logMessageText("Starting multipart network request");
    const QUrl target = parseUrl(url);
    if (refuseUnlessHttps(target, &reply))
        return false;

    QNetworkRequest request(target);
    request.setTransferTimeout(timeoutMs);
    QNetworkAccessManager manager;
    auto multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // Names are quoted strings with a backslash before every quote and
    // backslash, so a quote in a file name cannot end the parameter early.
    for (const UploadFile& file : loadUploadFiles(files)) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=%1; filename=%2")
                .arg(quoteCurlString(file.fieldName), quoteCurlString(file.fileName)));
        part.setBody(file.content);
        multiPart->append(part);
    }
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=%1").arg(quoteCurlString(it.key())));
        part.setBody(it.value().toUtf8());
        multiPart->append(part);
    }

    // post does not take ownership of the body, so multiPart must outlive the reply. Locals are
    // destroyed in reverse order, here the reply, the body and then the manager; keep the
    // declarations in this order.
    std::unique_ptr<QNetworkReply> answer(manager.post(request, multiPart.get()));
    if (!awaitLoggedReply(answer.get(), timeoutMs, url, reply))
        return false;
    const QByteArray bytes = answer->readAll();
    // A JSON error report with an HTTP status reaches the caller as an answer.
    const bool usable = answer->error() == QNetworkReply::NoError
        || (answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && isJsonObject(bytes));
    if (!usable) {
        reply[kErrMsg] = answer->errorString();
        logErrorQString(QStringLiteral("Network Error: %1").arg(answer->errorString()));
        return false;
    }
    if (raw)
        *raw = bytes;
    // A body that is no JSON object leaves reply empty yet still returns true;
    // requestJsonWithFallback goes by the bytes and turns to curl.
    reply = QJsonDocument::fromJson(bytes).object();
    return true;
}

bool postMultipartCurl(
    const QString& url, const FormFields& fields, const FormFiles& files, QJsonObject& reply, QByteArray* raw)
{
    logMessageText("Starting multipart request through curl");
    // The null keeps the refusal out of reply. Failures in this function are only logged, so the
    // errMsg of the Qt attempt survives.
    if (refuseUnlessHttps(parseUrl(url), nullptr))
        return false;
    // The folder and its copies are removed when this object goes out of scope, so it must live
    // until curl has finished reading.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        logErrorQString(
            QStringLiteral("No folder for the upload through curl: %1").arg(folder.errorString()));
        return false;
    }
    const QList<UploadFile> uploads = loadUploadFiles(files);
    QStringList copies;
    // Copies get numbered names, and the real name travels only as the filename parameter. A
    // failed copy adds an empty path to keep the list in step with uploads.
    for (qsizetype n = 0; n < uploads.size(); ++n) {
        const QString path = folder.filePath(QStringLiteral("upload%1").arg(n));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(uploads[n].content) != uploads[n].content.size()) {
            logErrorQString(
                QStringLiteral("Could not copy %1 for the upload through curl").arg(uploads[n].fileName));
            copies.append(QString());
            continue;
        }
        copies.append(QFileInfo(path).absoluteFilePath());
    }
    const QByteArray config = curlFormConfig(uploads, copies, fields);

    QProcess process;
    GivenEnvironment::applyTo(process);
    process.setWorkingDirectory(folder.path());
    // With --fail an HTTP error status becomes a non-zero exit code, so unlike the Qt route a JSON
    // error report is not returned as an answer. The speed options give up after 30 s below 1 byte
    // per second. "--config -" reads the form from standard input, and "--" keeps the URL from
    // being read as an option.
    const QStringList args { QStringLiteral("--silent"), QStringLiteral("--show-error"),
        QStringLiteral("--fail"), QStringLiteral("--proto"), QStringLiteral("=https"),
        QStringLiteral("--connect-timeout"), QStringLiteral("30"), QStringLiteral("--speed-limit"),
        QStringLiteral("1"), QStringLiteral("--speed-time"), QStringLiteral("30"), QStringLiteral("--config"),
        QStringLiteral("-"), QStringLiteral("--"), url };
    process.start(curlProgram(), args, QIODevice::ReadWrite);
    if (!process.waitForStarted(kCurlStartMs)) {
        logErrorText("curl failed to start");
        return false;
    }
    process.write(config);
    // curl reads its configuration up to the end of input, so without this it would wait for more
    // until the time limit.
    process.closeWriteChannel();
    if (!runProcessWithTimeout(process, kCurlWaitMs)) {
        Logger::logf(Logger::Error, "curl did not finish within %d s", kCurlWaitMs / 1000);
        return false;
    }
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        if (raw)
            *raw = output;
        reply = QJsonDocument::fromJson(output).object();
        return true;
    }
    logErrorQString(QStringLiteral("curl exited with code %1: %2")
                        .arg(process.exitCode())
                        .arg(QString::fromUtf8(process.readAllStandardError())));
    return false;
}

bool requestMultipartJson(const QString& url, const FormFields& fields, const FormFiles& files,
    QJsonObject& reply, QByteArray* raw, int timeoutMs)
{
    // The fallback has to inspect the bytes even when the caller wants none, hence the local
    // buffer. The closures capture by reference, which holds because both run before this function
    // returns.
    QByteArray local;
    QByteArray& bytes = raw ? *raw : local;
    return requestJsonWithFallback(QStringLiteral("Multipart request"), reply, bytes,
        [&] { return postMultipartQt(url, fields, files, reply, &bytes, timeoutMs); },
        [&] { return postMultipartCurl(url, fields, files, reply, &bytes); });
}

} // namespace HttpClient
