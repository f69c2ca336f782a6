// A video's sound lands in the cache where ffmpeg places it against the pictures: its first
// decoded frame at that frame's time stamp on the pictures' time line. The reference is
// ffmpeg's own decode of the sound stream alone, padded or cut by the time stamp that ffprobe
// reports for the stream's first frame.
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "MediaTestSupport.h"
#include "MemoryCacheDB.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TestSupport::TempDir;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 48000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

// The time stamp of the first decoded frame of the first sound stream, as ffprobe reads it.
double firstSoundFrameTime(const std::filesystem::path& clip)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("/usr/bin/ffprobe"),
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "frame=pts_time", "-of", "csv=p=0", q(clip) });
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return NAN;
    bool ok = false;
    const QString first = QString::fromUtf8(ffprobe.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    const double time = first.trimmed().toDouble(&ok);
    return ok ? time : NAN;
}

// ffmpeg's decode of the sound stream alone (16-bit, as the cache's copy), moved by its first
// frame's time stamp: silence before it, or its start cut off.
std::vector<float> placedReference(const std::filesystem::path& clip, const std::filesystem::path& scratch, int rate)
{
    if (!MediaTest::makeMedia({ "-i", q(clip), "-map", "0:a:0", "-c:a", "pcm_s16le" }, scratch))
        return {};
    std::vector<float> samples = TestSupport::readSound(scratch).samples;
    const double start = firstSoundFrameTime(clip);
    if (!std::isfinite(start))
        return {};
    const long shift = std::lround(start * rate);
    if (shift >= 0)
        samples.insert(samples.begin(), size_t(shift), 0.0f);
    else
        samples.erase(samples.begin(), samples.begin() + std::min<long>(-shift, long(samples.size())));
    return samples;
}

class PlacedVideoSound : public testing::Test {
protected:
    PlacedVideoSound()
    {
        folder.setParentFolder(q(dir.file("parent")));
        picture = dir.file("picture.mp4");
        sound = dir.file("sound.wav");
        made = MediaTest::makeMedia({ "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=2", "-c:v", "libx264",
                                        "-pix_fmt", "yuv420p" },
                   picture)
            && MediaTest::makeMedia({ "-f", "lavfi", "-i",
                                        "aevalsrc=0.5*sin(2*PI*440*t)*(0.2+0.4*t):s=48000:d=2", "-c:a", "pcm_s16le" },
                sound);
    }

    // The picture and the sound muxed into one clip with the arguments between the inputs and
    // the output.
    std::filesystem::path mux(const char* name, const QStringList& pictureInput, const QStringList& soundInput,
        const QStringList& output)
    {
        const auto clip = dir.file(name);
        const QStringList arguments = pictureInput + QStringList { "-i", q(picture) } + soundInput
            + QStringList { "-i", q(sound), "-map", "0:v", "-map", "1:a", "-c:v", "copy", "-c:a", "aac" } + output;
        return MediaTest::makeMedia(arguments, clip) ? clip : std::filesystem::path();
    }

    TempDir dir;
    MemoryCacheDB db;
    AudioCacheFolder folder { nullptr, &db };
    MonoDevice device;
    std::filesystem::path picture;
    std::filesystem::path sound;
    bool made = false;
};

struct PlacementCase {
    const char* name;
    const char* file;
    QStringList pictureInput;
    QStringList soundInput;
    QStringList output;
};

class PlacedVideoSoundCases : public PlacedVideoSound, public testing::WithParamInterface<PlacementCase> { };

