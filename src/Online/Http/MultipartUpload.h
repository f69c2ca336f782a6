#pragma once

// Multipart form uploads of HttpClient: text fields and files as one
// multipart/form-data POST whose answer must be a JSON object. Qt Network
// is tried first, then the system's curl, which reads the whole form from a
// configuration text on its standard input (no value or file name is ever
// a command-line argument). Only https URLs are sent.
//
// Threads: main thread only. Both waits run a local event loop, so callers
// must tolerate re-entry. Failures are logged; nothing is shown.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

namespace HttpClient {

// Form field name to text value, sent in key order.
using FormFields = QMap<QString, QString>;
// Form field name to the path of a local file.
using FormFiles = QMap<QString, QString>;

struct UploadFile {
    QString fieldName;
    QString fileName;
    QByteArray content;
};

// Skips empty paths and missing files silently, unreadable ones with a log line.
QList<UploadFile> loadUploadFiles(const FormFiles& files);

QString quoteCurlString(const QString& text);
QString quoteCurlConfigValue(const QString& text);

// The configuration text that curl reads on its standard input: one "form"
// line per copied file (field name to copy path), then one "form-string"
// line per field.
QByteArray curlFormConfig(
    const QList<UploadFile>& files, const QStringList& copyPaths, const FormFields& fields);

bool postMultipartQt(const QString& url, const FormFields& fields, const FormFiles& files, QJsonObject& reply,
    QByteArray* raw, int timeoutMs);
bool postMultipartCurl(const QString& url, const FormFields& fields, const FormFiles& files,
    QJsonObject& reply, QByteArray* raw);

// Qt first, then curl; on failure reply is { errMsg: the Qt attempt's reason }.
bool requestMultipartJson(const QString& url, const FormFields& fields, const FormFiles& files,
    QJsonObject& reply, QByteArray* raw, int timeoutMs);

} // namespace HttpClient
