/*
 * Checks the folder getters against what Qt itself reports, and the search for resource files next
 * to the running test program. The search works on real places, the executable's folder and its
 * sibling Resources, so the fixture has to clean up after every test. Paths are normalized before
 * they are compared, because the search returns them with ".." inside.
 */
#include "Core/Files/StandardFolders.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(StandardFolders, FoldersComeFromQtWithForwardSlashes)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(documentsFolder(), documents);
    EXPECT_EQ(documentsFolderStdString(), documents.toStdString());
    EXPECT_EQ(picturesFolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(picturesFolderStdString(), picturesFolder().toStdString());
    EXPECT_EQ(moviesFolder(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    // This getter ends its folder with a slash, unlike the ones above, so a file name can be
    // appended directly.
    const QString appData = appDataFolder();
    ASSERT_FALSE(appData.isEmpty());
    EXPECT_TRUE(appData.endsWith('/'));
    EXPECT_EQ(appData, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/');
}

// Files beside the executable and in the resource folders next to it; each
// test names its own file and removes what it made.
class ResourceLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        exeFolder = fs::path(QCoreApplication::applicationDirPath().toStdString());
        // The process id keeps test programs running side by side from seeing each other's files.
        // Tests within one process share the name and rely on the cleanup.
        name = "tsv-resource-" + std::to_string(QCoreApplication::applicationPid()) + ".txt";
    }
    void TearDown() override
    {
        // A file left here would be found by the next test that expects the name to be missing.
        // Removing a file that is already gone is no error.
        for (const fs::path& file : made)
            fs::remove(file);
    }
    void make(const fs::path& file)
    {
        TestSupport::writeFile(file, "x");
        made.push_back(file);
    }
    // Folds ".." as text, without resolving links, so "bin/../Resources/a" and "Resources/a" under
    // the same parent compare equal.
    static QString normal(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
    static QString normal(const fs::path& path) { return normal(QString::fromStdString(path.string())); }

    fs::path exeFolder;
    std::string name;
    std::vector<fs::path> made;
};

TEST_F(ResourceLookup, MissingNameGivesTheBundleResourcePath)
{
    // No file of this name exists, yet the result is a full path and not empty text; a caller has
    // to test for the file itself.
    const QString found = findResourceFile(QString::fromStdString(name));
    EXPECT_TRUE(found.endsWith("/../Resources/" + QString::fromStdString(name))) << found.toStdString();
    EXPECT_EQ(normal(found), normal(exeFolder / ".." / "Resources" / name));
}

TEST_F(ResourceLookup, BesideTheExecutableWinsOverResources)
{
    make(exeFolder / ".." / "Resources" / name);
    EXPECT_EQ(normal(findResourceFile(QString::fromStdString(name))),
        normal(exeFolder / ".." / "Resources" / name));
    // With the first file still in place both candidates exist, so this checks the order of the
    // search and not merely that the file is found.
    make(exeFolder / name);
    EXPECT_EQ(normal(findResourceFile(QString::fromStdString(name))), normal(exeFolder / name));
}

} // namespace
