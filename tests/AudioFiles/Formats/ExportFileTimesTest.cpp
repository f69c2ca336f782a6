#include "AudioFiles/Formats/ExportFileTimes.h"

#include "Settings/Export/ExportDataOptions.h"

#include <gtest/gtest.h>

namespace {

// Data-export file names with times after the base name write them as the frame-number
// formatter does, in the unit the end of the range needs.
TEST(ExportFileTimes, DataExportNamesWriteTimesInTheUnitOfTheRangesEnd)
{
    Options::ExportDataOptions::setTimeFormatter(&ExportFileTimes::instance());
    Options::ExportDataOptions options;
    options.nameFormat = 2;
    options.longTermRange = 1;
    constexpr int rate = 48000;
    struct Case {
        FrameRange frames;
        bool longTerm;
        const char* suffix;
    };
    const Case cases[] = {
        { { rate / 2, rate * 3 / 2 }, true, "-0.500-1.500" },
        { { rate * 65, rate * 75 + rate / 2 }, true, "-1m05.000-1m15.500" },
        { { 0, rate * 3725 }, true, "-0h00m00.000-1h02m05.000" },
        { { rate * 10, rate * 12 }, false, "-11.000" },
    };
    for (const Case& c : cases) {
        options.useLongTermContent = c.longTerm;
        EXPECT_EQ(options.rangeSuffix(c.frames, rate), c.suffix);
    }
    Options::ExportDataOptions::setTimeFormatter(nullptr);
}

} // namespace
