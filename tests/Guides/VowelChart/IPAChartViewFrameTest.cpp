// The vowel chart's dock window: the built-in profile applied at start, editing that stores moved
// vowels into a new profile (and that profile kept in the user's settings file), the command rows
// of the combo, and the aspect-ratio lock.
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/Node.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Profiles/Profile.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "Profiles/SchemaComboRoles.h"
#include "TestSupport/TempDir.h"
#include "VowelChartFrameFixture.h"

#include <QContextMenuEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using VowelChartTest::TestHost;

// Adds mouse dragging and access to the combo to the shared fixture, which provides the dock as
// frame and the program around it as host.
class VowelChartFrame : public VowelChartTest::FrameFixture {
protected:
    // Drags the node by dx pixels with the left button.
    void drag(Node* node, double dx)
    {
        IPAChartView* view = frame->view();
        // The node's position is in scene coordinates, while the mouse events need viewport
        // pixels.
        const QPoint from = view->mapFromScene(node->pos());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        // Built by hand so that it reports the left button as held while no button caused the
        // event, which is how Qt describes a move during a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(from) + QPointF(dx, 0),
            view->viewport()->mapToGlobal(QPointF(from) + QPointF(dx, 0)), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
        // The release takes whole pixels and drops any fraction of dx, so it lands where the move
        // ended only for whole values.
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, from + QPoint(int(dx), 0));
    }

    QComboBox* combo() const { return frame->panel()->m_schemeList; }

};

TEST_F(VowelChartFrame, AppliesTheCurrentBuiltInProfileWhichCannotBeChanged)
{
    EXPECT_EQ(host.chart.vowels.size(), 7u);
    EXPECT_EQ(host.chart.vowels.front().symbol, QStringLiteral("i"));
    EXPECT_EQ(frame->objectName(), QStringLiteral("IPAChartViewFrame"));
    EXPECT_TRUE(frame->panel()->m_isReadOnlyCheckBox->isChecked());
    // Checked and disabled together: the user sees that the profile is read-only but cannot lift
    // this for a built-in one.
    EXPECT_FALSE(frame->panel()->m_isReadOnlyCheckBox->isEnabled());
    EXPECT_FALSE(frame->panel()->m_deleteSchemeButton->isEnabled());
    // The command rows are counted from the end, after the profiles: editing at count - 2 and the
    // zoom reset at count - 1. The other tests here choose them by the same positions.
    ASSERT_GE(combo()->count(), 2);
    EXPECT_EQ(combo()->itemText(combo()->count() - 2), QStringLiteral("Edit Vowel Chart"));
    EXPECT_EQ(combo()->itemText(combo()->count() - 1), QStringLiteral("Reset Zoom"));
}

TEST_F(VowelChartFrame, EditingFromTheComboShowsTheProfileBarUntilChosenAgain)
{
    QWidget* bar = frame->panel()->m_profileWidget;
    EXPECT_FALSE(bar->isVisible());
    // In Qt, activated reports a choice by the user and is not sent when the index is set from
    // code, so it is emitted directly with the row's number.
    emit combo()->activated(combo()->count() - 2);
    EXPECT_TRUE(frame->view()->isEditingVowels());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(frame->view()->vowelNodes().size(), 7);
    emit combo()->activated(combo()->count() - 2);
    EXPECT_FALSE(frame->view()->isEditingVowels());
    EXPECT_FALSE(bar->isVisible());
    // Choosing a command row must not be taken for choosing a profile.
    EXPECT_EQ(IPAChartSchemaManager::instance().currentName(), "it - Vardello");
}

TEST_F(VowelChartFrame, AMovedVowelGoesIntoACopyOfTheBuiltInProfileAndIntoTheSettingsFile)
{
    // Editing has to be on before the vowel is dragged. Nodes and vowels share their order, so
    // node 6 belongs to vowels[6].
    frame->toggleEditing();
    Node* vowel = frame->view()->vowelNodes()[6]; // a 765/1240
    drag(vowel, 30);
    const IPAChartSchemaList& global = IPAChartSchemaManager::instance();
    EXPECT_EQ(global.currentName(), "it - Vardello1");
    // The built-in entry keeps 765; the change went into a copy named by adding a 1 to the
    // original's name.
    EXPECT_EQ(global.schemas().at("it - Vardello").vowels[6].f1, 765.0f);
    const IPAChartData& copy = global.schemas().at("it - Vardello1");
    ASSERT_EQ(copy.vowels.size(), 7u);
    // Dragging 30 pixels to the right takes F1 from 765 to above 800, so F1 grows to the right
    // along the horizontal axis.
    EXPECT_GT(copy.vowels[6].f1, 800.0f);
    EXPECT_FALSE(copy.readOnly || copy.isDefault);
    EXPECT_EQ(host.chart.vowels[6].f1, copy.vowels[6].f1);

    // The node is asked for again, so the drag acts on the one the view holds after the first
    // change was stored.
    drag(frame->view()->vowelNodes()[6], 30); // the copy changes in place
    EXPECT_EQ(IPAChartSchemaManager::instance().currentName(), "it - Vardello1");
    EXPECT_FALSE(IPAChartSchemaManager::instance().schemas().contains("it - Vardello2"));
    const float moved = IPAChartSchemaManager::instance().schemas().at("it - Vardello1").vowels[6].f1;

    TestSupport::TempDir dir;
    const std::string path = dir.file("UserSettings.tsy").string();
    {
        Profile settings;
        settings.addElement(&IPAChartSchemaManager::instance());
        settings.saveObjectsToProfile(true, true);
        settings.saveToFile(path);
    }
    // A separate list and not the global instance, so whatever it holds must have come from the
    // file.
    IPAChartSchemaManager read;
    Profile settings;
    settings.addElement(&read);
    ASSERT_TRUE(settings.loadFromFile(path));
    settings.applyProfileToObjects(true);
    ASSERT_TRUE(read.schemas().contains("it - Vardello1"));
    // An exact comparison: the text in the file has to restore the very same float.
    EXPECT_EQ(read.schemas().at("it - Vardello1").vowels[6].f1, moved);
}

