/*
 * Drives the advanced settings page inside a real OptionsSheet with mouse clicks and key presses,
 * and checks what arrives in the options. An edit marks the page as modified and is applied about
 * half a second later, so tests wait for the notification counter before they read the options.
 * Rows are addressed by their creation number, which leads to a property, then to its browser item
 * and its tree row. openSheet must come first, since the other helpers work on the page it stores.
 */
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"

#include "AdvancedSettingsFixture.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Dialogs/Options/Window/OptionsSheet.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>

#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The page as the program installs it, in a real settings window, driven by mouse and keys.
class AdvancedPageTest : public AdvancedSettingsTest {
protected:
    // The maker has to be in place before openSheet builds a window, because the window gets its
    // page from it.
    AdvancedPageTest()
    {
        OptionsPageMakers::install(11, [](QWidget* parent) { return new CustomizeOtherDialog(parent); });
    }
    ~AdvancedPageTest() override
    {
        // The window goes first, while the page makers and the engine, options and host of the
        // base fixture still exist.
        sheet.reset();
        OptionsPageMakers::clear();
    }
    // Replaces an earlier window. The page belongs to the window, so references to it end when the
    // sheet is reset or opened again. Waiting for exposure matters because clicks and screen grabs
    // need a window that is really shown.
    CustomizeOtherDialog& openSheet(int pageId)
    {
        sheet = std::make_unique<OptionsSheet>("Settings", nullptr, pageId);
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        auto* advanced = qobject_cast<CustomizeOtherDialog*>(sheet->currentPage());
        EXPECT_NE(advanced, nullptr);
        page = advanced;
        return *advanced;
    }
    CustomizeOtherOptionsCtrl& grid() { return *page->m_propertyControl; }
    QTreeWidget* tree() { return grid().treeWidget(); }
    QTreeWidgetItem* treeRow(int order)
    {
        // A property can stand in the tree more than once; the first item is taken.
        return grid().treeItem(grid().items(grid().propertyAt(order)).first());
    }
    // Clicks the row's value and returns its editor.
    template <typename Editor> Editor* openEditor(int order)
    {
        QTreeWidgetItem* item = treeRow(order);
        // The row must be scrolled into view and the layout brought up to date first, or the
        // rectangle used for the click would not match the screen.
        tree()->scrollToItem(item);
        QCoreApplication::processEvents();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
            QPoint(tree()->columnViewportPosition(1) + 20, tree()->visualItemRect(item).center().y()));
        // The editor of an earlier row may not be deleted yet: take the one on this row.
        const QRect rowRect = tree()->visualItemRect(item);
        // An editor belongs to the row when its vertical middle lies between the row's top and
        // bottom. If none does, the result is null, which callers check.
        for (Editor* editor : tree()->viewport()->findChildren<Editor*>())
            if (editor->isVisible()
                && editor->mapTo(tree()->viewport(), QPoint(0, editor->height() / 2)).y() >= rowRect.top()
                && editor->mapTo(tree()->viewport(), QPoint(0, editor->height() / 2)).y() <= rowRect.bottom())
                return editor;
        return nullptr;
    }
    void typeNumber(int order, const char* digits)
    {
        auto* spin = openEditor<QSpinBox>(order);
        ASSERT_NE(spin, nullptr) << order;
        // Selecting the old number makes the digits replace it instead of being added to it.
        // Return then commits the value.
        spin->selectAll();
        QTest::keyClicks(spin, digits);
        QTest::keyClick(spin, Qt::Key_Return);
    }
    bool waitForApply(int count)
    {
        // Counts upwards with "at least", since a slow machine may apply more than once. The 3
        // seconds leave ample room for the half-second delay.
        return QTest::qWaitFor([this, count] { return notifications >= count; }, 3000);
    }

    std::unique_ptr<OptionsSheet> sheet;
    CustomizeOtherDialog* page = nullptr;
};

TEST_F(AdvancedPageTest, TheSettingsWindowShowsTheInstalledPage)
{
    CustomizeOtherDialog& advanced = openSheet(11);
    EXPECT_EQ(advanced.objectName(), "CustomizeOtherDialog");
    EXPECT_EQ(advanced.windowTitle(), "Advanced Settings");
    EXPECT_EQ(advanced.helpId(), "ref-settings-advanced");
    EXPECT_TRUE(advanced.m_titleLabel->text().contains("<h2>Advanced Settings</h2>"));
    EXPECT_EQ(advanced.m_propertyControl->client(), &advanced);
    EXPECT_TRUE(advanced.m_propertyControl->isPopulated());

    // Page 12 opens the same page.
    sheet.reset();
    // The constructor installed a maker for number 11 alone, so this shows that 12 leads to the
    // same kind of page.
    EXPECT_EQ(&openSheet(12), page);
}

