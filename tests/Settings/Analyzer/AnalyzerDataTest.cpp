/*
 * Checks the analyzer settings: how they are written as XML, how they are read with and without
 * merging, and which limits their setters and window calculations keep. The helpers saved and load
 * turn a record into text and back, and load sets the shared merge flag for the length of one
 * read. Tables of cases pair attribute texts with the values expected afterwards. The remaining
 * tests call the setters and the window size functions directly, with results worked out by hand.
 */
#include "Settings/Analyzer/AnalyzerData.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

using Options::AnalyzerData;

namespace {

// The merge flag is static and so shared by the whole process. The destructor puts the old value
// back even when an ASSERT leaves the function early, so one test cannot change how the next one
// reads.
class MergeScope {
public:
    explicit MergeScope(bool on)
        : m_saved(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeScope() { LoadableFromXML::s_mergeFlag = m_saved; }

private:
    bool m_saved;
};

std::string saved(const AnalyzerData& data)
{
    std::string text;
    data.saveToText(text, false);
    return text;
}

// A failed ASSERT in here ends this function alone, and the calling test goes on with its own
// checks. Without merging, fields that the text does not mention go back to their defaults.
void load(AnalyzerData& data, const std::string& xml, bool merge = false)
{
    MergeScope scope(merge);
    ASSERT_TRUE(data.loadFromText(xml.c_str()));
}

// Saves a filled record, reads it into a fresh one and saves that again. Equal texts show that the
// written fields survive the trip.
TEST(AnalyzerData, RoundTripKeepsEveryField)
{
    AnalyzerData data;
    data.category = "Singing";
    data.description = "Narrow";
    data.readOnly = true;
    data.windowSizeType = 1;
    data.updatesPerSecond = 7.25;
    data.fundamentalPeriodFactor = 2.5;
    data.numPointsPerTransform = 2048;
    data.numPointsPerHDTransform = 4096;
    data.linkWindowSizes = false;
    data.spectrumWindow.windowSizeType = 2;
    data.spectrumWindow.updatesPerSecond = 3.5;
    data.spectrumWindow.fundamentalPeriodFactor = 5.0;
    data.colorMapTop = -10.5;
    data.colorMapRange = 80.0;
    data.spectrumExtraRange = 12.0;
    data.normalizedSpectrumRange = 40.0;
    data.windowFunction2 = 11;
    data.pitchUpdatesPerSecond = 100.0;
    data.pitchThreshold = 0.9;
    data.avgPitchDuration = 0.3;
    data.freqDisplayDigits = 2;
    data.ltasDuration = 1.5;
    data.ltasTimeResolution = 20.0;
    data.calculatePeaks = true;
    data.lowestFrequency = 50.0;
    data.highestFrequency = 2000.0;
    data.minimumClarity = 0.6;
    data.minimumIntensity = -40.0;
    data.preferHarmonicFundamental = false;
    data.vibratoTimeResolution = 50.0;
    data.resonanceIntensityTop = -5.0;
    data.resonanceIntensityRange = 90.0;
    data.numSpectrogramPeaks = 4;
    data.minPeakIntensity = -70.0;
    data.minPeakFrequency = 60.0;
    data.maxPeakFrequency = 4000.0;
    data.useSmoothedCurvesForPeaks = true;
    data.dynamicSmoothingRadius = true;
    data.smoothedCurveRadiusPercent = 50.0;
    data.smoothedCurveRadiusHz = 25.0;

    const std::string text = saved(data);
    AnalyzerData copy;
    load(copy, text);
    EXPECT_EQ(saved(copy), text);
    // A field left out by saving would be missing from both texts alike and go unnoticed, so some
    // fields are also compared directly.
    EXPECT_EQ(copy.category, "Singing");
    EXPECT_EQ(copy.windowSizeType, 1);
    EXPECT_EQ(copy.spectrumWindow.windowSizeType, 2);
    EXPECT_EQ(copy.spectrumWindow.updatesPerSecond, 3.5);
    EXPECT_EQ(copy.numPointsPerTransform, 2048);
    EXPECT_EQ(copy.windowFunction2, 11);
    EXPECT_EQ(copy.smoothedCurveRadiusHz, 25.0);
    EXPECT_FALSE(copy.linkWindowSizes);
}

TEST(AnalyzerData, WritesAttributesInOrder)
{
    const std::string text = saved(AnalyzerData());
    const char* order[] = { "fundamentalPeriodFactor=", "updatesPerSecond=", "numPointsPerTransform=",
        "numPointsPerHDTransform=", "colorMapTop=", "windowFunction2=", "windowSizeType=", "linkWindowSizes=",
        "windowSizeTypeHD=", "updatesPerSecondHD=", "fundamentalPeriodFactorHD=", "pitchUpdatesPerSecond=",
        "useHighPassFilterBeforePitch=", "smoothedCurveRadiusHz=" };
    size_t last = 0;
    for (const char* name : order) {
        // The space before the name and the equals sign after it make the search match a whole
        // attribute name. Without the sign, updatesPerSecond would also match updatesPerSecondHD.
        const size_t at = text.find(std::string(" ") + name);
        ASSERT_NE(at, std::string::npos) << name;
        // The position must grow from one name to the next, which pins the order and not just the
        // presence.
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_NE(text.find("updatesPerSecond=\"11.984\""), std::string::npos);
}

struct PointsCase {
    const char* attributes;
    bool merge;
    int points;
    int hdPoints;
};

// GoogleTest finds this function through its argument and uses it to describe a case in its
// output. Without it the raw bytes of the struct would be printed.
void PrintTo(const PointsCase& c, std::ostream* os)
{
    *os << (c.merge ? "merge_" : "") << c.points << "_" << c.hdPoints;
}

class AnalyzerDataPointsTest : public ::testing::TestWithParam<PointsCase> { };

// The starting counts of 4096 and 2048 appear in none of the expected results. A count that was
// merely kept would therefore fail, also while merging.
TEST_P(AnalyzerDataPointsTest, PointCountsAreSetOnEveryRead)
{
    const PointsCase& c = GetParam();
    AnalyzerData data;
    data.numPointsPerTransform = 4096;
    data.numPointsPerHDTransform = 2048;
    load(data, std::string("<AnalyzerData ") + c.attributes + "/>", c.merge);
    EXPECT_EQ(data.numPointsPerTransform, c.points);
    EXPECT_EQ(data.numPointsPerHDTransform, c.hdPoints);
}

// Absent and empty attributes both give 1024 and 8192, whatever the merge flag says. Other values
// are limited to 256 through 8192, so 100 rises to 256 and 65536 falls to 8192. The last case
// keeps 512 beside 8192: reading does not raise the second count to the first, as
// setNumPointsPerTransform does.
INSTANTIATE_TEST_SUITE_P(Rules, AnalyzerDataPointsTest,
    ::testing::Values(PointsCase { "", false, 1024, 8192 }, PointsCase { "", true, 1024, 8192 },
        PointsCase { "numPointsPerTransform=\"\" numPointsPerHDTransform=\"\"", true, 1024, 8192 },
        PointsCase { "numPointsPerTransform=\"100\" numPointsPerHDTransform=\"65536\"", false, 256, 8192 },
        PointsCase { "numPointsPerTransform=\"65536\" numPointsPerHDTransform=\"512\"", false, 8192, 512 }));

struct EnumCase {
    const char* attributes;
    bool merge;
    int windowSizeType;
    int windowSizeTypeHD;
    int windowFunction;
};

void PrintTo(const EnumCase& c, std::ostream* os)
{
    *os << (c.merge ? "merge_" : "") << c.windowSizeType << "_" << c.windowSizeTypeHD << "_"
        << c.windowFunction;
}

class AnalyzerDataEnumTest : public ::testing::TestWithParam<EnumCase> { };

// The record starts with 1, 1 and 3, which differ from the fall-backs 0, 0 and 6, so a kept value
// and a reset one can be told apart.
TEST_P(AnalyzerDataEnumTest, EnumeratedAttributes)
{
    const EnumCase& c = GetParam();
    AnalyzerData data;
    data.windowSizeType = 1;
    data.spectrumWindow.windowSizeType = 1;
    data.windowFunction2 = 3;
    load(data, std::string("<AnalyzerData ") + c.attributes + "/>", c.merge);
    EXPECT_EQ(data.windowSizeType, c.windowSizeType);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, c.windowSizeTypeHD);
    EXPECT_EQ(data.windowFunction2, c.windowFunction);
}

// The cases touch the edges: type 2 and window function 11 are accepted, while 3, -1 and 12 fall
// back. The old flag turns type 0 into 2 for the spectrogram but leaves the HD type at 0, and as
// false it leaves type 1 alone.
INSTANTIATE_TEST_SUITE_P(Rules, AnalyzerDataEnumTest,
    ::testing::Values(
        // absent: kept while merging, fall-back otherwise
        EnumCase { "", true, 1, 1, 3 }, EnumCase { "", false, 0, 0, 6 },
        EnumCase { "windowSizeType=\"2\" windowSizeTypeHD=\"2\" windowFunction2=\"11\"", false, 2, 2, 11 },
        // out of range or empty: fall-back, also while merging
        EnumCase { "windowSizeType=\"3\" windowSizeTypeHD=\"-1\" windowFunction2=\"12\"", true, 0, 0, 6 },
        EnumCase { "windowSizeType=\"\" windowSizeTypeHD=\"\" windowFunction2=\"\"", true, 0, 0, 6 },
        // the old flag of the maximum window wins over the type
        EnumCase { "windowSizeType=\"0\" useMaximumFreqResolution=\"true\"", false, 2, 0, 6 },
        EnumCase { "windowSizeType=\"1\" useMaximumFreqResolution=\"false\"", false, 1, 0, 6 }));

// The same attribute is read twice. Merging changes the range alone, while the plain read also
// returns the top to -20 and the threshold to 0.85. An empty pitchThreshold counts as no value.
TEST(AnalyzerData, MergeKeepsAbsentFieldsAndResetOtherwise)
{
    AnalyzerData data;
    data.colorMapTop = -3.0;
    data.pitchThreshold = 0.5;
    data.description = "kept";
    load(data, "<AnalyzerData colorMapRange=\"90\"/>", true);
    EXPECT_EQ(data.colorMapTop, -3.0);
    EXPECT_EQ(data.pitchThreshold, 0.5);
    EXPECT_EQ(data.colorMapRange, 90.0);

    load(data, "<AnalyzerData colorMapRange=\"90\" pitchThreshold=\"\"/>", false);
    EXPECT_EQ(data.colorMapTop, -20.0);
    EXPECT_EQ(data.pitchThreshold, 0.85);
    EXPECT_EQ(data.colorMapRange, 90.0);
}

// Both the field and the attribute say true, and merging would keep an absent field. The result is
// still false, so reading clears the flag whatever the text holds.
TEST(AnalyzerData, HighPassFlagIsNeverRead)
{
    AnalyzerData data;
    data.useHighPassFilterBeforePitch = true;
    load(data, "<AnalyzerData useHighPassFilterBeforePitch=\"true\"/>", true);
    EXPECT_FALSE(data.useHighPassFilterBeforePitch);
}

// A rate is a divisor in the window size, so zero, negative and NaN rates from a file must leave
// the old value in place. A small positive rate such as 0.5 is accepted.
TEST(AnalyzerData, NonPositiveRatesInFileAreIgnored)
{
    AnalyzerData data;
    data.updatesPerSecond = 20.0;
    data.spectrumWindow.updatesPerSecond = 30.0;
    data.pitchUpdatesPerSecond = 40.0;
    load(data,
        "<AnalyzerData updatesPerSecond=\"0\" updatesPerSecondHD=\"-5\" pitchUpdatesPerSecond=\"0\" "
        "numPointsPerTransform=\"8192\" numPointsPerHDTransform=\"8192\"/>",
        true);
    EXPECT_EQ(data.updatesPerSecond, 20.0);
    EXPECT_EQ(data.spectrumWindow.updatesPerSecond, 30.0);
    EXPECT_EQ(data.pitchUpdatesPerSecond, 40.0);
    // 44100 / 20 is 2205, and the expected size is the next even number. The point count of 8192
    // is large enough not to cap it.
    EXPECT_EQ(data.getWindowSize(44100, false), 2206);
    // 44100 / 40 is 1102.5, which goes up to the next power of two, 2048.
    EXPECT_EQ(data.getPitchWindowSize(44100), 2048);

    load(data, "<AnalyzerData updatesPerSecond=\"0.5\" pitchUpdatesPerSecond=\"nan\"/>", true);
    EXPECT_EQ(data.updatesPerSecond, 0.5);
    EXPECT_EQ(data.pitchUpdatesPerSecond, 40.0);
}

TEST(AnalyzerData, NonPositivePitchRateStillGivesAWindow)
{
    AnalyzerData data;
    data.pitchUpdatesPerSecond = 0.0;
    // 44100 / 5 is 8820, and the next power of two is 16384.
    EXPECT_EQ(data.getPitchWindowSize(44100), 16384); // as at 5 updates per second
}

// The spectrum has its own window calculator, but it counts only while the sizes are not linked.
// MaximumResolution makes it use the full HD point count.
TEST(AnalyzerData, SpectrumWindowUsesItsOwnCalculatorWhenUnlinked)
{
    AnalyzerData data;
    data.updatesPerSecond = 12.0;
    data.spectrumWindow.windowSizeType = Options::WindowSizeCalculator::MaximumResolution;
    data.numPointsPerTransform = 2048;
    data.numPointsPerHDTransform = 8192;

    EXPECT_EQ(data.getWindowSize(48000, false), 2048); // 4000 capped to the smaller size
    EXPECT_EQ(data.getWindowSize(48000, true), 2048); // linked: the spectrogram's window
    data.setLinkWindowSizes(false);
    EXPECT_EQ(data.getWindowSize(48000, true), 8192);
    // The resolution is the sample rate over the window size: about 5.86 Hz for 8192 points and
    // 23.44 Hz for 2048.
    EXPECT_DOUBLE_EQ(data.getFrequencyResolution(48000, true), 48000.0 / 8192);
    EXPECT_DOUBLE_EQ(data.getFrequencyResolution(48000, false), 48000.0 / 2048);

    double durationMs = 0;
    int points = 0;
    // One call gives three related values: 2048 points last about 42.67 ms, and 48000 / 2048 such
    // windows fit into a second.
    const double rate = data.getWindowTiming(48000, durationMs, points, false);
    EXPECT_EQ(points, 2048);
    EXPECT_DOUBLE_EQ(durationMs, 1000.0 / 48000 * 2048);
    EXPECT_DOUBLE_EQ(rate, 48000.0 / 2048);
}

// The setters are called through the base type, yet the spectrum's window must follow. Code that
// knows just a WindowSizeCalculator thus keeps both types equal.
TEST(AnalyzerData, WindowTypesChangeTogether)
{
    AnalyzerData data;
    Options::WindowSizeCalculator& window = data;
    window.setWindowSizeType(1);
    EXPECT_EQ(data.windowSizeType, 1);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, 1);
    // 5 is not a valid type, so the try version changes nothing and both stay at 1.
    window.trySetWindowSizeType(5);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, 1);
    window.trySetWindowSizeType(2);
    EXPECT_EQ(data.windowSizeType, 2);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, 2);
}

