/*
 * Exercises the recording timing check from two sides. The dialog tests tick devices and formats
 * in a SystemCheckDialog, let a RecordingTimingCheck work from those ticks and look at its test
 * list or at the text in the results view. Those that need recording devices skip themselves
 * unless both backends offer a default input. The last test needs no device: it feeds a
 * BenchmarRecorderClient by hand under a clock it sets itself, so the printed figures can be
 * compared exactly. For a run, the check must be attached and page 2 selected before the tests are
 * started.
 */
#include "Diagnostics/Ui/RecordingTimingCheck.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Diagnostics/Ui/RecordingTimingClient.h"
#include "Diagnostics/Ui/SystemCheckDialog.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItem>

#include <vector>

namespace {

// The dialog puts file names directly behind this text, so the slash at the end is needed.
QString samplesFolderOf(const TestSupport::TempDir& dir)
{
    return QString::fromStdString(dir.path().string()) + QLatin1Char('/');
}

// Leaves exactly the given rows ticked, whatever was ticked before; an empty list leaves none. The
// rows must exist, because item() returns null for an index such as the -1 of rowOfRate.
void checkItems(QListWidget* list, std::initializer_list<int> rows)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    for (int row : rows)
        list->item(row)->setCheckState(Qt::Checked);
}

// Searches by the number stored with the item, not by its visible text, and returns -1 if no row
// has that rate.
int rowOfRate(QListWidget* list, int rate)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == rate)
            return i;
    return -1;
}

// The default input of each backend: the test daemon's null source.
void checkDefaultInputs(SystemCheckDialog& dialog)
{
    // Clears both backends first, so that a device already ticked cannot add to the number of
    // tests.
    for (int backend = 0; backend < 2; ++backend)
        for (QTreeWidgetItem* item : dialog.deviceItems(backend))
            item->setCheckState(0, Qt::Unchecked);
    for (int backend = 0; backend < 2; ++backend) {
        for (QTreeWidgetItem* item : dialog.deviceItems(backend)) {
            const QString name = item->text(0).toLower();
            if (name == "pulse" || name == "default" || name.contains("null input")) {
                item->setCheckState(0, Qt::Checked);
                // At most one device per backend is ticked, even if several names match.
                break;
            }
        }
    }
}

// After checkDefaultInputs a result of 2 means one device on each backend; with less, at least one
// backend has no default input and the callers skip.
int checkedDevices(SystemCheckDialog& dialog)
{
    int n = 0;
    for (int backend = 0; backend < 2; ++backend)
        for (QTreeWidgetItem* item : dialog.deviceItems(backend))
            n += item->checkState(0) == Qt::Checked;
    return n;
}

TEST(RecordingTimingCheck, FormatTexts)
{
    // The last two numbers are choices, not sizes: channel type 1 is Stereo, and bit depth 2 is
    // 32-bit-float. The backend and the device name do not show in the text.
    const std::pair<RecordingTimingCheck::RecordingTest, const char*> cases[] = {
        { { 0, "d", 44100, 0, 0 }, "44100Hz, Mono, 16-bit" },
        { { 1, "d", 48000, 1, 1 }, "48000Hz, Stereo, 24-bit" },
        { { 0, "d", 96000, 1, 2 }, "96000Hz, Stereo, 32-bit-float" },
    };
    for (const auto& [test, text] : cases)
        EXPECT_EQ(RecordingTimingCheck::formatText(test), QString(text));
}

TEST(RecordingTimingCheck, TestsAreOrderedByRateThenChannelsThenDepth)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    checkDefaultInputs(dialog);
    if (checkedDevices(dialog) < 2) {
        // Collects every device as backend:name, so the skip message shows what the machine offers
        // instead of the expected names.
        QStringList names;
        for (int backend = 0; backend < 2; ++backend)
            for (QTreeWidgetItem* item : dialog.deviceItems(backend))
                names << QString::number(backend) + ":" + item->text(0);
        GTEST_SKIP() << "no default input on both backends: " << names.join(", ").toStdString();
    }
    checkItems(dialog.samplingRates(),
        { rowOfRate(dialog.samplingRates(), 44100), rowOfRate(dialog.samplingRates(), 48000) });
    checkItems(dialog.channels(), { 0, 1 });
    checkItems(dialog.bitDepths(), { 0 });
    RecordingTimingCheck check;
    dialog.onClickCancel(); // nothing printed: only the list is wanted
    check.updateTestCount(dialog);
    // Cancelled at once: only the first backend's first device is looked at.
    ASSERT_EQ(check.tests().size(), 4u);
    // One device with two rates, two channel types and one depth gives 4 tests. The channel type
    // changes before the rate does.
    const std::pair<uint32_t, int> order[] = { { 44100, 0 }, { 44100, 1 }, { 48000, 0 }, { 48000, 1 } };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(check.tests()[i].backend, 0);
        EXPECT_EQ(check.tests()[i].sampleRate, order[i].first);
        EXPECT_EQ(check.tests()[i].channelType, order[i].second);
        EXPECT_EQ(check.tests()[i].bitDepth, 0);
    }
}

