/*
 * Checks the behaviour that settings pages inherit from OptionsPage, above all the delayed apply.
 * With live apply on, SetModified raises the flag, emits modified and restarts a delay of about
 * half a second, after which OnOK runs. The tests wait in real time with the event loop running,
 * so their margins matter.
 */
#include "Dialogs/Options/Base/OptionsPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records when OnOK was called. The constructor argument decides whether OnOK also clears the
// modified flag, as a page is expected to do for itself.
class CountingPage : public OptionsPage {
public:
    explicit CountingPage(bool clears)
        : m_clears(clears)
    {
    }
    void OnOK() override
    {
        applied.push_back(clock.elapsed());
        if (m_clears)
            clearModified();
    }
    QElapsedTimer clock;
    std::vector<qint64> applied;

private:
    bool m_clears;
};

TEST(OptionsPage, EditsWithoutLiveApplyMarkNothing)
{
    CountingPage page(true);
    QSignalSpy spy(&page, &OptionsPage::modified);
    page.SetModified();
    // Longer than the half-second delay, so a timer started by mistake would have fired by now.
    QTest::qWait(650);
    EXPECT_FALSE(page.isModified());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(page.applied.empty());
}

// Edits fall at about 0, 200 and 400 ms, so the apply is due near 900 ms. A delay that was not
// restarted would fire near 500 ms, only 100 ms after the last edit.
TEST(OptionsPage, ABurstOfEditsAppliesOnceHalfASecondAfterTheLast)
{
    CountingPage page(true);
    page.setLiveApply(true);
    QSignalSpy spy(&page, &OptionsPage::modified);
    page.clock.start();
    qint64 lastEdit = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::qWait(200);
        lastEdit = page.clock.elapsed();
        page.SetModified();
    }
    EXPECT_TRUE(page.isModified());
    EXPECT_EQ(spy.count(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.applied.empty(); }, 3000));
    // Waits past another full delay to catch a second apply.
    QTest::qWait(700);
    ASSERT_EQ(page.applied.size(), 1u);
    // 490 rather than 500 leaves room for a timer that fires slightly early.
    EXPECT_GE(page.applied[0] - lastEdit, 490);
    EXPECT_FALSE(page.isModified());
}

// Clearing the flag is left to OnOK, so a page whose OnOK does not clear it still reads as
// modified after the apply.
TEST(OptionsPage, TheTimerDoesNotClearTheFlagForThePage)
{
    CountingPage page(false);
    page.setLiveApply(true);
    page.SetModified();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.applied.empty(); }, 3000));
    EXPECT_TRUE(page.isModified());
}

TEST(OptionsPage, DefaultsHaveNoHelpAndNoTabs)
{
    CountingPage page(true);
    EXPECT_TRUE(page.helpId().empty());
    EXPECT_EQ(page.tabCount(), 0);
    EXPECT_EQ(page.tabWidget(0), nullptr);
    EXPECT_TRUE(page.OnKillActive());
}

TEST(OptionsPage, ALanguageChangeIsReportedOncePerEvent)
{
    CountingPage page(true);
    QSignalSpy spy(&page, &OptionsPage::languageChanged);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(spy.count(), 1);
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&page, &other);
    EXPECT_EQ(spy.count(), 1);
}

TEST(OptionsPage, LabelHelpers)
{
    QLabel title("Playback Settings");
    OptionsPage::setTitleLabel(&title);
    EXPECT_EQ(title.text(), "<html><head/><body><h2>Playback Settings</h2></body></html>");
    QLabel caption("Sampling Rate:");
    OptionsPage::appendLabelPadding(&caption);
    EXPECT_EQ(caption.text(), "Sampling Rate:  ");
}

} // namespace
