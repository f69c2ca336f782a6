/*
 * Checks the files that stand in for a take or track when sample rates differ: how resampled
 * copies are named, written and recognised, and when a take needs one. The fixture opens a mono
 * tone of one second at 8000, so conversions to 16000 should give about 16000 frames. Path naming,
 * writing and matching are static helpers tested by themselves; prepareTakeFile and
 * resampledCopyOfPrimary are tested on the open document.
 */
#include "SessionFixture.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"

#include <sndfile.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>

namespace {

// Reports cancellation both ways, through setProgress and isCancelled, from the first call on.
struct Cancelling : MediaProgressListener {
    void startProgress(const QString&, bool) override { }
    bool setProgress(double) override { return false; }
    bool isCancelled() const override { return true; }
};

SF_INFO infoOf(const std::string& path)
{
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading.
    // If the open fails, the zeros that come back do not match the expected rate.
    SF_INFO info {};
    if (SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info))
        sf_close(file);
    return info;
}

class TakeFilesTest : public SessionTest {
protected:
    TakeFilesTest()
    {
        document = temp.file("doc.wav");
        writeTone(document, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(document.string(), nullptr));
    }
    FileSessionImplementation& doc() { return window->document(); }

    std::filesystem::path document;
    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(TakeFilesTest, ResampledCopiesAreNamedAfterTheirSourceAndRate)
{
    const std::string folder = temp.file("a").string();
    struct Case {
        const char* source;
        int rate;
        const char* name;
    };
    // A rate in whole thousands is shortened, so 48000 gives 48k, while 44100 is written out. An
    // empty source falls back to "track", and rate 0 adds no suffix.
    const Case cases[] = {
        { "/x/take.flac", 48000, "take_48k.wav" },
        { "", 44100, "track_44100.wav" },
        { "/x/y.wav", 0, "y.wav" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSessionImplementation::resampledCopyPath(folder, c.source, c.rate), folder + "/" + c.name);
    std::ofstream(temp.file("a/take_48k.wav")) << "taken";
    // The plain name is now taken, so six further characters are added instead of overwriting the
    // file. The trailing slash on the folder must not change the result.
    const std::string unique = FileSessionImplementation::resampledCopyPath(folder + "/", "/x/take.flac", 48000);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/take_48k_.{6}\\.wav$")).match(QString::fromStdString(unique)).hasMatch())
        << unique;
    EXPECT_NE(unique, folder + "/take_48k.wav");
}

TEST_F(TakeFilesTest, AWholeStoreIsWrittenAtTheNewRateOrNotAtAll)
{
    const std::string target = temp.file("out/up.wav").string();
    ASSERT_TRUE(FileSessionImplementation::writeResampledWav(window->fileManager(), 16000, target, nullptr));
    const SF_INFO info = infoOf(target);
    EXPECT_EQ(info.samplerate, 16000);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    EXPECT_NEAR(static_cast<double>(info.frames), 16000.0, 16.0);
    EXPECT_TRUE(FileSessionImplementation::wavMatches(target, 16000, 0));
    EXPECT_FALSE(FileSessionImplementation::wavMatches(target, 8000, 0));
    // The last argument is a frame count: 0 passes, while one frame more than the file holds does
    // not.
    EXPECT_FALSE(FileSessionImplementation::wavMatches(target, 16000, info.frames + 1));

    Cancelling cancel;
    const std::string cancelled = temp.file("out/cancelled.wav").string();
    EXPECT_FALSE(FileSessionImplementation::writeResampledWav(window->fileManager(), 16000, cancelled, &cancel));
    EXPECT_FALSE(std::filesystem::exists(cancelled)) << "a cancelled conversion leaves no file";
    // A rate of zero is refused with false, just like a cancelled run.
    EXPECT_FALSE(FileSessionImplementation::writeResampledWav(window->fileManager(), 0, cancelled, nullptr));
}

TEST_F(TakeFilesTest, TakesAtLowerRatesAreConvertedToTheDocumentsRate)
{
    const auto higher = temp.file("high.wav");
    writeTone(higher, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 16000);
    // The very path passed in comes back, so no copy is made for a take at 16000 in a document at
    // 8000.
    EXPECT_EQ(doc().prepareTakeFile(higher.string(), window->fileManager(), nullptr, 0, nullptr, 0), higher.string())
        << "a take at a higher rate is used unchanged";

    const auto lower = temp.file("low.wav");
    writeTone(lower, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 4000, 4000);
    FileFormatData setup;
    // The take at 4000 lies below the document's 8000, so the returned path names a converted
    // copy, low_8k.wav.
    const std::string converted = doc().prepareTakeFile(lower.string(), window->fileManager(), nullptr, 0, &setup, 0);
    ASSERT_FALSE(converted.empty());
    EXPECT_NE(converted, lower.string());
    EXPECT_TRUE(FileSessionImplementation::wavMatches(converted, 8000, 0));
    EXPECT_EQ(QFileInfo(QString::fromStdString(converted)).fileName(), QStringLiteral("low_8k.wav"));

    // A missing source is reported by an empty path, which callers have to check before opening
    // it.
    EXPECT_TRUE(doc().prepareTakeFile(temp.file("gone.wav").string(), window->fileManager(), nullptr, 0, nullptr, 0).empty());
}

TEST_F(TakeFilesTest, ACopyOfThePrimaryTrackKeepsItsChannelSetUp)
{
    std::unique_ptr<FileManager> copy = doc().resampledCopyOfPrimary(16000, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSampleRate(), 16000u);
    EXPECT_NEAR(copy->getEndFrame(), 16000, 16);
    EXPECT_EQ(copy->getFileChannelFormat(), window->fileManager().getFileChannelFormat());
    // Rate 0 yields a null pointer and not an empty store.
    EXPECT_EQ(doc().resampledCopyOfPrimary(0, nullptr), nullptr);
}
