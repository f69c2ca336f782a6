/*
 * Checks which paths count as lying inside a protected folder, using temporary folders set as the
 * protected list and then the default list. Matching goes by whole path components, ignores case
 * and follows symbolic links.
 */
#include "Platform/AppLocations/AppLocations.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class AppLocationsTest : public ::testing::Test {
protected:
    // The list is shared by the whole process, so the override is cleared after each test;
    // otherwise it would leak into the test of the default list.
    ~AppLocationsTest() override { AppLocations::setProtectedFoldersForTesting({}); }
    TestSupport::TempDir temp;
};

TEST_F(AppLocationsTest, InsideComparesWholeComponentsIgnoringCase)
{
    const QString root = QString::fromStdString(temp.path().string());
    QDir(root).mkpath(QStringLiteral("Apps/Tool"));
    QDir(root).mkpath(QStringLiteral("Apps2"));
    AppLocations::setProtectedFoldersForTesting({ root + QStringLiteral("/Apps") });
    // Apps2 begins with the same text as Apps but is another folder, and the ".." path leads out
    // of Apps again. The missing file shows that a path need not exist to be protected.
    struct Case {
        QString path;
        bool protectedPath;
    } cases[] = {
        { root + QStringLiteral("/Apps"), true },
        { root + QStringLiteral("/Apps/"), true },
        { root + QStringLiteral("/apps/tool"), true },
        { root + QStringLiteral("/Apps/Tool/missing/file.wav"), true },
        { root + QStringLiteral("/Apps2"), false },
        { root + QStringLiteral("/Apps/../Apps2/x.wav"), false },
        { root, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLocations::isProtected(c.path), c.protectedPath) << c.path.toStdString();
}

TEST_F(AppLocationsTest, SymbolicLinkIntoProtectedFolderIsProtected)
{
    const QString root = QString::fromStdString(temp.path().string());
    QDir(root).mkpath(QStringLiteral("Apps"));
    // The alias path itself lies outside Apps; only resolving the link shows where it leads.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Apps"), root + QStringLiteral("/alias")));
    AppLocations::setProtectedFoldersForTesting({ root + QStringLiteral("/Apps") });
    EXPECT_TRUE(AppLocations::isProtected(root + QStringLiteral("/alias")));
}

TEST_F(AppLocationsTest, DefaultListHoldsApplicationsFolder)
{
    EXPECT_TRUE(AppLocations::protectedFolders().contains(QStringLiteral("/Applications")));
    EXPECT_TRUE(AppLocations::isProtected(QStringLiteral("/applications/Some.app")));
    EXPECT_FALSE(AppLocations::isProtected(QStringLiteral("/ApplicationsData")));
}

} // namespace
