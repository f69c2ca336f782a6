/*
 * Replaces leftovers of a program bundle's former names in two steps. After start-up,
 * onPostStartup moves old bundles to the Trash and then redirects Dock entries whose bundles are
 * gone; at quit, atShutdown renames the running bundle if it still has a former name, and
 * renameBundle redirects the Dock itself. Trash, Dock and move operations go through
 * BundleEnvironment::current(), while existence checks and path resolution use the real file
 * system. The one state kept between runs is the setting that records that an old bundle has been
 * shown to the user.
 */
#include "Online/Updates/RenameCleanup.h"

#include "Core/Log/Logger.h"
#include "Online/Updates/BundleEnvironment.h"
#include "Platform/Updater/Updater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

namespace RenameCleanup {

namespace {

// Serves as the message box title and also as the bundle's new base name in atShutdown, so
// changing it changes what the bundle is renamed to.
const char* const kProduct = "Tonaspect Video";

// Resolves symbolic links, so that two spellings of one location compare equal. The result is
// empty when the path does not exist, which means that two missing paths also compare equal;
// callers have to allow for that.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

void logRename(const QString& text)
{
    logMessageQString(QStringLiteral("6.0 rename: ") + text);
}

QString describe(const BundleEnvironment::ItemError& error)
{
    return QStringLiteral("%1 (%2 %3)").arg(error.description, error.domain).arg(error.code);
}

// Keys of the nested Dock data: each of the two application arrays holds entry maps, an entry
// holds "tile-data", and that holds "file-data" with the bundle's URL.
const QString kPersistent = QStringLiteral("persistent-apps");
const QString kRecent = QStringLiteral("recent-apps");
const QString kTileData = QStringLiteral("tile-data");
const QString kFileData = QStringLiteral("file-data");

} // namespace

// With an empty list nothing is moved to the Trash or renamed. onPostStartup still calls
// fixDockEntries, which can then only drop a recent entry for a bundle that is pinned.
QStringList formerBundleNames()
{
    return {};
}

QStringList applicationFolders()
{
    return { QStringLiteral("/Applications"),
        BundleEnvironment::current().homePath() + QStringLiteral("/Applications") };
}

// A missing path gives false without a log line, so false alone does not mean that the move was
// tried.
bool moveToTrash(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    BundleEnvironment::ItemError error;
    if (BundleEnvironment::current().moveToTrash(path, error))
        return true;
    logErrorQString(QStringLiteral("Could not move '%1' to the Trash: %2").arg(path, describe(error)));
    return false;
}

QStringList findSupersededBundles(const QStringList& names)
{
    const QString running = canonical(BundleEnvironment::current().bundlePath());
    QStringList result;
    for (const QString& folder : applicationFolders()) {
        for (const QString& name : names) {
            const QString candidate = folder + QLatin1Char('/') + name + QStringLiteral(".app");
            const QFileInfo info(candidate);
            // Comparing resolved paths leaves out a link under a former name that leads to the
            // running bundle. The result keeps the unresolved path, so later steps act on the
            // entry found in the folder.
            if (info.isDir() && info.canonicalFilePath() != running)
                result.append(info.absoluteFilePath());
        }
    }
    return result;
}

bool isInApplicationsFolder()
{
    const QString running = canonical(BundleEnvironment::current().bundlePath());
    for (const QString& folder : applicationFolders()) {
        const QString root = canonical(folder);
        // A missing folder resolves to an empty root, and without the first test every absolute
        // path would start with the remaining "/". The added slash keeps "/Applications2/X.app"
        // from counting as inside "/Applications".
        if (!root.isEmpty() && running.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool isBundleRunning(const QString& bundlePath)
{
    const QString wanted = canonical(bundlePath);
    if (wanted.isEmpty())
        return false;
    for (const BundleEnvironment::RunningApp& app : BundleEnvironment::current().runningApplications())
        if (!app.bundlePath.isEmpty() && canonical(app.bundlePath) == wanted)
            return true;
    return false;
}

// Compares names only and does not touch the file system, so it also finds a program whose bundle
// has since been moved or deleted. When this program's own identifier is known, the other one must
// share it; otherwise any identified application of that name counts.
bool isAppNameRunning(const QString& name)
{
    const BundleEnvironment& environment = BundleEnvironment::current();
    const QString fileName = name + QStringLiteral(".app");
    const QString own = environment.bundleIdentifier();
    for (const BundleEnvironment::RunningApp& app : environment.runningApplications()) {
        if (app.bundlePath.isEmpty() || app.bundleIdentifier.isEmpty())
            continue;
        if (!own.isEmpty() && app.bundleIdentifier != own)
            continue;
        if (QUrl::fromLocalFile(app.bundlePath).fileName() == fileName)
            return true;
    }
    return false;
}

// Renames within the same folder: "/Applications/Old.app" with the name "New" becomes
// "/Applications/New.app". False covers both nothing to do and a refused or failed move; only the
// latter two are logged. A true result speaks for the move alone, not for the Dock.
bool renameBundle(const QString& newName)
{
    BundleEnvironment& environment = BundleEnvironment::current();
    // Cleaning removes a trailing slash, with which QFileInfo would see an empty file name and no
    // "app" suffix.
    const QString current = QDir::cleanPath(environment.bundlePath());
    const QFileInfo info(current);
    const QString target = info.path() + QLatin1Char('/') + newName + QLatin1Char('.') + info.suffix();
    if (info.suffix() != QLatin1String("app") || canonical(current) == canonical(target))
        return false;
    QString reason;
    // The first reason that applies is the one logged. All of these checks must come before the
    // move, since each describes a state in which the bundle has to stay where it is.
    if (updateInstallPending.load())
        reason = QStringLiteral("a Sparkle update is about to be installed there");
    else if (environment.isTranslocatedOrReadOnly())
        reason = QStringLiteral("it is translocated or on a read-only volume");
    else if (QFileInfo::exists(target))
        reason = QStringLiteral("'%1' already exists").arg(target);
    else if (isBundleRunning(current))
        reason = QStringLiteral("another instance is running from it");
    if (!reason.isEmpty()) {
        logRename(QStringLiteral("not renaming '%1' - %2").arg(current, reason));
        return false;
    }
    BundleEnvironment::ItemError error;
    if (!environment.moveItem(current, target, error)) {
        logRename(QStringLiteral("could not rename '%1' to '%2': %3").arg(current, target, describe(error)));
        return false;
    }
    // Registration and the Dock follow only after a successful move; earlier, they would refer to
    // a path that does not exist yet.
    environment.registerApplication(target);
    logRename(QStringLiteral("renamed '%1' to '%2'").arg(current, target));
    fixDockEntries({ current }, target);
    return true;
}

// Checks the type at each level, because the Dock's data comes from outside this program. Anything
// unexpected, including a URL that is not a local file, gives an empty path, which fixDockEntries
// takes as an entry to leave alone. The trailing slash of a bundle URL is cleaned away so that
// paths can be compared.
QString dockEntryPath(const QVariant& entry)
{
    if (entry.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant tile = entry.toMap().value(kTileData);
    if (tile.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant file = tile.toMap().value(kFileData);
    if (file.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant text = file.toMap().value(QStringLiteral("_CFURLString"));
    if (text.typeId() != QMetaType::QString)
        return {};
    const QUrl url(text.toString());
    return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
}

// Works only on the map passed in. Say the pinned array holds Old and the recent one holds New and
// Old: the pinned Old is rewritten to New, which sets pinned, and then both recent entries are
// dropped. Where one array holds two old entries and no new one, the first is rewritten and the
// second removed.
bool fixDockEntries(
    QVariantMap& dock, const QStringList& oldPathList, const QString& newPathText, const QByteArray& bookmark)
{
    QStringList oldPaths;
    for (const QString& path : oldPathList)
        oldPaths.append(QDir::cleanPath(path));
    const QString newPath = QDir::cleanPath(newPathText);
    // For "/Applications/New App.app" the URL ends in "New%20App.app/" and the label is "New App".
    // The slash marks a folder, and dockEntryPath undoes both the slash and the encoding.
    const QString newUrl = QUrl::fromLocalFile(newPath + QLatin1Char('/')).toString(QUrl::FullyEncoded);
    const QString label = QFileInfo(newPath).completeBaseName();

    bool pinned = false;
    bool anyChanged = false;
    // The pinned array has to come first, because its outcome decides which recent entries are
    // duplicates.
    for (const QString& key : { kPersistent, kRecent }) {
        const QVariant value = dock.value(key);
        if (value.typeId() != QMetaType::QVariantList)
            continue;
        const QVariantList entries = value.toList();
        const bool isRecent = key == kRecent;
        bool present = isRecent && pinned;
        // Looks through the whole array before changing it. Otherwise an old entry standing ahead
        // of an existing new one would be rewritten, leaving two entries for the same bundle.
        if (!present)
            for (const QVariant& entry : entries)
                present = present || dockEntryPath(entry) == newPath;
        QVariantList kept;
        bool changed = false;
        for (const QVariant& entry : entries) {
            const QString path = dockEntryPath(entry);
            if (isRecent && pinned && path == newPath) {
                logRename(QStringLiteral("removed Dock recent-apps entry for '%1' - it is pinned").arg(path));
                changed = true;
            } else if (path.isEmpty() || !oldPaths.contains(path)) {
                kept.append(entry);
            } else if (present) {
                logRename(QStringLiteral("removed Dock %1 entry for '%2' - '%3' is already there")
                              .arg(key, path, newPath));
                changed = true;
            } else {
                // QVariantMap has value semantics, so these are copies that must be put back from
                // the inside out. Starting from the old entry keeps its other keys.
                QVariantMap copy = entry.toMap();
                QVariantMap tile = copy.value(kTileData).toMap();
                QVariantMap file = tile.value(kFileData).toMap();
                file.insert(QStringLiteral("_CFURLString"), newUrl);
                tile.insert(kFileData, file);
                tile.insert(QStringLiteral("file-label"), label);
                // The old bookmark was made for the former bundle, so it is removed when there is
                // no new one to replace it.
                if (bookmark.isEmpty())
                    tile.remove(QStringLiteral("book"));
                else
                    tile.insert(QStringLiteral("book"), bookmark);
                copy.insert(kTileData, tile);
                kept.append(copy);
                logRename(QStringLiteral("pointed Dock %1 entry '%2' at '%3'").arg(key, path, newPath));
                present = true;
                changed = true;
            }
        }
        if (!isRecent)
            pinned = present;
        // An array without changes is not written back, and a result of false lets the caller skip
        // saving and restarting the Dock.
        if (changed) {
            dock.insert(key, kept);
            anyChanged = true;
        }
    }
    return anyChanged;
}

// The Dock is restarted only after its settings were saved. If saving fails, the edited map is
// simply discarded.
bool fixDockEntries(const QStringList& oldPaths, const QString& newPath)
{
    BundleEnvironment& environment = BundleEnvironment::current();
    QVariantMap dock;
    if (!environment.readDock(dock))
        return false;
    if (!fixDockEntries(dock, oldPaths, newPath, environment.bookmarkData(QDir::cleanPath(newPath))))
        return false;
    if (!environment.writeDock(dock)) {
        logRename(QStringLiteral("could not save the Dock settings - leaving the Dock as it is"));
        return false;
    }
    environment.restartDock();
    return true;
}

void revealInFinder(const QString& path)
{
    BundleEnvironment::current().revealInFileManager(path);
}

QStringList removePlatformTraces()
{
    BundleEnvironment& environment = BundleEnvironment::current();
    const QString identifier = environment.bundleIdentifier();
    // Without this return, an empty identifier would turn the cache path below into the whole
    // "Caches" folder, which would then be deleted recursively.
    if (identifier.isEmpty())
        return {};
    environment.removeDefaults(identifier);
    QStringList removed { QStringLiteral("the defaults of '%1'").arg(identifier) };
    const QString library = environment.homePath() + QStringLiteral("/Library/");
    const QString paths[] = {
        library + QStringLiteral("Saved Application State/") + identifier + QStringLiteral(".savedState"),
        library + QStringLiteral("Caches/") + identifier,
        library + QStringLiteral("HTTPStorages/") + identifier,
    };
    // A folder is listed only if it existed and was removed completely; a failed removal is left
    // out without a message.
    for (const QString& path : paths)
        if (QFileInfo::exists(path) && QDir(path).removeRecursively())
            removed.append(QStringLiteral("'%1'").arg(path));
    return removed;
}

void onPostStartup(QWidget* mainWindow, bool remoteControl, const QStringList& formerNames)
{
    if (!isInApplicationsFolder())
        return;
    for (const QString& bundle : findSupersededBundles(formerNames)) {
        // A running bundle is neither trashed nor shown, and its Dock entry stays because the
        // bundle still exists.
        if (isBundleRunning(bundle)) {
            logRename(QStringLiteral("'%1' is running - left for the next start").arg(bundle));
            continue;
        }
        if (moveToTrash(bundle)) {
            logRename(QStringLiteral("moved '%1' to the Trash").arg(bundle));
            continue;
        }
        QSettings settings;
        const QString key = QStringLiteral("Settings/supersededBundleRevealed");
        // The setting is one flag for all bundles, so at most one of them is ever shown, even
        // across starts. Under remote control the flag stays unset, and a later ordinary start can
        // still show the message.
        if (remoteControl || settings.value(key, false).toBool())
            continue;
        // Set ahead of the message box, which blocks until it is closed.
        settings.setValue(key, true);
        logRename(QStringLiteral("could not trash '%1' - showing it in the Finder").arg(bundle));
        QMessageBox::information(mainWindow, QString::fromLatin1(kProduct),
            QCoreApplication::translate("CKalventGraphApp", "Please drag the old %1 to the Trash.")
                .arg(QFileInfo(bundle).completeBaseName()));
        revealInFinder(bundle);
    }
    QStringList oldDockPaths;
    for (const QString& folder : applicationFolders())
        for (const QString& name : formerNames) {
            const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".app");
            // Runs after the Trash step on purpose: a bundle that was just moved no longer exists
            // and is collected, while one that stayed behind keeps its working Dock entry.
            if (!QFileInfo::exists(path))
                oldDockPaths.append(path);
        }
    fixDockEntries(oldDockPaths, QDir::cleanPath(BundleEnvironment::current().bundlePath()));
}

void atShutdown(const QStringList& formerNames)
{
    const QString current = QDir::cleanPath(BundleEnvironment::current().bundlePath());
    // The base name of "Old.app" is "Old", matching names given without the suffix. A program file
    // without ".app" can match too, but renameBundle then turns it down.
    if (formerNames.contains(QFileInfo(current).completeBaseName()))
        renameBundle(QString::fromLatin1(kProduct));
}

} // namespace RenameCleanup
