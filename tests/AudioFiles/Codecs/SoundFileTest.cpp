/*
 * Exercises SoundFile against real files: opening by long and short paths, noticing writes by
 * others, copying without chosen stretches and reading sample widths. A handle that creates a file
 * gets its rate, channels and format through info before open, and is closed before the result is
 * read. Contents are read back with the TestSupport helpers, while /proc/self/fd shows which
 * descriptors are open. Several tests need Linux for that, and full or limited storage is
 * simulated with a file-size limit.
 */
#include "AudioFiles/Codecs/SoundFile.h"
#include "TestSupport/DeepFolder.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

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
        // An entry may vanish between listing and reading. The error_code form then yields an
        // empty path, which matches nothing, instead of throwing. The comparison is by text, so
        // the file has to be given as the absolute path the system reports.
        if (fs::read_symlink(entry.path(), error) == file)
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

size_t openDescriptorCount()
{
    // The iterator's own descriptor is part of the count. It is there in each call, so two results
    // can be compared with each other but are not exact totals.
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Paths short and far beyond what libsndfile takes itself: written, opened again for reading and
// for writing in place, created with the rights sf_open gives; none passed on to programs.
TEST(SoundFileTest, PathsUpToTheSystemLimitOpenInEveryMode)
{
    TestSupport::TempDir dir;
    struct Case {
        size_t folderLength;
        int format;
        const char* name;
    };
    // The short path must stay first, because its permission bits become the pattern for the deep
    // ones. The 4000-character folder comes close to the Linux limit of 4096 bytes for a path.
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
            // For writing, libsndfile takes rate, channels and format from the info structure, so
            // they have to be set before open.
            file.info().samplerate = 8000;
            file.info().channels = 1;
            file.info().format = c.format;
            ASSERT_TRUE(file.open(path.c_str(), SFM_WRITE)) << sf_strerror(nullptr);
            EXPECT_EQ(file.writef_float(samples.data(), 4), 4);
            ASSERT_EQ(descriptorsOf(path).size(), 1u);
            // With close-on-exec set, a program started while the file is open does not inherit
            // the descriptor.
            EXPECT_NE(::fcntl(descriptorsOf(path).front(), F_GETFD) & FD_CLOEXEC, 0);
            EXPECT_EQ(file.close(), 0);
        }
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        // The mask keeps the permission bits and drops the file type. Comparing with the short
        // file's mode, not with a fixed number, makes the check independent of the umask.
        if (c.folderLength == 0)
            shortMode = status.st_mode & 07777;
        EXPECT_EQ(status.st_mode & 07777, shortMode);
        EXPECT_TRUE(descriptorsOf(path).empty());

        // The contents are read through a short path, so this check does not lean on the long-path
        // handling being tested.
        const fs::path copy = dir.file(std::string("copy-") + c.name);
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        const TestSupport::WavContents contents = TestSupport::readSound(copy);
        ASSERT_EQ(contents.samples.size(), 4u);
        // A 16-bit step is 1 / 32768, about 0.00003, so the tolerance of 0.0001 allows for
        // rounding but not for a wrong sample.
        EXPECT_NEAR(contents.samples[2], -0.5f, 1e-4);

        SoundFile reading;
        ASSERT_TRUE(reading.open(path.c_str(), SFM_READ));
        EXPECT_EQ(reading.info().frames, 4);
        std::vector<float> back(4);
        EXPECT_EQ(reading.readf_float(back.data(), 4), 4);
        EXPECT_NEAR(back[3], 0.75f, 1e-4);
        reading.close();

        // libsndfile does not open FLAC for reading and writing at once, so the in-place step is
        // for WAV.
        if ((c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV) {
            SoundFile inPlace;
            ASSERT_TRUE(inPlace.open(path.c_str(), SFM_RDWR));
            const float first = -0.25f;
            // Moves the write position alone to the first frame. The one frame written then
            // replaces frame 0, and the file must still hold 4 frames with the last one unchanged.
            ASSERT_EQ(inPlace.seek(0, SEEK_SET | SFM_WRITE), 0);
            EXPECT_EQ(inPlace.writef_float(&first, 1), 1);
            inPlace.close();
            fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
            const TestSupport::WavContents rest = TestSupport::readSound(copy);
            ASSERT_EQ(rest.samples.size(), 4u);
            EXPECT_NEAR(rest.samples[0], -0.25f, 1e-4);
            EXPECT_NEAR(rest.samples[3], 0.75f, 1e-4);
        }
    }
}