// The HD count must not be smaller than the normal one after setNumPointsPerTransform. Setting
// 1024 lifts it from 256 to 1024, but setting 512 does not lower it again. 100000 is first limited
// to 8192, and the limited value is what the HD count follows.
TEST(AnalyzerData, PointSettersClampAndRaiseSpectrumSize)
{
    AnalyzerData data;
    data.setNumPointsPerHDTransform(100);
    EXPECT_EQ(data.numPointsPerHDTransform, 256);
    data.setNumPointsPerTransform(1024);
    EXPECT_EQ(data.numPointsPerHDTransform, 1024);
    data.setNumPointsPerTransform(512);
    EXPECT_EQ(data.numPointsPerHDTransform, 1024);
    data.setNumPointsPerTransform(100000);
    EXPECT_EQ(data.numPointsPerTransform, 8192);
    EXPECT_EQ(data.numPointsPerHDTransform, 8192);
}

TEST(AnalyzerData, PitchWindows)
{
    AnalyzerData data;
    EXPECT_EQ(data.getPitchWindowSize(44100), 1024);
    // The smallest exponent comes from the rate over 200 rounded up, the largest from the rate
    // over 5 rounded down. For 44100 that is ceil(log2(220.5)) = 8 and floor(log2(8820)) = 13, the
    // same pair that a rate of 0 falls back to.
    EXPECT_EQ(AnalyzerData::getPitchWindowExponents(44100), std::make_pair(8, 13));
    // 192000: ceil(log2(960)) = 10, floor(log2(38400)) = 15
    EXPECT_EQ(AnalyzerData::getPitchWindowExponents(192000), std::make_pair(10, 15));
    // 8000: ceil(log2(40)) = 6, floor(log2(1600)) = 10
    EXPECT_EQ(AnalyzerData::getPitchWindowExponents(8000), std::make_pair(6, 10));
    // 1000: ceil(log2(5)) = 3, floor(log2(200)) = 7
    EXPECT_EQ(AnalyzerData::getPitchWindowExponents(1000), std::make_pair(3, 7));
    // no window fits a rate this low
    EXPECT_EQ(AnalyzerData::getPitchWindowExponents(0), std::make_pair(8, 13));

    data.setPitchUpdatesPerSecondFromWindow(2048, 44100);
    EXPECT_DOUBLE_EQ(data.pitchUpdatesPerSecond, 44100.0 / 2048);
    data.setPitchUpdatesPerSecondFromWindow(0.5, 44100); // ignored
    EXPECT_DOUBLE_EQ(data.pitchUpdatesPerSecond, 44100.0 / 2048);
    // 44100 / 16 is about 2756 updates per second, which is cut to 1000. The window of 100000
    // below would give 0.441, which is raised to 5.
    data.setPitchUpdatesPerSecondFromWindow(16, 44100);
    EXPECT_EQ(data.pitchUpdatesPerSecond, 1000.0);
    data.setPitchUpdatesPerSecondFromWindow(100000, 44100);
    EXPECT_EQ(data.pitchUpdatesPerSecond, 5.0);
}

