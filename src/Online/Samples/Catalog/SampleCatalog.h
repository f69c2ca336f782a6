#pragma once

// The sample catalogue: which example recordings exist, where each lies on
// the download server and on disk, its size and SHA-256. One copy is built
// in (":/sampleLibrary/catalog.json"); a downloaded copy in the sample
// folder is used only when its detached signature ("catalog.json.sig",
// RSASSA-PKCS1-v1_5 with SHA-256, base64) verifies against a publisher key
// and its revision is newer.
//
// Threads: a plain value, used on the thread that loaded it; no locks.

#include "Online/Samples/Catalog/SampleCatalogEntry.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

class SampleCatalog {
public:
    static constexpr int32_t kSupportedVersion = 1;
    static QString builtInPath();

    int32_t catalogVersion = 0;
    int32_t revision = 0;
    QList<SampleCatalogTag> tags;
    QList<SampleCatalogEntry> samples;

    // A resource path or a file path.
    bool openFile(const QString& path, const QString& language);
    // True when at least one sample was accepted.
    bool parse(const QByteArray& bytes, const QString& language);
    // The built-in copy, replaced by the signed downloaded copy when that is newer.
    bool loadPreferringDownloaded(const QString& downloadedPath, const QString& language, const QString& builtInPath,
        const QList<QByteArray>& keys);

    std::optional<SampleCatalogEntry> findById(const QString& id) const;
    QString tagLabel(const QString& id) const;

    static QString localizedText(const QJsonObject& texts, const QString& language);
    static bool isPlainFileName(const QString& name);
    static bool matches(const SampleCatalogEntry& entry, const QSet<QString>& types, const QSet<QString>& tags);

    // Keys are DER SubjectPublicKeyInfo; only RSA keys of 2048 bits or more count.
    static bool verifySignature(const QByteArray& catalog, const QByteArray& signatureText, const QList<QByteArray>& keys);
    // Verifies, checks that the revision is newer and writes the signature and
    // the catalogue, both whole before either replaces its earlier file. The
    // installed revision, or -1.
    static int32_t installDownloaded(const QByteArray& catalog, const QByteArray& signatureText, const QString& targetPath,
        int32_t currentRevision, const QList<QByteArray>& keys);

    // The built-in publisher key, unless replaced.
    static QList<QByteArray> publisherKeys();
    // Puts other keys in place of the built-in ones (a signing set-up of
    // one's own, such as a staging server's); an empty list restores them.
    static void replacePublisherKeys(const QList<QByteArray>& keys);
};
