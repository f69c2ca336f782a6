/*
 * Tests the renaming of a macOS application bundle and the cleaning up after it: Dock entries that
 * point at old bundles, and old bundles still lying in the Applications folder. The Dock functions
 * are first tested on plain maps. The fixture then installs a fake environment that keeps the
 * Dock, the running programs and the calls made in ordinary fields, while bundles are real folders
 * in a temporary directory. The last test runs without the fake, on the environment of the system
 * itself.
 */
#include "Online/Updates/RenameCleanup.h"
#include "Online/Updates/BundleEnvironment.h"
#include "Platform/Updater/Updater.h"

#include "Support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Builds one Dock entry in the nested form the code reads: the address sits under tile-data,
// file-data, _CFURLString. Label and bookmark lie beside file-data and must be renewed along with
// the address.
QVariantMap entry(const QString& url, const QString& label = "x")
{
    return { { "tile-data",
        QVariantMap { { "file-data", QVariantMap { { "_CFURLString", url }, { "_CFURLStringType", 15 } } },
            { "file-label", label }, { "book", QByteArray("old bookmark") } } } };
}

// The closing slash marks a folder, as in the Dock's own entries. toString() leaves blanks
// unencoded, so these tests feed in "Tonaspect Video.app" as well as the "%20" form.
QString fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path + "/").toString();
}

// An entry without a usable file address adds an empty string instead of being skipped, so the
// result is as long as the list.
QStringList pathsOf(const QVariant& list)
{
    QStringList paths;
    for (const QVariant& item : list.toList())
        paths.append(RenameCleanup::dockEntryPath(item));
    return paths;
}

// Stands in for the system. Tests set the fields that answer questions, such as bundle, running or
// dock, and afterwards read the counters and lists that record what was done. Nothing is reset
// between calls, so the counts add up over a whole test.
class FakeEnvironment : public BundleEnvironment {
public:
    QString bundle;
    QString identifier;
    QString home;
    bool readOnly = false;
    QList<RunningApp> running;
    // The result of readDock(); while it is false the code under test is told that there is no
    // Dock to read.
    bool hasDock = false;
    QVariantMap dock;
    // When false, writeDock() reports failure and leaves the stored Dock as it was, but the
    // attempt is still counted.
    bool dockWritable = true;
    int dockWrites = 0;
    int dockRestarts = 0;
    QStringList registered;
    QStringList moved;

    QString bundlePath() const override { return bundle; }
    QString bundleIdentifier() const override { return identifier; }
    bool isTranslocatedOrReadOnly() const override { return readOnly; }
    QString homePath() const override { return home; }
    QList<RunningApp> runningApplications() const override { return running; }
    bool readDock(QVariantMap& domain) override
    {
        domain = dock;
        return hasDock;
    }
    bool writeDock(const QVariantMap& domain) override
    {
        ++dockWrites;
        if (dockWritable)
            dock = domain;
        return dockWritable;
    }
    void restartDock() override { ++dockRestarts; }
    QByteArray bookmarkData(const QString&) const override { return "new bookmark"; }
    void registerApplication(const QString& path) override { registered.append(path); }
    bool moveItem(const QString& from, const QString& to, ItemError& error) override
    {
        // Recorded before the move is tried, so an empty list proves that no move was even
        // attempted.
        moved.append(from + " -> " + to);
        if (QDir().rename(from, to))
            return true;
        error = { "cannot move", "Test", 1 };
        return false;
    }
    // There is no Trash here: the folder is deleted for good, and a test sees the effect by the
    // folder being gone.
    bool moveToTrash(const QString& path, ItemError&) override { return QDir(path).removeRecursively(); }
    void revealInFileManager(const QString&) override { }
    bool removeDefaults(const QString&) override { return true; }
};

class RenameCleanupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the temporary directory as home, apps() is the user's own Applications folder, one
        // of the places where bundles are renamed and cleaned up.
        env.home = dir.path();
        QDir().mkpath(apps() + "/Wendo Voice.app");
        env.bundle = apps() + "/Wendo Voice.app";
        // The environment is installed globally as a plain pointer to a member of this fixture, so
        // TearDown() has to take it out before the member is destroyed.
        BundleEnvironment::install(&env);
    }
    void TearDown() override
    {
        BundleEnvironment::install(nullptr);
        // This flag is global and set by one of the tests; left on, it would make later renames be
        // refused.
        updateInstallPending = false;
    }
    QString apps() const { return dir.path() + "/Applications"; }

    QTemporaryDir dir;
    FakeEnvironment env;
};

