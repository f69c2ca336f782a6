// The default slider layout of new documents: read from "DefaultSliderLayout.tsy" of the data
// folder, ignored when missing or without sliders, applied to every new set of sliders.
#include "SliderLayoutFile.h"

#include "App/Views/Sliders/AppDefaultSliderLayout.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Writes layout files into a temporary folder, loads them and counts the sliders in parts made
// afterwards, without an engine. The loaded layout sits behind static functions and carries over
// from one call to the next; the tests use this to show that a refused file leaves the earlier
// layout in force, and the destructor clears it for the next test.
class SliderDefaultLayout : public ::testing::Test {
protected:
    ~SliderDefaultLayout() override { AppDefaultSliderLayout::clear(); }

    QString dataFolder() const { return QString::fromStdString(temp.path().string()) + "/"; }

    void writeLayout(const std::vector<float>& frequencies) { writeSliderLayoutFile(temp.path(), frequencies); }

    static int sliderCount(NoteSliderPart& part) { return dynamic_cast<SliderData&>(part).numSliders; }

    TestSupport::TempDir temp;
};

TEST_F(SliderDefaultLayout, NewSlidersTakeTheLayoutOfTheDataFolder)
{
    // Taken before the load, so that the check against 5 below proves the count comes from the
    // file.
    const int builtIn = sliderCount(*AppDefaultSliderLayout::makeSliderPart());
    writeLayout({ 110.0f, 165.0f, 220.0f, 330.0f, 440.0f });
    ASSERT_TRUE(AppDefaultSliderLayout::load(dataFolder()));
    ASSERT_NE(builtIn, 5);
    // Two rounds, because making one set must not use up the layout for the next.
    for (int i = 0; i < 2; ++i) {
        auto part = AppDefaultSliderLayout::makeSliderPart();
        auto& sliders = dynamic_cast<SliderData&>(*part);
        ASSERT_EQ(sliders.numSliders, 5);
        EXPECT_FLOAT_EQ(sliders.sliders[4].frequency, 440.0f);
    }
}

TEST_F(SliderDefaultLayout, AMissingOrForeignFileKeepsTheLayoutBefore)
{
    writeLayout({ 220.0f, 330.0f, 440.0f });
    ASSERT_TRUE(AppDefaultSliderLayout::load(dataFolder()));

    TestSupport::TempDir empty;
    const QString emptyFolder = QString::fromStdString(empty.path().string()) + "/";
    QString error;
    // The program's own file may be found among its resources; either way the sliders stay valid.
    AppDefaultSliderLayout::load(emptyFolder, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    // The load above may have installed another layout, so three known sliders are put back before
    // the next checks.
    AppDefaultSliderLayout::clear();
    writeLayout({ 220.0f, 330.0f, 440.0f });
    ASSERT_TRUE(AppDefaultSliderLayout::load(dataFolder()));
    std::ofstream(temp.file(AppDefaultSliderLayout::kFileName))
        << "<TonalrixSurveyor releaseVersion=\"7\"><AnalyzerData/></TonalrixSurveyor>\n";
    EXPECT_FALSE(AppDefaultSliderLayout::load(dataFolder(), &error));
    // Well-formed XML without sliders is refused quietly: the result is false, but there is no
    // error text.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(sliderCount(*AppDefaultSliderLayout::makeSliderPart()), 3) << "the layout before stays";

    std::ofstream(temp.file(AppDefaultSliderLayout::kFileName)) << "<not xml";
    EXPECT_FALSE(AppDefaultSliderLayout::load(dataFolder(), &error));
    EXPECT_EQ(sliderCount(*AppDefaultSliderLayout::makeSliderPart()), 3);
}

} // namespace
