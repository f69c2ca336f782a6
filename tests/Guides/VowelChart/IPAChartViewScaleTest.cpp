// The vowel chart lays out and draws its texts in logical pixels, which Qt draws at the device
// pixel ratio: the screen's interface scale factor leaves its axes, fonts and picture as they
// are at a factor of 1.
#include "Core/Ui/CDPI.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "VowelChartTestHost.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using VowelChartTest::TestHost;

struct Drawn {
    int axisWidth = 0;
    int plotHeight = 0;
    QImage picture;
};

class VowelChartAtAScale : public ::testing::TestWithParam<double> {
protected:
    void TearDown() override
    {
        CDPI::uiScaleFactor = savedFactor;
        CDPI::devicePixelRatio = savedRatio;
    }

    // A chart of one logical size, made and drawn at the screen metrics in force.
    Drawn draw()
    {
        IPAChartView view;
        view.resize(600, 500);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return { view.axisWidth(), view.plotHeight(), view.grab().toImage() };
    }

    TestHost host;
    const double savedFactor = CDPI::uiScaleFactor;
    const double savedRatio = CDPI::devicePixelRatio;
};

TEST_P(VowelChartAtAScale, DrawsTheChartOfAFactorOfOne)
{
    CDPI::uiScaleFactor = CDPI::devicePixelRatio = 1.0;
    const Drawn atOne = draw();
    CDPI::uiScaleFactor = CDPI::devicePixelRatio = GetParam();
    const Drawn scaled = draw();
    EXPECT_EQ(scaled.axisWidth, atOne.axisWidth);
    EXPECT_EQ(scaled.plotHeight, atOne.plotHeight);
    ASSERT_FALSE(atOne.picture.isNull());
    EXPECT_TRUE(scaled.picture == atOne.picture) << "the chart at factor " << GetParam() << " differs";
}

INSTANTIATE_TEST_SUITE_P(Factors, VowelChartAtAScale, ::testing::Values(1.5, 2.0),
    [](const ::testing::TestParamInfo<double>& info) { return info.param == 2.0 ? "Two" : "OneAndAHalf"; });

} // namespace