TEST_F(AdvancedPageTest, AClickedCheckBoxReachesTheOptionsAfterTheDelay)
{
    const bool before = options().reopenLastSession;
    openSheet(11);
    auto* box = openEditor<QCheckBox>(4);
    ASSERT_NE(box, nullptr);
    // Four pixels from the left edge, at half height, hits the box's indicator and not the empty
    // space beside it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(options().reopenLastSession, before); // not yet
    EXPECT_TRUE(waitForApply(1));
    EXPECT_EQ(options().reopenLastSession, !before);
    EXPECT_FALSE(page->isModified());
}

TEST_F(AdvancedPageTest, TypedNumbersAreAppliedTogetherAndABadRangeIsSwapped)
{
    openSheet(11);
    QElapsedTimer typing;
    typing.start();
    typeNumber(18, "42");
    // The minimum is typed as 3000 and the maximum as 200, so the stored range must come out as
    // 200 to 3000.
    typeNumber(48, "3000");
    typeNumber(49, "200");
    // Edits within the apply delay (half a second) go together; a loaded machine may type slower,
    // and then each apply keeps the range in order on its own.
    const bool withinTheDelay = typing.elapsed() < 400;
    EXPECT_TRUE(waitForApply(1));
    // Longer than the apply delay, so a second apply would have happened before the count is
    // checked.
    QTest::qWait(700);
    EXPECT_EQ(options().initialTimeRangeSeconds, 42);
    if (withinTheDelay) {
        EXPECT_EQ(options().vowelChartF1Min, 200.0);
        EXPECT_EQ(options().vowelChartF1Max, 3000.0);
        EXPECT_EQ(notifications, 1) << "one apply for all three edits";
    } else {
        EXPECT_LT(options().vowelChartF1Min, options().vowelChartF1Max);
    }

    // The spin box takes no number beyond the row's range.
    const int applied = notifications;
    // The row ends at 12. After the first 9 the box can refuse the second, so the test checks the
    // upper limit and not one particular number.
    typeNumber(20, "99");
    EXPECT_TRUE(waitForApply(applied + 1));
    EXPECT_LE(options().initialNumSliders, 12);
}

TEST_F(AdvancedPageTest, ResetToDefaultsChosenInTheRowsComboBox)
{
    host.chosenLanguage = 1;
    options().vowelChartF2Max = 3333.0;
    openSheet(11);
    auto* combo = openEditor<QComboBox>(52);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // Two steps down from entry 0 pass "Reset Zoom" and stop at "Reset to Defaults". The rows show
    // the host's defaults at once, here 2500 in row 51, while the stored 3333 is replaced by the
    // later apply.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(grid().propertyAt(51)->value().toInt(), 2500);
    EXPECT_TRUE(waitForApply(1));
    EXPECT_EQ(options().vowelChartF2Max, 2500.0);
    EXPECT_FALSE(options().vowelChartShowControlPanel);
    // The row is a command and not a setting, so it falls back to entry 0 by itself.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return grid().vowelChartResetProperty()->value().toInt() == 0; }, 2000));
}

// The recording latency row leaves the grid's picture at once when Backend R is chosen.
TEST_F(AdvancedPageTest, BackendRTakesTheLatencyRowOffTheScreen)
{
    // Any backend other than 1 will do here: the latency row has to be visible at the start so
    // that it can disappear.
    engine.getDeviceOptions().audioRecordingAPI = 0;
    openSheet(11);
    QTreeWidgetItem* latency = treeRow(56);
    tree()->scrollToItem(latency);
    QCoreApplication::processEvents();
    const int top = tree()->visualItemRect(latency).top();
    const QImage before = tree()->viewport()->grab().toImage();
    grid().audioBackendProperty()->setValue(1);
    QCoreApplication::processEvents();
    const QImage after = tree()->viewport()->grab().toImage();
    EXPECT_TRUE(latency->isHidden());
    ASSERT_EQ(before.size(), after.size());
    // One line of pixels just below the top of the former row is compared. Once the row is gone,
    // something else is drawn there, so at least one pixel must differ. The sizes have to be equal
    // for the same coordinates to mean the same place.
    const int y = top + 3;
    bool differs = false;
    for (int x = 0; x < before.width() && !differs; ++x)
        differs = before.pixel(x, y) != after.pixel(x, y);
    EXPECT_TRUE(differs);
}

TEST_F(AdvancedPageTest, ClosingTheWindowAppliesAPendingEdit)
{
    openSheet(11);
    grid().propertyAt(30)->setValue(!options().autoStartRecording);
    const bool wanted = grid().propertyAt(30)->value().toBool();
    // Nothing waits after this call: closing must itself write the edit before it returns, without
    // the apply delay, and notify once.
    sheet->close();
    EXPECT_EQ(options().autoStartRecording, wanted);
    EXPECT_EQ(notifications, 1);
}

} // namespace
