/*
 * Puts a downloaded tool in place at the path the caller gives. installInPlace leads the work: it
 * verifies the download against the published checksum, then moves a plain executable to the
 * target or unpacks it from a zip archive, and sets the rights to run it. The checksum comes first
 * so that nothing unverified is unpacked or moved. A step that fails returns false and puts a text
 * into the caller's optional error string, which installInPlace passes down to its helpers.
 */
#include "Online/Tools/ToolInstaller.h"

#include "Core/Files/FileDigests.h"
#include "Core/Files/PartialFile.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"
#include "Online/Http/HttpClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <private/qzipreader_p.h>

#include <cerrno>
#include <cstring>

namespace ToolInstaller {

namespace {

QString s_toolsFolderOverride;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;

// The rights of kExecutable, as the writer takes them.
constexpr mode_t kExecutableMode = 0755;

// The reader reports no error for a file that is no archive at all, only an
// empty list: tell that from an empty archive by its signature.
bool looksLikeZip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // A file of fewer than four bytes gives a shorter head, which matches neither signature. The
    // second signature is that of an archive without entries.
    return head == QByteArray("PK\x03\x04", 4) || head == QByteArray("PK\x05\x06", 4);
}

} // namespace

QString toolsFolder()
{
    // An empty override counts as none, so setToolsFolder with an empty path brings back the
    // default folder.
    if (!s_toolsFolderOverride.isEmpty())
        return QDir(s_toolsFolderOverride).absolutePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Downloader"))
        .absolutePath();
}

