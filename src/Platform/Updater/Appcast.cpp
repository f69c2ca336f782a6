#include "Platform/Updater/Appcast.h"

#include <QXmlStreamReader>

namespace {

const QString kSparkleNamespace = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

bool isSparkle(const QXmlStreamReader& reader, const char* name)
{
    return reader.namespaceUri() == kSparkleNamespace && reader.name() == QLatin1String(name);
}

void readEnclosure(const QXmlStreamReader& reader, AppcastItem& item)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    item.fileURL = attributes.value(QStringLiteral("url")).toString();
    item.contentLength = attributes.value(QStringLiteral("length")).toLongLong();
    item.edSignature = attributes.value(kSparkleNamespace, QStringLiteral("edSignature")).toLatin1();
    // Older feeds give the versions on the enclosure.
    if (item.version.isEmpty())
        item.version = attributes.value(kSparkleNamespace, QStringLiteral("version")).toString();
    if (item.displayVersionString.isEmpty())
        item.displayVersionString
            = attributes.value(kSparkleNamespace, QStringLiteral("shortVersionString")).toString();
}

} // namespace

Appcast Appcast::parse(const QByteArray& xml)
{
    Appcast appcast;
    QXmlStreamReader reader(xml);
    AppcastItem* item = nullptr;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("item")) {
                appcast.items.append(AppcastItem {});
                item = &appcast.items.last();
            } else if (item && reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("title")) {
                item->title = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (item && isSparkle(reader, "version")) {
                item->version = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (item && isSparkle(reader, "shortVersionString")) {
                item->displayVersionString
                    = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (item && reader.namespaceUri().isEmpty()
                && reader.name() == QLatin1String("enclosure")) {
                readEnclosure(reader, *item);
            }
        } else if (reader.isEndElement() && reader.namespaceUri().isEmpty()
            && reader.name() == QLatin1String("item")) {
            item = nullptr;
        }
    }
    if (reader.hasError()) {
        appcast.items.clear();
        appcast.error = reader.errorString();
    }
    for (AppcastItem& entry : appcast.items)
        if (entry.displayVersionString.isEmpty())
            entry.displayVersionString = entry.version;
    return appcast;
}

const AppcastItem* Appcast::bestUpdate(int currentBuild) const
{
    const AppcastItem* best = nullptr;
    long long bestBuild = currentBuild;
    for (const AppcastItem& item : items) {
        bool ok = false;
        const long long build = item.version.toLongLong(&ok);
        if (ok && build > bestBuild && !item.fileURL.isEmpty()) {
            best = &item;
            bestBuild = build;
        }
    }
    return best;
}
