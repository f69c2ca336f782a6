// While a take records, the views show it as it arrives: a take of a sine draws its band in the
// spectrogram from the left, further to the right from one grab to the next, before Stop.
#include "ProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <chrono>
#include <sstream>

namespace {

class LiveViews : public ProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = 440;
        return options;
    }
};

TEST_F(LiveViews, TheSpectrogramOfATakeGrowsToTheRightWhileItRecords)
{
    startProgram({ "-r" });
    ASSERT_FALSE(HasFatalFailure());
    // Grabs a second or more apart, until one shows the tone's band further to the right than the
    // one before. The view widens as the take reaches its end, which draws the band shorter once
    // in a while, so the two grabs are compared, not the first and the last.
    std::ostringstream seen;
    double before = 0.0;
    int grabs = 0;
    const bool grew = waitUntil([&] {
        const auto taken = std::chrono::steady_clock::now();
        const QImage spectrogram = Pictures::spectrogram(grabViews("grab-" + std::to_string(++grabs)));
        const double extent = Pictures::colouredColumns(spectrogram);
        const double rows = Pictures::colouredRows(spectrogram);
        seen << " " << extent << " of the columns, " << rows << " of the rows;";
        // A tone shows as one band: a few rows of the spectrogram, not its whole height.
        const bool band = rows > 0.0 && rows < 0.25;
        const bool grows = band && before >= 0.02 && extent >= before + 0.02;
        before = band ? extent : 0.0;
        std::this_thread::sleep_until(taken + std::chrono::seconds(1));
        return grows;
    }, Deadlines::reaction);
    EXPECT_TRUE(grew) << "the spectrogram did not draw the take as it grew; the grabs showed colour in" << seen.str()
                      << " see grab-N.png in the kept folder; log:\n" << runLog();
}

} // namespace
