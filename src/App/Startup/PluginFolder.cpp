/*
 * Derives the plugin folder from the program's file name alone: "bin/tool" gives a path ending in
 * "tool/plugins", wherever the program lies.
 */
#include "App/Startup/PluginFolder.h"

#include <QFileInfo>

namespace PluginFolder {

QString forProgram(const char* programPath)
{
    const QString name = programPath ? QFileInfo(QString::fromLocal8Bit(programPath)).fileName() : QString();
    return QStringLiteral("/usr/local/lib/wendo-software/") + name + QStringLiteral("/plugins");
}

} // namespace PluginFolder
