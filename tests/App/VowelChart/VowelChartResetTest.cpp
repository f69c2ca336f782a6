// Resetting the vowel chart settings to the compiled-in defaults: the application's reset of the
// record, and the chart's "Reset Zoom" from its profile combo and from the main window's command,
// which bring a zoomed chart back to the default ranges on screen.
#include "App/Application/CKalventGraphApp.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Profiles/ActionID.h"
#include "Profiles/ProfileProxies/VowelChartSettings.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every attribute of the vowel chart record away from its default, and one attribute beside it.
void changeVowelChartSettings(Options::KalventGraphOptions& options)
{
    // Each value differs from the default expected after the reset, such as 250 against 200, so an
    // attribute that the reset passes over shows up as a failed check.
    options.vowelChartF1Min = 250.0;
    options.vowelChartF1Max = 900.0;
    options.vowelChartF2Min = 700.0;
    options.vowelChartF2Max = 2500.0;
    options.vowelChartIsLog = false;
    options.vowelChartLockAspectRatio = true;
    options.vowelChartShowResonanceMatrix = false;
    options.vowelChartHarmonicVowels = true;
    options.vowelChartShowNoteNames = false;
    options.vowelChartShowControlPanel = false;
    options.vowelChartControlRulers = false;
    options.vowelChartControlFilters = true;
    options.vowelChartPlayVowels = false;
    options.vowelChartPlayFundamental = 110.0;
    options.vowelChartProfile = "de - male";
    // Not a chart setting: it has to come through the chart's reset still at 4.
    options.toolbarIconSize = 4;
}

TEST(VowelChartSettingsReset, TheVowelChartAttributesTakeTheCompiledInDefaultsAndNothingElseChanges)
{
    Options::KalventGraphOptions options(false);
    changeVowelChartSettings(options);
    // The reset works on a bare record, so neither a window nor an engine is needed here.
    CKalventGraphApp::resetVowelChartSettings(options);

    // The values of ":/res/DefaultSettings.tsy".
    EXPECT_EQ(options.vowelChartF1Min, 200.0);
    EXPECT_EQ(options.vowelChartF1Max, 1200.0);
    EXPECT_EQ(options.vowelChartF2Min, 400.0);
    EXPECT_EQ(options.vowelChartF2Max, 3000.0);
    EXPECT_TRUE(options.vowelChartIsLog);
    EXPECT_FALSE(options.vowelChartLockAspectRatio);
    EXPECT_TRUE(options.vowelChartShowResonanceMatrix);
    EXPECT_FALSE(options.vowelChartHarmonicVowels);
    EXPECT_TRUE(options.vowelChartShowNoteNames);
    EXPECT_TRUE(options.vowelChartShowControlPanel);
    EXPECT_TRUE(options.vowelChartControlRulers);
    EXPECT_FALSE(options.vowelChartControlFilters);
    EXPECT_TRUE(options.vowelChartPlayVowels);
    EXPECT_EQ(options.vowelChartPlayFundamental, 75.0);
    // The generator preset that the chart's tone plays.
    EXPECT_EQ(options.vowelChartProfile, "Steady tone");
    EXPECT_EQ(options.toolbarIconSize, 4);
}

TEST(VowelChartSettingsReset, AResourceThatCannotBeOpenedLeavesTheRecordAsItWas)
{
    Options::KalventGraphOptions options(false);
    changeVowelChartSettings(options);
    ProfileProxies::VowelChartSettings record(options);
    // A missing resource is reported by the return value. One number and one string, both changed
    // from their defaults beforehand, then show that the record was not half reset.
    EXPECT_FALSE(CKalventGraphApp::loadResourceDocument(QStringLiteral(":/res/Missing.tsy"), record, "Options"));
    EXPECT_EQ(options.vowelChartF1Min, 250.0);
    EXPECT_EQ(options.vowelChartProfile, "de - male");
}