TEST_F(VowelChartFrame, ResetZoomRestoresTheDefaultRangesAndKeepsTheProfile)
{
    // One limit of each axis is moved, so a reset that handled only one axis would fail.
    host.opts.vowelChartF1Max = 900.0;
    host.opts.vowelChartF2Min = 700.0;
    emit combo()->activated(combo()->count() - 1);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF1Max, 1200.0);
    EXPECT_DOUBLE_EQ(host.opts.vowelChartF2Min, 400.0);
    // The profile is identified by its stored entry name, since the row's text is made for
    // display.
    EXPECT_EQ(combo()->itemData(combo()->currentIndex(), SchemaComboRoles::EntryName).toString(),
        QStringLiteral("it - Vardello"));
}

TEST_F(VowelChartFrame, TheAspectLockFitsTheChartToItsRanges)
{
    host.opts.vowelChartF1Min = 200.0; // two octaves on both axes
    host.opts.vowelChartF1Max = 800.0;
    host.opts.vowelChartF2Min = 500.0;
    host.opts.vowelChartF2Max = 2000.0;
    host.opts.vowelChartLockAspectRatio = true;
    // With the dock hidden, the area is sized by hand and the layout step called directly, so the
    // result follows from 800 by 400 and not from the window's size.
    frame->hide();
    frame->backgroundArea()->resize(800, 400);
    frame->updateAspectLayout();
    // 800/200 and 2000/500 are both 4, so equal spans call for a square, and the largest square in
    // 800 by 400 has sides of 400.
    EXPECT_EQ(frame->view()->maximumSize(), QSize(400, 400));
    EXPECT_EQ(frame->view()->sizeHint(), QSize(400, 400));
    host.opts.vowelChartLockAspectRatio = false;
    frame->updateAspectLayout();
    // QWIDGETSIZE_MAX is Qt's value for a widget without a maximum, so the limit set by the lock
    // is gone.
    EXPECT_EQ(frame->view()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(frame->view()->sizeHint(), QSize(400, 400)); // the view's own default
}

TEST_F(VowelChartFrame, ACopyTakesTheDialogsTextsAndIsApplied)
{
    // Stands in for the dialog: it keeps the request for the checks below and answers as a user
    // who accepts a copy with new texts.
    struct Runner : SaveSchemaDialogRunner {
        Request seen;
        Result run(const Request& request) override
        {
            seen = request;
            Result answer;
            answer.accepted = true;
            answer.action = Action::Copy;
            answer.name = "mine";
            answer.description = "my vowels";
            answer.category = "Mine";
            return answer;
        }
    } runner;
    SaveSchemaDialogRunner::install(&runner);
    // Emptied first, so the seven vowels found at the end can only come from applying the copy.
    host.chart = IPAChartData();
    frame->OnBnClickedSaveScheme();
    // The runner is a local object, so it is taken out again before it goes out of scope.
    SaveSchemaDialogRunner::install(nullptr);

    EXPECT_EQ(runner.seen.name, "it - Vardello");
    EXPECT_EQ(runner.seen.description, "after Olvando Vardello");
    EXPECT_EQ(runner.seen.category, "Italian vowels");
    EXPECT_FALSE(runner.seen.renaming); // a built-in profile is only copied
    const IPAChartSchemaList& global = IPAChartSchemaManager::instance();
    EXPECT_EQ(global.currentName(), "mine");
    const IPAChartData& copy = global.schemas().at("mine");
    EXPECT_EQ(copy.description, "my vowels");
    // A text typed by the user has no translated counterpart, so it is both the shown and the
    // stored one.
    EXPECT_EQ(copy.untranslatedDescription, "my vowels");
    EXPECT_EQ(copy.untranslatedCategory, "Mine");
    EXPECT_FALSE(copy.readOnly || copy.isDefault);
    EXPECT_EQ(host.chart.vowels.size(), 7u); // applied
    EXPECT_TRUE(frame->panel()->m_deleteSchemeButton->isEnabled());
}

TEST_F(VowelChartFrame, TheAreaAroundTheChartZoomsItAndOpensItsMenu)
{
    host.opts.vowelChartLockAspectRatio = true;
    frame->updateAspectLayout();
    // Lets pending layout events run, so the widths compared below are the ones after the lock.
    QCoreApplication::processEvents();
    QWidget* area = frame->backgroundArea();
    IPAChartView* view = frame->view();
    ASSERT_LT(view->width(), area->width()); // room beside the chart
    const QPointF beside(1, area->height() / 2);
    const double spanBefore = host.opts.vowelChartF1Max - host.opts.vowelChartF1Min;
    // An angle of 120 is one notch of a usual wheel, turned away from the user. It zooms in, so
    // the F1 range must get narrower.
    QWheelEvent wheel(beside, area->mapToGlobal(beside), QPoint(), QPoint(0, 120), Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &wheel);
    EXPECT_LT(host.opts.vowelChartF1Max - host.opts.vowelChartF1Min, spanBefore);

    QContextMenuEvent menu(QContextMenuEvent::Mouse, beside.toPoint(), area->mapToGlobal(beside.toPoint()));
    QCoreApplication::sendEvent(area, &menu);
    // Comparing the whole list also shows that the menu was opened only once.
    EXPECT_EQ(host.popups, std::vector<int>({ 13 }));
    EXPECT_NE(view->volumeAction(), nullptr);
}

} // namespace