TEST(RecordingTimingCheck, RecordsOnBothBackendsAndPrintsEveryBufferAndASummary)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    RecordingTimingCheck check;
    // The dialog gets only a pointer, so the check must stay alive until the run is over.
    dialog.setRecordingTests(&check);
    checkDefaultInputs(dialog);
    if (checkedDevices(dialog) < 2) {
        QStringList names;
        for (int backend = 0; backend < 2; ++backend)
            for (QTreeWidgetItem* item : dialog.deviceItems(backend))
                names << QString::number(backend) + ":" + item->text(0);
        GTEST_SKIP() << "no default input on both backends: " << names.join(", ").toStdString();
    }
    checkItems(dialog.samplingRates(), { rowOfRate(dialog.samplingRates(), 48000) });
    checkItems(dialog.channels(), { 0 });
    checkItems(dialog.bitDepths(), {}); // none: 16-bit
    // One second for each test and one test on each backend make the "total of 2 seconds" expected
    // below.
    dialog.findChild<NumericEditWidget*>("m_duration")->setValue(1);
    dialog.tabs()->setCurrentIndex(2);
    dialog.onClickRunTests();

    const QString text = dialog.results()->toPlainText();
    EXPECT_TRUE(text.contains("Running 2 tests for total of 2 seconds.\n")) << text.toStdString();
    const QRegularExpression header(
        "Testing 'Backend ([PR])' : '[^']+' with Format '48000Hz, Mono, 16-bit'\n");
    EXPECT_EQ(text.count(header), 2) << text.toStdString();
    // The option lets .* run across line breaks, so this match shows that Backend P is tested
    // before Backend R.
    EXPECT_TRUE(text.contains(QRegularExpression(
        "Testing 'Backend P'.*Testing 'Backend R'", QRegularExpression::DotMatchesEverythingOption)));
    const QRegularExpression line(
        R"(onNewBuffer +\d+: +\d+ bytes \( *\d+ frames\)  t: +\d+\.\d{3}s  delta: +-?\d+\.\d{2}ms \( *-?[\d.]+fps\))");
    // Just a lower bound for both recordings together, because the device decides how large its
    // buffers are and so how many arrive.
    EXPECT_GE(text.count(line), 10);
    const QRegularExpression summary(
        R"(Received (\d+) frames in (\d+\.\d{3}) seconds\. Expected: (\d+)\. Diff: (-?\d+)\. Expected duration: (\d+\.\d{3}) \(diff: (-?\d+\.\d{3})\))");
    auto it = summary.globalMatch(text);
    int summaries = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        ++summaries;
        EXPECT_GT(m.captured(1).toInt(), 0);
        // Diff is expected minus received: 48000 expected and 47616 received print 384.
        EXPECT_EQ(m.captured(3).toInt() - m.captured(1).toInt(), m.captured(4).toInt());
    }
    EXPECT_EQ(summaries, 2);
    EXPECT_TRUE(text.endsWith("\n\n"));
}

TEST(RecordingTimingCheck, CancelEndsTheRecordingWithItsSummaryAndStartsNoOther)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    RecordingTimingCheck check;
    dialog.setRecordingTests(&check);
    checkDefaultInputs(dialog);
    if (checkedDevices(dialog) < 2)
        GTEST_SKIP() << "no default input on both backends";
    checkItems(dialog.samplingRates(), { rowOfRate(dialog.samplingRates(), 48000) });
    checkItems(dialog.channels(), { 0 });
    checkItems(dialog.bitDepths(), { 0 });
    // Far longer than the 1.5 seconds until the timer below fires, so the run cannot reach its
    // normal end first.
    dialog.findChild<NumericEditWidget*>("m_duration")->setValue(120);
    dialog.tabs()->setCurrentIndex(2);
    // Has to be armed before the run, which returns only when it is over; the timer fires from the
    // events processed meanwhile.
    QTimer::singleShot(1500, &dialog, [&dialog] { dialog.onClickCancel(); });
    dialog.onClickRunTests();

    const QString text = dialog.results()->toPlainText();
    // Two devices are ticked, so a single heading shows that the second test never began, while
    // the interrupted one still printed its summary.
    EXPECT_EQ(text.count("Testing 'Backend"), 1) << text.toStdString();
    EXPECT_EQ(text.count("Received "), 1);
    EXPECT_TRUE(text.endsWith("Cancelled.\n")) << text.toStdString();
}