// Opens the chart in a real window for each test, because the reset is judged by what the view
// shows as well as by the stored ranges.
class VowelChartResetZoom : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
        chart = window->vowelChart();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->view()));
    }

    IPAChartView* view() const { return chart->view(); }

    // Three notches of the wheel in the middle of the chart: both axes zoom in.
    void zoomIn()
    {
        // The wheel acts at the centre of the viewport, so that there is room on every side and
        // both ends of an axis can move inwards.
        const QPointF at(view()->viewport()->width() / 2.0, view()->viewport()->height() / 2.0);
        // One wheel notch is 120 units in Qt, so 360 makes three. The pixel delta stays empty, as
        // with an ordinary mouse wheel.
        QWheelEvent wheel(at, view()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event goes to the viewport, the widget that gets the mouse input of a scrolling
        // view. sendEvent delivers it before returning, so an event on the stack will do.
        QCoreApplication::sendEvent(view()->viewport(), &wheel);
    }

    QImage grab() const { return view()->grab().toImage(); }

    IPAChartViewFrame* chart = nullptr;
};

TEST_F(VowelChartResetZoom, TheComboEntryAndTheCommandBringAZoomedChartBackToTheDefaultRanges)
{
    Options::KalventGraphOptions& options = engine.getOptions();
    // The ranges are set to the defaults by hand, so the reference picture does not depend on the
    // settings the engine started with. The view takes over values written straight to the options
    // only through applySettings.
    options.vowelChartF1Min = 200.0;
    options.vowelChartF1Max = 1200.0;
    options.vowelChartF2Min = 400.0;
    options.vowelChartF2Max = 3000.0;
    view()->applySettings();
    // A fixed vowel serves as a probe: its place in the scene depends on the ranges, so it moves
    // with a zoom and must return with the reset.
    const QPointF vowel = view()->nodePositionFor(500.0f, 1500.0f);
    const QImage before = grab();

    struct Caller {
        const char* name;
        std::function<void()> reset;
    };
    const Caller callers[] = {
        { "profile combo",
            [this] {
                QComboBox* combo = chart->panel()->m_schemeList;
                ASSERT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("Reset Zoom"));
                // Setting the index from code would not emit activated, which Qt keeps for a
                // choice by the user, so the signal is emitted directly.
                emit combo->activated(combo->count() - 1);
            } },
        { "main window command", [this] { window->getAction(ActionID::ID_VOWELCHARTCONTEXT_RESETZOOM)->trigger(); } },
    };
    // The second caller starts from the state the first one restored, so both are measured against
    // the same vowel position and picture.
    for (const Caller& caller : callers) {
        zoomIn();
        // The zoom must really have narrowed the ranges, here a minimum above 200 and a maximum
        // below 3000, or the reset would have nothing to undo and the checks after it would prove
        // nothing.
        ASSERT_GT(options.vowelChartF1Min, 200.0) << caller.name;
        ASSERT_LT(options.vowelChartF2Max, 3000.0) << caller.name;
        EXPECT_NE(view()->nodePositionFor(500.0f, 1500.0f), vowel) << caller.name;
        EXPECT_NE(grab(), before) << caller.name;

        caller.reset();
        EXPECT_DOUBLE_EQ(options.vowelChartF1Min, 200.0) << caller.name;
        EXPECT_DOUBLE_EQ(options.vowelChartF1Max, 1200.0) << caller.name;
        EXPECT_DOUBLE_EQ(options.vowelChartF2Min, 400.0) << caller.name;
        EXPECT_DOUBLE_EQ(options.vowelChartF2Max, 3000.0) << caller.name;
        // The stored ranges could be right while the view still shows the old zoom, so the vowel's
        // position and the whole picture are compared too.
        EXPECT_EQ(view()->nodePositionFor(500.0f, 1500.0f), vowel) << caller.name;
        EXPECT_EQ(grab(), before) << caller.name;
    }
}

} // namespace
