// A sample catalogue and its detached signature, as the sample library reads
// them: the input is the catalogue, optionally followed by a NUL byte and the
// signature text, and optionally by a second NUL byte and a DER key that is
// tried after the built-in one.

#include "Online/Samples/Catalog/SampleCatalog.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray catalog = parts.value(0);

    SampleCatalog parsed;
    if (parsed.parse(catalog, QStringLiteral("de"))) {
        for (const SampleCatalogEntry& entry : parsed.samples) {
            SampleCatalog::isPlainFileName(entry.url);
            SampleCatalog::matches(entry, { entry.type }, { parsed.tagLabel(entry.tags.value(0)) });
            parsed.findById(entry.id);
        }
    }
    if (parts.size() > 1) {
        QList<QByteArray> keys = SampleCatalog::publisherKeys();
        if (parts.size() > 2)
            keys.append(parts.value(2));
        SampleCatalog::verifySignature(catalog, parts.value(1), keys);
    }
    return 0;
}
