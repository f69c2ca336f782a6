/*
 * Feeds the main window's status bar and reads the result back from its widgets. A readout source
 * handed to StatusbarHost::showStatusOf fills a record, and its texts end up in four pairs of
 * caption and value labels; beginBusy and endBusy show and hide the busy indicator;
 * applyStatusBarStyle turns the palette into a style sheet. Each test calls makeWindow first,
 * because the window it creates is the object under test. The readout and busy tests also call
 * start before they touch the bar.
 */
#include "MainWindowFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Widgets/Controls/BusyIndicator.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

// A view's readout: the texts it fills in, and how often it was asked.
struct SourceDouble : StatusbarSource {
    // The same record is handed out each time, so what one reading leaves in it is still there at
    // the next.
    HoverCursorInfo* hoverCursorInfo() override { return &record; }
    void fillHoverCursorInfo(HoverCursorInfo& r) override
    {
        // Counts the requests, so a test can tell that each showStatusOf asks the source exactly
        // once.
        ++fills;
        // An empty time is not written, so timeText keeps what it held; the other three texts are
        // overwritten even when empty.
        if (!time.isEmpty())
            r.timeText = time;
        r.frequencyText = frequency;
        r.noteText = note;
        r.levelText = level;
    }
    HoverCursorInfo record;
    QString time, frequency, note, level;
    int fills = 0;
};

class StatusBarTest : public MainWindowTest {
protected:
    // Joins caption and value of each field, so "Note:" and "A4+0ct" compare as "Note:A4+0ct". An
    // empty string therefore proves that the caption is gone too, not just the value.
    QStringList fields() const
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << window->statusCaptionLabel(i)->text() + window->statusValueLabel(i)->text();
        return out;
    }
};

TEST_F(StatusBarTest, ShowsTheReadoutOfTheViewUnderThePointer)
{
    makeWindow();
    start();
    // showStatusOf is static and takes no window, so the label checks mean something only if this
    // window is the current host.
    ASSERT_EQ(StatusbarHost::current(), window.get());
    ASSERT_NE(window->statusCaptionLabel(0), nullptr);

    struct Case {
        const char* what;
        QString time, frequency, note, level;
        QStringList shown;
    };
    const Case cases[] = {
        { "all four", "0:01.25", "440 Hz", "A4+0ct", "-12.0 dB",
            { "Time:0:01.25", "Frequency:440 Hz", "Note:A4+0ct", "Intensity:-12.0 dB" } },
        // The time of the last reading stays: the record is cleared without it.
        { "a frequency only", "", "220 Hz", "", "", { "Time:0:01.25", "Frequency:220 Hz", "", "" } },
        { "a time only", "0:02.00", "", "", "", { "Time:0:02.00", "", "", "" } },
    };
    // One source serves all cases in order: the second case expects the time that the first one
    // left behind.
    SourceDouble source;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.time = c.time;
        source.frequency = c.frequency;
        source.note = c.note;
        source.level = c.level;
        StatusbarHost::showStatusOf(source);
        EXPECT_EQ(fields(), c.shown);
    }
    EXPECT_EQ(source.fills, 3);

    // With false the time survives; with true it goes as well, and its caption with it.
    window->clearStatus(false);
    EXPECT_EQ(fields(), QStringList({ "Time:0:02.00", "", "", "" }));
    window->clearStatus(true);
    EXPECT_EQ(fields(), QStringList({ "", "", "", "" }));
}

TEST_F(StatusBarTest, ValueFieldsOnlyGrowAndSurviveHidingTheBar)
{
    makeWindow();
    start();
    SourceDouble source;
    source.note = QStringLiteral("C#5+12ct and a long tail");
    StatusbarHost::showStatusOf(source);
    QLabel* note = window->statusValueLabel(2);
    const int wide = note->minimumWidth();
    // A Qt widget has a minimum width of 0 until one is set, so a positive value shows that the
    // reading widened the field.
    EXPECT_GT(wide, 0);
    source.note = QStringLiteral("C5");
    StatusbarHost::showStatusOf(source);
    EXPECT_EQ(note->minimumWidth(), wide) << "a shorter note does not shrink the field";

    // Switched off, a source changes nothing; switched on again, the same labels come back.
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.setStatusBarVisible(false);
    window->statusBar()->hide();
    source.note = QStringLiteral("D5");
    StatusbarHost::showStatusOf(source);
    EXPECT_EQ(note->text(), QStringLiteral("C5"));
    layout.setStatusBarVisible(true);
    // Runs a second time on the same window. The equal label address and width below show that the
    // bar was reused and not built anew.
    window->createStatusBar();
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_EQ(window->statusValueLabel(2), note);
    EXPECT_EQ(note->minimumWidth(), wide);
}

