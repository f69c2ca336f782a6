/*
 * Operates the System Check dialog as a user would, through its pages, check boxes, buttons and
 * progress window, then compares the results text and the state of the buttons. The CPU tests are
 * on page 1, the recording tests on page 2 and the results on page 3. A click on the run button
 * returns only after the run has ended, so anything that must happen during a run is connected
 * beforehand, to a text change or to a timer. The temporary samples folder decides how an FFT run
 * begins: with the signal file in place it can measure, without it the signal is generated first.
 */
#include "Diagnostics/Ui/SystemCheckDialog.h"

#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Widgets/Editors/NumericEditButton.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <new>

namespace {

QString samplesFolderOf(const TestSupport::TempDir& dir) { return QString::fromStdString(dir.path().string()) + QLatin1Char('/'); }

// Clears every CPU test before ticking the given rows, because the dialog opens with ticks already
// set. An empty list leaves nothing to run.
void checkOnly(SystemCheckDialog& dialog, std::initializer_list<int> rows)
{
    for (int row = 0; row < SystemCheckDialog::kCpuTestCount; ++row)
        dialog.cpuTests()->item(row)->setCheckState(Qt::Unchecked);
    for (int row : rows)
        dialog.cpuTests()->item(row)->setCheckState(Qt::Checked);
}

// Puts a signal under the name the FFT test looks for, so a run need not generate one first.
// 140000 samples at 44100 Hz last about 3.2 seconds.
void writeFftSignal(const TestSupport::TempDir& dir)
{
    std::vector<float> samples(140000);
    // A step of 0.05 radians per sample is a tone of about 351 Hz, at half of full scale.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(0.05 * static_cast<double>(i)));
    TestSupport::writeWav(dir.file("P02_ascendingSteps.wav"), samples, 1, 44100, TestSupport::SampleFormat::Pcm16);
}

// The centre of the check box of a list's row, in the coordinates of the list's window.
QPoint checkBoxOf(QListWidget* list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    // The style works out the place of the check box from these fields, so the option must
    // describe a row that has both a box and a text.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // The row's rectangle is relative to the viewport, but the clicks are sent to the window,
    // hence the mapping.
    return list->viewport()->mapTo(list->window(), box.center());
}

} // namespace

TEST(SystemCheckDialog, RunButtonFollowsThePage)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System Check"));
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
    EXPECT_FALSE(dialog.runButton()->isEnabled());
    // The order matters: page 3 is visited before any run, when there is nothing to repeat, and so
    // the button is disabled there. After a run it is enabled on that same page.
    const std::pair<int, bool> pages[] = { { 1, true }, { 3, false }, { 2, true }, { 0, false } };
    for (const auto& [page, enabled] : pages) {
        dialog.tabs()->setCurrentIndex(page);
        EXPECT_EQ(dialog.runButton()->isEnabled(), enabled) << page;
    }
    EXPECT_EQ(dialog.tabs()->tabText(3), QStringLiteral("Results"));
    ASSERT_EQ(dialog.cpuTests()->count(), 5);
    EXPECT_EQ(dialog.cpuTests()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.cpuTests()->item(4)->text(), QStringLiteral("Random number generator"));
    EXPECT_EQ(dialog.benchmark().fftTestFilePath, samplesFolderOf(dir) + QStringLiteral("P02_ascendingSteps.wav"));
    EXPECT_EQ(dialog.benchmark().pitchTestFilePath, samplesFolderOf(dir) + QStringLiteral("P01_slowRisingPitch.wav"));
    const QTreeWidget* devices = dialog.findChild<QTreeWidget*>(QStringLiteral("m_inputDevices"));
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->topLevelItemCount(), 2);
    EXPECT_EQ(devices->topLevelItem(0)->text(0), QStringLiteral("Backend P"));
    EXPECT_EQ(devices->topLevelItem(1)->text(0), QStringLiteral("Backend R"));
    EXPECT_EQ(dialog.samplingRates()->count(), 4);
    EXPECT_EQ(dialog.bitDepths()->item(2)->text(), QStringLiteral("32 bit float"));
}

TEST(SystemCheckDialog, TheTestDurationIsShownInSeconds)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    const NumericEditWidget* editor = dialog.findChild<NumericEditWidget*>(QStringLiteral("m_duration"));
    ASSERT_TRUE(editor);
    const NumericEditSpinBox* duration = editor->spinBox();
    // The unit is part of the editor's text only; durationSeconds below gives the bare number.
    EXPECT_EQ(duration->text(), QStringLiteral("10 s"));
    EXPECT_EQ(duration->minimum(), 1);
    EXPECT_EQ(duration->maximum(), 120);
    EXPECT_EQ(duration->decimals(), 0);
    EXPECT_EQ(dialog.durationSeconds(), 10);
    // Beside it, the button of the pop-up slider.
    dialog.show();
    // A widget on a page that is not current counts as hidden even in a shown dialog, so its page
    // must be selected first.
    dialog.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(editor->button()->isVisible());
}