TEST(RecordingTimingCheck, NothingCheckedRunsNoTests)
{
    TestSupport::TempDir dir;
    SystemCheckDialog dialog(nullptr, samplesFolderOf(dir));
    RecordingTimingCheck check;
    dialog.setRecordingTests(&check);
    // Only the devices are unticked; without one, the ticked formats alone make no test.
    for (int backend = 0; backend < 2; ++backend)
        for (QTreeWidgetItem* item : dialog.deviceItems(backend))
            item->setCheckState(0, Qt::Unchecked);
    dialog.tabs()->setCurrentIndex(2);
    dialog.onClickRunTests();
    EXPECT_EQ(dialog.results()->toPlainText(), "Test Run 1:\nRunning 0 tests for total of 0 seconds.\n\n\n");
}

// A client fed by hand with a clock of the test's own.
double g_now = 0.0;
double testClock()
{
    return g_now;
}

TEST(BenchmarRecorderClient, FirstBurstMovesTheBaseAndStreamTimeZeroEndsIt)
{
    DeviceOptionsManager options;
    options.inputSamplingRate2 = 48000;
    options.inputChannelFormat3 = Mono;
    options.inputBitDepthType = Bits16;
    {
        BenchmarRecorderClient client(&options);
        client.setClockForTest(testClock);
        // Mono with 16 bits takes 2 bytes a frame, so each buffer of 1024 bytes holds 512 frames,
        // or 10.67 ms at 48000 Hz.
        ASSERT_EQ(client.bytesPerFrame(), 2u);
        g_now = 0.05;
        // A burst of three buffers with one stream time, then a steady stream.
        for (int i = 0; i < 3; ++i)
            client.onNewBuffer(nullptr, 1024, 1.5);
        // Clock and stream time advance together by one buffer length, as on a device that keeps
        // its rate.
        for (int i = 1; i <= 4; ++i) {
            g_now = 0.05 + i * 512.0 / 48000;
            client.onNewBuffer(nullptr, 1024, 1.5 + i * 512.0 / 48000);
        }
        client.finish();
        // The three buffers of the burst print nothing; lines for buffers 4 to 7 and the summary
        // make 5.
        const QStringList lines = client.text().split('\n');
        ASSERT_EQ(lines.size(), 5);
        // The burst's buffers moved the base back, so the first timed delta spans them too.
        EXPECT_EQ(
            lines[0], "onNewBuffer     4: 1024 bytes ( 512 frames)  t: 0.043s  delta: 32.00ms ( 31.25fps)");
        // From here a delta covers one buffer, 512 / 48000 = 10.67 ms or 93.75 per second. The
        // line before covered three, 32.00 ms, and stood at 4 x 10.67 = 43 ms.
        EXPECT_EQ(
            lines[1], "onNewBuffer     5: 1024 bytes ( 512 frames)  t: 0.053s  delta: 10.67ms ( 93.75fps)");
        // 7 buffers of 512 frames are 3584 frames, which last 0.075 seconds at 48000 Hz, the same
        // as the measured time.
        EXPECT_EQ(lines[4],
            "Received 3584 frames in 0.075 seconds. Expected: 3584. Diff: 0. Expected duration: 0.075 (diff: "
            "0.000)");
    }
    {
        BenchmarRecorderClient client(&options);
        client.setClockForTest(testClock);
        g_now = 0.0;
        client.onNewBuffer(nullptr, 1024, 0.0);
        // The stream time repeats here as in the burst above, but at zero it does not hold the
        // output back: buffer 2 is already printed.
        client.onNewBuffer(nullptr, 1024, 0.0);
        client.finish();
        EXPECT_TRUE(client.text().startsWith("onNewBuffer     2:"));
    }
}

} // namespace