// Starts from values that must all be replaced: the types go from 2 to 0, and both point counts go
// up to 8192. The expected update rate equals 44100 / 2048.
TEST(AnalyzerData, SetUpForPitchAnalysis)
{
    AnalyzerData data;
    data.setWindowSizeTypes(2);
    data.numPointsPerTransform = 1024;
    data.numPointsPerHDTransform = 2048;
    data.setUpForPitchAnalysis(44100);
    EXPECT_EQ(data.windowSizeType, 0);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, 0);
    EXPECT_EQ(data.windowFunction2, 8);
    EXPECT_EQ(data.numPointsPerTransform, 8192);
    EXPECT_EQ(data.numPointsPerHDTransform, 8192);
    EXPECT_DOUBLE_EQ(data.updatesPerSecond, 21.533203125);
}

TEST(AnalyzerData, ColorMapClamps)
{
    AnalyzerData data;
    data.setColorMapTopAndBottom(-80, 10);
    EXPECT_EQ(data.colorMapTop, 0.0);
    EXPECT_EQ(data.colorMapRange, 70.0);
    data.setColorMapTopAndBottom(-22, -20);
    EXPECT_EQ(data.colorMapRange, 5.0);

    // Values outside the limits move to the nearest one: a top of -60 becomes -50, a range of 500
    // becomes 200, an extra range of -1 becomes 0 and a normalized range of 1 becomes 5.
    data.setColorMapTop(-60);
    EXPECT_EQ(data.colorMapTop, -50.0);
    data.setColorMapRange(500);
    EXPECT_EQ(data.colorMapRange, 200.0);
    data.setSpectrumExtraRange(-1);
    EXPECT_EQ(data.spectrumExtraRange, 0.0);
    data.setNormalizedSpectrumRange(1);
    EXPECT_EQ(data.normalizedSpectrumRange, 5.0);
}

