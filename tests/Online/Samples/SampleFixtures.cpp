/*
 * Makes the signed catalogues and sample files that the tests feed to the library. Keys and
 * signatures come from the openssl command line tool, while entries and whole catalogues are built
 * as JSON with matching sizes and digests. A caller builds entries with sample(), joins them with
 * catalog() and signs the resulting bytes unchanged. A key that could not be made stays invalid
 * and keeps the reason, so tests can skip.
 */
#include "Samples/SampleFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>

#include <memory>

namespace SampleTest {

namespace {

// Sets output only on success and failure only on error. A program that cannot be started also
// ends up in the failure branch, as waitForFinished() then returns false.
bool openssl(const QStringList& args, const QByteArray& input, QByteArray& output, QString& failure)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), args);
    process.write(input);
    // Signals end of input. Without it a command that reads standard input, such as dgst, would
    // wait for more until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        failure = QStringLiteral("openssl %1: %2").arg(args.join(' '), QString::fromUtf8(process.readAllStandardError()));
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

} // namespace

// Keys are cached for the whole process, as making RSA keys is slow. The serial yields distinct
// keys of one kind, such as "rsa:2048#0" and "rsa:2048#1". Entries are not removed, so the
// returned reference stays valid; a failed key is kept too and not tried again.
const SigningKey& SigningKey::make(const QString& kind, int serial)
{
    static QMap<QString, std::shared_ptr<SigningKey>> keys;
    const QString name = kind + QLatin1Char('#') + QString::number(serial);
    if (!keys.contains(name))
        keys.insert(name, std::shared_ptr<SigningKey>(new SigningKey(kind)));
    return *keys.value(name);
}

SigningKey::SigningKey(const QString& kind)
{
    const QString pem = m_dir.filePath(QStringLiteral("key.pem"));
    QStringList args { "genpkey", "-out", pem };
    // "rsa:2048" gives mid(4) = "2048" as the key length. Any kind without the "rsa:" prefix
    // becomes a P-256 key.
    if (kind.startsWith(QLatin1String("rsa:")))
        args << "-algorithm" << "RSA" << "-pkeyopt" << QStringLiteral("rsa_keygen_bits:%1").arg(kind.mid(4));
    else
        args << "-algorithm" << "EC" << "-pkeyopt" << "ec_paramgen_curve:P-256";
    QByteArray ignored;
    // m_der is filled only if both commands succeed, and isValid() relies on that.
    if (openssl(args, {}, ignored, m_failure))
        openssl({ "pkey", "-in", pem, "-pubout", "-outform", "DER" }, {}, m_der, m_failure);
}

// Reads the private key from m_dir, which therefore lives as long as the key object. If openssl
// fails, the result is empty.
QByteArray SigningKey::sign(const QByteArray& bytes) const
{
    QByteArray signature;
    QString failure;
    openssl({ "dgst", "-sha256", "-sign", m_dir.filePath(QStringLiteral("key.pem")) }, bytes, signature, failure);
    return signature.toBase64();
}

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject sample(const QString& id, const QString& url, qint64 bytes, const QString& digest, const QString& type,
    const QStringList& tags)
{
    // Format comes from the file name, so "take.flac" gives "flac".
    return QJsonObject {
        { "id", id },
        { "type", type },
        { "tags", QJsonArray::fromStringList(tags) },
        { "title", QJsonObject { { "en", id + QStringLiteral(" title") } } },
        { "description", QJsonObject { { "en", id + QStringLiteral(" description") } } },
        { "media", QJsonObject { { "url", url }, { "bytes", static_cast<double>(bytes) }, { "sha256", digest } } },
        { "audioSibling", QJsonValue::Null },
        { "format", QFileInfo(url).suffix() },
        { "durationSec", 0 },
        { "minAppVersion", "" },
    };
}

QJsonObject sample(const QString& id, const QString& url, const QByteArray& contents, const QString& type, const QStringList& tags)
{
    return sample(id, url, contents.size(), sha256(contents), type, tags);
}

QByteArray catalog(int revision, const QList<QJsonObject>& samples, const QStringList& tagIds)
{
    QJsonArray tags;
    // Only declared tags get a label, the id in capitals: "solo" becomes "SOLO". A sample may
    // still carry tags that are not declared here.
    for (const QString& id : tagIds)
        tags.append(QJsonObject { { "id", id }, { "label", QJsonObject { { "en", id.toUpper() } } } });
    QJsonArray entries;
    for (const QJsonObject& object : samples)
        entries.append(object);
    return QJsonDocument(QJsonObject { { "catalogVersion", 1 }, { "revision", revision }, { "tags", tags }, { "samples", entries } })
        .toJson();
}

void write(const QString& path, const QByteArray& bytes)
{
    // QFile does not create missing folders, so this has to come before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sampleLibraryFolder()
{
    // Works on the text of the path alone: /src/tests/data becomes /src/sampleLibrary.
    return QDir::cleanPath(qEnvironmentVariable("TSV_TEST_DATA") + QStringLiteral("/../../sampleLibrary"));
}

} // namespace SampleTest
