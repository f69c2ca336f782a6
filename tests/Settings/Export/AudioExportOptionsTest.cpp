/*
 * Checks the audio export options: their defaults, the XML round trip, the reading of bad or
 * absent attributes, and what follows from the format number. That number is the leading value,
 * since loading derives the file extension from it and the encoder arguments depend on it. Whether
 * an absent attribute resets a field or leaves it depends on a static merge flag, which the
 * reading test switches through a scope object.
 */
#include "Settings/Export/AudioExportOptions.h"

#include "Core/Files/StandardFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Options::AudioExportOptions;

namespace {

// Sets the static merge flag and puts the former value back on destruction, also when a failed
// ASSERT leaves the test early. Without that, the flag would leak into later tests.
class MergeScope {
public:
    explicit MergeScope(bool on)
        : m_previous(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeScope() { LoadableFromXML::s_mergeFlag = m_previous; }

private:
    bool m_previous;
};

} // namespace

TEST(AudioExportOptions, Defaults)
{
    const AudioExportOptions options;
    EXPECT_EQ(options.exportPath, documentsFolder());
    EXPECT_EQ(options.baseName, "audio");
    EXPECT_EQ(options.extension, "flac");
    EXPECT_EQ(options.knownExtensions, QStringList({ "wav", "flac", "mp3", "ogg", "m4a", "opus" }));
    EXPECT_EQ(options.elementName(), "AudioExport");
}

TEST(AudioExportOptions, RoundTripInAttributeOrder)
{
    AudioExportOptions options;
    options.exportPath = "/exports";
    options.baseName = "mix";
    options.useRecordingFolder = false;
    options.format = 2;
    options.contentMode = 1;
    options.range = 0;
    options.bitDepth = 16;
    options.flacCompressionLevel = 8;
    options.mp3Quality = 4;
    options.lossyBitrateKbps = 320;
    std::string text;
    options.saveToText(text, false);

    const char* order[] = { "exportPath", "useRecordingFolder", "format=", "contentMode", "range", "bitDepth",
        "flacCompressionLevel", "mp3Quality", "lossyBitrateKbps" };
    // find() returns npos, the largest value, for a missing attribute, so it fails as the left
    // side of the next comparison. A missing last attribute passes here and is left to the value
    // checks below.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(text.find(order[i - 1]), text.find(order[i])) << order[i];

    AudioExportOptions copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.exportPath, "/exports");
    EXPECT_EQ(copy.baseName, "mix");
    EXPECT_FALSE(copy.useRecordingFolder);
    EXPECT_EQ(copy.format, 2);
    // Never set on the source object: loading derives it from format 2.
    EXPECT_EQ(copy.extension, "mp3");
    EXPECT_EQ(copy.contentMode, 1);
    EXPECT_EQ(copy.range, 0);
    EXPECT_EQ(copy.bitDepth, 16);
    EXPECT_EQ(copy.flacCompressionLevel, 8);
    EXPECT_EQ(copy.mp3Quality, 4);
    EXPECT_EQ(copy.lossyBitrateKbps, 320);
}

TEST(AudioExportOptions, ReadingBadAndAbsentValues)
{
    // Without merge, an absent or rejected format, range or quality ends at 1, 2 or 1; with merge,
    // absent ones keep the preset 3, 0 and 7. A rejected value takes the default even when
    // merging: quality 11 gives 1, not 7. Bit depth differs: absent or empty leaves 11 in both
    // modes, and -7 is taken as it stands.
    const struct {
        const char* xml;
        bool merge;
        int format, range, mp3Quality, bitDepth;
        const char* extension;
    } cases[] = {
        { "<AudioExport format=\"9\"/>", false, 1, 2, 1, 11, "flac" },
        { "<AudioExport format=\"5\"/>", false, 5, 2, 1, 11, "m4a" },
        { "<AudioExport format=\"\" range=\"-1\"/>", false, 1, 2, 1, 11, "flac" },
        { "<AudioExport/>", false, 1, 2, 1, 11, "flac" },
        { "<AudioExport/>", true, 3, 0, 7, 11, "ogg" },
        { "<AudioExport mp3Quality=\"11\"/>", true, 3, 0, 1, 11, "ogg" },
        { "<AudioExport bitDepth=\"-7\"/>", true, 3, 0, 7, -7, "ogg" },
        { "<AudioExport bitDepth=\"\"/>", false, 1, 2, 1, 11, "flac" },
    };
    for (const auto& c : cases) {
        MergeScope merge(c.merge);
        AudioExportOptions options;
        // Format, range and quality are preset away from their defaults, so that a kept value can
        // be told from a reset one.
        options.format = 3;
        options.range = 0;
        options.mp3Quality = 7;
        options.bitDepth = 11;
        ASSERT_TRUE(options.loadFromText(c.xml));
        EXPECT_EQ(options.format, c.format) << c.xml << " merge " << c.merge;
        EXPECT_EQ(options.range, c.range) << c.xml << " merge " << c.merge;
        EXPECT_EQ(options.mp3Quality, c.mp3Quality) << c.xml << " merge " << c.merge;
        EXPECT_EQ(options.bitDepth, c.bitDepth) << c.xml << " merge " << c.merge;
        EXPECT_EQ(options.extension, c.extension) << c.xml << " merge " << c.merge;
    }
}

TEST(AudioExportOptions, FormatsAndExtensions)
{
    // Formats 4 and 5 share m4a but differ in being lossy, so the extension alone does not
    // identify a format. Numbers outside 0 to 6 get the flac extension.
    const struct {
        int format;
        const char* extension;
        bool lossy;
    } formats[] = {
        { 0, "wav", false },
        { 1, "flac", false },
        { 2, "mp3", true },
        { 3, "ogg", true },
        { 4, "m4a", true },
        { 5, "m4a", false },
        { 6, "opus", true },
        { 7, "flac", true },
        { -1, "flac", false },
    };
    for (const auto& f : formats) {
        EXPECT_EQ(AudioExportOptions::extensionOf(f.format), f.extension) << f.format;
        EXPECT_EQ(AudioExportOptions::isLossy(f.format), f.lossy) << f.format;
    }

    // Matching ignores case. The way back from m4a yields 4, never 5, and an unknown or empty
    // extension yields 1.
    const struct {
        const char* extension;
        int format;
    } extensions[] = { { "wav", 0 }, { "FLAC", 1 }, { "mp3", 2 }, { "Ogg", 3 }, { "M4A", 4 }, { "opus", 6 },
        { "aiff", 1 }, { "", 1 } };
    for (const auto& e : extensions)
        EXPECT_EQ(AudioExportOptions::formatFromExtension(e.extension), e.format) << e.extension;
}

TEST(AudioExportOptions, EncoderArguments)
{
    AudioExportOptions options;
    options.lossyBitrateKbps = 256;
    options.format = 4;
    EXPECT_EQ(options.ffmpegArguments(), QStringList({ "-c:a", "aac", "-b:a", "256k" }));
    // The bit rate is still 256 here, yet it must not appear for this lossless format.
    options.format = 5;
    EXPECT_EQ(options.ffmpegArguments(), QStringList({ "-c:a", "alac" }));
    // The list is empty for the lossy formats 2, 3 and 6 too, so the bit rate does not reach the
    // encoder through it.
    for (int format : { 0, 1, 2, 3, 6 }) {
        options.format = format;
        EXPECT_TRUE(options.ffmpegArguments().isEmpty()) << format;
    }
}
