/*
 * Checks how an export reaches its target through a temporary file: which name that file gets, and
 * what is on disk after the writer succeeds or fails. The writer is a callback that receives the
 * temporary path and returns whether it succeeded. On true its content must appear under the
 * target's name; on false the former target must stay as it was. Real files are written, so the
 * file system's own limit on name length applies.
 */
#include "Dialogs/Export/Audio/ExportFileReplacement.h"

#include "Support/QStringPrinter.h"
#include "TestSupport/DeepFolder.h"
#include "TestSupport/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>

namespace {

namespace fs = std::filesystem;

// Temporary names for targets of 1 to 255 bytes, some multibyte: hidden, beside the target, with
// its extension, the stem kept whole when it fits and cut at a character otherwise; an export to
// each such target lands on it.
TEST(ExportFileReplacementTest, TemporaryNamesFitEveryTargetName)
{
    struct Case {
        QString name;
        QString expectedStem; // the stem copied into the temporary name
    };
    // With 255 bytes for a name, the leading dot, the 7 characters after the stem and the
    // extension leave the rest to the stem. For 語 with .flac that is 255 - 1 - 7 - 5 = 242 bytes,
    // and at 3 bytes each 80 characters fit. The ä stem needs only 196 bytes and stays whole.
    const Case cases[] = {
        { QStringLiteral("a.wav"), QStringLiteral("a") },
        { QStringLiteral("ä").repeated(98) + QStringLiteral(".flac"), QStringLiteral("ä").repeated(98) },
        { QStringLiteral("x").repeated(246) + QStringLiteral(".wav"), QStringLiteral("x").repeated(243) },
        { QStringLiteral("語").repeated(83) + QStringLiteral(".flac"), QStringLiteral("語").repeated(80) },
        { QStringLiteral("n").repeated(255), QStringLiteral("n").repeated(247) },
    };
    TestSupport::TempDir dir;
    const fs::path folders[] = { dir.path(), TestSupport::makeDeepFolder(dir.path(), 3004) };
    for (const fs::path& folder : folders) {
        for (const Case& c : cases) {
            const QString target = QString::fromStdString(folder.string()) + QLatin1Char('/') + c.name;
            SCOPED_TRACE(QFile::encodeName(c.name).size());
            const QString temporary = ExportFileReplacement::temporaryPathFor(target);
            ASSERT_FALSE(temporary.isEmpty());
            const QFileInfo info(temporary);
            EXPECT_EQ(info.absolutePath(), QFileInfo(target).absolutePath());
            // The limit counts bytes, not characters, so the name is measured in its encoded form.
            EXPECT_LE(QFile::encodeName(info.fileName()).size(), NAME_MAX);
            const QString suffix = QFileInfo(c.name).suffix();
            const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
            EXPECT_TRUE(info.fileName().startsWith(QLatin1Char('.') + c.expectedStem + QLatin1Char('.')));
            EXPECT_TRUE(info.fileName().endsWith(tail));
            // The 7 is the dot that ends the stem plus six more characters.
            EXPECT_EQ(info.fileName().size(), 1 + c.expectedStem.size() + 7 + tail.size());
            EXPECT_FALSE(info.exists());

            const bool written = ExportFileReplacement::writeThroughTemporary(target, [](const std::string& path) {
                TestSupport::writeFile(path, "sound");
                return true;
            }, nullptr);
            EXPECT_TRUE(written);
            EXPECT_EQ(TestSupport::readFile(target.toStdString()), "sound");
            QFile::remove(target);
        }
    }
}

TEST(ExportFileReplacementTest, AFailedWriteKeepsTheOldTarget)
{
    TestSupport::TempDir dir;
    // At 254 bytes this name also needs a shortened stem, so the failure is tested with a cut
    // temporary name.
    const QString target = QString::fromStdString(dir.file(std::string(250, 'o') + ".wav").string());
    TestSupport::writeFile(target.toStdString(), "old");
    const bool written = ExportFileReplacement::writeThroughTemporary(target, [](const std::string& path) {
        TestSupport::writeFile(path, "cut");
        return false;
    }, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(TestSupport::readFile(target.toStdString()), "old");
    // One entry left means the target alone: the half-written temporary file has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
