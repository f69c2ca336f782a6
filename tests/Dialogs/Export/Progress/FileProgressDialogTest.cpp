/*
 * Checks how the progress dialog turns reports into a percentage, a bar position, a label and an
 * estimate of the time left, and how it is cancelled and finished. Most tests drive it through
 * ClockedDialog, whose hand-set clock makes the throttling exact and free of real waiting.
 * beginOperation has to come first, as it sets the start time from which delays and estimates are
 * counted. Some state, such as the number of decimals and wasCanceled, outlives an operation, and
 * the tests pin down which.
 */
#include "Dialogs/Export/Progress/FileProgressDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// A dialog whose operation clock the test moves by hand.
struct ClockedDialog {
    explicit ClockedDialog(int kind = FileProgressDialog::OpenFile)
        : dialog(kind)
    {
        // The clock holds a pointer to this struct, so a ClockedDialog must not be copied or
        // moved.
        dialog.setClockForTesting([this] { return now; });
    }
    // Sets the clock before reporting, so the report is judged at that moment. The result tells
    // the operation whether to go on: it is false after a cancel.
    bool reportAt(double ms, double percent)
    {
        now = ms;
        return dialog.reportProgress(percent);
    }
    double now = 0.0;
    FileProgressDialog dialog;
};

struct TimedReport {
    double ms;
    double percent;
    const char* percentText; // empty: nothing shown yet
    const char* timeText; // null: no estimate in the label
};

class FileProgressReportTest : public testing::TestWithParam<TimedReport> { };

TEST_P(FileProgressReportTest, ThrottlesAndEstimatesTheTimeLeft)
{
    const TimedReport& c = GetParam();
    // The clock stands at 0 when the operation begins, so the ms of each case is also the time
    // elapsed.
    ClockedDialog d;
    d.dialog.beginOperation(QStringLiteral("Reading"), false);
    EXPECT_TRUE(d.reportAt(c.ms, c.percent));
    EXPECT_EQ(d.dialog.percentText(), QString::fromUtf8(c.percentText));
    const QString label = d.dialog.labelText();
    if (c.timeText)
        EXPECT_TRUE(label.contains(QStringLiteral("(%1 left)").arg(QString::fromUtf8(c.timeText))))
            << label.toStdString();
    else
        EXPECT_FALSE(label.contains(QStringLiteral("left)"))) << label.toStdString();
}

// The estimate is elapsed time times what is left over what is done. At 10 percent after 1 s that
// is 1 * 90 / 10 = 9 seconds, at 1 percent 99 s or 1:39, and at 50 percent after 61 s another
// 1:01. At 0 percent there is nothing to divide by, so no estimate appears. A report of 150 counts
// as 100, and one at 900 ms is too early to show.
INSTANTIATE_TEST_SUITE_P(Reports, FileProgressReportTest,
    testing::Values(TimedReport { 900, 10, "", nullptr }, TimedReport { 1000, 10, "10", "9 seconds" },
        TimedReport { 1000, 1, "1", "1:39 minutes" }, TimedReport { 1000, 0, "0", nullptr },
        TimedReport { 61000, 50, "50", "1:01 minutes" }, TimedReport { 1000, 150, "100", "0 seconds" }));

TEST(FileProgressDialog, AReportAboveAHundredFillsTheBar)
{
    ClockedDialog d;
    d.dialog.beginOperation(QStringLiteral("Reading"), false);
    d.reportAt(1000, 150);
    EXPECT_EQ(d.dialog.value(), d.dialog.maximum());
    EXPECT_EQ(d.dialog.maximum(), 100);
}

// The report at 1200 comes 200 ms after the one shown at 1000 and is held back. The one at 1250 is
// exactly 250 ms later and is shown, so the wait runs from the last report shown, not from the
// last one made.
TEST(FileProgressDialog, UpdatesAtMostEveryQuarterSecond)
{
    ClockedDialog d;
    d.dialog.beginOperation(QStringLiteral("Reading"), false);
    d.reportAt(1000, 10);
    d.reportAt(1200, 20);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("10"));
    d.reportAt(1250, 20);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("20"));
}

TEST(FileProgressDialog, CreepingProgressGainsDecimalsUpToThree)
{
    ClockedDialog d;
    d.dialog.beginOperation(QStringLiteral("Reading"), false);
    d.reportAt(1000, 12.30);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("12"));
    d.reportAt(3000, 12.34);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("12")); // unchanged text, less than 5 s
    d.reportAt(6000, 12.32);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("12.3"));
    EXPECT_EQ(d.dialog.maximum(), 1000);
    EXPECT_EQ(d.dialog.bar()->format(), QStringLiteral("12.3%"));
    d.reportAt(11000, 12.32);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("12.3")); // the same percentage only refreshes
    d.reportAt(16000, 12.34);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("12.34"));
    EXPECT_EQ(d.dialog.maximum(), 10000);
    EXPECT_EQ(d.dialog.value(), 1234);
    // Four reports, each 5 s apart, creep by 0.00001, which even three decimals cannot show. Each
    // would call for another decimal, so this proves the limit of three.
    for (double t = 21000, p = 12.3401; t < 40000; t += 5000, p += 0.00001)
        d.reportAt(t, p);
    EXPECT_EQ(d.dialog.decimals(), 3);
    EXPECT_EQ(d.dialog.maximum(), 100000);

    // The decimals stay with the dialog for its next operation.
    d.now = 50000;
    // The text is there before any report of this operation is made, and starts from zero with the
    // three decimals already gained.
    d.dialog.beginOperation(QStringLiteral("Writing"), true);
    EXPECT_EQ(d.dialog.percentText(), QStringLiteral("0.000"));
}

