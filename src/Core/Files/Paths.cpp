/*
 * Converts and compares path text, mostly by handing it to QFileInfo or QDir and turning
 * backslashes in the result into "/". The std::string and char pointer versions largely wrap the
 * same Qt calls through the small converters q() and s(). The tests at the end build on each
 * other: isUsableFolder() combines isInApplicationFolders(), which relies on isInsideFolder() and
 * normalizedFolder(), with isWritableLocation().
 */
#include "Core/Files/Paths.h"

#include "Core/Files/ApplicationFolders.h"

#include <QDir>
#include <QFileInfo>

namespace IO {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

std::string s(const QString& text)
{
    return text.toStdString();
}

bool endsWithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

} // namespace

QString toForwardSlashes(const QString& path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString withTrailingSlash(const QString& path)
{
    // An empty path is returned as it is, since adding "/" would turn it into the root.
    if (path.isEmpty() || endsWithSlash(path))
        return path;
    return path + QLatin1Char('/');
}

std::string withTrailingSlash(const std::string& path)
{
    if (!path.empty() && path.back() == '/')
        return path;
    return path + '/';
}

QString withoutTrailingSlash(const QString& path)
{
    QString result = path;
    // Stopping at one character keeps "/" from becoming empty; "a//" becomes "a".
    while (result.size() > 1 && endsWithSlash(result))
        result.chop(1);
    return result;
}

std::string withoutTrailingSlash(const std::string& path)
{
    std::string result = path;
    while (result.size() > 1 && (result.back() == '/' || result.back() == '\\'))
        result.pop_back();
    return result;
}

QString absoluteFilePath(const QString& path)
{
    return toForwardSlashes(QFileInfo(path).absoluteFilePath());
}

std::string absoluteFilePath(const std::string& path)
{
    return s(absoluteFilePath(q(path)));
}

QString absoluteFolder(const QString& path)
{
    return toForwardSlashes(QFileInfo(path).absolutePath());
}

std::string absoluteFolder(const char* path, std::string* baseNameOut)
{
    QFileInfo info(q(path));
    // The complete base name drops only the last suffix: "a.tar.gz" gives "a.tar".
    if (baseNameOut)
        *baseNameOut = s(info.completeBaseName());
    return s(toForwardSlashes(info.absolutePath()));
}

std::string absoluteFolderWithoutSlash(const std::string& path)
{
    return withoutTrailingSlash(absoluteFolder(path.c_str()));
}

std::string canonicalFilePath(const std::string& path)
{
    return s(toForwardSlashes(QFileInfo(q(path)).canonicalFilePath()));
}

QString normalizedFolder(const QString& path)
{
    QDir folder(path);
    QString result = toForwardSlashes(folder.canonicalPath());
    // canonicalPath() is empty for a folder that does not exist, so such a path is only made
    // absolute and its links stay unresolved.
    if (result.isEmpty())
        result = toForwardSlashes(folder.absolutePath());
    if (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

QString containingFolder(const QString& path)
{
    QFileInfo info(path);
    // A path that does not exist is not a file, so it is treated as a folder and kept whole.
    QString folder = info.isFile() ? info.absolutePath() : info.absoluteFilePath();
    return withTrailingSlash(toForwardSlashes(folder));
}

std::string relativePath(const char* base, const char* target)
{
    // The last part of base is dropped without checking what it is. Base "/a/b/c.txt" and target
    // "/a/d/e.txt" give "../d/e.txt".
    QDir folder(QFileInfo(q(base)).absolutePath());
    return s(toForwardSlashes(folder.relativeFilePath(q(target))));
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString fileSuffix(const QString& path)
{
    return QFileInfo(path).suffix();
}

std::string fileSuffix(const char* path)
{
    return s(fileSuffix(q(path)));
}

std::string fileBaseName(const char* path, bool withSuffix)
{
    QFileInfo info(q(path));
    return s(withSuffix ? info.fileName() : info.completeBaseName());
}

void splitPath(
    const char* path, std::string& drive, std::string& folder, std::string& baseName, std::string& suffix)
{
    QFileInfo info(q(path));
    drive.clear();
    folder = s(QDir::toNativeSeparators(info.absolutePath())) + "/";
    baseName = s(info.completeBaseName());
    suffix = s(info.suffix());
}

QString replaceSuffix(const QString& path, const QString& suffix)
{
    QFileInfo info(path);
    QString folder = info.path();
    QString result;
    // For a bare name path() is ".", which is left out so that the result stays bare: "b.tar.gz"
    // with "zip" becomes "b.tar.zip", not "./b.tar.zip".
    if (!folder.isEmpty() && folder != QLatin1String("."))
        result = folder + QLatin1Char('/');
    result += info.completeBaseName() + QLatin1Char('.') + suffix;
    return toForwardSlashes(result);
}

std::string replaceSuffix(const char* path, const char* suffix)
{
    return s(replaceSuffix(q(path), q(suffix)));
}

std::string tempFolder()
{
    return withTrailingSlash(s(toForwardSlashes(QDir::tempPath())));
}

QString tempPath()
{
    QString path = toForwardSlashes(QDir::tempPath());
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

bool samePath(const std::string& a, const std::string& b)
{
    // Links are not resolved, so two routes to the same file through a link count as different
    // paths.
    return withoutTrailingSlash(absoluteFilePath(a)) == withoutTrailingSlash(absoluteFilePath(b));
}

bool isRelativePath(const std::string& path)
{
    return QFileInfo(q(path)).isRelative();
}

bool isInsideFolder(const QString& folder, const QString& path)
{
    QString normalFolder = normalizedFolder(folder);
    QString normalPath = normalizedFolder(path);
    // normalizedFolder() returns an empty text for the root, so the answer is false when either
    // side is the root.
    if (normalFolder.isEmpty() || normalPath.isEmpty())
        return false;
    if (!normalPath.startsWith(normalFolder, Qt::CaseInsensitive))
        return false;
    // A shared beginning is not enough; the match must end at a separator. For folder "/a/b", the
    // path "/a/bc" has "c" at index 4 and is refused, while "/a/b/c" has "/" there and is
    // accepted.
    return normalPath.size() == normalFolder.size() || normalPath.at(normalFolder.size()) == QLatin1Char('/');
}

bool isInApplicationFolders(const QString& path)
{
    if (isInsideFolder(getApplicationsFolder(), path))
        return true;
    // An empty bundle path would stand for the current folder.
    QString bundle = getApplicationBundlePath();
    return !bundle.isEmpty() && isInsideFolder(bundle, path);
}

bool isWritableLocation(const QString& path)
{
    // The leading "/" makes the first part empty, so "/a/b" is tried as "//a/b/", then "//a/",
    // then "//"; Linux reads the doubled slash as one.
    QStringList parts = toForwardSlashes(QDir(path).absolutePath()).split(QLatin1Char('/'));
    while (!parts.isEmpty()) {
        QString candidate = QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1Char('/');
        QFileInfo info(candidate);
        // The first candidate that exists decides. A read-only folder ends the search with false,
        // even if one above it is writable.
        if (info.exists())
            return info.isWritable();
        parts.removeLast();
    }
    return false;
}

bool isUsableFolder(const QString& path)
{
    // The application folders are refused even where the user could write to them.
    if (path.isEmpty() || isInApplicationFolders(path))
        return false;
    return isWritableLocation(path);
}

} // namespace IO