// Each click of a double click on a check box of the test and format lists counts: the box is
// toggled twice and ends as it was.
TEST(SystemCheckDialog, BothClicksOfADoubleClickToggleACheckBox)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    dialog.show();
    // The mouse events go to the native window, which must be on screen before it can take them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::pair<const char*, std::pair<int, QListWidget*>> lists[] = {
        { "benchmarks", { 1, dialog.cpuTests() } },
        { "sampling rates", { 2, dialog.samplingRates() } },
        { "channels", { 2, dialog.channels() } },
        { "bit depths", { 2, dialog.bitDepths() } },
    };
    for (const auto& [name, place] : lists) {
        // A C++17 lambda cannot capture a structured binding by its name, which is why the wait
        // below copies list into shown.
        const auto& [page, list] = place;
        dialog.tabs()->setCurrentIndex(page);
        const int row = list->count() - 1;
        // The page shows and lays its list out in its own time.
        ASSERT_TRUE(QTest::qWaitFor(
            [&, shown = list] { return shown->isVisible() && !shown->visualItemRect(shown->item(row)).isEmpty(); }))
            << name;
        const Qt::CheckState before = list->item(row)->checkState();
        QList<Qt::CheckState> states;
        // Records every state on the way, since a box toggled twice and a box not toggled at all
        // look the same at the end.
        const QMetaObject::Connection changed = QObject::connect(list, &QListWidget::itemChanged,
            [&](QListWidgetItem* item) { states.append(item->checkState()); });
        const QPoint at = checkBoxOf(list, row);
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_NE(list->item(row)->checkState(), before) << name << ": a single click toggles";
        // Drops the change made by the single click, so that only those of the double click are
        // compared.
        states.clear();
        QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
        // The lambda refers to states, which ends with this round, while the list lives on.
        QObject::disconnect(changed);
        const Qt::CheckState clicked = before == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // A box that began checked is unchecked after the single click; the double click then
        // records checked and unchecked, and leaves it unchecked.
        EXPECT_EQ(states, QList<Qt::CheckState>({ before, clicked })) << name;
        EXPECT_EQ(list->item(row)->checkState(), clicked) << name;
    }
}

TEST(SystemCheckDialog, RunsWithoutCheckedTestsAndRepeatsFromResults)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    dialog.show();
    checkOnly(dialog, {});
    dialog.tabs()->setCurrentIndex(1);
    dialog.runButton()->click();
    EXPECT_EQ(dialog.results()->toPlainText(),
        QStringLiteral("Test Run 1:\nRunning CPU tests. This might take several minutes.\n"));
    // The run itself has moved to the results page, so the second click below repeats the CPU
    // tests from there without going back to page 1.
    EXPECT_EQ(dialog.tabs()->currentIndex(), 3);
    EXPECT_TRUE(dialog.runButton()->isEnabled());
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
    EXPECT_FALSE(dialog.progressWindow());
    // The results show on screen: the text view holds pixels of the text colour.
    const QImage shot = dialog.results()->viewport()->grab().toImage();
    const QColor text = dialog.results()->palette().color(QPalette::Text);
    // Smoothed letters seldom have the exact text colour, so a pixel whose grey value is less than
    // 60 away from it counts as ink. More than 20 of them show that text was drawn.
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += std::abs(qGray(shot.pixel(x, y)) - qGray(text.rgb())) < 60 ? 1 : 0;
    EXPECT_GT(inked, 20);

    dialog.runButton()->click();
    // The new run replaces the text of the one before instead of adding to it; only the run number
    // differs.
    EXPECT_EQ(dialog.results()->toPlainText(),
        QStringLiteral("Test Run 2:\nRunning CPU tests. This might take several minutes.\n"));
    EXPECT_EQ(dialog.runCount(), 2);
}

