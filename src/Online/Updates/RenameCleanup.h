#pragma once

// Tidying up after the product's rename: superseded bundles under former
// names go to the Trash (or are shown once in the file manager), Dock entries
// of vanished bundles point at the running one, a bundle that still carries a
// former name is renamed at quit, and the uninstall command removes the
// platform's traces. Log lines start with "6.0 rename: ". Everything goes
// through BundleEnvironment, which on this system finds nothing to change.
//
// Threads: main thread only.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QWidget;

namespace RenameCleanup {

// The base names (without ".app") the bundle shipped under before: none in this release.
QStringList formerBundleNames();
// "/Applications", then the home folder's "Applications".
QStringList applicationFolders();

bool moveToTrash(const QString& path);
QStringList findSupersededBundles(const QStringList& names);
bool isInApplicationsFolder();
bool isBundleRunning(const QString& bundlePath);
bool isAppNameRunning(const QString& name);
bool renameBundle(const QString& newName);
QString dockEntryPath(const QVariant& entry);

// Rewrites the "persistent-apps" and "recent-apps" arrays of a Dock domain:
// old entries point at newPath (with its label and bookmark), duplicates are
// dropped, and a recent entry of a pinned newPath goes. True when it changed.
bool fixDockEntries(
    QVariantMap& dock, const QStringList& oldPaths, const QString& newPath, const QByteArray& bookmark);
// The same on the platform's Dock, which is saved and restarted when it changed.
bool fixDockEntries(const QStringList& oldPaths, const QString& newPath);

void revealInFinder(const QString& path);
QStringList removePlatformTraces();

// The application object's post-start-up step, given formerBundleNames(); remoteControl
// suppresses the message box.
void onPostStartup(QWidget* mainWindow, bool remoteControl, const QStringList& formerNames);
// At shutdown: a bundle still under one of formerNames takes the product's name.
void atShutdown(const QStringList& formerNames);

} // namespace RenameCleanup
