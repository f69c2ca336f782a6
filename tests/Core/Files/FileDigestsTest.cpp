/*
 * Checks SHA-256 digests of files and verifyFile, which accepts a file when both its size and its
 * digest match. fileSha256 answers with an empty string when it cannot read. Several tests
 * therefore pass an empty or null expected digest, to show that two empty texts never count as a
 * match.
 */
#include "Core/Files/FileDigests.h"

#include "TestSupport/TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempDir;

// The known SHA-256 digests of the three bytes "abc" and of no bytes at all.
const char* const kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const char* const kEmptyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(FileDigests, Sha256OfFiles)
{
    TempDir dir;
    TestSupport::writeFile(dir.file("abc"), "abc");
    TestSupport::writeFile(dir.file("empty"), "");
    EXPECT_EQ(IO::fileSha256(q(dir.file("abc"))), kAbcDigest);
    EXPECT_EQ(IO::fileSha256(q(dir.file("empty"))), kEmptyDigest);
    EXPECT_TRUE(IO::fileSha256(q(dir.file("missing"))).isEmpty());
}

TEST(FileDigests, VerifyNeedsSizeAndLowerCaseDigest)
{
    TempDir dir;
    const QString path = q(dir.file("abc"));
    TestSupport::writeFile(dir.file("abc"), "abc");
    // A wrong size fails even with the right digest, and the comparison is case-sensitive:
    // upper-case hex is refused.
    const struct {
        int32_t size;
        const char* digest;
        bool ok;
    } cases[] = {
        { 3, kAbcDigest, true },
        { 3, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", false },
        { 4, kAbcDigest, false },
        { 2, kAbcDigest, false },
        { 3, kEmptyDigest, false },
        { 3, "", false },
        { 3, nullptr, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IO::verifyFile(path, c.size, c.digest), c.ok)
            << c.size << " " << (c.digest ? c.digest : "null");
    // Size 0 and the digest of nothing would fit if a missing file were treated as an empty one.
    EXPECT_FALSE(IO::verifyFile(q(dir.file("missing")), 0, kEmptyDigest));
}

TEST(FileDigests, EmptyFileVerifiesAgainstItsDigest)
{
    TempDir dir;
    TestSupport::writeFile(dir.file("empty"), "");
    EXPECT_TRUE(IO::verifyFile(q(dir.file("empty")), 0, kEmptyDigest));
}

// A file that cannot be read has no digest; that must not count as a match
// for an empty expected text.
TEST(FileDigests, UnreadableFileNeverVerifies)
{
    TempDir dir;
    const fs::path file = dir.file("locked");
    TestSupport::writeFile(file, "abc");
    fs::permissions(file, fs::perms::none);
    // Root can read despite the mode bits, so the test tries it and skips where the file still
    // opens.
    if (std::ifstream(file).good()) {
        fs::permissions(file, fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not keep this user from reading";
    }
    EXPECT_TRUE(IO::fileSha256(q(file)).isEmpty());
    EXPECT_FALSE(IO::verifyFile(q(file), 3, ""));
    EXPECT_FALSE(IO::verifyFile(q(file), 3, nullptr));
    EXPECT_FALSE(IO::verifyFile(q(file), 3, kAbcDigest));
    fs::permissions(file, fs::perms::owner_all);
    // The same arguments pass once reading is allowed, so the refusals above came from the
    // permissions.
    EXPECT_TRUE(IO::verifyFile(q(file), 3, kAbcDigest));
}

TEST(FileDigests, FolderNeverVerifies)
{
    TempDir dir;
    // Passing the size the folder really reports keeps a size mismatch from being the reason for
    // the refusal below.
    const qint64 size = QFileInfo(q(dir.path())).size();
    EXPECT_TRUE(IO::fileSha256(q(dir.path())).isEmpty()); // it exists, but cannot be read as a file
    EXPECT_FALSE(IO::verifyFile(q(dir.path()), static_cast<int32_t>(size), ""));
}

} // namespace