// Cancel from the progress window and closing the window both stop the run at its next check.
TEST(SystemCheckDialog, StopDuringTheFftTestSkipsTheLaterTests)
{
    // Both actions happen in the middle of a run. The first needs the progress window to exist at
    // that moment; the second calls what the Escape key calls in a QDialog.
    const std::pair<const char*, std::function<void(SystemCheckDialog&)>> stops[] = {
        { "cancel", [](SystemCheckDialog& d) { emit d.progressWindow()->canceled(); } },
        { "escape", [](SystemCheckDialog& d) { d.reject(); } },
    };
    for (const auto& [name, stopAction] : stops) {
        // A plain reference, because the lambda below could not capture the structured binding
        // stopAction in C++17.
        const auto& stop = stopAction;
        TestSupport::TempDir dir;
        writeFftSignal(dir);
        SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
        dialog.show();
        // The random number test is ticked only so that its missing output can prove that later
        // tests are skipped.
        checkOnly(dialog, { SystemCheckDialog::kFftSingle, SystemCheckDialog::kRandomNumbers });
        dialog.tabs()->setCurrentIndex(1);
        bool stopped = false;
        QObject::connect(dialog.results(), &QTextEdit::textChanged, [&] {
            if (!stopped && dialog.results()->toPlainText().contains(QStringLiteral("FFT Benchmark for 2048"))) {
                // Set before the stop action, so that later text changes, such as the line
                // "Cancelled.", do not stop the run a second time.
                stopped = true;
                stop(dialog);
            }
        });
        dialog.runButton()->click();
        const QString text = dialog.results()->toPlainText();
        EXPECT_TRUE(stopped) << name;
        EXPECT_TRUE(text.endsWith(QStringLiteral("Cancelled.\n"))) << name << text.toStdString();
        // The stop comes with the text for 2048 points, so the next size must not appear any more.
        EXPECT_FALSE(text.contains(QStringLiteral("4096 points"))) << name;
        EXPECT_FALSE(text.contains(QStringLiteral("RNG Benchmark"))) << name;
        EXPECT_TRUE(dialog.runButton()->isEnabled()) << name;
    }
}

// While a test signal is made, the program's progress window shows what is being done and how
// long it will take; its Cancel button ends the run.
TEST(SystemCheckDialog, TheProgressWindowShowsTheTimeLeftAndCancels)
{
    // The folder stays empty, which forces the run to generate its signal, the phase watched here.
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    dialog.show();
    checkOnly(dialog, { SystemCheckDialog::kFftSingle });
    dialog.tabs()->setCurrentIndex(1);
    QString shown;
    // Starts as true, so the check at the end also fails if the timer never saw the window.
    bool closeButton = true;
    // The timer runs whenever the run lets events through.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        FileProgressDialog* progress = dialog.progressWindow();
        if (!progress || !progress->isVisible() || !shown.isEmpty())
            return;
        const QString text = progress->labelText();
        // The label may not have an estimate yet; such a tick is passed over and a later one looks
        // again.
        if (!text.contains(QStringLiteral("left)")))
            return;
        shown = text;
        // Has to be read now, because the window no longer exists once the run has returned.
        closeButton = progress->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        EXPECT_EQ(progress->windowTitle(), QStringLiteral("Tonaspect Video"));
        EXPECT_TRUE(progress->isModal());
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        cancel->click();
    });
    // Must be started before the click, which does not return until the run is over.
    watch.start(20);
    dialog.runButton()->click();
    watch.stop();

    EXPECT_TRUE(shown.contains(QStringLiteral("Generating the test file"))) << shown.toStdString();
    EXPECT_TRUE(
        shown.contains(QStringLiteral(" seconds left)")) || shown.contains(QStringLiteral(" minutes left)")))
        << shown.toStdString();
    EXPECT_FALSE(closeButton);
    const QString text = dialog.results()->toPlainText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Cancelled.\n"))) << text.toStdString();
    // Cancelled while the signal was still being made, so no measurement may have begun.
    EXPECT_FALSE(text.contains(QStringLiteral("FFT Benchmark for"))) << text.toStdString();
    EXPECT_FALSE(dialog.progressWindow());
}

// An allocation failure inside a test is reported in the results and the dialog stays usable.
TEST(SystemCheckDialog, AllocationFailureEndsTheRunWithItsReason)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    dialog.show();
    // The samples folder is empty, so the run has to ask this factory for a renderer in order to
    // make its signal, and meets the exception there.
    dialog.benchmark().rendererFactory = [](int, bool) -> std::unique_ptr<TestToneRenderer> { throw std::bad_alloc(); };
    checkOnly(dialog, { SystemCheckDialog::kFftSingle });
    dialog.tabs()->setCurrentIndex(1);
    dialog.runButton()->click();
    const QString text = dialog.results()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("The test failed: std::bad_alloc\n"))) << text.toStdString();
    // A failure is reported with its own reason and must not look like a stop by the user.
    EXPECT_FALSE(text.contains(QStringLiteral("Cancelled.")));
    EXPECT_TRUE(dialog.runButton()->isEnabled());
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
    // The listener is given up on this path too, so the benchmark keeps none from a run that ended
    // by an exception.
    EXPECT_FALSE(dialog.benchmark().listener);
}
