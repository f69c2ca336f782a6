/*
 * Reads a JSON catalog of samples into tags and entries with texts in one language, and decides
 * whether a downloaded catalog may take the place of the built-in one. Loading goes through parse,
 * which refills the object's lists, version and revision. Downloaded bytes must pass
 * verifySignature before they are parsed, both when they are installed and again when they are
 * loaded, and they win only with a higher revision. The signature is kept beside the catalog under
 * the same path plus .sig.
 */
#include "Online/Samples/Catalog/SampleCatalog.h"

#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

// Resources of a static library need an explicit initialisation.
static void initSampleLibraryResources()
{
    // This macro does not work inside a namespace, so the function has to stay at global scope.
    Q_INIT_RESOURCE(sampleLibrary);
}

namespace {

template <typename Int> Int truncated(const QJsonValue& value)
{
    // A missing value or one of another type counts as 0, so a catalog without a revision has
    // revision 0. Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    // Out-of-range numbers saturate instead of overflowing the conversion.
    if (number <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // The int64_t maximum turns into 2^63 as a double, one more than the type can hold, so the
    // comparison must be >= to keep that value from the cast.
    if (number >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(number);
}

// The list is shared by the whole process; while it is empty, publisherKeys falls back to the
// built-in key.
QList<QByteArray>& replacedKeys()
{
    static QList<QByteArray> keys;
    return keys;
}

// RSA-3072, DER SubjectPublicKeyInfo.
const char kPublisherKey[] = "MIIBojANBgkqhkiG9w0BAQEFAAOCAY8AMIIBigKCAYEAj9OZRvoAWakz9QjcfrU2nVwrWViodnQiz8BezF6EJG50"
                             "sZLHGm1m8xRtdLYfW5T5gKE2P/Veyo1BHgvK6Dpr0vGMzIyRNUHQF/MWWOGcUs66EyGiDQ4EDkrE8O8PospoPIVP"
                             "cHWuKfoo5A2uiv7jc9RFR3qXsuknEKdJ0hHdAqWkzmXQt7AvoZYLx/N95xqjBB/15ahp02qz0bqG07Y536g+6UkV"
                             "CHbSYx4cbDPPYPr6l8jdZIlvuAtTX67GpZvTx08k2b17od7YbWDF9pBCbv/VGefhNHWdj0TCPSnznQ1Dm+OEq7ZE"
                             "zwC0ZNYx48dVCWd99FNPF0AEe0gjYscQWDklQ5oTGKde+MamdnkpMdtyAxR4nf8bTR3Se1zDejfYWbHpShT/AUWv"
                             "yCFoPC/Z5iH1dSaxHb4yOTrHdPJ32p/J7sT5hrO0Ldp0dwnTe5ZKFY2bVfoq5rdCMj66unzWGjENpKHIuFLf7Xon"
                             "EpivBvAa0Zp+NclG/2zAwTI9qW7JAgMBAAE=";

// The constant false lets a caller log and fail in one return statement.
bool failToWrite(const QString& path, const IO::WholeFileWriter& file)
{
    logErrorQString(QStringLiteral("SampleCatalog: cannot write %1 (%2)").arg(path, file.errorString()));
    return false;
}

// Both files are written before either replaces its earlier one, so that a disk that fills keeps
// the earlier pair whole.
bool savePair(const QString& catalogPath, const QByteArray& catalog, const QString& signaturePath,
    const QByteArray& signature)
{
    IO::WholeFileWriter signatureFile(signaturePath);
    IO::WholeFileWriter catalogFile(catalogPath);
    if (!signatureFile.open() || !signatureFile.write(signature))
        return failToWrite(signaturePath, signatureFile);
    if (!catalogFile.open() || !catalogFile.write(catalog) || !catalogFile.commit())
        return failToWrite(catalogPath, catalogFile);
    // The signature is committed last, and only once the catalog has been replaced, so a catalog
    // that could not be replaced keeps the signature that matches it.
    return signatureFile.commit() || failToWrite(signaturePath, signatureFile);
}

} // namespace

QString SampleCatalog::builtInPath()
{
    initSampleLibraryResources();
    return QStringLiteral(":/sampleLibrary/catalog.json");
}

bool SampleCatalog::openFile(const QString& path, const QString& language)
{
    if (path.startsWith(QLatin1Char(':')))
        initSampleLibraryResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logErrorQString(QStringLiteral("SampleCatalog: cannot open catalog %1").arg(path));
        // Emptied here because parse, which otherwise does this, is not reached; entries of an
        // earlier load must not remain after a failure.
        tags.clear();
        samples.clear();
        return false;
    }
    return parse(file.readAll(), language);
}

QString SampleCatalog::localizedText(const QJsonObject& texts, const QString& language)
{
    // The order is the wanted language, then English, then the smallest key: {fr, de} asked for es
    // gives the de text. A wanted language that is present but empty ends the search, and parse
    // then substitutes an id or file name for labels and titles.
    if (texts.isEmpty())
        return {};
    if (texts.contains(language))
        return texts.value(language).toString();
    if (texts.contains(QLatin1String("en")))
        return texts.value(QLatin1String("en")).toString();
    const QStringList keys = texts.keys();
    QString first = keys.first();
    for (const QString& key : keys) {
        if (key < first)
            first = key;
    }
    return texts.value(first).toString();
}

bool SampleCatalog::isPlainFileName(const QString& name)
{
    // Rejects anything that could lead out of a folder or that Windows forbids in names: song.mp3
    // passes, while .., a/b.mp3 and C:x do not.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

bool SampleCatalog::parse(const QByteArray& bytes, const QString& language)
{
    tags.clear();
    samples.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                        : QStringLiteral("the top level is not an object");
        logErrorQString(QStringLiteral("SampleCatalog: JSON parse error: %1").arg(reason));
        return false;
    }
    const QJsonObject root = document.object();
    catalogVersion = truncated<int32_t>(root.value(QLatin1String("catalogVersion")));
    // A newer format is refused as a whole instead of being read in part; the lists are already
    // empty at this point.
    if (catalogVersion > kSupportedVersion) {
        logErrorQString(
            QStringLiteral("SampleCatalog: catalogVersion %1 is newer than supported %2").arg(catalogVersion).arg(kSupportedVersion));
        return false;
    }
    revision = truncated<int32_t>(root.value(QLatin1String("revision")));

    // toArray and toObject give empty results for a missing or mistyped value, so malformed parts
    // produce no entries and do not fail the load.
    for (const QJsonValue& value : root.value(QLatin1String("tags")).toArray()) {
        const QJsonObject object = value.toObject();
        SampleCatalogTag tag { object.value(QLatin1String("id")).toString(),
            localizedText(object.value(QLatin1String("label")).toObject(), language) };
        if (tag.id.isEmpty())
            continue;
        if (tag.label.isEmpty())
            tag.label = tag.id;
        tags.append(tag);
    }

    for (const QJsonValue& value : root.value(QLatin1String("samples")).toArray()) {
        const QJsonObject object = value.toObject();
        const QJsonObject media = object.value(QLatin1String("media")).toObject();
        SampleCatalogEntry entry;
        entry.id = object.value(QLatin1String("id")).toString();
        entry.type = object.value(QLatin1String("type")).toString();
        for (const QJsonValue& tag : object.value(QLatin1String("tags")).toArray()) {
            const QString text = tag.toString();
            if (!text.isEmpty())
                entry.tags.append(text);
        }
        entry.title = localizedText(object.value(QLatin1String("title")).toObject(), language);
        entry.description = localizedText(object.value(QLatin1String("description")).toObject(), language);
        entry.url = media.value(QLatin1String("url")).toString();
        entry.bytes = truncated<int64_t>(media.value(QLatin1String("bytes")));
        entry.sha256 = media.value(QLatin1String("sha256")).toString();
        const QJsonValue sibling = object.value(QLatin1String("audioSibling"));
        if (sibling.isObject())
            entry.audioSibling = sibling.toObject().value(QLatin1String("url")).toString();
        entry.format = object.value(QLatin1String("format")).toString();
        entry.durationSec = object.value(QLatin1String("durationSec")).toDouble();
        entry.minAppVersion = object.value(QLatin1String("minAppVersion")).toString();

        // An entry without an id or url is dropped silently. One with an unsuitable file name is
        // logged, and in both cases the rest of the catalog still loads.
        if (entry.id.isEmpty() || entry.url.isEmpty())
            continue;
        if (!isPlainFileName(entry.url) || (!entry.audioSibling.isEmpty() && !isPlainFileName(entry.audioSibling))) {
            logErrorQString(QStringLiteral("SampleCatalog: entry %1 dropped: its file name is not a plain file name").arg(entry.id));
            continue;
        }
        // This comes after the url check, so a kept entry always has a title to show.
        if (entry.title.isEmpty())
            entry.title = entry.url;
        samples.append(entry);
    }
    // Valid JSON without one usable sample counts as a failure, so such a download neither
    // replaces the built-in catalog nor gets installed.
    return !samples.isEmpty();
}

bool SampleCatalog::loadPreferringDownloaded(
    const QString& downloadedPath, const QString& language, const QString& builtIn, const QList<QByteArray>& keys)
{
    // The built-in catalog is loaded into this object first, so each early return below leaves it
    // in place as the fallback.
    const bool builtInLoaded = openFile(builtIn, language);
    QFile downloaded(downloadedPath);
    if (!downloaded.open(QIODevice::ReadOnly))
        return builtInLoaded;
    const QByteArray bytes = downloaded.readAll();
    QByteArray signature;
    QFile signatureFile(downloadedPath + QStringLiteral(".sig"));
    if (signatureFile.open(QIODevice::ReadOnly))
        signature = signatureFile.readAll();
    if (!verifySignature(bytes, signature, keys)) {
        logErrorQString(QStringLiteral("SampleCatalog: %1 is not signed by the publisher; the built-in catalog is used").arg(downloadedPath));
        return builtInLoaded;
    }
    // Parsed into a separate object because parse clears the lists before it can fail, which would
    // lose the built-in entries.
    SampleCatalog newer;
    if (!newer.parse(bytes, language))
        return builtInLoaded;
    // A tie keeps the built-in catalog: against revision 7, a downloaded 7 is ignored and an 8 is
    // taken. If the built-in one failed to load, any revision will do.
    if (!builtInLoaded || newer.revision > revision)
        *this = newer;
    return true;
}

int32_t SampleCatalog::installDownloaded(const QByteArray& catalog, const QByteArray& signatureText, const QString& targetPath,
    int32_t currentRevision, const QList<QByteArray>& keys)
{
    if (!verifySignature(catalog, signatureText, keys)) {
        logErrorText("SampleCatalog: the downloaded catalog is not signed by the publisher; it is not used");
        return -1;
    }
    SampleCatalog parsed;
    // The language does not matter here, since only success and the revision are used. With
    // currentRevision 5, a catalog of revision 5 is turned down with -1, and revision 6 is saved
    // and returned.
    if (!parsed.parse(catalog, QStringLiteral("en")) || parsed.revision <= currentRevision)
        return -1;
    // The result is not checked here: if the folder is still absent, opening the files in savePair
    // fails and gives -1.
    QDir().mkpath(QFileInfo(targetPath).absolutePath());
    if (!savePair(targetPath, catalog, targetPath + QStringLiteral(".sig"), signatureText))
        return -1;
    return parsed.revision;
}

std::optional<SampleCatalogEntry> SampleCatalog::findById(const QString& id) const
{
    if (id.isEmpty())
        return std::nullopt;
    // parse does not remove duplicate ids, so the first entry in catalog order wins. The caller
    // gets a copy.
    for (const SampleCatalogEntry& entry : samples) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

QString SampleCatalog::tagLabel(const QString& id) const
{
    for (const SampleCatalogTag& tag : tags) {
        if (tag.id == id)
            return tag.label;
    }
    // An id without a tag entry serves as its own label.
    return id;
}

bool SampleCatalog::matches(const SampleCatalogEntry& entry, const QSet<QString>& types, const QSet<QString>& wanted)
{
    // One matching type is enough, but all wanted tags must be present, and an empty set sets no
    // condition. Types {a, b} with tags {x, y} accept a b entry tagged x, y, z and reject one
    // tagged only x.
    if (!types.isEmpty() && !types.contains(entry.type))
        return false;
    for (const QString& tag : wanted) {
        if (!entry.tags.contains(tag))
            return false;
    }
    return true;
}

QList<QByteArray> SampleCatalog::publisherKeys()
{
    // Replacement keys take the place of the built-in key and are not added to it.
    if (!replacedKeys().isEmpty())
        return replacedKeys();
    return { QByteArray::fromBase64(QByteArray(kPublisherKey)) };
}

void SampleCatalog::replacePublisherKeys(const QList<QByteArray>& keys)
{
    // Passing an empty list brings the built-in key back.
    replacedKeys() = keys;
}
