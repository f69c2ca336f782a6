/*
 * Opens folders in the file manager and runs programs, both through GivenEnvironment so that
 * children get the kept environment. The revealInFinder() overloads all end in the QString one,
 * which asks revealFolder() what to open.
 */
#include "Core/Files/Processes.h"

#include "Core/Files/GivenEnvironment.h"

#include <QDateTime>
#include <QFileInfo>

namespace IO {

QString revealFolder(const QString& path)
{
    // Not IO::absoluteFilePath: a backslash is an ordinary character of a file name here.
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    if (!info.exists())
        return QString();
    return info.absolutePath();
}

void revealInFinder(const QString& path)
{
    const QString folder = revealFolder(path);
    if (!folder.isEmpty())
        GivenEnvironment::execute(QStringLiteral("xdg-open"), { folder });
}

void revealInFinder(const char* path)
{
    revealInFinder(QString::fromUtf8(path != nullptr ? path : ""));
}

void revealInFinder(const std::string& path)
{
    revealInFinder(QString::fromStdString(path));
}

int runCommand(const std::string& program, bool wait)
{
    const QString name = QString::fromStdString(program);
    if (wait)
        return GivenEnvironment::execute(name, {});
    // The result depends on wait: 1 means a successful start here, but the program's own exit code
    // 1 above.
    return GivenEnvironment::startDetached(name, {}) ? 1 : 0;
}

int64_t currentTimeMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace IO
