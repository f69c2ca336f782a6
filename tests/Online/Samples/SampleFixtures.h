#pragma once

// Shared pieces of the sample tests: RSA keys made at test time with openssl
// that sign catalogues, and small catalogue documents.

#include "Online/Samples/Catalog/SampleCatalog.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace SampleTest {

class SigningKey {
public:
    // "rsa:2048", "rsa:1024", "ec" and so on; made once per process and kind.
    static const SigningKey& make(const QString& kind, int serial = 0);
    static const SigningKey& publisher() { return make(QStringLiteral("rsa:2048")); }

    bool isValid() const { return !m_der.isEmpty(); }
    QString failure() const { return m_failure; }
    QByteArray publicDer() const { return m_der; }
    // Base64 text of the signature over the bytes, as they are.
    QByteArray sign(const QByteArray& bytes) const;

private:
    explicit SigningKey(const QString& kind);
    QTemporaryDir m_dir;
    QByteArray m_der;
    QString m_failure;
};

// Puts the test publisher's key in place of the built-in one for the life of
// the object.
class TestPublisher {
public:
    TestPublisher() { SampleCatalog::replacePublisherKeys({ SigningKey::publisher().publicDer() }); }
    ~TestPublisher() { SampleCatalog::replacePublisherKeys({}); }
};

QJsonObject sample(const QString& id, const QString& url, const QByteArray& contents = "sample",
    const QString& type = QStringLiteral("A"), const QStringList& tags = {});
QJsonObject sample(const QString& id, const QString& url, qint64 bytes, const QString& sha256,
    const QString& type = QStringLiteral("A"), const QStringList& tags = {});
QByteArray catalog(int revision, const QList<QJsonObject>& samples, const QStringList& tagIds = {});
QString sha256(const QByteArray& bytes);

void write(const QString& path, const QByteArray& bytes);
QByteArray read(const QString& path);

// The folder of the recordings and catalogue that the program ships.
QString sampleLibraryFolder();

} // namespace SampleTest
