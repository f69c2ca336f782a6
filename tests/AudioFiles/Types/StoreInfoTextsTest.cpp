/*
 * Checks the sentences StoreInfoTexts makes from numbers: how much recording space is left and how
 * many channels the audio has. The pure functions get figures directly, while the others ask a
 * real folder or a FileManager for them. Texts come from the installed UiTextProvider, so one test
 * swaps in its own provider and takes it out again. The channel test moves one store through three
 * states: nothing there, a recording file, a loaded file.
 */
#include "AudioFiles/Types/StoreInfoTexts.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Text/UiTextProvider.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int64_t kMiB = 1024 * 1024;
constexpr double kCdRate = 192000.0; // 48 kHz stereo 16-bit

TEST(StoreInfoTextsTest, FreeSpaceTextPicksUnitAndTimeForm)
{
    struct Case {
        int64_t bytes;
        // Bytes per second, so bytes / rate is the number of seconds left.
        double rate;
        const char* text;
    };
    // Minutes are cut, not rounded: 500 MiB / 192000 is 2730 s or 45.5 minutes and reads 45.
    // Exactly 60 minutes keeps the short form; hours appear above that. A rate of 0 gives 0
    // minutes.
    const Case cases[] = {
        // 3 GiB / 192000 = 16777 s = 279 min.
        { 3 * 1024 * kMiB, kCdRate, "3.0 GB remaining (4 hours and 39 minutes)" },
        { 500 * kMiB, kCdRate, "500.0 MB remaining (45 minutes)" },
        { 90 * 60 * 192000LL, kCdRate, "988.8 MB remaining (1 hour and 30 minutes)" },
        { 120 * 60 * 192000LL, kCdRate, "1.3 GB remaining (2 hours and 0 minutes)" },
        { 60 * 60 * 192000LL, kCdRate, "659.2 MB remaining (60 minutes)" },
        // Exactly 1 GiB is not more than one: megabytes.
        { 1024 * kMiB, kCdRate, "1024.0 MB remaining (1 hour and 33 minutes)" },
        { 1024 * kMiB, 1024 * kMiB / 1.0, "1024.0 MB remaining (0 minutes)" },
        { 10 * kMiB, 0.0, "10.0 MB remaining (0 minutes)" },
        { 0, kCdRate, "0.0 MB remaining (0 minutes)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreInfoTexts::freeSpaceTextFor(c.bytes, c.rate), c.text) << c.bytes;
}

TEST(StoreInfoTextsTest, FreeSpaceTextAsksTheFolder)
{
    TestSupport::TempDir dir;
    std::string text = "old";
    StoreInfoTexts::freeSpaceText(dir.path().string(), kCdRate, text);
    EXPECT_NE(text.find(" remaining ("), std::string::npos) << text;
    // The text still holds the sentence from the call above, so an empty result shows that a
    // failed query clears it.
    StoreInfoTexts::freeSpaceText((dir.path() / "no" / "such" / "folder").string(), kCdRate, text);
    EXPECT_EQ(text, "");
}

// Hands out the texts a test puts in its map and a null QString for other ids.
class FieldTexts : public UiTextProvider {
public:
    QString getString(int id) const override { return texts.count(id) ? texts.at(id) : QString(); }
    std::string translateContentName(const std::string& text) const override { return text; }
    std::map<int, QString> texts;
};

TEST(StoreInfoTextsTest, TranslatedTextsWithOtherFieldsStaySafe)
{
    FieldTexts texts;
    // Too many fields, a literal percent and a field that is not ours.
    texts.texts[11] = QStringLiteral("%d Minuten %s %s %n 100%%");
    // The first field takes the number although it is %s, and the second takes the unit although
    // it is %.1f. The time text finds no third field and is dropped.
    texts.texts[6] = QStringLiteral("(%s) %.1f");
    UiTextProvider::install(&texts);
    const std::string text = StoreInfoTexts::freeSpaceTextFor(500 * kMiB, kCdRate);
    // The provider is a local object, so it is taken out before it dies. The fillFields checks
    // below then see the built-in texts.
    UiTextProvider::install(nullptr);
    EXPECT_EQ(text, "(500.0) MB") << "fields are filled in order";
    EXPECT_EQ(StoreInfoTexts::fillFields(11, { "7" }).toStdString(), "7 minutes");
    // If inserted values were scanned again, the second value would land inside the first one.
    EXPECT_EQ(StoreInfoTexts::fillFields(9, { "%s", "%d" }).toStdString(), "%s hours and %d minutes")
        << "values are never read as fields";
}

// A device with a fixed mono format, which the recording file takes its channel count from.
class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

TEST(StoreInfoTextsTest, ChannelDescriptions)
{
    EXPECT_EQ(StoreInfoTexts::channelDescriptionFor(1), "Mono");
    EXPECT_EQ(StoreInfoTexts::channelDescriptionFor(2), "Stereo");
    EXPECT_EQ(StoreInfoTexts::channelDescriptionFor(6), "6 channels");

    TestSupport::TempDir dir;
    MonoDevice device;
    FileManager store { &device, nullptr };
    std::string text = "unchanged";
    // With neither a loaded nor a recording file the call fails and leaves the text alone, unlike
    // freeSpaceText.
    EXPECT_FALSE(StoreInfoTexts::getChannelDescription(store, text));
    EXPECT_EQ(text, "unchanged");

    store.setTempFolder(dir.path().string());
    ASSERT_TRUE(store.createRecordingFile());
    EXPECT_TRUE(StoreInfoTexts::getChannelDescription(store, text));
    EXPECT_EQ(text, "Mono") << "the recording file when nothing is loaded";

    // Two channels against the device's one, so the answer tells which source was used: the loaded
    // file goes before the device's format.
    TestSupport::writeWav(
        dir.file("s.wav"), std::vector<float>(200, 0.0f), 2, 8000, TestSupport::SampleFormat::Pcm16);
    ASSERT_TRUE(store.openFile(dir.file("s.wav").string(), true));
    EXPECT_TRUE(StoreInfoTexts::getChannelDescription(store, text));
    EXPECT_EQ(text, "Stereo");
}

} // namespace