TEST(FileProgressDialog, ShowsTextsAsHtmlLinesUnderTheHeader)
{
    ClockedDialog d;
    // The label is HTML, so a file name with markup characters has to be escaped or part of it
    // would vanish as a tag.
    d.dialog.setFileName(QStringLiteral("/tmp/a<b>&c.wav"));
    const QString header = d.dialog.header();
    EXPECT_TRUE(header.contains(QStringLiteral("a&lt;b&gt;&amp;c.wav"))) << header.toStdString();

    d.dialog.beginOperation(QString(), false);
    d.dialog.setStatusText(QString());
    // Empty operation and status texts add no lines, and a negative percentage brings no estimate,
    // so the header stands alone.
    d.reportAt(1000, -1);
    EXPECT_EQ(d.dialog.labelText(), header);

    d.dialog.beginOperation(QStringLiteral("Copy <audio> & video"), false);
    // The line break in the status text becomes a br tag, since HTML would show a plain newline as
    // a space.
    d.dialog.setStatusText(QStringLiteral("30 fps\nframe 12"));
    d.reportAt(2000, 0);
    EXPECT_EQ(d.dialog.labelText(),
        header + QStringLiteral("Copy &lt;audio&gt; &amp; video<br/>30 fps<br/>frame 12"));
}

TEST(FileProgressDialog, ElidesLongPathsToTheFileName)
{
    // Widths depend on the font of the machine, so the test measures with the same metrics it
    // passes in and avoids fixed pixel counts.
    const QFontMetrics metrics(QApplication::font());
    const QString folder
        = QStringLiteral("/a/very/long/folder/name/that/will/never/fit/in/two/hundred/fifty/pixels");
    EXPECT_EQ(FileProgressDialog::elideFileName(QStringLiteral("/x/a.wav"), metrics, 250),
        QStringLiteral("/x/a.wav"));
    EXPECT_EQ(FileProgressDialog::elideFileName(folder + QStringLiteral("/take.wav"), metrics, 250),
        QStringLiteral("take.wav"));
    // Here the name alone is wider than 250 pixels, so dropping the folder is not enough. The
    // middle gives way to an ellipsis, U+2026, which keeps the start and the suffix readable.
    const QString longName
        = QStringLiteral("begin") + QString(200, QLatin1Char('x')) + QStringLiteral("end.wav");
    const QString shown
        = FileProgressDialog::elideFileName(folder + QLatin1Char('/') + longName, metrics, 250);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("begin")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("end.wav")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(shown), 250);
}

TEST(FileProgressDialog, AnUncancellableSaveHasNoCancelOrCloseButton)
{
    // The close button has to go along with the cancel button, or the window frame would still
    // offer a way out of a save that cannot be stopped.
    FileProgressDialog saving(FileProgressDialog::SaveFile, nullptr, false);
    EXPECT_TRUE(saving.findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(saving.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    FileProgressDialog cancellable(FileProgressDialog::SaveFile, nullptr, true);
    EXPECT_EQ(cancellable.findChildren<QPushButton*>().size(), 1);
    EXPECT_EQ(cancellable.windowModality(), Qt::WindowModal);
    EXPECT_EQ(cancellable.windowTitle(), QStringLiteral("Tonaspect Video"));
}

TEST(FileProgressDialog, AWebLinkDialogShowsABusyBarAtOnce)
{
    ClockedDialog d(FileProgressDialog::OpenWebLink);
    EXPECT_EQ(d.dialog.title(), QStringLiteral("Open web link"));
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, which suits a
    // download of unknown length. The first report with a percentage brings back the range up to
    // 100.
    EXPECT_EQ(d.dialog.maximum(), 0);
    // The test never calls show, so the dialog must appear by itself once events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.dialog.isVisible(); }));
    d.dialog.beginOperation(QStringLiteral("Downloading"), false);
    d.reportAt(1000, 40);
    EXPECT_EQ(d.dialog.maximum(), 100);
    EXPECT_EQ(d.dialog.value(), 40);
}

TEST(FileProgressDialog, CancelIsReadByTheOperationUntilTheNextOne)
{
    ClockedDialog d;
    d.dialog.beginOperation(QStringLiteral("Reading"), true);
    d.dialog.show();
    QPushButton* cancel = d.dialog.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(d.dialog.isCancelled());
    // At 100 ms the dialog would not yet show any progress, but the cancel is returned all the
    // same: throttling must not delay it.
    EXPECT_FALSE(d.reportAt(100, 1));
    EXPECT_FALSE(d.dialog.setProgress(5.0, 10.0));
    EXPECT_TRUE(d.dialog.wasCanceled());
    // A new operation clears isCancelled, so it does not stop because of the previous one.
    // wasCanceled stays true, so the caller can still learn that the user cancelled at some point.
    d.dialog.beginOperation(QStringLiteral("Next"), false);
    EXPECT_FALSE(d.dialog.isCancelled());
    EXPECT_TRUE(d.dialog.wasCanceled());
}

TEST(FileProgressDialog, FinishedAcceptsOrRejects)
{
    FileProgressDialog ok(FileProgressDialog::OpenFile);
    ok.finished(true);
    EXPECT_EQ(ok.result(), QDialog::Accepted);
    FileProgressDialog failed(FileProgressDialog::OpenFile);
    failed.finish(false);
    EXPECT_EQ(failed.result(), QDialog::Rejected);

    // This kind of dialog deletes itself when finished, so it must be made with new and not be
    // touched afterwards without a guard. The QPointer turns null on deletion, and waiting for
    // that lets pending events run.
    QPointer<FileProgressDialog> edit = new FileProgressDialog(FileProgressDialog::EditFile);
    edit->show();
    edit->finished(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit.isNull(); }));
}

} // namespace
