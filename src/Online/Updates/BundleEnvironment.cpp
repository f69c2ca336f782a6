#include "Online/Updates/BundleEnvironment.h"
#include "Core/Files/UrlOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/statvfs.h>

namespace {

class LinuxEnvironment : public BundleEnvironment {
public:
    QString bundlePath() const override { return QCoreApplication::applicationFilePath(); }
    // No bundle, and so no identifier.
    QString bundleIdentifier() const override { return {}; }
    bool isTranslocatedOrReadOnly() const override
    {
        struct statvfs info { };
        const QByteArray folder = QFile::encodeName(QCoreApplication::applicationDirPath());
        return statvfs(folder.constData(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
    }
    QString homePath() const override { return QDir::homePath(); }
    // None: no running bundles, no Dock domain, no bookmarks and no application registry here.
    QList<RunningApp> runningApplications() const override { return {}; }
    // None: there is no Dock whose settings could be read, written or restarted.
    bool readDock(QVariantMap&) override { return false; }
    bool writeDock(const QVariantMap&) override { return false; }
    void restartDock() override { }
    QByteArray bookmarkData(const QString&) const override { return {}; }
    // None: no application registry to tell of the renamed program.
    void registerApplication(const QString&) override { }
    bool moveItem(const QString& from, const QString& to, ItemError& error) override
    {
        QFile item(from);
        if (item.rename(to))
            return true;
        error = { item.errorString(), QStringLiteral("QFileDevice"), static_cast<int>(item.error()) };
        return false;
    }
    bool moveToTrash(const QString& path, ItemError& error) override
    {
        QFile item(path);
        if (item.moveToTrash())
            return true;
        error = { item.errorString(), QStringLiteral("QFileDevice"), static_cast<int>(item.error()) };
        return false;
    }
    void revealInFileManager(const QString& path) override
    {
        UrlOpener::open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
    // No defaults domains to remove: the settings are the platform store's and the settings file.
    bool removeDefaults(const QString&) override { return false; }
};

BundleEnvironment* s_installed = nullptr;

} // namespace

BundleEnvironment& BundleEnvironment::current()
{
    static LinuxEnvironment own;
    return s_installed ? *s_installed : own;
}

void BundleEnvironment::install(BundleEnvironment* environment)
{
    s_installed = environment;
}
