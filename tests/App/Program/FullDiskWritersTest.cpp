// The program's writers of the user's files against a disk that fills part-way: a file-size
// limit (EFBIG) and, where one can be mounted, a small tmpfs (ENOSPC). Each write fails, says the
// system's reason where its caller is told one, keeps the earlier file byte for byte and leaves
// nothing beside it.
#include "App/Settings/UserSettingsFile.h"
#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Core/Files/IOException.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Ui/ScrollHistory.h"
#include "Dialogs/Export/Audio/ExportFileReplacement.h"
#include "Dialogs/Export/Capture/WindowCapture.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"
#include "Widgets/Texts/UserContentTranslator.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Five hundred notes, a few kilobytes of MIDI.
class ManyNotes : public NoteSliderLines {
public:
    int lineCount() const override { return 500; }
    float lineBegin(int line) const override { return float(line) * 0.1f; }
    float lineEnd(int line) const override { return float(line) * 0.1f + 0.05f; }
    int32_t selectedHarmonic(int) const override { return 0; }
    std::optional<SliderHarmonicNote> harmonic(int line, int32_t number) const override
    {
        return number == 0 ? std::optional(SliderHarmonicNote { 57 + line % 12, 10.0f }) : std::nullopt;
    }
};

// A thousand ticks, some tens of kilobytes as XML or as a table.
ScrollHistory longHistory()
{
    ScrollHistory history;
    for (int i = 0; i < 1000; ++i)
        history.add(i, i * 0.01);
    return history;
}

// The reason a writer gave its caller; nullopt for writers that report nothing.
using Written = std::pair<bool, std::optional<QString>>;

// A writer gets the full target path and returns whether it succeeded, with its reason. The
// fileName must be the name the writer really uses, since the checks look at that file alone.
struct WriterCase {
    const char* name;
    const char* fileName;
    std::function<Written(const QString& path)> write;
};

// Turns a writer that throws into one that returns text: an empty string means that no IOException
// came. Other exceptions pass through and fail the test.
QString messageOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const IOException& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

const WriterCase kWriters[] = {
    { "user settings", UserSettingsFile::kFileName,
        [](const QString& path) {
            // This class takes a folder and not a file, so the path is cut back to its parent. The
            // case's fileName is the class's own constant, which makes both point to the same
            // file.
            UserSettingsFile settings(
                QString::fromStdString(fs::path(path.toStdString()).parent_path().string()) + "/");
            settings.loadDefaults(R"(<TonalrixSurveyor releaseVersion="7"/>)");
            QString error;
            const bool saved = settings.save(&error);
            return Written { saved, error };
        } },
    { "XML document", "project.xml",
        [](const QString& path) {
            ScrollHistory history = longHistory();
            const QString message = messageOf([&] { history.saveToFile(path.toStdString()); });
            return Written { message.isEmpty(), message };
        } },
    { "tone generator schema export", "schemas.tqxp",
        [](const QString& path) {
            const ToneGeneratorProfileList list;
            const QString message
                = messageOf([&] { SaveSelectedSchemaItems(list, {}).saveProfileFile(path); });
            return Written { message.isEmpty(), message };
        } },
    { "MIDI export", "notes.mid",
        [](const QString& path) {
            QString reason;
            const bool written = exportMidiFile(ManyNotes(), path.toStdString(), true, true, reason);
            return Written { written, reason };
        } },
    { "image export", "view.png",
        [](const QString& path) {
            // Random pixels hardly compress, so the PNG stays far larger than one page, where a
            // plain picture might fit. The fixed seed gives the same image in each run.
            QImage noise(256, 256, QImage::Format_RGB32);
            QRandomGenerator random(7);
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x)
                    noise.setPixel(x, y, random.generate());
            QString reason;
            const bool written = WindowCapture::saveImage(noise, path, -1, reason);
            return Written { written, reason };
        } },
    { "scroll table", "scroll.txt",
        [](const QString& path) {
            ScrollHistory history = longHistory();
            history.writeText(path);
            // This writer returns nothing, so the size on disk is the evidence: the earlier file
            // has 7 bytes and a complete table has more than 100.
            return Written { fs::file_size(path.toStdString()) > 100, std::nullopt };
        } },
    { "queried names", "usercontentTranslations.queried.csv",
        [](const QString& path) {
            UserContentTranslator translator;
            // Two hundred different names make the list of queried names long enough to overrun
            // the disk.
            for (int i = 0; i < 200; ++i)
                translator.translate("name " + std::to_string(i));
            translator.writeQueriedCsv(path.toUtf8().constData());
            return Written { fs::file_size(path.toStdString()) > 100, std::nullopt };
        } },
    { "export through a temporary", "export.raw",
        [](const QString& path) {
            // The reason stays inside the callback and the outer call returns only a bool, hence
            // nullopt below.
            const bool written
                = ExportFileReplacement::writeThroughTemporary(path, [](const std::string& temporary) {
                      QString reason;
                      return IO::writeWholeFile(
                          QString::fromStdString(temporary), QByteArray(100000, 'e'), reason);
                  }, nullptr);
            return Written { written, std::nullopt };
        } },
};