TEST_P(PlacedVideoSoundCases, TheCopyHoldsTheSoundWhereFfmpegPlacesIt)
{
    const PlacementCase& c = GetParam();
    ASSERT_TRUE(made);
    const auto clip = mux(c.file, c.pictureInput, c.soundInput, c.output);
    ASSERT_FALSE(clip.empty());
    const std::vector<float> expected = placedReference(clip, dir.file("reference.wav"), 48000);
    ASSERT_FALSE(expected.empty());

    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(clip), &folder, &db);
    ASSERT_TRUE(store.openFile(clip.string(), true, &entry));
    EXPECT_TRUE(store.hasVideo());
    const TestSupport::WavContents copy = TestSupport::readSound(entry.uncompressedPath().toStdString());
    ASSERT_EQ(copy.sampleRate, 48000);
    ASSERT_EQ(copy.samples.size(), expected.size());
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        differing += copy.samples[i] != expected[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "of " << expected.size() << " samples";
    EXPECT_EQ(store.getEndFrame(), int32_t(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Clips, PlacedVideoSoundCases,
    testing::Values(PlacementCase { "SoundStartsHalfASecondLater", "late.mp4", {}, { "-itsoffset", "0.5" }, {} },
        PlacementCase { "SoundStartsBeforeThePicturesTimeZero", "early.mkv", {}, { "-itsoffset", "-0.5" },
            { "-avoid_negative_ts", "disabled" } },
        PlacementCase { "PictureStartsHalfASecondLater", "picture-late.mp4", { "-itsoffset", "0.5" }, {}, {} },
        PlacementCase { "BothStartTogether", "together.mp4", {}, {}, {} }),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A cover picture is no time line: an MP3's sound, which ffmpeg reports 23 ms after 0 (the
// encoder's delay that it skips), stays as ffmpeg decodes it.
TEST_F(PlacedVideoSound, ACoverPictureLeavesTheSoundAsFfmpegDecodesIt)
{
    ASSERT_TRUE(made);
    const auto cover = dir.file("cover.png");
    const auto song = dir.file("song.mp3");
    ASSERT_TRUE(MediaTest::makeMedia({ "-f", "lavfi", "-i", "color=red:s=32x32:d=1", "-frames:v", "1" }, cover));
    ASSERT_TRUE(MediaTest::makeMedia({ "-i", q(sound), "-i", q(cover), "-map", "0:a", "-map", "1:v", "-c:a",
                                         "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic" },
        song));
    ASSERT_GT(firstSoundFrameTime(song), 0.01);
    const auto reference = dir.file("reference.wav");
    ASSERT_TRUE(MediaTest::makeMedia({ "-i", q(song), "-map", "0:a:0", "-c:a", "pcm_s16le" }, reference));

    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(song), &folder, &db);
    ASSERT_TRUE(store.openFile(song.string(), true, &entry));
    EXPECT_EQ(TestSupport::readSound(entry.uncompressedPath().toStdString()).samples,
        TestSupport::readSound(reference).samples);
}

// A copy of a video's sound that an earlier build decoded, recorded whole and unchanged, is not
// used: the sound is decoded and placed afresh, and the wave peaks made from the old copy are made
// again. The placed copy is then used as it is.
TEST_F(PlacedVideoSound, ACopyDecodedWithoutThePlacementIsDecodedAgain)
{
    ASSERT_TRUE(made);
    const auto clip = mux("late.mp4", {}, { "-itsoffset", "0.5" }, {});
    ASSERT_FALSE(clip.empty());
    CacheFileEntry earlier(q(clip), &folder, &db);
    ASSERT_TRUE(folder.assignCacheFileNames(earlier));
    const QString oldCopy = earlier.uncompressedPath();
    ASSERT_TRUE(MediaTest::makeMedia({ "-i", q(clip), "-map", "0:a:0" }, oldCopy.toStdString()));
    db.updateCacheFileSize(earlier.id, CacheUncompressed, QFileInfo(oldCopy).size());
    TestSupport::writeFile(earlier.peakPath().toStdString(), "peaks");
    db.updateCacheFileSize(earlier.id, CachePeaks, QFileInfo(earlier.peakPath()).size());
    CacheFileEntry looked(q(clip), &folder, &db);
    folder.assignCacheFileNames(looked);
    ASSERT_TRUE(looked.isUncompressedValid()) << "the old copy looks whole";
    ASSERT_TRUE(looked.isPeakValid());

    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(clip), &folder, &db);
    ASSERT_TRUE(store.openFile(clip.string(), true, &entry));
    EXPECT_FALSE(QFileInfo::exists(oldCopy));
    EXPECT_NE(entry.uncompressedPath(), oldCopy);
    EXPECT_TRUE(entry.isUncompressedValid());
    EXPECT_FALSE(entry.isPeakValid()) << "peaks of the old copy's sound";
    EXPECT_EQ(TestSupport::readSound(entry.uncompressedPath().toStdString()).samples,
        placedReference(clip, dir.file("reference.wav"), 48000));

    const QString placed = entry.uncompressedPath();
    const qint64 written = QFileInfo(placed).lastModified().toMSecsSinceEpoch();
    FileManager again(&device, nullptr);
    CacheFileEntry second(q(clip), &folder, &db);
    ASSERT_TRUE(again.openFile(clip.string(), true, &second));
    EXPECT_EQ(second.uncompressedPath(), placed);
    EXPECT_EQ(QFileInfo(placed).lastModified().toMSecsSinceEpoch(), written) << "the placed copy is used as it is";
}

} // namespace
