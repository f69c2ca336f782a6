/*
 * Builds WAVE and RF64 headers byte by byte, breaks them in chosen ways, and checks how
 * FileManager::openFile and WaveHeader::read answer. The put helpers append little-endian fields
 * to a string, the two builders join them into headers, and the tests write the result to a
 * temporary folder. RecordedWarnings takes the place of the installed warning presenter while it
 * lives, so a refusal can be matched against the text it showed. The fixture's store holds a good
 * document, which has to outlast the failed openings.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/WaveHeader.h"
#include "Core/Log/WarningPresenter.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

namespace {

class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

// The constructor installs the object and the destructor removes it again, so warnings are caught
// from the declaration to the end of the enclosing block.
class RecordedWarnings : public WarningPresenter {
public:
    RecordedWarnings() { WarningPresenter::install(this); }
    ~RecordedWarnings() override { WarningPresenter::install(nullptr); }
    void presentWarning(const QString&, const QString& text) override { texts.push_back(text.toStdString()); }
    std::vector<std::string> texts;
};

void put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

// The low half goes first, which with put16 gives little-endian order: 0x11223344 becomes 44 33 22
// 11.
void put32(std::string& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The low 32 bits come first here as well, so all eight bytes are in little-endian order.
void put64(std::string& out, uint64_t v)
{
    put32(out, uint32_t(v));
    put32(out, uint32_t(v >> 32));
}

// A 16-bit PCM WAVE header; dataBytes of zero samples follow when present is true.
std::string wave(uint32_t channels, uint32_t rate, uint32_t dataBytes, bool present)
{
    std::string fmt;
    put16(fmt, 1);
    put16(fmt, channels);
    put32(fmt, rate);
    put32(fmt, rate * channels * 2);
    // Two bytes per sample and channel; for 65535 channels the product 131070 does not fit in the
    // 16-bit field and is cut to 65534.
    put16(fmt, (channels * 2) & 0xFFFF);
    put16(fmt, 16);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples. It counts dataBytes even when none follow, so the header's claims agree with each
    // other.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    out += fmt + "data";
    put32(out, dataBytes);
    if (present)
        out.append(dataBytes, '\0');
    return out;
}

// An RF64 file whose "ds64" chunk claims dataBytes, cut right after its data chunk's header.
std::string rf64CutAfterDataHeader(uint64_t dataBytes)
{
    std::string out = "RF64";
    // In RF64 the 32-bit sizes are set to 0xFFFFFFFF and the real 64-bit ones stand in "ds64"; the
    // data chunk below does the same.
    put32(out, 0xFFFFFFFFu);
    out += "WAVEds64";
    put32(out, 28);
    // The header built here is 80 bytes long, and without the first 8 that leaves 72.
    put64(out, 72 + dataBytes);
    put64(out, dataBytes);
    // The frame count: one frame of 16-bit mono takes 2 bytes.
    put64(out, dataBytes / 2);
    put32(out, 0);
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8000);
    put32(out, 16000);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, 0xFFFFFFFFu);
    return out;
}

// Members are destroyed in reverse order, so the store goes before the device it was given and
// before the folder that holds its files.
class DamagedHeaderTest : public testing::Test {
protected:
    TestSupport::TempDir dir;
    MonoDevice device;
    FileManager store { &device, nullptr };
};

// Each damaged header is refused with a warning that says why, and the open document stays.
TEST_F(DamagedHeaderTest, RefusalNamesTheFaultAndKeepsTheOpenDocument)
{
    const auto good = dir.file("good.wav");
    TestSupport::writeWav(good, std::vector<float>(500, 0.25f), 1, 8000, TestSupport::SampleFormat::Pcm16);
    struct Case {
        const char* name;
        std::string bytes;
        std::string warning;
    };
    // This refusal is compared through the same constant further down, because it is the one text
    // that does not name the file.
    const std::string more = "Files with more than two channels cannot be opened. Only mono and stereo are supported.";
    const Case cases[] = {
        { "rf64cut.wav", rf64CutAfterDataHeader(2000), "because its audio is missing" },
        { "wavcut.wav", wave(1, 8000, 2000, false), "because its audio is missing" },
        { "channels0.wav", wave(0, 8000, 20, true), "because its header gives 0 channels." },
        { "channels65535.wav", wave(65535, 8000, 0, false), more },
        { "rate0.wav", wave(1, 0, 20, true), "because its header gives a sample rate of 0." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good file is opened again for each case, before the warnings are recorded, so that a
        // case starts from the same document and counts only the warnings of its own bad file.
        ASSERT_TRUE(store.openFile(good.string(), true));
        const auto bad = dir.file(c.name);
        TestSupport::writeFile(bad, c.bytes);
        RecordedWarnings warnings;
        EXPECT_FALSE(store.openFile(bad.string(), true));
        // An assertion, because the lines below read texts[0].
        ASSERT_EQ(warnings.texts.size(), 1u);
        EXPECT_NE(warnings.texts[0].find(c.warning), std::string::npos) << warnings.texts[0];
        if (c.warning != more)
            EXPECT_NE(warnings.texts[0].find(bad.string()), std::string::npos) << warnings.texts[0];
        EXPECT_EQ(store.getEndFrame(), 500);
        EXPECT_EQ(store.getDocumentPath(), good.string());
    }
}

// A WAV whose data chunk is empty by its own header is an empty document, not a damaged file.
TEST_F(DamagedHeaderTest, HeaderClaimingNoDataStillOpens)
{
    const auto empty = dir.file("empty.wav");
    // The header claims 0 bytes and none follow, so nothing is missing; with a claim of 2000 the
    // same cut file is refused in the test above.
    TestSupport::writeFile(empty, wave(1, 8000, 0, false));
    RecordedWarnings warnings;
    EXPECT_TRUE(store.openFile(empty.string(), true));
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(store.getEndFrame(), 0);
}

TEST(WaveHeader, ReadsFieldsOnlyInsideTheFile)
{
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool isWave, hasFormat;
        uint32_t channels, rate;
        uint64_t claimed;
    };
    const std::string whole = wave(2, 44100, 40, true);
    // The cuts are counted on wave()'s layout: the format fields fill bytes 20 to 35, so 30 bytes
    // end among them and 36 bytes end just behind them, before the data chunk. The "avi" bytes
    // contain zeros and therefore need their length of 16 spelled out.
    const Case cases[] = {
        { "whole", whole, true, true, 2, 44100, 40 },
        { "rf64", rf64CutAfterDataHeader(1u << 20), true, true, 1, 8000, 1u << 20 },
        { "cut in fmt", whole.substr(0, 30), true, false, 0, 0, 0 },
        { "no data chunk", whole.substr(0, 36), true, true, 2, 44100, 0 },
        { "avi", std::string("RIFF\x10\0\0\0AVI LIST", 16), false, false, 0, 0, 0 },
        { "short", "RIF", false, false, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.file("f.wav");
        TestSupport::writeFile(path, c.bytes);
        const WaveHeader h = WaveHeader::read(path.string());
        EXPECT_EQ(h.isWave, c.isWave);
        EXPECT_EQ(h.hasFormat, c.hasFormat);
        EXPECT_EQ(h.channels, c.channels);
        EXPECT_EQ(h.sampleRate, c.rate);
        EXPECT_EQ(h.claimedDataBytes, c.claimed);
    }
    // A file that does not exist gives the same answer as one that is not a WAVE file.
    EXPECT_FALSE(WaveHeader::read(dir.file("missing.wav").string()).isWave);
}

} // namespace
