#pragma once

// The report of the LGPL libraries in use that start-up writes into the log,
// and the list of Qt libraries and plug-ins loaded by then, against which the
// shutdown logs those loaded later.
//
// Threads: any; build may run on a worker while the main thread goes on (it loads libavfilter
// for its line), and the remembered list is guarded.

#include <QString>
#include <QStringList>

namespace LibraryReport {

// The paths of every shared object of the process, in load order.
QStringList loadedLibraries();
// Of the loaded libraries: the Qt libraries ("libQt..." or "Qt...") and the
// plug-ins (inside one of pluginFolders).
QStringList qtFrameworks(const QStringList& loaded);
QStringList qtPlugins(const QStringList& loaded, const QStringList& pluginFolders);

// The report lines; remembers the Qt libraries and plug-ins of the moment.
QString build(const QStringList& loaded, const QStringList& pluginFolders);
// "Qt frameworks and plugins loaded after startup:\n  ..." for those not in the
// list remembered by build; empty when there are none or no report was built.
QString loadedAfterStartup(const QStringList& loaded, const QStringList& pluginFolders);

} // namespace LibraryReport
