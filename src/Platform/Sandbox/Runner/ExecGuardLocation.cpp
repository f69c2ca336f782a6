/*
 * Finds the guard as a regular, executable file and returns its canonical path, which the runner
 * mounts and starts inside the sandbox; an empty result makes the launch fail.
 */
#include "Platform/Sandbox/Runner/ExecGuardLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ExecGuardLocation {

QString path()
{
    const QString name = QStringLiteral("tsv-exec-guard");
    // applicationDirPath() needs an application object.
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
        if (beside.isFile() && beside.isExecutable())
            return beside.canonicalFilePath();
    }
    const QFileInfo built(QStringLiteral(TSV_EXEC_GUARD_PATH));
    if (built.isFile() && built.isExecutable())
        return built.canonicalFilePath();
    return {};
}

} // namespace ExecGuardLocation
