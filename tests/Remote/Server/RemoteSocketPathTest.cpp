/*
 * Checks how a socket name becomes a full path in a real folder tree, with the environment pointed
 * at temporary folders for the length of each test. A private runtime folder is used directly;
 * otherwise a per-user folder under the temporary one is made, and it must pass the same privacy
 * check before a path is returned. A refusal is an empty path.
 */
#include "Remote/Server/RemoteSocketPath.h"

#include "RemoteTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using RemoteTest::EnvironmentScope;

namespace {

QString folderIn(const TestSupport::TempDir& temp, const char* name, mode_t mode)
{
    const QString folder = QString::fromStdString(temp.file(name).string());
    mkdir(QFile::encodeName(folder).constData(), mode);
    // The umask takes bits away from the mode given to mkdir, so 01777 could end up narrower;
    // chmod sets the exact bits the privacy checks depend on.
    chmod(QFile::encodeName(folder).constData(), mode);
    return folder;
}

TEST(RemoteSocketPathTest, OnlyPlainNamesMapToASocket)
{
    TestSupport::TempDir temp;
    const QString runtime = folderIn(temp, "runtime", 0700);
    EnvironmentScope scope(QFile::encodeName(runtime), QFile::encodeName(runtime));
    EXPECT_EQ(RemoteSocketPath::resolve("tonaspect-remote", nullptr), runtime + "/tonaspect-remote");
    for (const char* name : { "", ".", "..", "a/b", "/tmp/x", "../x" }) {
        QString error;
        EXPECT_TRUE(RemoteSocketPath::resolve(name, &error).isEmpty()) << name;
        EXPECT_TRUE(error.contains("is not a plain socket name")) << name;
    }
    // The name has no forbidden character, but 200 bytes do not fit the path field of a Unix
    // socket address, which is 108 bytes on Linux.
    EXPECT_TRUE(RemoteSocketPath::resolve(QString(200, QLatin1Char('n')), nullptr).isEmpty());
}

TEST(RemoteSocketPathTest, PrivateFoldersAreOursWithoutAccessForOthers)
{
    TestSupport::TempDir temp;
    const QString own = folderIn(temp, "own", 0700);
    const QString open = folderIn(temp, "open", 0755);
    const QString link = QString::fromStdString(temp.file("link").string());
    ASSERT_EQ(symlink(QFile::encodeName(own).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_TRUE(RemoteSocketPath::isPrivateFolder(own));
    EXPECT_FALSE(RemoteSocketPath::isPrivateFolder(open));
    // The link's target is the folder accepted above, so this refusal shows that the link itself
    // is examined.
    EXPECT_FALSE(RemoteSocketPath::isPrivateFolder(link));
    EXPECT_FALSE(RemoteSocketPath::isPrivateFolder(own + "/missing"));
    EXPECT_FALSE(RemoteSocketPath::isPrivateFolder(QString()));
}

TEST(RemoteSocketPathTest, WithoutAPrivateRuntimeFolderAFolderOfOurOwnIsUsed)
{
    TestSupport::TempDir temp;
    const QString open = folderIn(temp, "open-runtime", 0755);
    const QString tmp = folderIn(temp, "tmp", 01777);
    EnvironmentScope scope(QFile::encodeName(open), QFile::encodeName(tmp));
    // The user id in the name keeps users who share one temporary folder apart.
    const QString own = tmp + QStringLiteral("/tonaspect-sockets-%1").arg(getuid());

    EXPECT_EQ(RemoteSocketPath::resolve("tonaspect-remote", nullptr), own + "/tonaspect-remote");
    EXPECT_TRUE(RemoteSocketPath::isPrivateFolder(own));

    // Someone made it open to others (or it was planted): refused, not used.
    chmod(QFile::encodeName(own).constData(), 0777);
    QString error;
    EXPECT_TRUE(RemoteSocketPath::resolve("tonaspect-remote", &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("the folder \"%1\" is not private to this user").arg(own));

    // A link in its place is refused too.
    rmdir(QFile::encodeName(own).constData());
    const QString elsewhere = folderIn(temp, "elsewhere", 0700);
    // The target is private and ours, so being a link is the only ground for refusal.
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(own).constData()), 0);
    EXPECT_TRUE(RemoteSocketPath::resolve("tonaspect-remote", nullptr).isEmpty());
}

} // namespace
