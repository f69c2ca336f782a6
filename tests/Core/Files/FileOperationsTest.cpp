/*
 * Runs the IO file and folder functions on real files in temporary folders and looks at both the
 * returned value and what is left on disk. The common rule is that a failed copy, move or rename
 * leaves source and target as they were, and no partial file beside them; counting folder entries
 * shows the latter. Functions with a final bool replace existing targets only when it is true,
 * whereas moveFile never replaces. Some tests depend on the user's rights or on a second volume
 * and skip, or check something else, where these are missing.
 */
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"

#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;
namespace fs = std::filesystem;

namespace {

// Several IO functions take QString, std::string or a C string. The choice between qpath, spath
// and c_str() decides which overload a call tests.
QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

std::string spath(const fs::path& path)
{
    return path.string();
}

// Counts hidden entries too, but does not go into subfolders, so a leftover temporary file beside
// a target shows up.
size_t entryCount(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

} // namespace

TEST(FileOperations, CreateParentFolder)
{
    TempDir dir;
    EXPECT_TRUE(IO::createParentFolder(dir.file("a/b/c.txt").c_str()));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b")));
    EXPECT_FALSE(fs::exists(dir.file("a/b/c.txt")));
    // With a slash at the end the whole path counts as the parent, so z itself is created. Without
    // one, the last part is taken as a file name.
    EXPECT_TRUE(IO::createParentFolder((spath(dir.file("x/y/z")) + "/").c_str()));
    EXPECT_TRUE(fs::is_directory(dir.file("x/y/z")));
    EXPECT_TRUE(IO::makeWritableFolder(qpath(dir.file("w/f.txt")), true));
    EXPECT_TRUE(IO::makePath(qpath(dir.file("p/q"))));
    EXPECT_TRUE(fs::is_directory(dir.file("p/q")));

    writeFile(dir.file("plain"), "x");
    // A plain file stands where a folder would be needed.
    EXPECT_FALSE(IO::createParentFolder(dir.file("plain/sub/f.txt").c_str()));
}

TEST(FileOperations, MakeWritableFolderChecksWritability)
{
    if (geteuid() == 0) {
        // Root writes everywhere but in /proc.
        EXPECT_FALSE(IO::makeWritableFolder(QStringLiteral("/proc/self/f.txt"), true));
        return;
    }
    TempDir dir;
    fs::create_directory(dir.file("ro"));
    fs::create_directory(dir.file("ro/in"));
    // Takes the write right from the folder that would hold f.txt. The last argument decides
    // whether that matters: true asks for a writable folder, false is content that it exists.
    chmod(dir.file("ro/in").c_str(), 0555);
    EXPECT_FALSE(IO::makeWritableFolder(qpath(dir.file("ro/in/f.txt")), true));
    EXPECT_TRUE(IO::makeWritableFolder(qpath(dir.file("ro/in/f.txt")), false));
    chmod(dir.file("ro/in").c_str(), 0755);
}

TEST(FileOperations, CopyFileReplacesOnlyWhenAsked)
{
    TempDir dir;
    writeFile(dir.file("src"), "new");
    writeFile(dir.file("dst"), "old");
    EXPECT_FALSE(IO::copyFile(spath(dir.file("src")), spath(dir.file("dst")), false));
    EXPECT_EQ(readFile(dir.file("dst")), "old");
    EXPECT_TRUE(IO::copyFile(spath(dir.file("src")), spath(dir.file("dst")), true));
    EXPECT_EQ(readFile(dir.file("dst")), "new");
    EXPECT_TRUE(IO::copyFile(qpath(dir.file("src")), qpath(dir.file("fresh")), false));
    EXPECT_EQ(readFile(dir.file("fresh")), "new");
    // src, dst and fresh: nothing temporary is left over.
    EXPECT_EQ(entryCount(dir.path()), 3u);
}

TEST(FileOperations, FailedReplacementKeepsTheTarget)
{
    TempDir dir;
    writeFile(dir.file("dst"), "old");
    // A missing source must be noticed before the existing target is touched.
    EXPECT_FALSE(IO::copyFile(spath(dir.file("missing")), spath(dir.file("dst")), true));
    EXPECT_FALSE(IO::renameFile(spath(dir.file("missing")), spath(dir.file("dst")), true));
    fs::create_directory(dir.file("folder"));
    // A folder is no valid source for copying a file, even with replacing allowed.
    EXPECT_FALSE(IO::copyFile(spath(dir.file("folder")), spath(dir.file("dst")), true));
    EXPECT_EQ(readFile(dir.file("dst")), "old");
    EXPECT_EQ(entryCount(dir.path()), 2u);
}

// A copy that falls short (a file-size limit) keeps the target, and a move onto a full disk keeps
// its source; neither leaves anything beside the target.
TEST(FileOperations, ACopyThatFallsShortKeepsTheTargetAndTheSource)
{
    TempDir dir;
    writeFile(dir.file("src"), std::string(200000, 's'));
    writeFile(dir.file("dst"), "old");
    {
        // The source has 200000 bytes and the limit is 65536, so writing breaks off partway. The
        // inner scope ends the limit before the rest of the test.
        TestSupport::FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(IO::copyFile(spath(dir.file("src")), spath(dir.file("dst")), true));
        // With no earlier target there is nothing to keep, but the partial file must go; the entry
        // count of 2 below shows it.
        EXPECT_FALSE(IO::copyFile(spath(dir.file("src")), spath(dir.file("fresh")), false));
    }
    EXPECT_EQ(readFile(dir.file("dst")), "old");
    EXPECT_EQ(entryCount(dir.path()), 2u);

    // Declared after dir, so it is destroyed first, while the folder it was set up in still
    // exists.
    TestSupport::SmallDisk disk(dir.path(), 64 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    EXPECT_FALSE(IO::moveFile(qpath(dir.file("src")), qpath(disk.path() / "moved")));
    EXPECT_EQ(readFile(dir.file("src")), std::string(200000, 's'));
    EXPECT_EQ(entryCount(disk.path()), 0u);
    // Three bytes fit where 200000 did not, so the failure above was about space and not about the
    // disk as such.
    EXPECT_TRUE(IO::moveFile(qpath(dir.file("dst")), qpath(disk.path() / "moved")));
    EXPECT_EQ(readFile(disk.path() / "moved"), "old");
    EXPECT_FALSE(fs::exists(dir.file("dst")));
}

TEST(FileOperations, RenameFile)
{
    TempDir dir;
    writeFile(dir.file("a"), "A");
    writeFile(dir.file("b"), "B");
    EXPECT_FALSE(IO::renameFile(spath(dir.file("a")), spath(dir.file("b")), false));
    EXPECT_EQ(readFile(dir.file("b")), "B");
    // Replacing takes over the content of a and also removes the name a.
    EXPECT_TRUE(IO::renameFile(spath(dir.file("a")), spath(dir.file("b")), true));
    EXPECT_EQ(readFile(dir.file("b")), "A");
    EXPECT_FALSE(fs::exists(dir.file("a")));
    EXPECT_TRUE(IO::renameFile(spath(dir.file("b")), spath(dir.file("c")), false));
    EXPECT_EQ(readFile(dir.file("c")), "A");
}

// Opens a log file before the test and closes it afterwards, for tests that check what a failure
// writes to the log.
class FileOperationsLogged : public testing::Test {
protected:
    void SetUp() override { Logger::getInstance()->open(qpath(m_dir.file("log/test.log")), 3, true); }
    // Runs before m_dir is destroyed, so the logger is released while its folder still exists.
    void TearDown() override { Logger::releaseAtExit(); }
    std::string log() const { return readFile(m_dir.file("log/test.log")); }
    TempDir m_dir;
};

TEST_F(FileOperationsLogged, MoveOntoExistingFileFailsLogsAndKeepsBoth)
{
    TempDir dir;
    writeFile(dir.file("from"), "F");
    writeFile(dir.file("to"), "T");
    // moveFile has no flag for replacing, so an existing target is an error that keeps both files.
    EXPECT_FALSE(IO::moveFile(qpath(dir.file("from")), qpath(dir.file("to"))));
    EXPECT_EQ(readFile(dir.file("from")), "F");
    EXPECT_EQ(readFile(dir.file("to")), "T");
    // Searched for word for word, so the spaces after the level and the full paths are part of
    // what is checked.
    std::string expected = "(Error)   IO::moveFile '" + spath(dir.file("from")) + "' to '"
        + spath(dir.file("to")) + "' failed.\n";
    EXPECT_NE(log().find(expected), std::string::npos) << log();

    EXPECT_TRUE(IO::moveFile(qpath(dir.file("from")), qpath(dir.file("moved"))));
    EXPECT_FALSE(fs::exists(dir.file("from")));
    EXPECT_EQ(readFile(dir.file("moved")), "F");
}

TEST(FileOperations, MoveAcrossVolumesCopiesAndRemoves)
{
    const fs::path otherVolume = "/dev/shm";
    TempDir dir;
    struct stat a { };
    struct stat b { };
    // A plain rename cannot cross file systems. Different device numbers make sure the move has to
    // copy and then remove; without them the test would prove nothing.
    if (stat(otherVolume.c_str(), &b) != 0 || stat(dir.path().c_str(), &a) != 0 || a.st_dev == b.st_dev
        || access(otherVolume.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second writable volume";
    // The process id keeps test runs at the same time from sharing a name in the common folder.
    fs::path target = otherVolume / ("tsv-move-" + std::to_string(getpid()));
    writeFile(dir.file("from"), "F");
    EXPECT_TRUE(IO::moveFile(qpath(dir.file("from")), qpath(target)));
    EXPECT_FALSE(fs::exists(dir.file("from")));
    EXPECT_EQ(readFile(target), "F");
    writeFile(dir.file("old"), "old");
    // The way back crosses volumes as well, this time over an existing file.
    EXPECT_TRUE(IO::renameFile(spath(target), spath(dir.file("old")), true));
    EXPECT_EQ(readFile(dir.file("old")), "F");
    EXPECT_FALSE(fs::exists(target));
    // Cleans up if a check above failed; removing a name that does not exist is no error.
    fs::remove(target);
}

TEST(FileOperations, ExistenceRemovalAndTrash)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    EXPECT_TRUE(IO::fileExists(spath(dir.file("f"))));
    // Folders count as existing too.
    EXPECT_TRUE(IO::fileExists(dir.path().c_str()));
    EXPECT_TRUE(IO::removeFile(qpath(dir.file("f"))));
    EXPECT_FALSE(IO::fileExists(qpath(dir.file("f"))));
    // Removing what is already gone is a failure for files, unlike removeFolder further down.
    EXPECT_FALSE(IO::removeFile(dir.file("f").c_str()));
    EXPECT_FALSE(IO::moveToTrash(qpath(dir.file("nothing"))));
}

TEST(FileOperations, EmptyPathNeverMeansTheCurrentFolder)
{
    TempDir dir;
    writeFile(dir.file("work/keep.txt"), "x");
    fs::path previous = fs::current_path();
    // Qt reads an empty folder path as the current folder. Standing in a folder with a file makes
    // such a mix-up visible, as keep.txt would be gone.
    fs::current_path(dir.file("work"));
    EXPECT_FALSE(IO::removeFolder(QString()));
    EXPECT_FALSE(IO::removeFolder(""));
    EXPECT_FALSE(IO::removeFolder(std::string()));
    EXPECT_FALSE(IO::clearFolder(QString()));
    IO::removeEmptySubfolders(QString());
    // The current folder belongs to the whole process, so it is put back before dir is deleted and
    // other tests run.
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(dir.file("work/keep.txt")));
}

TEST(FileOperations, RemoveAndClearFolder)
{
    TempDir dir;
    writeFile(dir.file("tree/a/b/.hidden"), "x");
    writeFile(dir.file("tree/.dot"), "x");
    writeFile(dir.file("tree/file"), "x");
    // Empties the folder, hidden and nested entries included, but keeps the folder itself.
    EXPECT_TRUE(IO::clearFolder(qpath(dir.file("tree"))));
    EXPECT_TRUE(fs::is_directory(dir.file("tree")));
    EXPECT_EQ(entryCount(dir.file("tree")), 0u);
    EXPECT_FALSE(IO::clearFolder(qpath(dir.file("missing"))));

    writeFile(dir.file("tree/a/b/c"), "x");
    EXPECT_TRUE(IO::removeFolder(spath(dir.file("tree"))));
    EXPECT_FALSE(fs::exists(dir.file("tree")));
    // The folder is already gone and this still succeeds, whereas clearFolder fails on a missing
    // folder.
    EXPECT_TRUE(IO::removeFolder(qpath(dir.file("tree"))));
}

TEST(FileOperations, RemoveEmptySubfolders)
{
    TempDir dir;
    writeFile(dir.file("full/a/b/c/file"), "x");
    // One file at the bottom keeps the whole chain of folders above it.
    IO::removeEmptySubfolders(qpath(dir.file("full")));
    EXPECT_TRUE(fs::exists(dir.file("full/a/b/c/file")));

    fs::create_directories(dir.file("empty/a/b/c"));
    fs::create_directories(dir.file("empty/d"));
    writeFile(dir.file("empty/h/.hidden"), "x");
    fs::create_directories(dir.file("empty/.hiddenFolder"));
    // The folder a is empty only once b and c are gone, so removal has to work from the inside
    // out. A hidden file counts as content, a hidden folder stays even when empty, and the
    // starting folder is kept.
    IO::removeEmptySubfolders(qpath(dir.file("empty")));
    EXPECT_TRUE(fs::is_directory(dir.file("empty")));
    EXPECT_FALSE(fs::exists(dir.file("empty/a")));
    EXPECT_FALSE(fs::exists(dir.file("empty/d")));
    EXPECT_TRUE(fs::exists(dir.file("empty/h/.hidden")));
    EXPECT_TRUE(fs::exists(dir.file("empty/.hiddenFolder")));
}

TEST(FileOperations, CopyFolder)
{
    TempDir dir;
    writeFile(dir.file("src/one"), "1");
    writeFile(dir.file("src/.hidden"), "h");
    writeFile(dir.file("src/sub/two"), "2");
    // The target folder has to exist; copyFolder does not create it.
    EXPECT_FALSE(IO::copyFolder(qpath(dir.file("src")), qpath(dir.file("missing")), false));

    writeFile(dir.file("dst/one"), "old");
    // Without replacing, a file that already exists is passed over and the call still succeeds.
    // Subfolders are copied along, hidden files are not.
    EXPECT_TRUE(IO::copyFolder(qpath(dir.file("src")), qpath(dir.file("dst")), false));
    EXPECT_EQ(readFile(dir.file("dst/one")), "old");
    EXPECT_EQ(readFile(dir.file("dst/sub/two")), "2");
    EXPECT_FALSE(fs::exists(dir.file("dst/.hidden")));
    EXPECT_TRUE(IO::copyFolder(qpath(dir.file("src")), qpath(dir.file("dst")), true));
    EXPECT_EQ(readFile(dir.file("dst/one")), "1");

    // Unlike copyFolder, this creates the missing target folders. The checks go by the file's
    // content, as the result is not looked at.
    IO::copyFileToFolder(qpath(dir.file("src/one")), qpath(dir.file("into/new")), false);
    EXPECT_EQ(readFile(dir.file("into/new/one")), "1");
    writeFile(dir.file("into/new/one"), "kept");
    IO::copyFileToFolder(qpath(dir.file("src/one")), qpath(dir.file("into/new")), false);
    EXPECT_EQ(readFile(dir.file("into/new/one")), "kept");
    IO::copyFileToFolder(qpath(dir.file("src/one")), qpath(dir.file("into/new")), true);
    EXPECT_EQ(readFile(dir.file("into/new/one")), "1");
}

TEST(FileOperations, FolderSizeCountsHiddenFilesAndSkipsLinks)
{
    TempDir dir;
    writeFile(dir.file("f/a"), std::string(100, 'a'));
    writeFile(dir.file("f/.h"), std::string(10, 'h'));
    writeFile(dir.file("f/sub/b"), std::string(1000, 'b'));
    writeFile(dir.file("outside/big"), std::string(5000, 'x'));
    fs::create_directory_symlink(dir.file("outside"), dir.file("f/link"));
    // 100 + 10 + 1000 = 1110: the hidden file counts, while the 5000 bytes behind the link do not.
    EXPECT_EQ(IO::folderSize(qpath(dir.file("f"))), 1110);
    EXPECT_EQ(IO::folderSize(qpath(dir.file("missing"))), 0);
}

TEST(FileOperations, SyncFolderAnswersForWhatIsThere)
{
    TempDir dir;
    writeFile(dir.file("file"), "x");
    EXPECT_TRUE(IO::syncFolder(spath(dir.path())));
    // Cleared first, so that the ENOENT below must come from this call. Callers may rely on errno
    // to learn why syncFolder failed.
    errno = 0;
    EXPECT_FALSE(IO::syncFolder(spath(dir.file("missing"))));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(IO::syncFolder(spath(dir.file("file"))));
    EXPECT_EQ(errno, ENOTDIR);
}

TEST(FileOperations, FreeSpace)
{
    TempDir dir;
    // Starts at 0, so a call that succeeds without filling it in is noticed. The real amount
    // varies, hence the loose check.
    uint64_t bytes = 0;
    EXPECT_TRUE(IO::freeSpace(dir.path().c_str(), bytes));
    EXPECT_GT(bytes, 0u);
}

TEST(FileOperations, FormatByteSize)
{
    // Values are rounded to whole units: 1536 is 1.5 KB and reads 2KB. GB is the largest unit, so
    // 5 TiB reads 5120GB, and negative values stay in bytes.
    const std::pair<int64_t, const char*> cases[] = {
        { 0, "0B" },
        { 1023, "1023B" },
        { 1024, "1KB" },
        { 1536, "2KB" },
        { 10485760, "10MB" },
        { int64_t(5) << 40, "5120GB" },
        { -5000, "-5000B" },
        { int64_t(3) << 30, "3GB" },
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(IO::formatByteSize(bytes).toStdString(), text) << bytes;
}
