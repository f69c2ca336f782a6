/*
 * Hashes a file by streaming it through SHA-256, and checks a file against a known size and
 * digest.
 */
#include "Core/Files/FileDigests.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace IO {

QString fileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool verifyFile(const QString& path, int32_t expectedSize, const char* expectedDigest)
{
    const QFileInfo info(path);
    // The cheap size test comes first, so a file of the wrong length is not hashed at all.
    if (!info.exists() || info.size() != static_cast<int64_t>(expectedSize))
        return false;
    const QString digest = fileSha256(path);
    // The test for an empty digest keeps an unreadable file from matching an empty expected text.
    return !digest.isEmpty() && digest == QString::fromUtf8(expectedDigest != nullptr ? expectedDigest : "");
}

} // namespace IO
