#pragma once

// What the clean-up after the rename asks of the platform: the running
// program's location, the other running programs, the Dock's preferences,
// the application registry and the file manager. This system has no
// application bundles, Dock or Launch Services: the installed environment
// finds nothing there (no bundle identifier, no running bundles, no Dock
// domain) and changes nothing; the Trash is the desktop's, the read-only test
// is the file system's. Tests install doubles.
//
// Threads: main thread only. The installed environment is not owned.

#include <QString>
#include <QStringList>
#include <QVariantMap>

class BundleEnvironment {
public:
    virtual ~BundleEnvironment() = default;

    // The running program's bundle (here the program's own file).
    virtual QString bundlePath() const = 0;
    virtual QString bundleIdentifier() const = 0;
    virtual bool isTranslocatedOrReadOnly() const = 0;
    virtual QString homePath() const = 0;
    // Bundle paths and identifiers of the other running applications.
    struct RunningApp {
        QString bundlePath;
        QString bundleIdentifier;
    };
    virtual QList<RunningApp> runningApplications() const = 0;

    // The Dock's preferences domain; false when there is none.
    virtual bool readDock(QVariantMap& domain) = 0;
    virtual bool writeDock(const QVariantMap& domain) = 0;
    virtual void restartDock() = 0;
    // Bookmark data of a bundle; empty when the platform gives none.
    virtual QByteArray bookmarkData(const QString& path) const = 0;
    virtual void registerApplication(const QString& path) = 0;

    struct ItemError {
        QString description;
        QString domain;
        int code = 0;
    };
    // Moves or renames an item.
    virtual bool moveItem(const QString& from, const QString& to, ItemError& error) = 0;
    virtual bool moveToTrash(const QString& path, ItemError& error) = 0;
    virtual void revealInFileManager(const QString& path) = 0;
    // Removes the identifier's stored defaults; false when there were none.
    virtual bool removeDefaults(const QString& identifier) = 0;

    static BundleEnvironment& current();
    // Replaces the environment; null restores this system's own.
    static void install(BundleEnvironment* environment);
};
