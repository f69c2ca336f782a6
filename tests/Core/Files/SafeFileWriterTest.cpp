/*
 * Checks that a file is replaced completely or not at all. Writes are made to fail by lowering the
 * file size limit of the process, which needs no full disk or special rights. The tests then look
 * at the old content, the error text and the number of entries in the folder, so a forgotten
 * temporary file shows up too. Data reaches the target through open, write and commit, in that
 * order.
 */
#include "Core/Files/SafeFileWriter.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

namespace {

// Files may grow to limit bytes while it lives; a write past it fails with EFBIG.
class FileSizeLimit {
public:
    // The signal has to be ignored before the limit drops, since SIGXFSZ by default ends the
    // process instead of letting the write fail.
    explicit FileSizeLimit(rlim_t limit)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        // Lowering just the soft limit lets the destructor raise it again without privileges.
        limited.rlim_cur = limit;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes up first, so the old handler is never active
        // under the low one.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool set() const { return m_set; }

private:
    void (*m_handler)(int);
    rlimit m_saved {};
    bool m_set = false;
};

long filesIn(const std::filesystem::path& folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

} // namespace

// QSaveFile buffers 16 KiB: a file cut below that fails only in the last flush, above it in a write.
TEST(SafeFileWriter, CutWriteKeepsTheOldFileAtAnySize)
{
    struct Case {
        qint64 size;
        bool fits;
    };
    // The limit is 2048 bytes, so 2048 still fits and 2049 is the first size that fails. 16 KiB +
    // 1 is the first size past the buffer.
    const Case cases[] = { { 1000, true }, { 2048, true }, { 2049, false }, { 7428, false },
        { 16 * 1024 + 1, false }, { 100000, false } };
    for (const Case& c : cases) {
        TempDir dir;
        const auto path = dir.file("UserSettings.tsy");
        writeFile(path, "old");
        const QByteArray data(c.size, 'x');
        bool committed = false;
        QString error;
        {
            // The block ends the writer first and the limit after it, so the checks below, which
            // may print, run without the limit.
            FileSizeLimit limit(2048);
            ASSERT_TRUE(limit.set());
            IO::SafeFileWriter writer(QString::fromStdString(path.string()));
            // The chain stops at the first step that fails, so the error read next belongs to that
            // step.
            committed = writer.open() && writer.write(data) && writer.commit();
            error = writer.errorString();
        }
        EXPECT_EQ(committed, c.fits) << c.size;
        EXPECT_EQ(readFile(path), c.fits ? data.toStdString() : "old") << c.size;
        if (!c.fits)
            EXPECT_FALSE(error.isEmpty()) << c.size;
        // One entry is the target itself; a second would be a temporary file left over from the
        // failed or finished write.
        EXPECT_EQ(filesIn(dir.path()), 1) << c.size;
    }
}

TEST(SafeFileWriter, WritesInPiecesAndCreatesTheFile)
{
    TempDir dir;
    const auto path = dir.file("new.bin");
    IO::SafeFileWriter writer(QString::fromStdString(path.string()));
    ASSERT_TRUE(writer.open());
    EXPECT_TRUE(writer.write("ab", 2));
    // An empty array is a successful write of nothing, not an error.
    EXPECT_TRUE(writer.write(QByteArray()));
    EXPECT_TRUE(writer.write(QByteArray("cd")));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readFile(path), "abcd");
    EXPECT_EQ(filesIn(dir.path()), 1);
}

TEST(SafeFileWriter, WriterLeftWithoutCommitKeepsTheOldFile)
{
    TempDir dir;
    const auto path = dir.file("keep.txt");
    writeFile(path, "old");
    {
        IO::SafeFileWriter writer(QString::fromStdString(path.string()));
        ASSERT_TRUE(writer.open());
        // 40000 bytes exceed the 16 KiB buffer, so some data has already left it when the writer
        // is dropped.
        ASSERT_TRUE(writer.write(QByteArray(40000, 'n')));
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(filesIn(dir.path()), 1);
}

TEST(SafeFileWriter, FolderThatIsMissingFailsToOpen)
{
    TempDir dir;
    IO::SafeFileWriter writer(QString::fromStdString(dir.file("no/such/file").string()));
    EXPECT_FALSE(writer.open());
    EXPECT_FALSE(writer.errorString().isEmpty());
    // After a failed open the writer can still be called; write and commit just report failure.
    EXPECT_FALSE(writer.write("x", 1));
    EXPECT_FALSE(writer.commit());
}
