/*
 * Checks the data export options: how a frame range becomes a file name suffix, when the options
 * count as complete, what survives the XML round trip, and how data and audio files get matching
 * names. Times in a suffix pass through a formatter installed statically on the options class, so
 * the test that replaces it must remove it again. The path test works on a real temporary folder
 * and builds on the files it has written there so far.
 */
#include "Settings/Export/ExportDataOptions.h"

#include "Settings/Export/DataExportTimeFormatter.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <string>

using Options::ExportDataOptions;

namespace {

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Records what it was asked and answers with padded text.
class FakeTimeFormatter : public DataExportTimeFormatter {
public:
    std::string format(double seconds, double largestSeconds, int decimals) const override
    {
        lastLargest = largestSeconds;
        lastDecimals = decimals;
        // The blanks around the text let the test see that the caller trims it: 1.0 seconds gives
        // "  t1000 ".
        return "  t" + std::to_string(static_cast<int>(seconds * 1000)) + " ";
    }
    // Mutable because format() is const; they hold the arguments of the latest call only.
    mutable double lastLargest = 0.0;
    mutable int lastDecimals = 0;
};

// Installs a formatter for all ExportDataOptions objects while the scope lives. The destructor
// sets null rather than the former pointer, so scopes must not be nested.
class FormatterScope {
public:
    explicit FormatterScope(const DataExportTimeFormatter* formatter)
    {
        ExportDataOptions::setTimeFormatter(formatter);
    }
    ~FormatterScope() { ExportDataOptions::setTimeFormatter(nullptr); }
};

} // namespace

TEST(ExportDataOptions, RangeSuffix)
{
    // Name format 0 gives "_1" whatever the range, 1 gives frames and 2 gives seconds. Long term
    // content names start and end, short term content the middle: 1000 to 1003 has its middle at
    // 1001.5 and gives 1002, and 48000 to 96000 at rate 48000 gives 1.500. A negative start counts
    // as 0. Long term range 2 yields no suffix, and a rate of 0 makes frame 3 read as 3 seconds.
    const struct {
        int nameFormat;
        bool longTerm;
        int longTermRange;
        FrameRange range;
        int rate;
        const char* expected;
    } cases[] = {
        { 1, true, 1, { -10, 480000 }, 48000, "-0-480000" },
        { 1, false, 1, { 1000, 1003 }, 48000, "-1002" },
        { 0, true, 1, { 5, 6 }, 48000, "_1" },
        { 0, false, 0, { -5, 600 }, 0, "_1" },
        { 1, true, 2, { 0, 480000 }, 48000, "" },
        { 2, true, 2, { 0, 480000 }, 48000, "" },
        { 2, true, 0, { 48000, 96000 }, 48000, "-1.000-2.000" },
        { 2, false, 0, { 48000, 96000 }, 48000, "-1.500" },
        { 2, true, 0, { -100, 3 }, 0, "-0.000-3.000" },
    };
    for (const auto& c : cases) {
        ExportDataOptions options;
        options.nameFormat = c.nameFormat;
        options.useLongTermContent = c.longTerm;
        options.longTermRange = c.longTermRange;
        EXPECT_EQ(options.rangeSuffix(c.range, c.rate), c.expected)
            << c.nameFormat << " " << c.range.toString() << " rate " << c.rate;
    }
}

TEST(ExportDataOptions, TimesComeFromTheInstalledFormatterTrimmed)
{
    FakeTimeFormatter formatter;
    // Declared after the formatter, so it is destroyed first and the static pointer never outlives
    // its target.
    FormatterScope scope(&formatter);
    ExportDataOptions options;
    options.longTermRange = 0;
    // Frames 44100 and 88200 at rate 44100 are 1 and 2 seconds. The end of the range is also the
    // largest time passed on, hence the 2.0 below.
    EXPECT_EQ(options.rangeSuffix({ 44100, 88200 }, 44100), "-t1000-t2000");
    EXPECT_DOUBLE_EQ(formatter.lastLargest, 2.0);
    EXPECT_EQ(formatter.lastDecimals, 3);
}

TEST(ExportDataOptions, ContentAndCompleteness)
{
    ExportDataOptions options;
    EXPECT_EQ(options.baseName, "dataExport");
    EXPECT_TRUE(options.extension.isEmpty());
    EXPECT_FALSE(options.hasContent());
    EXPECT_FALSE(options.isComplete());

    // hasContent() looks only at the kind of content in use, so a short term choice does not count
    // until long term is switched off. isComplete() already accepts it before that.
    options.shortTermContent = 3;
    EXPECT_FALSE(options.hasContent());
    EXPECT_TRUE(options.isComplete());
    options.useLongTermContent = false;
    EXPECT_TRUE(options.hasContent());

    options.useRecordingFolder = false;
    // Content is still chosen here; the missing folder alone makes the options incomplete.
    options.exportPath = "/no/such/folder";
    EXPECT_FALSE(options.isComplete());

    options.clearContent();
    EXPECT_EQ(options.longTermContent, 0);
    EXPECT_EQ(options.shortTermContent, 0);

    // Values beyond either end become 2; they are not clamped to the nearest valid one.
    for (int value : { 3, -1 }) {
        options.setNameFormat(value);
        EXPECT_EQ(options.nameFormat, 2);
    }
    options.setNameFormat(0);
    EXPECT_EQ(options.nameFormat, 0);
}

