/*
 * Filters the shared objects of the process down to Qt libraries and plug-ins and writes them,
 * with the versions of the media libraries, as log text. The filters are pure functions of the
 * lists passed in; the one shared state is the list that build stores under a mutex. A later call
 * of loadedAfterStartup runs the same filters on a newer list and reports the difference, so build
 * has to come first.
 */
#include "App/Application/LibraryReport.h"

#include "Audio/Midi/SoundFontFiles.h"
#include "Video/Decode/VideoDecoderManager.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>
#include <sndfile.h>

#include <mutex>
#include <optional>

namespace LibraryReport {

namespace {

std::mutex s_startupMutex;
// No value means that build has not run, which is different from an empty list: after a report
// that found no Qt files, every later one counts as new.
std::optional<QStringList> s_startupLibraries;

// Callback of dl_iterate_phdr; data is the list in loadedLibraries. Objects without a name, such
// as the main program on Linux, are skipped, and returning 0 keeps the iteration going.
int collect(struct dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        static_cast<QStringList*>(data)->append(QString::fromLocal8Bit(info->dlpi_name));
    return 0;
}

bool isInside(const QString& path, const QString& folder)
{
    // The slash keeps out siblings with a longer name: for the folder "/a/plugins",
    // "/a/plugins/x.so" is inside and "/a/plugins2/x.so" is not. Symbolic links are not resolved.
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(prefix);
}

QString sndfileLine()
{
    char version[128] = {};
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof version);
    version[sizeof version - 1] = '\0';
    QString line = QString::fromLatin1(version);
    Dl_info info {};
    // The address of a libsndfile function leads to the file it was loaded from; if the lookup
    // fails, the line holds the version alone.
    if (dladdr(reinterpret_cast<void*>(&sf_command), &info) != 0 && info.dli_fname && info.dli_fname[0] != '\0')
        line += QStringLiteral(": ") + QString::fromLocal8Bit(info.dli_fname);
    return line;
}

} // namespace

QStringList loadedLibraries()
{
    QStringList paths;
    dl_iterate_phdr(collect, &paths);
    return paths;
}

QStringList qtFrameworks(const QStringList& loaded)
{
    QStringList frameworks;
    for (const QString& path : loaded) {
        const QString name = QFileInfo(path).fileName();
        if (name.startsWith(QLatin1String("libQt")) || name.startsWith(QLatin1String("Qt")))
            frameworks << path;
    }
    return frameworks;
}

QStringList qtPlugins(const QStringList& loaded, const QStringList& pluginFolders)
{
    QStringList plugins;
    for (const QString& path : loaded) {
        for (const QString& folder : pluginFolders) {
            if (isInside(path, folder)) {
                plugins << path;
                // Stops at the first match, so a path inside two nested folders is listed once.
                break;
            }
        }
    }
    return plugins;
}

QString build(const QStringList& loaded, const QStringList& pluginFolders)
{
    const QStringList frameworks = qtFrameworks(loaded);
    const QStringList plugins = qtPlugins(loaded, pluginFolders);
    QStringList lines { QStringLiteral("*** LGPL libraries in use ***") };
    lines << QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + (frameworks.isEmpty() ? "" : ":");
    for (const QString& path : frameworks)
        lines << QStringLiteral("  ") + path;
    lines << QStringLiteral("Qt plugin folders, searched in this order:");
    for (const QString& folder : pluginFolders)
        lines << QStringLiteral("  ") + folder;
    if (!plugins.isEmpty()) {
        lines << QStringLiteral("Qt plugins loaded so far:");
        for (const QString& path : plugins)
            lines << QStringLiteral("  ") + path;
    }
    {
        // The lock covers just the assignment; the version queries below run without it.
        std::lock_guard lock(s_startupMutex);
        s_startupLibraries = frameworks + plugins;
    }
    lines << sndfileLine();
    lines << fluidSynthVersionText();
    lines << VideoDecoderManager::ffmpegVersionReport();

    return QStringLiteral("\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + VideoDecoderManager::ffmpegDecoderReport() + QStringLiteral("\n");
}

QString loadedAfterStartup(const QStringList& loaded, const QStringList& pluginFolders)
{
    QStringList atStartup;
    {
        std::lock_guard lock(s_startupMutex);
        if (!s_startupLibraries)
            return {};
        atStartup = *s_startupLibraries;
    }
    QStringList added;
    for (const QString& path : qtFrameworks(loaded) + qtPlugins(loaded, pluginFolders)) {
        // A "libQt..." file inside a plug-in folder passes both filters and so comes up twice; the
        // second test lists it once.
        if (!atStartup.contains(path) && !added.contains(path))
            added << path;
    }
    if (added.isEmpty())
        return {};
    return QStringLiteral("Qt frameworks and plugins loaded after startup:\n  ") + added.join(QStringLiteral("\n  "));
}

} // namespace LibraryReport