TEST(DockEntries, PathsOfEntries)
{
    // Only a file address gives a path, decoded and without its closing slash. Another scheme, a
    // bare string, or a value of the wrong type at any level gives an empty path.
    const std::pair<QVariant, QString> cases[] = {
        { entry("file:///Applications/Tonaspect%20Video.app/"), "/Applications/Tonaspect Video.app" },
        { entry("https://example.com/app/"), "" },
        { QVariant("file:///Applications/x.app"), "" },
        { QVariant(QVariantMap { { "tile-data", "none" } }), "" },
        { QVariant(QVariantMap {
              { "tile-data", QVariantMap { { "file-data", QVariantMap { { "_CFURLString", 3 } } } } } }),
            "" },
    };
    for (const auto& [value, path] : cases)
        EXPECT_EQ(RenameCleanup::dockEntryPath(value), path);
}

TEST(DockEntries, PinnedProgramLosesItsRecentEntry)
{
    const QString current = "/Applications/Tonaspect Video.app";
    QVariantMap dock { { "persistent-apps", QVariantList { entry(fileUrl(current)) } },
        { "recent-apps",
            QVariantList { entry("file:///Applications/Other.app/"), entry(fileUrl(current)) } } };
    // The return value says whether the map was changed. No former paths are passed, so the recent
    // entry goes only because the same program is pinned.
    EXPECT_TRUE(RenameCleanup::fixDockEntries(dock, {}, current, {}));
    EXPECT_EQ(pathsOf(dock["recent-apps"]), QStringList { "/Applications/Other.app" });
    EXPECT_EQ(pathsOf(dock["persistent-apps"]), QStringList { current });

    // Nothing to do the second time.
    EXPECT_FALSE(RenameCleanup::fixDockEntries(dock, {}, current, {}));
}

TEST(DockEntries, OldEntriesPointAtTheNewBundleOnceAndDuplicatesGo)
{
    const QString current = "/Applications/Tonaspect Video.app";
    const QString old = "/Applications/Wendo Voice.app";
    const QString older = "/Users/a/Applications/Wendo Voice.app";
    // Two pinned entries stand for the same program under former paths. The first is turned into
    // the new one, the second would then be a duplicate and is removed, and so is the recent
    // entry; Mail keeps its place.
    QVariantMap dock { { "persistent-apps",
                           QVariantList { entry(fileUrl(old), "Wendo Voice"),
                               entry("file:///Applications/Mail.app/"), entry(fileUrl(older)) } },
        { "recent-apps", QVariantList { entry(fileUrl(old)) } }, { "other", 3 } };
    OnlineTest::LogCapture log;
    // One former path is passed with a closing slash and one without; both must match their
    // entries.
    EXPECT_TRUE(RenameCleanup::fixDockEntries(dock, { old + "/", older }, current, "new bookmark"));
    const QVariantList pinned = dock["persistent-apps"].toList();
    ASSERT_EQ(pinned.size(), 2);
    EXPECT_EQ(pathsOf(pinned), (QStringList { current, "/Applications/Mail.app" }));
    // The rewritten entry takes its label from the new bundle's name, here "Tonaspect Video" for
    // "Tonaspect Video.app", and receives the new bookmark and an encoded address. Values that do
    // not depend on the path stay as they were, such as the string type and the unrelated "other"
    // key.
    const QVariantMap tile = pinned[0].toMap()["tile-data"].toMap();
    EXPECT_EQ(tile["file-label"].toString(), "Tonaspect Video");
    EXPECT_EQ(tile["book"].toByteArray(), "new bookmark");
    EXPECT_EQ(
        tile["file-data"].toMap()["_CFURLString"].toString(), "file:///Applications/Tonaspect%20Video.app/");
    EXPECT_EQ(tile["file-data"].toMap()["_CFURLStringType"].toInt(), 15);
    EXPECT_TRUE(dock["recent-apps"].toList().isEmpty());
    EXPECT_EQ(dock["other"].toInt(), 3);
    const QString text = log.text();
    EXPECT_TRUE(
        text.contains("6.0 rename: pointed Dock persistent-apps entry '" + old + "' at '" + current + "'"));
    EXPECT_TRUE(text.contains("6.0 rename: removed Dock persistent-apps entry for '" + older + "' - '"
        + current + "' is already there"));
    EXPECT_TRUE(text.contains(
        "6.0 rename: removed Dock recent-apps entry for '" + old + "' - '" + current + "' is already there"));

    // Without bookmark data the old one is dropped.
    QVariantMap again { { "persistent-apps", QVariantList { entry(fileUrl(old)) } } };
    EXPECT_TRUE(RenameCleanup::fixDockEntries(again, { old }, current, {}));
    EXPECT_FALSE(again["persistent-apps"].toList()[0].toMap()["tile-data"].toMap().contains("book"));
}