TEST(ExportDataOptions, RoundTripAndEggStepsFallBack)
{
    ExportDataOptions options;
    options.nameFormat = 1;
    options.useLongTermContent = false;
    options.longTermContent = 4;
    options.shortTermContent = 9;
    options.longTermRange = 2;
    options.eggHistoryStepsPerSecond = 250.5;
    options.visibleFrequenciesOnly = false;
    options.addChart = false;
    options.chartsUseCurrentScaleRanges = false;
    options.chartSize = 2;
    options.saveAudio = true;
    options.joinAudio = true;
    std::string text;
    options.saveToText(text, false);
    const char* order[] = { "useRecordingFolder", "nameFormat", "useLongTermContent", "longTermContent",
        "shortTermContent", "longTermRange", "eggHistoryStepsPerSecond", "visibleFrequenciesOnly", "addChart",
        "chartsUseCurrentScaleRanges", "chartSize", "saveAudio", "joinAudio" };
    // A missing attribute gives npos and fails as the left side of the next pair; for the last one
    // only the value check below can notice.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(text.find(order[i - 1]), text.find(order[i])) << order[i];

    ExportDataOptions copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.nameFormat, 1);
    EXPECT_FALSE(copy.useLongTermContent);
    EXPECT_EQ(copy.longTermContent, 4);
    EXPECT_EQ(copy.shortTermContent, 9);
    EXPECT_EQ(copy.longTermRange, 2);
    EXPECT_DOUBLE_EQ(copy.eggHistoryStepsPerSecond, 250.5);
    EXPECT_FALSE(copy.visibleFrequenciesOnly);
    EXPECT_FALSE(copy.addChart);
    EXPECT_FALSE(copy.chartsUseCurrentScaleRanges);
    EXPECT_EQ(copy.chartSize, 2);
    EXPECT_TRUE(copy.saveAudio);
    EXPECT_TRUE(copy.joinAudio);

    // Only a positive number is accepted, others become 100. The nan case needs its own row
    // because a test such as value <= 0 is false for nan and would let it through.
    const struct {
        const char* value;
        double expected;
    } steps[] = { { "0", 100.0 }, { "-3", 100.0 }, { "nan", 100.0 }, { "50", 50.0 } };
    for (const auto& s : steps) {
        ExportDataOptions read;
        const std::string xml = std::string("<DataExport eggHistoryStepsPerSecond=\"") + s.value + "\"/>";
        ASSERT_TRUE(read.loadFromText(xml.c_str()));
        EXPECT_DOUBLE_EQ(read.eggHistoryStepsPerSecond, s.expected) << s.value;
    }
}

TEST(ExportDataOptions, DataContextSeconds)
{
    // 24000 / 48000 gives 0.5 and 96000 / 48000 gives 2.0. With a rate of 0 both times are 0,
    // unlike in rangeSuffix(), where frames then count as seconds.
    const ExportDataOptions::ExportDataContext context("/t/take.wav", "/f/", { 24000, 96000 }, 48000);
    EXPECT_EQ(context.recordingBaseName, "take");
    EXPECT_DOUBLE_EQ(context.startSeconds, 0.5);
    EXPECT_DOUBLE_EQ(context.endSeconds, 2.0);
    EXPECT_TRUE(context.nameSuffix().isEmpty());
    const ExportDataOptions::ExportDataContext noRate("/t/take.wav", "/f/", { 24000, 96000 }, 0);
    EXPECT_EQ(noRate.startSeconds, 0.0);
    EXPECT_EQ(noRate.endSeconds, 0.0);
}

TEST(ExportDataOptions, FilePathsOfDataAndAudioMoveOnTogether)
{
    TestSupport::TempDir dir;
    const QString root = q(dir.path());
    const ExportDataOptions::ExportDataContext context(
        root + "/out/take.wav", root + "/", { 0, 480000 }, 48000);
    ExportDataOptions options;
    options.nameFormat = 1;
    options.longTermRange = 0;

    QString data;
    QString audio;
    // Also creates the missing folder "out". The audio path stays empty as long as saveAudio is
    // off.
    options.prepareFilePaths(context, data, audio);
    EXPECT_EQ(data, root + "/out/take-0-480000.xlsx");
    EXPECT_TRUE(audio.isEmpty());
    EXPECT_TRUE(QFileInfo(root + "/out").isDir());

    TestSupport::writeFile(dir.file("out/take-0-480000.xlsx"), "x");
    // The range suffix is already part of the name, so the counter that avoids the existing file
    // comes after it.
    EXPECT_EQ(options.uniqueFilePath(context, false), root + "/out/take-0-480000_1.xlsx");

    options.nameFormat = 0;
    options.saveAudio = true;
    // Number 1 is taken by an audio file and number 2 by a data file. A number must be free for
    // both, so the pair moves on to 3 and keeps a common name.
    TestSupport::writeFile(dir.file("out/take_1.wav"), "x");
    TestSupport::writeFile(dir.file("out/take_2.xlsx"), "x");
    options.prepareFilePaths(context, data, audio);
    EXPECT_EQ(data, root + "/out/take_3.xlsx");
    EXPECT_EQ(audio, root + "/out/take_3.wav");
}