void setToolsFolder(const QString& path)
{
    s_toolsFolderOverride = path;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Both kinds of separator are refused on every platform, and control characters too: "a/b"
        // and "a\b" fail, while "tool.zip" passes because only the whole names "." and ".." are
        // barred.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString downloadFileName(const ToolRelease& release)
{
    // The name is tested after decoding, because %5C turns into a backslash only then: a URL
    // ending in "a%5Cb.zip" gives "download.tmp". So does one that ends in a slash, whose file
    // name is empty.
    const QString name = QUrl(release.downloadUrl).fileName(QUrl::FullyDecoded);
    return isPlainFileName(name) ? name : QStringLiteral("download.tmp");
}

QString extractSha256(const QString& checksumText)
{
    // The word boundaries keep a longer run of hex digits, such as a 128-digit SHA-512, from
    // matching by its first 64. In a list of several digests the first one counts. The result is
    // put in lower case because verifyChecksum compares the two digests as exact text.
    static const QRegularExpression pattern(QStringLiteral("\\b([0-9a-fA-F]{64})\\b"));
    const QRegularExpressionMatch match = pattern.match(checksumText);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QString sha256OfFile(const QString& path)
{
    const QString digest = IO::fileSha256(path);
    return digest.isEmpty() ? QString() : digest;
}

// Fails closed: without a published digest that matches, nothing installs.
bool verifyChecksum(const QString& filePath, const QString& checksumUrl, QString* error)
{
    if (error)
        error->clear();
    if (checksumUrl.isEmpty())
        return failWith(error, QStringLiteral("No checksum is published for '%1'; it was not installed.").arg(filePath));
    const QUrl url(checksumUrl);
    if (url.scheme() != QLatin1String("https"))
        return failWith(error, QStringLiteral("The checksum address %1 is not an HTTPS address; the download was not installed.").arg(checksumUrl));
    QByteArray text;
    if (!HttpClient::get(url, text, 30000)) {
        const QString message = QStringLiteral("Could not fetch the checksum from %1; the download was not installed.").arg(checksumUrl);
        logWarningQString(message);
        return failWith(error, message);
    }
    const QString expected = extractSha256(QString::fromUtf8(text));
    // A request that succeeds may still bring a page without a digest; that stops the installation
    // like a failed request.
    if (expected.isEmpty()) {
        const QString message = QStringLiteral("No SHA256 found in the checksum published at %1.").arg(checksumUrl);
        logWarningQString(message);
        return failWith(error, message);
    }
    const QString actual = sha256OfFile(filePath);
    if (actual.isEmpty())
        return failWith(error, QStringLiteral("Could not read '%1' to verify it.").arg(filePath));
    if (actual != expected) {
        const QString message = QStringLiteral("The downloaded file does not match its published checksum (expected %1, got %2).")
                                    .arg(expected, actual);
        logErrorQString(message);
        return failWith(error, message);
    }
    logMessageQString(QStringLiteral("Checksum verified for %1.").arg(filePath));
    return true;
}

bool extractFromZip(const QString& zipPath, const QString& wantedName, const QString& destinationPath, QString* error)
{
    if (error)
        error->clear();
    QZipReader zip(zipPath);
    // The reader parses the archive when it is first asked for its entries.
    const QList<QZipReader::FileInfo> entries = zip.isReadable() ? zip.fileInfoList() : QList<QZipReader::FileInfo>();
    // An archive with a proper signature but no entries gets past this test and fails further
    // down, where the message reports 0 files inside.
    if (!zip.isReadable() || zip.status() != QZipReader::NoError || (entries.isEmpty() && !looksLikeZip(zipPath)))
        return failWith(error, QStringLiteral("'%1' is not a readable archive.").arg(zipPath));

    int files = 0;
    QString chosen;
    QString onlyFile;
    for (const QZipReader::FileInfo& entry : entries) {
        if (!entry.isFile)
            continue;
        ++files;
        onlyFile = entry.filePath;
        // Only the last part of the entry's path is compared, without regard to case: "bin/Tool"
        // matches "tool". If several entries match, the last one is taken.
        if (QFileInfo(entry.filePath).fileName().compare(wantedName, Qt::CaseInsensitive) == 0)
            chosen = entry.filePath;
    }
    // An archive with a single file is accepted whatever that file is called; with two or more,
    // one must match the wanted name.
    if (chosen.isEmpty() && files == 1)
        chosen = onlyFile;
    if (chosen.isEmpty())
        return failWith(error, QStringLiteral("'%1' does not contain '%2' (%3 file(s) inside).").arg(zipPath, wantedName).arg(files));

    // Unpacks the whole entry into memory. Its path inside the archive serves only to find it; the
    // output goes to destinationPath, so an entry's path cannot choose where the file is written.
    const QByteArray bytes = zip.fileData(chosen);
    if (bytes.isEmpty())
        return failWith(error, QStringLiteral("'%1' in '%2' is empty or could not be unpacked.").arg(chosen, zipPath));

    QDir().mkpath(QFileInfo(destinationPath).absolutePath());
    IO::WholeFileWriter out(destinationPath);
    out.setPermissions(kExecutableMode);
    // The chain stops at the first failure, so commit runs only after write has accepted all the
    // bytes.
    if (!out.open() || !out.write(bytes) || !out.commit())
        return failWith(
            error, QStringLiteral("Could not write '%1': %2").arg(destinationPath, out.errorString()));
    logMessageQString(QStringLiteral("Extracted '%1' from %2").arg(chosen, QFileInfo(zipPath).fileName()));
    return true;
}

bool removePath(const QString& path)
{
    const QFileInfo info(path);
    // Must come before the folder test, because isDir follows links: a link to a folder would
    // otherwise have its target's content removed. A link whose target is gone is caught here as
    // well.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.isDir())
        return true;
    return QDir(path).removeRecursively();
}

bool installInPlace(const ToolDescription& tool, const ToolRelease& release, const QString& downloadedPath,
    const QString& targetPath, QString* error)
{
    if (error)
        error->clear();
    if (!QFileInfo::exists(downloadedPath))
        return failWith(error, QStringLiteral("Nothing was downloaded to '%1'.").arg(downloadedPath));
    if (!verifyChecksum(downloadedPath, release.checksumUrl, error)) {
        // Any failed verification removes the download, even when only the checksum could not be
        // fetched, so the next try has to download again.
        QFile::remove(downloadedPath);
        return false;
    }

    if (!tool.archive) {
        // A file downloaded straight to the target needs no move. Both paths are made absolute so
        // that a relative and an absolute spelling of the same place compare equal.
        if (QFileInfo(downloadedPath).absoluteFilePath() != QFileInfo(targetPath).absoluteFilePath()) {
            // The message below reads errno as commit leaves it, so no other call that may change
            // it belongs in between.
            if (!PartialFile::commit(QFile::encodeName(downloadedPath).toStdString(),
                    QFile::encodeName(targetPath).toStdString(), kExecutableMode))
                return failWith(error,
                    QStringLiteral("Could not move '%1' to '%2': %3")
                        .arg(downloadedPath, targetPath, QString::fromLocal8Bit(std::strerror(errno))));
        }
    } else if (downloadedPath.endsWith(QLatin1String(".dmg"), Qt::CaseInsensitive)) {
        return failWith(error, QStringLiteral("Disk images cannot be installed on this system: '%1'.").arg(downloadedPath));
    } else {
        if (!extractFromZip(downloadedPath, executableName(tool), targetPath, error))
            return false;
        // Reached only after unpacking succeeded; when it fails, the verified archive stays on
        // disk.
        QFile::remove(downloadedPath);
    }
    // Needed for a file downloaded straight to the target, which neither commit nor the writer has
    // given the right to run; on the other ways it sets the same mode again.
    QFile::setPermissions(targetPath, kExecutable);
    return QFileInfo::exists(targetPath);
}

} // namespace ToolInstaller