class FullDiskWriters : public testing::TestWithParam<WriterCase> {
protected:
    // Writes over an earlier file in folder once the disk is full, as fill makes it.
    void expectFailure(const fs::path& folder, const std::function<void()>& fill, const QString& reason)
    {
        const fs::path target = folder / GetParam().fileName;
        // Must come before fill: the writers have to meet an existing file, and on the small disk
        // these 7 bytes take up its only page.
        TestSupport::writeFile(target, "earlier");
        fill();
        const Written written = GetParam().write(QString::fromStdString(target.string()));
        // Lifted before the checks, so that the limit cannot affect anything they write
        // themselves. In the full-disk test it was never set, and the reset does nothing.
        m_limit.reset();
        EXPECT_FALSE(written.first);
        // Writers that report no reason skip this check. An empty reason does not: it fails, as it
        // does not contain the expected text.
        if (written.second)
            EXPECT_TRUE(written.second->contains(reason)) << written.second->toStdString();
        EXPECT_EQ(TestSupport::readFile(target), "earlier");
        std::vector<std::string> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            entries.push_back(entry.path().filename().string());
        // Comparing the whole listing also catches a temporary file left under an unforeseen name.
        EXPECT_EQ(entries, std::vector<std::string> { GetParam().fileName }) << "nothing beside the file";
    }

    TestSupport::TempDir m_dir;
    std::optional<TestSupport::FileSizeLimit> m_limit;
};

TEST_P(FullDiskWriters, AFileSizeLimitKeepsTheEarlierFile)
{
    // A folder of its own keeps the listing in expectFailure down to the target file.
    const fs::path folder = m_dir.file("limited");
    fs::create_directories(folder);
    // The 7 bytes of the earlier file fit under 64, so only the new content meets the limit.
    expectFailure(
        folder, [&] { m_limit.emplace(64); }, QStringLiteral("File too large"));
}

TEST_P(FullDiskWriters, AFullDiskKeepsTheEarlierFile)
{
    // One page: the earlier file fills it.
    TestSupport::SmallDisk disk(m_dir.path(), 4096);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Nothing is left for fill to do, since writing the earlier file has already used up the
    // space.
    expectFailure(
        disk.path(), [] {}, QStringLiteral("No space left on device"));
}

// Test names may hold only letters, digits and underscores, so spaces are dropped and the letter
// after each is raised: "user settings" becomes UserSettings and "MIDI export" becomes MIDIExport.
INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWriters, testing::ValuesIn(kWriters),
    [](const testing::TestParamInfo<WriterCase>& info) {
        std::string name;
        bool upper = true;
        for (const char c : std::string(info.param.name)) {
            if (c == ' ') {
                upper = true;
                continue;
            }
            // The cast is needed because toupper is undefined for negative char values.
            name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return name;
    });

} // namespace
