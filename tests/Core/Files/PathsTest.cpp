/*
 * Pins the path helpers, first those that work on text and then those that ask the file system.
 * The text tests are tables of input and expected output, run through both the QString and the
 * std::string overloads where the two exist, because their results can differ. The later tests
 * build folders, links and permissions in a temporary folder to decide whether a place is inside
 * another, writable or usable for output. The bundle path is state shared by the whole process, so
 * the test that sets it also clears it.
 */
#include "Core/Files/Paths.h"
#include "Core/Files/ApplicationFolders.h"

#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using TestSupport::TempDir;
using TestSupport::writeFile;

namespace {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TEST(Paths, TrailingSlashes)
{
    struct Case {
        const char* in;
        const char* withQ;
        const char* withS;
        const char* without;
    };
    // The overloads part ways on two inputs. The QString form takes a final backslash as a slash
    // and leaves empty text empty, while the std::string form appends "/" to both. Removal strips
    // a run of slashes or a backslash, but "///" keeps one slash, since an empty result would no
    // longer mean the root.
    const Case cases[] = {
        { "/x", "/x/", "/x/", "/x" },
        { "/x/", "/x/", "/x/", "/x" },
        { "/x\\", "/x\\", "/x\\/", "/x" },
        { "", "", "/", "" },
        { "/x///", "/x///", "/x///", "/x" },
        { "///", "///", "///", "/" },
        { "/", "/", "/", "/" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IO::withTrailingSlash(QString::fromUtf8(c.in)), QString::fromUtf8(c.withQ)) << c.in;
        EXPECT_EQ(IO::withTrailingSlash(std::string(c.in)), c.withS) << c.in;
        EXPECT_EQ(IO::withoutTrailingSlash(QString::fromUtf8(c.in)), QString::fromUtf8(c.without)) << c.in;
        EXPECT_EQ(IO::withoutTrailingSlash(std::string(c.in)), c.without) << c.in;
    }
}

TEST(Paths, NamePartsAndSuffixReplacement)
{
    struct Case {
        const char* path;
        const char* suffix;
        const char* replaced;
    };
    // What follows the last dot is replaced, so "b.tar.gz" keeps "tar". The path is tidied on the
    // way: a leading "./" goes and backslashes turn into slashes. An empty suffix still leaves the
    // dot, as in "d.".
    const Case cases[] = {
        { "/x/take.mp3", "wav", "/x/take.wav" },
        { "song", "wav", "song.wav" },
        { "a/b.tar.gz", "zip", "a/b.tar.zip" },
        { "./c.txt", "md", "c.md" },
        { "a\\b.txt", "md", "a/b.md" },
        { "d.txt", "", "d." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IO::replaceSuffix(QString::fromUtf8(c.path), QString::fromUtf8(c.suffix)),
            QString::fromUtf8(c.replaced))
            << c.path;
        EXPECT_EQ(IO::replaceSuffix(c.path, c.suffix), c.replaced) << c.path;
    }
    EXPECT_EQ(IO::fileSuffix("/a/archive.tar.gz"), "gz");
    EXPECT_EQ(IO::fileBaseName("/a/archive.tar.gz", false), "archive.tar");
    EXPECT_EQ(IO::fileBaseName("/a/archive.tar.gz", true), "archive.tar.gz");
    std::string baseName;
    // The folder comes back without a final slash here, whereas splitPath below keeps it; code
    // that joins the parts again has to mind the difference.
    EXPECT_EQ(IO::absoluteFolder("/a/b/archive.tar.gz", &baseName), "/a/b");
    EXPECT_EQ(baseName, "archive.tar");
    std::string drive, folder, base, suffix;
    IO::splitPath("/a/b/c.d.e", drive, folder, base, suffix);
    EXPECT_EQ(drive, "");
    EXPECT_EQ(folder, "/a/b/");
    EXPECT_EQ(base, "c.d");
    EXPECT_EQ(suffix, "e");
    // The first argument is a file, and the way starts from its folder: from /a/b one step up to
    // /a, then down to c/d.txt.
    EXPECT_EQ(IO::relativePath("/a/b/file.txt", "/a/c/d.txt"), "../c/d.txt");
    EXPECT_EQ(IO::toForwardSlashes(QStringLiteral("a\\b\\c")), QStringLiteral("a/b/c"));
}

TEST(Paths, TempFolderForms)
{
    std::string folder = IO::tempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The two forms name the same folder, but tempFolder ends in a slash, ready for a name to be
    // appended, and tempPath does not.
    EXPECT_EQ(IO::tempPath().toStdString() + "/", folder);
}

TEST(Paths, SamePathIgnoresTrailingSlashesButNotCase)
{
    EXPECT_TRUE(IO::samePath("/tmp/a/", "/tmp/a"));
    EXPECT_FALSE(IO::samePath("/tmp/A", "/tmp/a"));
    // A relative path is compared by its absolute form, so it equals the same path resolved from
    // the current folder.
    EXPECT_TRUE(IO::samePath("rel/x", IO::absoluteFilePath(std::string("rel/x"))));
    EXPECT_TRUE(IO::isRelativePath("rel/x"));
    EXPECT_FALSE(IO::isRelativePath("/rel/x"));
}

TEST(Paths, InsideFolder)
{
    struct Case {
        const char* folder;
        const char* path;
        bool inside;
    };
    // Unlike samePath, this comparison ignores case. A folder counts as inside itself, and a match
    // must end at a whole path component, so "/ApplicationsX" is outside "/Applications". The root
    // contains nothing, not even itself.
    const Case cases[] = {
        { "/Applications", "/applications/Tool.app/x", true },
        { "/Applications", "/Applications", true },
        { "/Applications/", "/Applications/x", true },
        { "/Applications", "/ApplicationsX", false },
        { "/Applications", "/Users/x", false },
        { "/", "/Applications", false },
        { "/", "/", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IO::isInsideFolder(QString::fromUtf8(c.folder), QString::fromUtf8(c.path)), c.inside)
            << c.folder << " " << c.path;
}

TEST(Paths, InsideFolderResolvesLinks)
{
    TempDir dir;
    std::filesystem::create_directories(dir.file("real/sub"));
    std::filesystem::create_directory_symlink(dir.file("real"), dir.file("link"));
    // The path goes through the link while the folder is named directly, so a comparison of the
    // plain texts would say no.
    EXPECT_TRUE(IO::isInsideFolder(qpath(dir.file("real")), qpath(dir.file("link/sub"))));
    EXPECT_EQ(IO::normalizedFolder(qpath(dir.file("link/"))), IO::normalizedFolder(qpath(dir.file("real"))));
    // The root normalizes to empty text, so callers must be ready for an empty result from a valid
    // folder.
    EXPECT_EQ(IO::normalizedFolder(QStringLiteral("/")), QString());
}

TEST(Paths, UsableFolders)
{
    TempDir dir;
    std::filesystem::create_directories(dir.file("My.app/Contents/MacOS"));
    EXPECT_FALSE(IO::isUsableFolder(QString()));
    EXPECT_FALSE(IO::isUsableFolder(QStringLiteral("/Applications/Some Tool/out")));
    // The folder need not exist yet; it is enough that it could be made.
    EXPECT_TRUE(IO::isUsableFolder(qpath(dir.file("not/yet/made"))));

    // Before the bundle is known, the current folder must not count as the bundle.
    setApplicationBundlePath(QString());
    // This also needs the tests to run from a writable folder, because isUsableFolder refuses one
    // that cannot be written to.
    EXPECT_TRUE(IO::isUsableFolder(QDir::currentPath()));

    // The setter is given the folder of the executable and the getter answers with the enclosing
    // "My.app". The expected value is canonical because the temporary folder may itself be reached
    // through a link.
    setApplicationBundlePath(qpath(dir.file("My.app/Contents/MacOS")));
    EXPECT_EQ(getApplicationBundlePath(), qpath(std::filesystem::canonical(dir.file("My.app"))));
    EXPECT_FALSE(IO::isUsableFolder(qpath(dir.file("My.app/Contents/Resources"))));
    EXPECT_TRUE(IO::isUsableFolder(qpath(dir.file("Other"))));
    // Without this, the bundle path would still be set for tests that run later in the same
    // process.
    setApplicationBundlePath(QString());
}

TEST(Paths, WritableLocationIsDecidedByTheNearestExistingFolder)
{
    TempDir dir;
    writeFile(dir.file("file.txt"), "x");
    EXPECT_TRUE(IO::isWritableLocation(qpath(dir.file("a/b/c"))));
    // The path exists but is a file, so the answer comes from the folder that holds it.
    EXPECT_TRUE(IO::isWritableLocation(qpath(dir.file("file.txt"))));

    // A folder that this process cannot write to, also when it runs as root.
    std::filesystem::path readOnly = "/proc/self";
    // Root is not stopped by mode 0555, so a root run needs a folder where the kernel itself
    // refuses new entries. Other users get a real folder with the write bits removed.
    if (geteuid() != 0) {
        readOnly = dir.file("ro");
        std::filesystem::create_directory(readOnly);
        chmod(readOnly.c_str(), 0555);
    }
    EXPECT_FALSE(IO::isWritableLocation(qpath(readOnly / "deeper/still")));
    EXPECT_FALSE(IO::isUsableFolder(qpath(readOnly / "deeper")));
    if (geteuid() != 0)
        chmod(readOnly.c_str(), 0755);
}
