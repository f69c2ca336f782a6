// The rulers bound to the tone generator's resonances from outside: with the generator's
// resonances at 700, 1200 and 2600 Hz in the settings file, Generator Resonances puts their
// labels on the frequency scale at those frequencies; a press in the vowel chart gives the
// generator two other resonances, and their labels move there (the frequencies read from the
// settings file the program leaves), while the third stays.
#include "GuideProgramTest.h"

#include "Pictures.h"

#include "TestSupport/TempDir.h"


#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<double> initialResonances { 700.0, 1200.0, 2600.0 };

class ResonanceRulers : public GuideProgramTest {
protected:
    void writeGenerator()
    {
        std::string filters;
        for (double hz : initialResonances)
            filters += "<Filter enabled=\"true\" frequency=\"" + std::to_string(hz)
                + "\" bandwidth=\"80.0\" gain=\"1.0\" />";
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <ToneGeneratorOptions version=\"3\" fundamentalType=\"0\" overtoneNumberType=\"0\" numHarmonics=\"1\">"
            "<DefaultNode><Filters>"
                + filters + "</Filters></DefaultNode></ToneGeneratorOptions>\n</TonalrixSurveyor>\n");
    }

    // The frequencies of the switched-on resonances of the generator's current node in the
    // settings file the program left.
    std::vector<double> savedOnResonances()
    {
        std::vector<double> frequencies;
        for (const SavedResonance& resonance : savedResonances()) {
            if (resonance.enabled)
                frequencies.push_back(resonance.frequency);
        }
        return frequencies;
    }

    // The settled window once the scale shows count labels that before does not; their rows.
    std::vector<int> labelRows(const QImage& before, size_t count, const std::string& name,
        const std::vector<int>& unlike = {})
    {
        std::vector<int> rows;
        QImage last;
        Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                rows = newScaleLabelRows(before, image);
                return rows.size() == count && rows != unlike;
            },
            last);
        return rows;
    }

    // Each label stands at its frequency: the labels' rows, top to bottom, against the rows of
    // the frequencies, highest first. A label's text starts a little below its row.
    void expectLabelsAt(const FrequencyRows& frequencyRows, const std::vector<int>& labels, std::vector<double> hz)
    {
        std::sort(hz.rbegin(), hz.rend());
        ASSERT_EQ(labels.size(), hz.size());
        for (size_t k = 0; k < hz.size(); ++k) {
            const double row = frequencyRows.rowOf(hz[k]);
            EXPECT_GE(labels[k], row - 1.5) << hz[k] << " Hz";
            EXPECT_LE(labels[k], row + 6.0) << hz[k] << " Hz";
        }
        // Between two labels the axis's distance, to a row.
        for (size_t k = 1; k < hz.size(); ++k)
            EXPECT_NEAR(labels[k] - labels[k - 1], frequencyRows.rowOf(hz[k]) - frequencyRows.rowOf(hz[k - 1]), 1.5)
                << hz[k - 1] << " and " << hz[k] << " Hz";
    }

    void leaveThePointerAside()
    {
        const auto window = mainWindow();
        const auto area = window ? window->extents() : std::nullopt;
        if (area)
            screen().moveTo(area->x + area->width + 50, area->y + area->height + 50);
    }
};

TEST_F(ResonanceRulers, TheGeneratorsResonancesStandOnTheScaleAndFollowAChange)
{
    writeGenerator();
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    leaveThePointerAside();
    const QImage before = settledWindow("without-resonances");
    ASSERT_TRUE(newScaleLabelRows(before, before).empty());

    setChecked("ID_DISPLAY_RESONANCE_CURVE", true);
    const std::vector<int> shown = labelRows(before, initialResonances.size(), "resonances");
    ASSERT_EQ(shown.size(), initialResonances.size()) << "see resonances.png";
    ASSERT_NO_FATAL_FAILURE(expectLabelsAt(rows, shown, initialResonances));

    // A press in the vowel chart, low in its first and its second resonance.
    const std::optional<QRect> chart = openVowelChart();
    ASSERT_TRUE(chart) << describeWindows();
    const QRect plot = *chart;
    const QPoint press = toScreen(plot.topLeft() + QPoint(plot.width() / 4, plot.height() * 3 / 5));
    screen().click(press.x(), press.y());
    leaveThePointerAside();
    const std::vector<int> moved = labelRows(before, initialResonances.size(), "changed-resonances", shown);
    ASSERT_EQ(moved.size(), initialResonances.size()) << "see changed-resonances.png";
    EXPECT_NE(moved, shown) << "the labels stay where they were";

    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::vector<double> resonances = savedOnResonances();
    ASSERT_EQ(resonances.size(), initialResonances.size());
    EXPECT_EQ(resonances[2], initialResonances[2]) << "the third resonance is not the vowel's";
    expectLabelsAt(rows, moved, resonances);
}

} // namespace
