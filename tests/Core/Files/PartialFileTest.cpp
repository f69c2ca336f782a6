/*
 * Checks how names for hidden partial files are built and reserved, and that a whole-file write
 * leaves no partial file behind. The first tests call fittedName with hand-counted lengths, so
 * they pin the cut of a long name to the byte. The last test goes through reserve and
 * writeWholeFile on real folders, where the file system itself enforces the limits. Lengths are
 * counted in bytes of UTF-8, not in characters.
 */
#include "Core/Files/PartialFile.h"
#include "Core/Files/WholeFileWriter.h"
#include "TestSupport/DeepFolder.h"
#include "TestSupport/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempDir;

// count characters of text, which may be several bytes of UTF-8 each.
std::string repeated(const std::string& text, size_t count)
{
    std::string result;
    for (size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

// Decoding replaces malformed bytes with U+FFFD, so a name cut inside a character does not survive
// the round trip unchanged.
bool isWholeUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes).toUtf8().toStdString() == bytes;
}

TEST(PartialFileTest, HiddenNamesFitTheNameLimitAndCutWholeCharacters)
{
    // The tail takes 15 bytes and the leading dot 1, which leaves 255 - 16 = 239 bytes for the
    // name itself.
    const std::string tail = ".XXXXXX.partial";
    struct Case {
        std::string name;
        std::string expected; // between "." and the tail
    };
    // "ä" takes 2 bytes and "語" 3. With "a" in front, 79 characters make 1 + 237 = 238 bytes; the
    // one byte left cannot hold another character, so it stays unused.
    const Case cases[] = {
        { "a", "a" },
        { repeated("ä", 100), repeated("ä", 100) }, // 200 bytes
        { repeated("x", 239), repeated("x", 239) }, // exactly fits 255
        { repeated("x", 250), repeated("x", 239) },
        { repeated("語", 85), repeated("語", 79) }, // 255 bytes; 79 characters fill 237
        { "a" + repeated("語", 84), "a" + repeated("語", 79) }, // the cut falls inside a character
        { repeated("ä", 125), repeated("ä", 119) }, // 250 bytes
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string name = PartialFile::fittedName(dir.path().string(), ".", c.name, tail);
        EXPECT_EQ(name, "." + c.expected + tail) << c.name.size() << " bytes";
        EXPECT_LE(name.size(), size_t(NAME_MAX));
        EXPECT_TRUE(isWholeUtf8(name));
    }
}

TEST(PartialFileTest, HiddenNamesFitThePathLimit)
{
    TempDir dir;
    // The folder path is 4000 bytes long, so here the path limit is tighter than the name limit.
    const fs::path folder = TestSupport::makeDeepFolder(dir.path(), 4000);
    const std::string tail = ".XXXXXX.partial";
    const std::string name = PartialFile::fittedName(folder.string(), ".", std::string(90, 'n'), tail);
    EXPECT_EQ(folder.string().size() + 1 + name.size(), size_t(PATH_MAX - 1));
    // 4001 is the folder with its slash and 16 the dot with the tail. Where PATH_MAX is 4096, 78
    // of the 90 letters remain, and the full path has 4095 bytes, leaving one for the terminating
    // zero.
    EXPECT_EQ(name, "." + std::string(PATH_MAX - 1 - 4001 - 16, 'n') + tail);

    const fs::path full = TestSupport::makeDeepFolder(dir.path(), PATH_MAX - 10);
    // After the slash 8 bytes are left, fewer than the tail alone needs, so the result is empty
    // instead of a shortened tail.
    EXPECT_EQ(PartialFile::fittedName(full.string(), ".", "n", tail), "");
    // The same holds for the name limit: a tail of NAME_MAX bytes leaves no room even for the dot.
    EXPECT_EQ(PartialFile::fittedName(dir.path().string(), ".", "n", std::string(NAME_MAX, 't')), "");
}

// Names of 1 to 255 bytes, some of them multibyte, in a short folder and a long one: each gets a
// hidden partial file beside it, and the writer commits it to the name.
TEST(PartialFileTest, NamesUpToTheLimitWriteWhole)
{
    const std::string names[] = { "a", repeated("ä", 100), repeated("x", 250), repeated("語", 85),
        "a" + repeated("ß", 127) };
    TempDir dir;
    const fs::path folders[] = { dir.path(), TestSupport::makeDeepFolder(dir.path(), 3004) };
    for (const fs::path& folder : folders) {
        for (const std::string& name : names) {
            const std::string target = folder.string() + "/" + name;
            const std::string partial = PartialFile::reserve(target);
            ASSERT_FALSE(partial.empty()) << name.size() << " bytes in " << folder.string().size();
            const fs::path partialPath(partial);
            EXPECT_EQ(partialPath.parent_path(), folder);
            const std::string partialName = partialPath.filename().string();
            EXPECT_EQ(partialName.front(), '.');
            EXPECT_LE(partialName.size(), size_t(NAME_MAX));
            EXPECT_TRUE(isWholeUtf8(partialName));
            EXPECT_TRUE(partialName.ends_with(".partial"));
            // Two reservations for one target must differ. Neither name is removed here, so the
            // directory check below also shows that reserving leaves no file.
            EXPECT_NE(PartialFile::reserve(target), partial);

            QString reason;
            ASSERT_TRUE(IO::writeWholeFile(QString::fromStdString(target), "contents", reason))
                << reason.toStdString();
            EXPECT_EQ(TestSupport::readFile(target), "contents");
            fs::remove(target);
        }
        // The short folder holds the start of the deep one, so directories may remain; a regular
        // file would be a leftover.
        for (const fs::directory_entry& left : fs::directory_iterator(folder))
            EXPECT_TRUE(left.is_directory()) << left.path();
    }
}

} // namespace
