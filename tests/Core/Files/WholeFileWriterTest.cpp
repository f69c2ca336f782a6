/*
 * Checks that a file is replaced as a whole or not at all, both through the one-call form and
 * through a writer that is opened, written to and committed. The tests bring about failures with a
 * file size limit, a small disk and obstacles in the path, then compare the returned reason, the
 * old content and the number of entries in the folder. That count shows whether a temporary file
 * was left behind. Further tests cover access rights and symbolic links.
 */
#include "Core/Files/WholeFileWriter.h"

#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Counts the direct entries only, not those of subfolders. The empty braces make a default
// iterator, which is the end of any folder listing.
long entriesIn(const fs::path& folder)
{
    return std::distance(fs::directory_iterator(folder), {});
}

// Returns the permission bits with set-user, set-group and sticky, but without the file type that
// st_mode also holds. stat follows links, so a link gives the rights of its target.
mode_t modeOf(const fs::path& path)
{
    // Zeroed, so that a failing stat yields 0 and not a chance value.
    struct stat info { };
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Writes the bytes in pieces of 1000, as a streaming caller does.
bool writeInPieces(IO::WholeFileWriter& writer, const QByteArray& data)
{
    // The last piece is shorter where the size is no multiple of 1000: 2049 bytes go out as 1000,
    // 1000 and 49. Empty data makes no write call and counts as written.
    for (qsizetype at = 0; at < data.size(); at += 1000) {
        if (!writer.write(
                data.constData() + at, static_cast<size_t>(std::min<qsizetype>(1000, data.size() - at))))
            return false;
    }
    return true;
}

// A write cut anywhere, on the first byte, inside a piece or at the last one, fails with the
// system's reason and keeps the old file, in both forms of the writer.
TEST(WholeFileWriter, ACutWriteKeepsTheOldFileAndSaysWhy)
{
    // Measured against the limit of 2048: the first size just fits, the second is one byte too
    // long, and the others run over it in the middle of the data.
    const qsizetype sizes[] = { 2048, 2049, 3000, 100000 };
    for (const bool streaming : { false, true }) {
        for (const qsizetype size : sizes) {
            TempDir dir;
            const fs::path path = dir.file("UserSettings.tsy");
            writeFile(path, "old");
            const QByteArray data(size, 'x');
            bool written = false;
            QString reason;
            {
                // The limit belongs to this inner block, so the old file is written before it and
                // the checks further down run after it has ended.
                TestSupport::FileSizeLimit limit(2048);
                if (streaming) {
                    IO::WholeFileWriter writer(qpath(path));
                    // The chain stops at the first failing step, so the reason read next is that
                    // of the step that failed.
                    written = writer.open() && writeInPieces(writer, data) && writer.commit();
                    reason = writer.errorString();
                    // After a commit or a failure the writer takes nothing more. These refused
                    // calls must also leave the reason as it was, empty after a success and the
                    // first error after a failure.
                    EXPECT_FALSE(writer.write("x", 1));
                    EXPECT_FALSE(writer.commit());
                    EXPECT_EQ(writer.errorString(), reason);
                } else {
                    written = IO::writeWholeFile(qpath(path), data, reason);
                }
            }
            const bool fits = size <= 2048;
            EXPECT_EQ(written, fits) << size;
            EXPECT_EQ(reason, fits ? QString() : QStringLiteral("File too large")) << size;
            EXPECT_EQ(readFile(path), fits ? data.toStdString() : "old") << size;
            // One entry means that only the target is there and no temporary file, after a success
            // as well as after a failure.
            EXPECT_EQ(entriesIn(dir.path()), 1) << size;
        }
    }
}

TEST(WholeFileWriter, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    TempDir dir;
    // 64 KiB are 65536 bytes, enough for the short old file but not for the 100000 bytes written
    // below.
    TestSupport::SmallDisk disk(dir.path(), 64 * 1024);
    // Mounting needs rights that a normal test run may lack, so the test is then skipped and not
    // failed.
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    const fs::path path = disk.path() / "picture.png";
    writeFile(path, "old");
    QString reason;
    EXPECT_FALSE(IO::writeWholeFile(qpath(path), QByteArray(100000, 'b'), reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(entriesIn(disk.path()), 1);
}

TEST(WholeFileWriter, WritesInPiecesAndCreatesTheFile)
{
    TempDir dir;
    const fs::path path = dir.file("new.bin");
    IO::WholeFileWriter writer(qpath(path));
    ASSERT_TRUE(writer.open());
    EXPECT_TRUE(writer.write("ab", 2));
    // An empty write succeeds and adds nothing, as the content "abcd" shows at the end.
    EXPECT_TRUE(writer.write(QByteArray()));
    EXPECT_TRUE(writer.write(QByteArray("cd")));
    // Until the commit, nothing can be seen under the target's name.
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readFile(path), "abcd");
    EXPECT_EQ(entriesIn(dir.path()), 1);
    EXPECT_TRUE(writer.errorString().isEmpty());
}

TEST(WholeFileWriter, AWriterLeftWithoutCommitKeepsTheOldFile)
{
    TempDir dir;
    const fs::path path = dir.file("keep.txt");
    writeFile(path, "old");
    {
        IO::WholeFileWriter writer(qpath(path));
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(QByteArray(40000, 'n')));
        // While writing, the folder holds the old file and the temporary one beside it. The count
        // goes back to 1 once the writer is destroyed at the end of the block.
        EXPECT_EQ(entriesIn(dir.path()), 2);
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

// What is in the way of the file: a missing folder, a file where the folder should be, a folder
// where the file should be. Nothing is made and the reason is the system's.
TEST(WholeFileWriter, WhatIsInTheWaySaysWhyAndMakesNothing)
{
    // The target is relative to a fresh folder that holds a file named "plain" and an empty folder
    // named "folder".
    struct Case {
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        { "no/such/file", "No such file or directory" },
        { "plain/inside.png", "Not a directory" },
        { "folder", "Is a directory" },
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeFile(dir.file("plain"), "x");
        fs::create_directory(dir.file("folder"));
        QString reason;
        EXPECT_FALSE(IO::writeWholeFile(qpath(dir.file(c.target)), "data", reason)) << c.target;
        EXPECT_EQ(reason, c.reason) << c.target;
        // Still just the two entries made above: neither missing parent folders nor a temporary
        // file were created.
        EXPECT_EQ(entriesIn(dir.path()), 2) << c.target;
        EXPECT_EQ(readFile(dir.file("plain")), "x");
        EXPECT_TRUE(fs::is_empty(dir.file("folder")));
    }
}

// A new file gets a new file's rights, a replaced one keeps its own, and rights asked for win.
TEST(WholeFileWriter, TheFileHasTheRightsItShould)
{
    TempDir dir;
    // The umask belongs to the whole process and decides the rights of new files, so it is fixed
    // for the test and put back at the end. With 022, the usual 0666 becomes 0644.
    const mode_t mask = ::umask(022);
    QString reason;
    ASSERT_TRUE(IO::writeWholeFile(qpath(dir.file("new")), "n", reason));
    EXPECT_EQ(modeOf(dir.file("new")), 0644u);

    writeFile(dir.file("kept"), "old");
    // Differs from the 0644 of a new file, so a replacement that took the default rights would be
    // noticed.
    fs::permissions(dir.file("kept"), fs::perms(0640));
    ASSERT_TRUE(IO::writeWholeFile(qpath(dir.file("kept")), "new", reason));
    EXPECT_EQ(modeOf(dir.file("kept")), 0640u);

    IO::WholeFileWriter tool(qpath(dir.file("kept")));
    // Set before open(). The rights asked for replace the 0640 that the file has by now.
    tool.setPermissions(0755);
    ASSERT_TRUE(tool.open() && tool.write("#!", 2) && tool.commit());
    EXPECT_EQ(modeOf(dir.file("kept")), 0755u);
    ::umask(mask);
}

// A settings file kept as a link into another folder stays a link; the file it names is replaced.
TEST(WholeFileWriter, ALinkStaysAndItsFileIsReplaced)
{
    TempDir dir;
    writeFile(dir.file("real/settings.tsy"), "old");
    // Two links in a row: second.tsy leads to link.tsy, which leads to the real file. A relative
    // target counts from the folder of the link.
    fs::create_symlink("real/settings.tsy", dir.file("link.tsy"));
    fs::create_symlink("link.tsy", dir.file("second.tsy"));
    QString reason;
    ASSERT_TRUE(IO::writeWholeFile(qpath(dir.file("second.tsy")), "new", reason)) << reason.toStdString();
    EXPECT_TRUE(fs::is_symlink(dir.file("second.tsy")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.tsy")));
    EXPECT_EQ(readFile(dir.file("real/settings.tsy")), "new");
    // No temporary file stays in the folder of the real file either.
    EXPECT_EQ(entriesIn(dir.file("real")), 1);
}

} // namespace
