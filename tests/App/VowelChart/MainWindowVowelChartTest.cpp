// The vowel chart in the program's main window: its dock on the right, drawn by the program's
// host, a click that applies a vowel to the tone generator, and the chart's commands.
#include "App/VowelChart/AppVowelChartHost.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MainWindowVowelChart : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
        chart = window->vowelChart();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->view()));
        window->updateActions();
    }

    Options::ToneGeneratorOptions& tone() { return engine.implementation()->toneGenerator().settings(); }

    IPAChartViewFrame* chart = nullptr;
};

TEST_F(MainWindowVowelChart, TheDockShowsTheChartOnTheRight)
{
    EXPECT_EQ(window->dockWidgetArea(chart), Qt::RightDockWidgetArea);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_GT(chart->geometry().center().x(), window->width() / 2);

    // The chart is drawn: its background areas and vowel symbols give many colours.
    IPAChartView* view = chart->view();
    ASSERT_TRUE(ProgramWindowTest::waitFor([&] {
        const QImage image = view->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        return colours.size() > 20;
    }));

    window->updateActions();
    EXPECT_TRUE(window->getAction(ActionID::ID_VIEW_VOWELCHART)->isChecked());
}

TEST_F(MainWindowVowelChart, AClickAppliesTheVowelToTheToneGenerator)
{
    IPAChartView* view = chart->view();
    const QPoint at = view->mapFromScene(view->nodePositionFor(400.0f, 1800.0f));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

    EXPECT_NEAR(view->currentF1(), 400.0, 15.0);
    EXPECT_NEAR(view->currentF2(), 1800.0, 40.0);
    EXPECT_NEAR(tone().currentFilters()[0].frequency, view->currentF1(), 1e-3);
    EXPECT_NEAR(tone().currentFilters()[1].frequency, view->currentF2(), 1e-3);
    EXPECT_TRUE(tone().currentFilters()[0].enabled);
}

TEST_F(MainWindowVowelChart, TheChartsCommandsReachItsView)
{
    window->getAction(ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS)->trigger();
    EXPECT_TRUE(chart->view()->isEditingVowels());
    window->getAction(ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS)->trigger();
    EXPECT_FALSE(chart->view()->isEditingVowels());

    const bool locked = engine.getOptions().vowelChartLockAspectRatio;
    window->getAction(ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO)->trigger();
    EXPECT_NE(engine.getOptions().vowelChartLockAspectRatio, locked);

    window->getAction(ActionID::ID_VOWELCHART_ADDNODES)->trigger();
    EXPECT_TRUE(chart->view()->toolActive());

    window->getAction(ActionID::ID_VIEW_HIDE_VOWEL_CHART)->trigger();
    EXPECT_FALSE(chart->isVisible());
    window->updateActions();
    EXPECT_FALSE(window->getAction(ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS)->isEnabled());
    window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(window->vowelChart(), chart);
}

} // namespace
