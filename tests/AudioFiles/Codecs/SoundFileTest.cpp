#include "AudioFiles/Codecs/SoundFile.h"
#include "TestSupport/DeepFolder.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The descriptors this process has open on the file.
std::vector<int> descriptorsOf(const fs::path& file)
{
    std::vector<int> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) == file)
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

size_t openDescriptorCount()
{
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Paths short and far beyond what libsndfile takes itself: written, opened again for reading and
// for writing in place, created with the rights sf_open gives; the long ones not passed on to
// programs.
TEST(SoundFileTest, PathsUpToTheSystemLimitOpenInEveryMode)
{
    TestSupport::TempDir dir;
    struct Case {
        size_t folderLength;
        int format;
        const char* name;
    };
    const Case cases[] = { { 0, SF_FORMAT_WAV | SF_FORMAT_PCM_16, "short.wav" },
        { 3004, SF_FORMAT_WAV | SF_FORMAT_PCM_16, "deep.wav" }, { 3004, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "deep.flac" },
        { 4000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, "deepest.wav" } };
    const std::vector<float> samples { 0.0f, 0.25f, -0.5f, 0.75f };
    mode_t shortMode = 0;
    for (const Case& c : cases) {
        const fs::path folder = c.folderLength > 0 ? TestSupport::makeDeepFolder(dir.path(), c.folderLength) : dir.path();
        const fs::path path = folder / c.name;
        SCOPED_TRACE(path.string().size());
        {
            SoundFile file;
            file.info().samplerate = 8000;
            file.info().channels = 1;
            file.info().format = c.format;
            ASSERT_TRUE(file.open(path.c_str(), SFM_WRITE)) << sf_strerror(nullptr);
            EXPECT_EQ(file.writef_float(samples.data(), 4), 4);
            // libsndfile opens short paths itself, without close-on-exec.
            if (c.folderLength > 0) {
                ASSERT_EQ(descriptorsOf(path).size(), 1u);
                EXPECT_NE(::fcntl(descriptorsOf(path).front(), F_GETFD) & FD_CLOEXEC, 0);
            }
            EXPECT_EQ(file.close(), 0);
        }
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        if (c.folderLength == 0)
            shortMode = status.st_mode & 07777;
        EXPECT_EQ(status.st_mode & 07777, shortMode);
        EXPECT_TRUE(descriptorsOf(path).empty());

        const fs::path copy = dir.file(std::string("copy-") + c.name);
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        const TestSupport::WavContents contents = TestSupport::readSound(copy);
        ASSERT_EQ(contents.samples.size(), 4u);
        EXPECT_NEAR(contents.samples[2], -0.5f, 1e-4);

        SoundFile reading;
        ASSERT_TRUE(reading.open(path.c_str(), SFM_READ));
        EXPECT_EQ(reading.info().frames, 4);
        std::vector<float> back(4);
        EXPECT_EQ(reading.readf_float(back.data(), 4), 4);
        EXPECT_NEAR(back[3], 0.75f, 1e-4);
        reading.close();

        if ((c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV) {
            SoundFile inPlace;
            ASSERT_TRUE(inPlace.open(path.c_str(), SFM_RDWR));
            inPlace.removeStretches({ { 0, 2 } });
            inPlace.close();
            fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
            const TestSupport::WavContents rest = TestSupport::readSound(copy);
            ASSERT_EQ(rest.samples.size(), 2u);
            EXPECT_NEAR(rest.samples[0], -0.5f, 1e-4);
        }
    }
}

// A long path that cannot be opened, or whose file libsndfile refuses, leaves no descriptor open.
TEST(SoundFileTest, FailedLongPathOpensLeaveNoDescriptor)
{
    TestSupport::TempDir dir;
    const fs::path folder = TestSupport::makeDeepFolder(dir.path(), 3004);
    TestSupport::writeFile(folder / "not-sound.wav", std::string(1000, 'x'));
    const size_t before = openDescriptorCount();
    // The reason is the system's where the path itself failed, libsndfile's where the file did.
    const std::pair<fs::path, std::string> paths[] = {
        { folder / "not-sound.wav", sf_error_number(SF_ERR_UNRECOGNISED_FORMAT) },
        { folder / "missing" / "a.wav", std::strerror(ENOENT) },
    };
    for (const auto& [path, reason] : paths) {
        SoundFile file;
        EXPECT_FALSE(file.open(path.c_str(), SFM_READ)) << path.filename();
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.lastOpenError(), reason) << path.filename();
    }
    SoundFile writing;
    writing.info().samplerate = 8000;
    writing.info().channels = 1;
    writing.info().format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    EXPECT_FALSE(writing.open((folder / "missing" / "b.wav").c_str(), SFM_WRITE));
    EXPECT_EQ(writing.lastOpenError(), std::strerror(ENOENT));
    EXPECT_EQ(openDescriptorCount(), before);
    EXPECT_TRUE(writing.open((folder / "b.wav").c_str(), SFM_WRITE)) << writing.lastOpenError();
    EXPECT_EQ(writing.lastOpenError(), "");
}

TEST(SoundFileTest, RemoveStretchesKeepsTheRestInOrder)
{
    TestSupport::TempDir dir;
    std::vector<float> samples(100);
    for (int i = 0; i < 100; ++i)
        samples[size_t(i)] = float(i) / 128.0f;
    const auto path = dir.file("s.wav");
    TestSupport::writeWav(path, samples, 1, 8000, TestSupport::SampleFormat::Float32);
    {
        SoundFile file;
        ASSERT_TRUE(file.open(path.string().c_str(), SFM_RDWR));
        file.removeStretches({ { 10, 40 }, { 50, 80 } });
    }
    const auto contents = TestSupport::readSound(path);
    ASSERT_EQ(contents.samples.size(), 40u);
    EXPECT_FLOAT_EQ(contents.samples[9], 9 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[10], 40 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[20], 80 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[39], 99 / 128.0f);

    SoundFile whole;
    ASSERT_TRUE(whole.open(path.string().c_str(), SFM_RDWR));
    whole.removeStretches({ { 0, 40 } });
    EXPECT_FALSE(whole.isOpen());
}

// Frames moved down into a stretch whose pages the disk cannot give back: the removal says so
// and the file keeps its length, so that nothing is cut away behind the failed move.
TEST(SoundFileTest, RemoveStretchesOnAFullDiskFailsAndKeepsTheLength)
{
    TestSupport::TempDir dir;
    TestSupport::SmallDisk disk(dir.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    constexpr int frames = 65536;
    const auto path = disk.path() / "s.wav";
    TestSupport::writeWav(path, std::vector<float>(frames, 0.25f), 1, 8000, TestSupport::SampleFormat::Float32);
    const auto size = fs::file_size(path);
    {
        // The removed stretch becomes a hole, as in a sparse file.
        const int descriptor = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(descriptor, 0);
        const bool punched
            = ::fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 64 * 1024, 128 * 1024) == 0;
        ::close(descriptor);
        if (!punched)
            GTEST_SKIP() << "the disk makes no holes";
    }
    {
        std::ofstream filler(disk.path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    SoundFile file;
    ASSERT_TRUE(file.open(path.c_str(), SFM_RDWR));
    EXPECT_FALSE(file.removeStretches({ { 16384, 49152 } }));
    EXPECT_TRUE(file.isOpen());
    EXPECT_NE(file.errorText().find(std::strerror(ENOSPC)), std::string::npos) << file.errorText();
    file.close();
    EXPECT_EQ(fs::file_size(path), size);
}

TEST(SoundFileTest, SampleWidthOfFormatWords)
{
    struct Case {
        int format;
        bool known;
        int bits;
        bool isFloat;
    };
    const Case cases[] = { { SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, 32, true },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_24, true, 24, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_RF64 | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_U8, false, 0, false },
        { SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false, 0, false } };
    for (const Case& c : cases) {
        int bits = 0;
        bool isFloat = false;
        EXPECT_EQ(SoundFile::sampleWidth(c.format, bits, isFloat), c.known) << std::hex << c.format;
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(isFloat, c.isFloat);
    }
}

} // namespace
