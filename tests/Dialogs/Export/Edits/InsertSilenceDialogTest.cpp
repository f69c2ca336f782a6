// The insert-silence dialog over a real document, and the time editors' base.
#include "Dialogs/Export/Edits/InsertSilenceDialog.h"
#include "Dialogs/Export/Edits/TimeEditBase.h"

#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QPushButton>

#include <cstdlib>
#include <ctime>

namespace {

// Opens one second of mono at 8000 Hz, so a millisecond of inserted silence is 8 frames.
class InsertSilenceDialogTest : public SessionTest {
protected:
    InsertSilenceDialogTest()
    {
        const auto source = temp.file("voice.wav");
        writeTone(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
        window = open(source);
    }
    QDateTimeEdit* durationOf(InsertSilenceDialog& dialog)
    {
        return dialog.findChild<QDateTimeEdit*>(QStringLiteral("m_durationCtrl"));
    }
    void press(InsertSilenceDialog& dialog, QDialogButtonBox::StandardButton button)
    {
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button)->click();
    }
    // A reference into the engine's options, so a test can set the length before the dialog is
    // built and read back what it stored.
    double& stored() { return engine.getOptions().insertSilenceLength; }

    SessionHandle* window = nullptr;
};

TEST_F(InsertSilenceDialogTest, InsertsTheDurationAtTheCursorAndRemembersIt)
{
    stored() = 2.5;
    window->setPlaybackCursor(4000, false);
    InsertSilenceDialog dialog(window, nullptr);
    EXPECT_EQ(durationOf(dialog)->text(), QStringLiteral("00h00m02s.500"));
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(stored(), 2.5);
    // 2.5 s at 8000 Hz adds 20000 frames.
    EXPECT_EQ(window->fileManager().getEndFrame(), 8000 + 20000);
    // Filled with ones, so a read that delivers nothing cannot pass for silence.
    float samples[2] = { 1.0f, 1.0f };
    // Frame 14000 is the middle of the silence, which runs from 4000 up to 24000.
    window->fileManager().readFrames(samples, 4000 + 10000, 2, false, false);
    EXPECT_EQ(samples[0], 0.0f);
    // One undo takes back the whole insertion.
    window->undo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 8000);
}

TEST_F(InsertSilenceDialogTest, CancelChangesNothing)
{
    stored() = 1.0;
    InsertSilenceDialog dialog(window, nullptr);
    // Gives Cancel something to discard: neither the option nor the document may take on the extra
    // five seconds.
    durationOf(dialog)->setDateTime(durationOf(dialog)->dateTime().addSecs(5));
    press(dialog, QDialogButtonBox::Cancel);
    EXPECT_DOUBLE_EQ(stored(), 1.0);
    EXPECT_EQ(window->fileManager().getEndFrame(), 8000);
}

TEST_F(InsertSilenceDialogTest, StoredDurationsAreTruncatedToMilliseconds)
{
    struct Case {
        double stored;
        const char* shown;
        double kept;
        // The length a file of 8000 frames would reach. 0.0019 s is cut to 0.001 s, which adds 8
        // frames, where rounding to 0.002 s would add 16.
        int32_t length;
    } cases[] = {
        { 0.0019, "00h00m00s.001", 0.001, 8008 },
        { 0.0, "00h00m00s.000", 0.0, 8000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        stored() = c.stored;
        // Measured anew for each case, because both insert into the same document and the first
        // has already made it longer.
        const int32_t before = window->fileManager().getEndFrame();
        InsertSilenceDialog dialog(window, nullptr);
        EXPECT_EQ(durationOf(dialog)->text(), QLatin1String(c.shown));
        press(dialog, QDialogButtonBox::Ok);
        // Accepting writes back the truncated value shown in the field, not the finer one it
        // started from.
        EXPECT_DOUBLE_EQ(stored(), c.kept);
        EXPECT_EQ(window->fileManager().getEndFrame() - before, c.length - 8000);
    }
}

// On the day clocks go forward, 02:00 to 03:00 local time does not exist: a local base could not
// show a span in that hour and would count later spans an hour short.
TEST(TimeEditBaseTest, SpansAcrossADaylightSavingChangeKeepTheirLength)
{
    // Kept to restore the zone at the end, as TZ applies to the whole process and so to later
    // tests.
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again, and so has to come before the first date is built.
    tzset();
    const QDateTime base = TimeEditBase::midnightOf(QDate(2026, 3, 29));
    QDateTimeEdit edit;
    TimeEditBase::prepare(&edit);
    edit.setDisplayFormat(QStringLiteral("hh'h'mm'm'ss's'.zzz"));
    // 2.5 h falls into the missing hour, as 02:30. 4 h and a quarter second lies beyond it, where
    // a local base would come out an hour short.
    for (double seconds : { 2.5 * 3600.0, 4.0 * 3600.0 + 0.25 }) {
        SCOPED_TRACE(seconds);
        edit.setDateTime(TimeEditBase::at(base, seconds));
        EXPECT_DOUBLE_EQ(TimeEditBase::secondsOf(base, &edit), seconds);
    }
    // The field still holds the last span of the loop.
    EXPECT_EQ(edit.text(), QStringLiteral("04h00m00s.250"));
    // A null array means that TZ was not set at all, which differs from being set to an empty
    // value.
    if (oldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();
}

} // namespace
