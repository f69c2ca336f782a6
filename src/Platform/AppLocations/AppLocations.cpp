/*
 * Decides whether a path is one of the protected folders or lies below one, by bringing both sides
 * to a comparable form and testing for a prefix that ends at a separator.
 */
#include "Platform/AppLocations/AppLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppLocations {

namespace {

QStringList& testFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

QStringList protectedFolders()
{
    if (!testFolders().isEmpty())
        return testFolders();
    QStringList folders { QStringLiteral("/Applications") };
    // applicationDirPath needs the application object; before it exists the list holds just the
    // fixed entry.
    if (QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationDirPath();
        if (!own.isEmpty()) {
            folders << own;
            QDir dir(own);
            // "/opt/tool/bin" adds "/opt/tool", but "/bin" adds nothing: its parent is the root,
            // which would protect every path.
            if (dir.dirName() == QLatin1String("bin") && dir.cdUp() && !dir.isRoot())
                folders << dir.absolutePath();
        }
    }
    return folders;
}

void setProtectedFoldersForTesting(const QStringList& folders) { testFolders() = folders; }

QString comparablePath(const QString& path)
{
    QFileInfo info(path);
    // canonicalFilePath is empty for a missing file, hence the cleaned absolute path.
    QString result = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    result = QDir::fromNativeSeparators(result);
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result.toLower();
}

bool isInside(const QString& folder, const QString& path)
{
    const QString base = comparablePath(folder);
    const QString candidate = comparablePath(path);
    if (base.isEmpty() || candidate.isEmpty())
        return false;
    if (candidate == base)
        return true;
    if (base == QLatin1String("/"))
        return true;
    // The added "/" keeps "/applicationsold" from counting as inside "/applications".
    return candidate.startsWith(base + QLatin1Char('/'));
}

bool isProtected(const QString& path)
{
    for (const QString& folder : protectedFolders()) {
        if (isInside(folder, path))
            return true;
    }
    return false;
}

} // namespace AppLocations
