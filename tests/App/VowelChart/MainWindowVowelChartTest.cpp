// The vowel chart in the program's main window: its dock on the right, drawn by the program's
// host, a click that applies a vowel to the tone generator, and the chart's commands.
#include "App/Style/ProxyStyle.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QAbstractButton>
#include <QSet>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The mean grey of what an icon draws (its opaque pixels).
int inkGrey(const QIcon& icon)
{
    // ARGB32 holds plain, not premultiplied, colours, so a partly covered edge pixel keeps its own
    // grey instead of one darkened by its alpha.
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    long sum = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with an alpha of 128 or less are left out, or the transparent background
            // would pull the mean down. Two counted pixels of grey 200 and 220 give 420 / 2 = 210.
            if (qAlpha(image.pixel(x, y)) > 128) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
        }
    }
    // An icon without a counted pixel gives -1, which no real grey from 0 to 255 can be, and the
    // division by zero is avoided.
    return count ? static_cast<int>(sum / count) : -1;
}

class MainWindowVowelChart : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // The order matters: start() makes the window, the command opens the chart, and only then
        // is the chart's pointer fetched and its view awaited, since the tests click and grab that
        // view.
        start();
        window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
        chart = window->vowelChart();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->view()));
        window->updateActions();
    }

    // Refers to the engine's own settings rather than a copy, so a call after a click reads what
    // the click has written.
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
    // The first frames may still be empty, so the view is grabbed again until the picture is
    // there. Every fourth pixel in both directions is sampled, one in 16, which is enough to find
    // more than 20 colours.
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
    // The frequencies become a scene point and then a whole pixel of the viewport. That rounding
    // moves the vowel a little, which is why the chart's values below may be off by 15 and 40.
    const QPoint at = view->mapFromScene(view->nodePositionFor(400.0f, 1800.0f));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

    EXPECT_NEAR(view->currentF1(), 400.0, 15.0);
    EXPECT_NEAR(view->currentF2(), 1800.0, 40.0);
    // The generator has to hold the very vowel the chart reports, not merely one near 400 and
    // 1800, so only float rounding is allowed for here.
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

    // The command flips the option, so the test compares with the value found before and works
    // from either starting state.
    const bool locked = engine.getOptions().vowelChartLockAspectRatio;
    window->getAction(ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO)->trigger();
    EXPECT_NE(engine.getOptions().vowelChartLockAspectRatio, locked);

    window->getAction(ActionID::ID_VOWELCHART_ADDNODES)->trigger();
    EXPECT_TRUE(chart->view()->toolActive());

    window->getAction(ActionID::ID_VIEW_HIDE_VOWEL_CHART)->trigger();
    EXPECT_FALSE(chart->isVisible());
    // Enabled states are brought up to date by updateActions, so it has to run between hiding the
    // chart and looking at its command.
    window->updateActions();
    EXPECT_FALSE(window->getAction(ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS)->isEnabled());
    window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
    EXPECT_TRUE(chart->isVisible());
    // Showing the chart again must bring back the same frame; the pointer taken in SetUp stays
    // good.
    EXPECT_EQ(window->vowelChart(), chart);
}

// The program's style inks the title buttons light over a dark title bar; they follow the dock's
// palette whenever it changes.
TEST_F(MainWindowVowelChart, TheDocksTitleButtonsTakeTheInkOfANewPalette)
{
    ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    chart->setStyle(&style);
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    QPalette light(QColor(239, 239, 239));
    // These are the object names Qt itself gives the two title buttons of a dock widget.
    for (const char* name : { "qt_dockwidget_floatbutton", "qt_dockwidget_closebutton" }) {
        const auto* button = chart->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        chart->setPalette(light);
        // The grey on the light palette is measured first as the reference: the ink must rise
        // above 160 on the dark palette and then return to exactly this value.
        const int onLight = inkGrey(button->icon());
        chart->setPalette(dark);
        EXPECT_GT(inkGrey(button->icon()), 160) << name << " on a dark title bar";
        chart->setPalette(light);
        EXPECT_EQ(inkGrey(button->icon()), onLight) << name << " on a light title bar again";
        EXPECT_LT(onLight, 128) << name << " on a light title bar";
    }
    // A widget does not own its style, and the window outlives this function's local style, so the
    // chart has to let go of it here.
    chart->setStyle(nullptr);
}

} // namespace