TEST_F(RenameCleanupTest, RenameIsRefusedForEachReasonAndOtherwiseFollowedByTheDock)
{
    const QString current = env.bundle;
    const QString target = apps() + "/Tonaspect Video.app";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString reason;
    };
    // Each case sets up exactly one obstacle, and the logged reason must name that one.
    const Case cases[] = {
        { "update pending", [] { updateInstallPending = true; },
            "a Sparkle update is about to be installed there" },
        { "read-only", [&] { env.readOnly = true; }, "it is translocated or on a read-only volume" },
        { "target exists", [&] { QDir().mkpath(target); }, "'" + target + "' already exists" },
        { "running",
            [&] {
                env.running = { { current, "com.example" } };
            },
            "another instance is running from it" },
    };
    for (const Case& c : cases) {
        c.arrange();
        OnlineTest::LogCapture log;
        EXPECT_FALSE(RenameCleanup::renameBundle("Tonaspect Video")) << c.what;
        EXPECT_TRUE(log.text().contains("6.0 rename: not renaming '" + current + "' - " + c.reason))
            << c.what;
        EXPECT_TRUE(env.moved.isEmpty());
        // Undoes every kind of obstacle, whichever was set, so that the next case is refused for
        // its own reason alone.
        updateInstallPending = false;
        env.readOnly = false;
        QDir(target).removeRecursively();
        env.running.clear();
    }

    // Until here no Dock could be read. Now it holds an entry for the current bundle, which the
    // rename has to redirect.
    env.hasDock = true;
    env.dock = { { "persistent-apps", QVariantList { entry(fileUrl(current)) } } };
    OnlineTest::LogCapture log;
    // A successful rename moves the folder, registers the new path with the system, redirects the
    // Dock entry and restarts the Dock once, so that it picks up the change.
    EXPECT_TRUE(RenameCleanup::renameBundle("Tonaspect Video"));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_FALSE(QFileInfo::exists(current));
    EXPECT_EQ(env.registered, QStringList { target });
    EXPECT_TRUE(log.text().contains("6.0 rename: renamed '" + current + "' to '" + target + "'"));
    EXPECT_EQ(pathsOf(env.dock["persistent-apps"]), QStringList { target });
    EXPECT_EQ(env.dockRestarts, 1);

    // Already under the new name, or not a bundle at all: nothing, and nothing logged.
    env.bundle = target;
    EXPECT_FALSE(RenameCleanup::renameBundle("Tonaspect Video"));
    env.bundle = dir.path() + "/tonaspect-video";
    EXPECT_FALSE(RenameCleanup::renameBundle("Tonaspect Video"));
}

