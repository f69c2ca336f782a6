/*
 * Checks the makers of names that must not collide: numbered file names, random strings and
 * folders, temporary names and UUIDs. Numbered names depend on what already lies in the folder, so
 * those tests create files first. Random results are checked by shape, by spread and by comparing
 * many of them, once with several threads working in the same base folder. Temporary names are
 * only proposed, whereas a random folder exists when the call returns.
 */
#include "Core/Files/UniqueNames.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempDir;
using TestSupport::writeFile;

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(UniqueNames, NextFreeNameOfAnExistingFile)
{
    // A number counts as a counter after "_" or straight after a letter, so "take2" goes on as
    // "take_3". Digits after "-" or "." belong to the name and get a fresh "_1". Leading zeros are
    // lost, 007 becoming 8, and a number too large for 32 bits is dropped and counting starts at
    // 1. A name without a suffix comes back unchanged although the file exists.
    const struct {
        const char* existing;
        const char* expected;
    } cases[] = {
        { "take.wav", "take_1.wav" },
        { "take_1.wav", "take_2.wav" },
        { "take2.wav", "take_3.wav" },
        { "take_007.wav", "take_8.wav" },
        { "2024-05-01.wav", "2024-05-01_1.wav" },
        { "rec 2024-05-01_3.wav", "rec 2024-05-01_4.wav" },
        { "mix1.2.wav", "mix1.2_1.wav" },
        { "a-5.wav", "a-5_1.wav" },
        { "take_99999999999.wav", "take_1.wav" },
        { "notes", "notes" },
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeFile(dir.file(c.existing), "x");
        EXPECT_EQ(IO::nextFreeFileName(q(dir.file(c.existing))), q(dir.file(c.expected))) << c.existing;
    }
}

TEST(UniqueNames, NextFreeNameSkipsTakenNumbers)
{
    TempDir dir;
    for (const char* name : { "take.wav", "take_1.wav", "take_2.wav" })
        writeFile(dir.file(name), "x");
    EXPECT_EQ(IO::nextFreeFileName(dir.file("take.wav").string()), dir.file("take_3.wav").string());
    // A name that is still free is returned as it is, without a number.
    EXPECT_EQ(IO::nextFreeFileName(dir.file("free.wav").string()), dir.file("free.wav").string());
}

TEST(UniqueNames, RandomStringUsesTheAlphabetEvenly)
{
    EXPECT_EQ(IO::randomString(0), "");
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::map<char, int> counts;
    // 6200 strings of 10 characters give 62000 draws over 62 characters, hence 1000 for each.
    for (int i = 0; i < 6200; ++i) {
        const std::string text = IO::randomString(10);
        ASSERT_EQ(text.size(), 10u);
        for (char c : text) {
            ASSERT_NE(alphabet.find(c), std::string::npos) << c;
            ++counts[c];
        }
    }
    EXPECT_EQ(counts.size(), alphabet.size());
    // The tolerance of 200 is more than six standard deviations, so an even generator practically
    // never fails here.
    for (const auto& [c, count] : counts) // 1000 expected, standard deviation about 31
        EXPECT_NEAR(count, 1000, 200) << c;
}

TEST(UniqueNames, RandomFolderIsNewAndInsideTheBase)
{
    TempDir dir;
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string path;
        IO::makeRandomFolder(path, dir.path().string().c_str()); // base without a final "/"
        ASSERT_EQ(path.back(), '/');
        // The path ends in a slash, so the first parent_path removes just that slash and the
        // second one the random name.
        EXPECT_EQ(fs::path(path).parent_path().parent_path(), dir.path());
        EXPECT_EQ(fs::path(path).parent_path().filename().string().size(), 10u);
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(seen.insert(path).second);
    }
}

