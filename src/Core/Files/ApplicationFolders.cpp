/*
 * Keeps the bundle path in one mutex-guarded string that is written by the setter and copied out
 * by the getter.
 */
#include "Core/Files/ApplicationFolders.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_mutex;
QString s_bundlePath;

} // namespace

QString getApplicationsFolder()
{
    return QStringLiteral("/Applications");
}

QString getApplicationBundlePath()
{
    QMutexLocker lock(&s_mutex);
    return s_bundlePath;
}

void setApplicationBundlePath(const QString& executableFolder)
{
    QString bundle = executableFolder;
    const QString inside = QStringLiteral("/Contents/MacOS");
    if (bundle.endsWith(inside))
        bundle.chop(inside.size());
    // An executable folder "/Applications/X.app/Contents/MacOS" leaves "/Applications/X.app" here.
    // The canonical path is empty when the folder does not exist, and then the unresolved path is
    // stored.
    QString canonical = QFileInfo(bundle).canonicalFilePath();
    QMutexLocker lock(&s_mutex);
    s_bundlePath = canonical.isEmpty() ? bundle : canonical;
}