TEST_F(StatusBarTest, BusyIndicatorNestsAndAnUnmatchedEndLeavesItHidden)
{
    makeWindow();
    start();
    BusyIndicator* busy = window->busyIndicator();
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->isVisible());
    // An end without a begin must not take the count below zero. At -1, the two begins and one end
    // that follow would give 0, and the indicator would be hidden while a scope is open.
    window->endBusy();
    EXPECT_FALSE(busy->isVisible());
    window->beginBusy();
    window->beginBusy();
    window->endBusy();
    EXPECT_TRUE(busy->isVisible()) << "one busy scope is still open";
    window->endBusy();
    EXPECT_FALSE(busy->isVisible());
    window->beginBusy();
    EXPECT_TRUE(busy->isVisible()) << "the unmatched end left the counter at zero";
}

TEST_F(StatusBarTest, BusyIndicatorShowsWhileADocumentsPitchTrackUpdates)
{
    makeWindow();
    start();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("take.wav", 48000).string()), 0, 0));
    BusyIndicator* busy = window->busyIndicator();
    ASSERT_NE(busy, nullptr);
    // The pitch cache belongs to the document of the active view, which is why a file has to be
    // opened first.
    PitchCache& cache = window->activeView()->session().document().pitchCache();
    cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
    // Waits up to two minutes for updateFinished while the event loop runs, and returns false on a
    // timeout. The disconnect is needed because the slot writes to a local variable by reference;
    // a later update would otherwise write to it after this call has returned.
    const auto finishes = [&] {
        bool finished = false;
        const QMetaObject::Connection connection
            = QObject::connect(&cache, &PitchCache::updateFinished, [&finished] { finished = true; });
        const bool ended = QTest::qWaitFor([&finished] { return finished; }, 120000);
        QObject::disconnect(connection);
        return ended;
    };

    cache.recalculate(false, true);
    EXPECT_TRUE(busy->isVisible());
    ASSERT_TRUE(finishes());
    EXPECT_FALSE(busy->isVisible());

    // Other busy work that outlasts the update keeps the indicator.
    cache.recalculate(false, true);
    // Begun while the update is running, so the end of the update closes only its own scope and
    // this one stays open until endBusy.
    window->beginBusy();
    ASSERT_TRUE(finishes());
    EXPECT_TRUE(busy->isVisible());
    window->endBusy();
    EXPECT_FALSE(busy->isVisible());
}

TEST_F(StatusBarTest, TheTopBorderFollowsTheAppearance)
{
    makeWindow();
    struct Case {
        const char* what;
        QColor window, dark, border;
    };
    // In the light case the border is the palette's Dark colour. In the dark case Dark is 0x10,
    // darker than the 0x30 window, and the expected border is 0x58, lighter than both.
    const Case cases[] = {
        { "light", QColor(0xf0, 0xf0, 0xf0), QColor(0xa0, 0xa0, 0xa0), QColor(0xa0, 0xa0, 0xa0) },
        { "dark", QColor(0x30, 0x30, 0x30), QColor(0x10, 0x10, 0x10), QColor(0x58, 0x58, 0x58) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::Dark, c.dark);
        window->setPalette(palette);
        // Comes after setPalette, since the sheet is built from the palette in force at this call.
        window->applyStatusBarStyle();
        const QString sheet = window->statusBar()->styleSheet();
        // darker(105) divides the brightness by 1.05, so a window grey of 240 gives a background
        // of about 228.
        EXPECT_TRUE(sheet.contains(QStringLiteral("background: %1;").arg(c.window.darker(105).name()))) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(QStringLiteral("border-top: 1px solid %1;").arg(c.border.name()))) << sheet.toStdString();
    }
}

} // namespace