TEST(UniqueNames, RandomFoldersMadeAtOnceAreDistinct)
{
    // Stores of several documents (and instances) make their folders in one base at the same
    // moment: none may get a folder that another was handed.
    TempDir dir;
    constexpr int threads = 8;
    constexpr int perThread = 25;
    // Sized before the threads start, so the outer vector never moves; each thread appends to its
    // own entry and needs no lock.
    std::vector<std::vector<std::string>> made(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The index is copied, because the loop changes it while the thread is already running.
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                std::string path;
                // Nothing has created "base" beforehand, so the threads also compete in making the
                // base folder.
                IO::makeRandomFolder(path, (dir.path() / "base").string().c_str());
                made[t].push_back(path);
            }
        });
    }
    // The results may be read only after every thread has finished.
    for (std::thread& worker : workers)
        worker.join();
    std::set<std::string> distinct;
    for (const auto& paths : made) {
        for (const std::string& path : paths) {
            EXPECT_TRUE(fs::is_directory(path)) << path;
            EXPECT_TRUE(distinct.insert(path).second) << path << " was handed out twice";
        }
    }
    EXPECT_EQ(distinct.size(), size_t(threads * perThread));
}

TEST(UniqueNames, TempNamesAreFreeAfterTheCall)
{
    TempDir dir;
    QString name;
    QString fileOnly;
    IO::makeTempFileName(name, q(dir.file("cache-XXXXXX.wav")), &fileOnly);
    EXPECT_TRUE(QFileInfo(name).isAbsolute());
    // The name is free but not held: nothing is left on disk, so another process could take it
    // before the caller creates the file.
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_EQ(QFileInfo(name).absolutePath(), q(dir.path()));
    EXPECT_TRUE(fileOnly.startsWith("cache-")) << fileOnly.toStdString();
    EXPECT_TRUE(fileOnly.endsWith(".wav"));
    EXPECT_EQ(QFileInfo(name).fileName(), fileOnly);

    // Without a template the file goes into the system's temporary folder, under a name hidden by
    // a leading dot.
    const std::string hidden = IO::makeTempFilePath(nullptr);
    EXPECT_EQ(hidden.find('\\'), std::string::npos);
    EXPECT_EQ(QFileInfo(QString::fromStdString(hidden)).absolutePath(), QDir::tempPath());
    EXPECT_EQ(fs::path(hidden).filename().string().front(), '.');
    EXPECT_FALSE(fs::exists(hidden));
    EXPECT_NE(IO::makeTempFilePath(), IO::makeTempFilePath());
}

TEST(UniqueNames, TempNameInAMissingFolderIsEmpty)
{
    TempDir dir;
    // The old texts show that a failure clears both outputs, so an empty name is the sign to check
    // for.
    QString name = "stale";
    QString fileOnly = "stale";
    IO::makeTempFileName(name, q(dir.file("missing/XXXXXX")), &fileOnly);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(fileOnly.isEmpty());
}

TEST(UniqueNames, UuidTexts)
{
    const QRegularExpression braced("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
    const std::string uuid = IO::makeUuidString();
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(uuid.size(), 38u);
    EXPECT_TRUE(braced.match(QString::fromStdString(uuid)).hasMatch()) << uuid;
    EXPECT_NE(IO::makeUuidString(), uuid);

    // Every byte has a different value, so a swapped pair or a wrong group would show. The bytes
    // are printed in memory order in groups of 4, 2, 2, 2 and 6, with lower-case digits.
    const uint8_t known[16]
        = { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF };
    std::string text;
    IO::uuidBytesToString(text, known);
    EXPECT_EQ(text, "{00112233-4455-6677-8899-aabbccddeeff}");

    uint8_t bytes[16];
    IO::makeUuidBytes(bytes);
    IO::uuidBytesToString(text, bytes);
    EXPECT_TRUE(braced.match(QString::fromStdString(text)).hasMatch()) << text;
    EXPECT_EQ(bytes[6] >> 4, 4); // version 4 lives in the high nibble of byte 6 in big-endian order
}

} // namespace