TEST_F(RenameCleanupTest, StartUpTrashesSupersededBundlesAndFixesTheDock)
{
    // The program already runs under its new name, while SetUp() has left "Wendo Voice.app" beside
    // it as a superseded bundle.
    env.bundle = apps() + "/Tonaspect Video.app";
    QDir().mkpath(env.bundle);
    QDir().mkpath(apps() + "/Old Name.app");
    env.hasDock = true;
    env.dock = { { "persistent-apps", QVariantList { entry(fileUrl(env.bundle)) } },
        { "recent-apps",
            QVariantList { entry(fileUrl(env.bundle)), entry(fileUrl(apps() + "/Gone.app")) } } };
    OnlineTest::LogCapture log;
    // "Gone" has no folder left to trash, but its name is still needed: the Dock entry for it is
    // recognised by the path built from that name.
    RenameCleanup::onPostStartup(nullptr, true, { "Wendo Voice", "Old Name", "Gone" });
    EXPECT_FALSE(QFileInfo::exists(apps() + "/Wendo Voice.app"));
    EXPECT_FALSE(QFileInfo::exists(apps() + "/Old Name.app"));
    EXPECT_TRUE(log.text().contains("6.0 rename: moved '" + apps() + "/Wendo Voice.app' to the Trash"));
    // The vanished bundle's recent entry and the pinned program's recent entry both go.
    EXPECT_TRUE(env.dock["recent-apps"].toList().isEmpty());
    // Two entries were removed, yet the changes are collected into one write and one restart.
    EXPECT_EQ(env.dockRestarts, 1);

    // With this release's empty list only the Dock is looked at.
    env.dock = { { "persistent-apps", QVariantList { entry(fileUrl(env.bundle)) } } };
    RenameCleanup::onPostStartup(nullptr, true, RenameCleanup::formerBundleNames());
    // The counters still show the values of the first call, so this one found nothing to change
    // and neither wrote nor restarted the Dock.
    EXPECT_EQ(env.dockRestarts, 1);
    EXPECT_EQ(env.dockWrites, 1);

    // Outside the application folders nothing happens.
    env.bundle = dir.path() + "/elsewhere/Tonaspect Video.app";
    QDir().mkpath(env.bundle);
    // The program is both pinned and recent, which would lead to a change inside an application
    // folder. The unchanged count therefore shows that the location alone prevents it.
    env.dock = { { "persistent-apps", QVariantList { entry(fileUrl(env.bundle)) } },
        { "recent-apps", QVariantList { entry(fileUrl(env.bundle)) } } };
    RenameCleanup::onPostStartup(nullptr, true, {});
    EXPECT_EQ(env.dockWrites, 1);
}

// A running program counts when its bundle has the given name and its identifier equals our own;
// an empty identifier on its side does not match.
TEST_F(RenameCleanupTest, RunningNamesCountOnlyForTheSameIdentifier)
{
    env.identifier = "com.wendo.tv";
    env.running = { { "/Applications/Wendo Voice.app", "com.other" }, { "/x/Old.app", "com.wendo.tv" },
        { "/y/Bare.app", "" } };
    EXPECT_FALSE(RenameCleanup::isAppNameRunning("Wendo Voice"));
    EXPECT_TRUE(RenameCleanup::isAppNameRunning("Old"));
    EXPECT_FALSE(RenameCleanup::isAppNameRunning("Bare"));
    // Without an identifier of our own there is nothing to compare, so the name alone decides and
    // the program with the foreign identifier now counts.
    env.identifier.clear();
    EXPECT_TRUE(RenameCleanup::isAppNameRunning("Wendo Voice"));
}

// No fake is installed here, so each call reaches the real environment and must find nothing to
// do: no former names, no Applications folder, no traces, no Dock.
TEST(RenameCleanupHere, ThisSystemFindsNothingToChange)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("old.txt"));
    file.open(QIODevice::WriteOnly);
    file.close();
    OnlineTest::LogCapture log;
    EXPECT_TRUE(RenameCleanup::formerBundleNames().isEmpty());
    EXPECT_FALSE(RenameCleanup::isInApplicationsFolder());
    EXPECT_TRUE(RenameCleanup::removePlatformTraces().isEmpty());
    EXPECT_FALSE(RenameCleanup::fixDockEntries({ "/Applications/A.app" }, "/Applications/B.app"));
    EXPECT_FALSE(RenameCleanup::renameBundle("Tonaspect Video"));
    // A missing path is reported as a failure without a line about the Trash in the log.
    EXPECT_FALSE(RenameCleanup::moveToTrash(dir.filePath("missing")));
    EXPECT_FALSE(log.text().contains("Trash"));
    // Moving to the Trash is the one call that has an effect here, and it takes an ordinary file
    // as well as a bundle.
    EXPECT_TRUE(RenameCleanup::moveToTrash(file.fileName()));
    EXPECT_FALSE(QFileInfo::exists(file.fileName()));
}

} // namespace