// A long path that cannot be opened, or whose file libsndfile refuses, leaves no descriptor open.
TEST(SoundFileTest, FailedLongPathOpensLeaveNoDescriptor)
{
    TestSupport::TempDir dir;
    const fs::path folder = TestSupport::makeDeepFolder(dir.path(), 3004);
    TestSupport::writeFile(folder / "not-sound.wav", std::string(1000, 'x'));
    // Taken after the folder and the file exist, so that what follows should leave the count as it
    // was.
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
    // Has to come before the successful open below, which holds a descriptor of its own.
    EXPECT_EQ(openDescriptorCount(), before);
    EXPECT_TRUE(writing.open((folder / "b.wav").c_str(), SFM_WRITE)) << writing.lastOpenError();
    // The same object is used again after its failure: a successful open clears the earlier
    // reason.
    EXPECT_EQ(writing.lastOpenError(), "");
}

// What another program does to a file open for reading: writing into it (cut short, or the same
// length rewritten) shows; moving, deleting, replacing it by a rename or taking its write right
// does not, and a second handle opened on the same file still reads what the first opened.
TEST(SoundFileTest, AnOpenFileTellsWhetherAnotherProgramWroteIntoIt)
{
    const std::vector<float> opened { 0.0f, 0.25f, -0.5f, 0.75f };
    const std::vector<float> other { 0.5f, 0.5f, 0.5f, 0.5f };
    const struct {
        const char* name;
        std::function<void(const fs::path& path, const fs::path& scratch)> change;
        bool written;
    } cases[] = {
        { "rewritten in place",
            [&](const fs::path& path, const fs::path& scratch) {
                TestSupport::writeWav(scratch, other, 1, 8000, TestSupport::SampleFormat::Pcm16);
                const std::string bytes = TestSupport::readFile(scratch);
                // Truncating and writing through the same path keeps the file itself, unlike a
                // rename. Both versions hold 4 samples of 16 bits, so the length ends up as it was
                // and a comparison of sizes alone would miss the change.
                std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            },
            true },
        { "cut short", [](const fs::path& path, const fs::path&) { fs::resize_file(path, 48); }, true },
        { "replaced by a rename",
            [&](const fs::path& path, const fs::path& scratch) {
                TestSupport::writeWav(scratch, other, 1, 8000, TestSupport::SampleFormat::Pcm16);
                // The path now leads to a different file, while the open handle still refers to
                // the old one, whose data nobody touched.
                fs::rename(scratch, path);
            },
            false },
        { "moved", [](const fs::path& path, const fs::path& scratch) { fs::rename(path, scratch); }, false },
        { "deleted", [](const fs::path& path, const fs::path&) { fs::remove(path); }, false },
        { "made read-only",
            [](const fs::path& path, const fs::path&) { fs::permissions(path, fs::perms::owner_read); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const fs::path path = dir.file("a.wav");
        TestSupport::writeWav(path, opened, 1, 8000, TestSupport::SampleFormat::Pcm16);
        // Read before the change and after storage as 16-bit samples, so the comparison further
        // down can be exact.
        const std::vector<float> stored = TestSupport::readSound(path).samples;
        SoundFile reading;
        ASSERT_TRUE(reading.open(path.c_str(), SFM_READ));
        SoundFile writing;
        writing.info() = reading.info();
        ASSERT_TRUE(writing.open(dir.file("b.wav").c_str(), SFM_RDWR));
        // Sets the baseline: opening alone, and opening a second file beside it, must not count as
        // a change.
        EXPECT_FALSE(reading.changedSinceOpened());
        c.change(path, dir.file("scratch.wav"));
        EXPECT_EQ(reading.changedSinceOpened(), c.written);
        EXPECT_EQ(writing.writef_float(opened.data(), 4), 4);
        EXPECT_FALSE(writing.changedSinceOpened()) << "this process writes its own files";
        if (c.written)
            continue;
        SoundFile same;
        // The path is no help here: it is gone in the moved and deleted cases and leads to other
        // samples after the rename. The second handle must therefore reach the file through the
        // first one.
        ASSERT_TRUE(same.openSameFile(reading)) << same.lastOpenError();
        EXPECT_EQ(same.info().frames, 4);
        std::vector<float> back(4);
        EXPECT_EQ(same.readf_float(back.data(), 4), 4);
        EXPECT_EQ(back, stored);
        EXPECT_FALSE(same.changedSinceOpened());
    }
    SoundFile closed;
    SoundFile same;
    // With no open file behind it, a handle answers false to both questions instead of failing in
    // some other way.
    EXPECT_FALSE(same.openSameFile(closed));
    EXPECT_FALSE(closed.changedSinceOpened());
}

// The frames outside the stretches, in order and unchanged to the last bit in every format the
// store keeps, into a file of the same format; the source itself stays as it was.
TEST(SoundFileTest, CopyWithoutKeepsTheRestInOrderAndUnchanged)
{
    struct Case {
        TestSupport::SampleFormat format;
        int sfFormat;
    };
    const Case cases[] = { { TestSupport::SampleFormat::Pcm16, SF_FORMAT_PCM_16 },
        { TestSupport::SampleFormat::Pcm24, SF_FORMAT_PCM_24 },
        { TestSupport::SampleFormat::Float32, SF_FORMAT_FLOAT } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sfFormat);
        TestSupport::TempDir dir;
        // Full scale both ways, where a conversion through floats loses the last step.
        std::vector<float> samples(200);
        // Even indexes are the left channel, starting at -1 and rising by 1 / 4096 per sample
        // number; odd ones are the right, falling from near 1. The 200 samples make 100 stereo
        // frames, and no two neighbouring frames are alike, so a shifted or swapped frame would
        // show.
        for (int i = 0; i < 200; ++i)
            samples[size_t(i)] = i % 2 == 0 ? -1.0f + float(i) / 4096.0f : 1.0f - float(i) / 4096.0f;
        const auto path = dir.file("s.wav");
        TestSupport::writeWav(path, samples, 2, 8000, c.format);
        const auto before = TestSupport::readSound(path);
        SoundFile source;
        ASSERT_TRUE(source.open(path.c_str(), SFM_RDWR));
        SoundFile copy;
        copy.info() = source.info();
        ASSERT_TRUE(copy.open(dir.file("c.wav").c_str(), SFM_WRITE));
        // The stretches are frame ranges whose end is not included, given in ascending order.
        // Frames 0 to 9, 40 to 49 and 80 to 94 remain, 35 in all. The last range reaches to 200
        // although the source has 100 frames, so an end beyond the file has to be accepted.
        ASSERT_TRUE(source.copyWithout({ { 10, 40 }, { 50, 80 }, { 95, 200 } }, copy));
        copy.close();
        source.close();

        const auto after = TestSupport::readSound(dir.file("c.wav"));
        std::vector<float> expected;
        for (int frame = 0; frame < 100; ++frame) {
            if (frame < 10 || (frame >= 40 && frame < 50) || (frame >= 80 && frame < 95)) {
                // Frame n sits at samples 2n and 2n + 1, so both channels of a kept frame are
                // taken together.
                expected.push_back(before.samples[size_t(2 * frame)]);
                expected.push_back(before.samples[size_t(2 * frame + 1)]);
            }
        }
        EXPECT_EQ(after.samples, expected);
        EXPECT_EQ(TestSupport::readSound(path).samples, before.samples);
    }
}

// A copy that cannot be written says so, and leaves the source as it was.
TEST(SoundFileTest, CopyWithoutOntoAFullDiskFails)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("s.wav");
    TestSupport::writeWav(
        path, std::vector<float>(65536, 0.25f), 1, 8000, TestSupport::SampleFormat::Float32);
    const auto before = TestSupport::readSound(path);
    SoundFile source;
    ASSERT_TRUE(source.open(path.c_str(), SFM_RDWR));
    SoundFile copy;
    copy.info() = source.info();
    {
        // The source holds 65536 * 4 = 262144 bytes of samples. Leaving out 100 frames still needs
        // 261744, about twice the limit, so the open succeeds and the copy fails on the way.
        TestSupport::FileSizeLimit limit(TestSupport::readFile(path).size() / 2);
        ASSERT_TRUE(copy.open(dir.file("c.wav").c_str(), SFM_WRITE));
        EXPECT_FALSE(source.copyWithout({ { 100, 200 } }, copy));
    }
    // The system's own reason has to reach the text of the target handle, which is the one that
    // failed, and not that of the source.
    EXPECT_NE(copy.errorText().find(std::strerror(EFBIG)), std::string::npos) << copy.errorText();
    source.close();
    // Not the bytes: closing a float file opened for writing stamps its peak chunk with the time.
    EXPECT_EQ(TestSupport::readSound(path).samples, before.samples);
}

TEST(SoundFileTest, SampleWidthOfFormatWords)
{
    struct Case {
        int format;
        bool known;
        int bits;
        bool isFloat;
    };
    // Known formats are WAV and RF64 with 16-bit, 24-bit or float samples as listed. The container
    // counts as well as the sample type: 16-bit samples are accepted in RF64 but not in AIFF, and
    // 8-bit ones are refused even in WAV.
    const Case cases[] = { { SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, 32, true },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_24, true, 24, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_RF64 | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_U8, false, 0, false },
        { SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false, 0, false } };
    for (const Case& c : cases) {
        // For an unknown format both outputs must still read 0 and false afterwards, so a caller
        // that starts from these values gets no half-filled answer.
        int bits = 0;
        bool isFloat = false;
        EXPECT_EQ(SoundFile::sampleWidth(c.format, bits, isFloat), c.known) << std::hex << c.format;
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(isFloat, c.isFloat);
    }
}

} // namespace