// One setter serves two fields, and dynamicSmoothingRadius chooses between them. While it is off
// the radius is in Hz and the percentage stays at 100. Once it is on, setter and getter both use
// the percentage.
TEST(AnalyzerData, SmoothedRadiusFollowsMode)
{
    AnalyzerData data;
    data.setSmoothedCurveRadius(40);
    EXPECT_EQ(data.smoothedCurveRadiusHz, 40.0);
    EXPECT_EQ(data.smoothedCurveRadiusPercent, 100.0);
    data.dynamicSmoothingRadius = true;
    data.setSmoothedCurveRadius(70);
    EXPECT_EQ(data.smoothedCurveRadiusPercent, 70.0);
    EXPECT_EQ(data.getSmoothedCurveRadius(), 70.0);
}

TEST(AnalyzerData, SamePitchParametersIgnoresOtherFields)
{
    AnalyzerData a;
    AnalyzerData b;
    b.colorMapTop = -1.0;
    b.updatesPerSecond = 99.0;
    EXPECT_TRUE(a.samePitchParameters(b));
    b.vibratoTimeResolution = 10.0;
    EXPECT_FALSE(a.samePitchParameters(b));
    // Copying a makes the two equal again, so the next difference stands alone.
    b = a;
    b.preferHarmonicFundamental = false;
    EXPECT_FALSE(a.samePitchParameters(b));
}

// The values used for measuring go back to their defaults, including the nested spectrum window,
// while the category and the default mark of the record stay.
TEST(AnalyzerData, SetDefaultsKeepsSchemaFields)
{
    AnalyzerData data;
    data.category = "Speech";
    data.isDefault = true;
    data.updatesPerSecond = 3.0;
    data.spectrumWindow.windowSizeType = 2;
    data.minimumClarity = 0.9;
    data.setDefaults();
    EXPECT_EQ(data.category, "Speech");
    EXPECT_TRUE(data.isDefault);
    EXPECT_EQ(data.minimumClarity, 0.5);
    EXPECT_EQ(data.updatesPerSecond, 11.984);
    EXPECT_EQ(data.spectrumWindow.windowSizeType, 0);
}

} // namespace
