// The set-selection window against a real engine and document.
#include "Dialogs/Export/Edits/SetSelectionDialog.h"
#include "Dialogs/Export/Edits/QDateTimeEdit2.h"

#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include <sndfile.h>

#include <QLabel>
#include <QPointer>

namespace {

// Runs the set-selection window without a parent and checks both directions: times typed into its
// edits must reach the document, and selections made through the engine must show up in its edits
// and labels.
class SetSelectionDialogTest : public SessionTest {
protected:
    ~SetSelectionDialogTest() override
    {
        // The dialog has to go before the base fixture is torn down, and a derived destructor runs
        // first. The QPointer is null if the dialog was already destroyed, so it is not deleted
        // twice.
        if (dialog)
            delete dialog.data();
    }
    SessionHandle* openTone(int rate)
    {
        const auto path = temp.file("voice.wav");
        // Four seconds of mono: 176400 frames at 44100 Hz, so the 2.0 s typed below (frame 88200)
        // is inside the file.
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate, rate * 4);
        return open(path);
    }
    void make()
    {
        dialog = new SetSelectionDialog(nullptr);
        // A child of a hidden window reports isVisible() as false, so the frequency label can only
        // be checked in a shown dialog.
        dialog->show();
    }
    QDateTimeEdit2* edit(const char* name) const
    {
        return dialog->findChild<QDateTimeEdit2*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const { return dialog->findChild<QLabel*>(QString::fromLatin1(name)); }
    // Types seconds into an edit as the user would (the change signal fires).
    void type(const char* name, double seconds)
    {
        QDateTimeEdit2* e = edit(name);
        // Only the time of day counts as the value, so seconds are added to midnight; UTC keeps
        // daylight saving changes out of the sum.
        const QDateTime base(QDate::currentDate(), QTime(0, 0), Qt::UTC);
        e->setDateTime(base.addMSecs(qint64(std::llround(seconds * 1000.0))));
    }

    QPointer<SetSelectionDialog> dialog;
};

TEST_F(SetSelectionDialogTest, WithoutADocumentEverythingIsZero)
{
    make();
    for (const char* name : { "m_selStartCtrl", "m_selEndCtrl", "m_selLengthCtrl" })
        EXPECT_EQ(edit(name)->time(), QTime(0, 0)) << name;
    // Typing without a document has to be harmless.
    type("m_selEndCtrl", 2.0);
    EXPECT_EQ(active(), nullptr);
}

TEST_F(SetSelectionDialogTest, TypedTimesBecomeTheSelectionAndTheCursor)
{
    SessionHandle* window = openTone(44100);
    make();
    type("m_selStartCtrl", 0.001);
    type("m_selEndCtrl", 0.005);
    // Half away from zero: 44.1 and 220.5 frames.
    EXPECT_EQ(window->selection(), FrameRange(44, 221));
    EXPECT_EQ(window->playbackCursor(), 44);
    // 221 - 44 = 177 frames, which is 4.01 ms and shows as 4 ms.
    EXPECT_EQ(edit("m_selLengthCtrl")->time(), QTime(0, 0, 0, 4));

    // An end before the start keeps the length.
    type("m_selEndCtrl", 0.0);
    // The length of 177 frames is kept, so the end returns to frame 221, or 5.01 ms.
    EXPECT_EQ(edit("m_selEndCtrl")->time(), QTime(0, 0, 0, 5));
    EXPECT_EQ(window->selection(), FrameRange(44, 221));

    // A typed length moves the end and leaves the start at 44.
    type("m_selLengthCtrl", 1.0);
    EXPECT_EQ(window->selection(), FrameRange(44, 44 + 44100));

    // A start equal to the end clears the selection and still moves the cursor.
    type("m_selStartCtrl", 2.0);
    type("m_selEndCtrl", 2.0);
    EXPECT_TRUE(window->selection().isEmpty());
    EXPECT_EQ(window->playbackCursor(), 88200);
}

TEST_F(SetSelectionDialogTest, ShortSelectionsShowTheirPeriodAndFrequency)
{
    SessionHandle* window = openTone(48000);
    make();
    // 120 frames at 48000 Hz last 2.5 ms, hence 400 Hz. Exactly one second still counts as a
    // period; 48048 frames, 1.001 s, are shown as a plain length.
    struct Case {
        FrameRange range;
        const char* lengthLabel;
        const char* frequency; // empty: hidden
    } cases[] = {
        { { 1000, 1120 }, "Period:", "400.000 Hz" },
        { { 0, 48000 }, "Period:", "1.000 Hz" },
        { { 0, 48048 }, "Length:", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        // Selects through the engine, so the dialog has to pick up a change it did not make
        // itself.
        engine.setSelection(c.range, true);
        EXPECT_EQ(window->selection(), c.range);
        EXPECT_EQ(label("m_lengthLabel")->text(), QLatin1String(c.lengthLabel));
        EXPECT_EQ(label("m_frequency")->isVisible(), *c.frequency != 0);
        if (*c.frequency)
            EXPECT_EQ(label("m_frequency")->text(), QLatin1String(c.frequency));
    }
}

TEST_F(SetSelectionDialogTest, AnEmptySelectionShowsTheCursorAsStart)
{
    SessionHandle* window = openTone(8000);
    // 100000 / 8000 = 12.5 s. That is past the 32000 frames of the file, and the edit is expected
    // to show it without clamping.
    window->setPlaybackCursor(100000, false);
    engine.clearSelection(true);
    make();
    EXPECT_EQ(edit("m_selStartCtrl")->time(), QTime(0, 0, 12, 500));
}

TEST(QDateTimeEdit2Test, TheFormatFollowsTheRoundedDuration)
{
    QDateTimeEdit2 edit;
    edit.setDisplayFormat(QStringLiteral("hh'h'mm'm'ss's'.zzz"));
    // 0.4 rounds to 0 and leaves the format set above in place, while 0.0 at the end of the table,
    // coming after an hour, does switch to seconds. The outcome depends on the previous call, so
    // the order matters.
    edit.adaptDisplayFormat(0.4);
    EXPECT_EQ(edit.displayFormat(), QStringLiteral("hh'h'mm'm'ss's'.zzz"));
    struct Case {
        double seconds;
        const char* format;
    } cases[] = {
        { 59.4, "ss's'.zzz" },
        { 59.5, "mm'm'ss's'.zzz" },
        { 3599.5, "hh'h'mm'm'ss's'.zzz" },
        { 0.0, "ss's'.zzz" },
    };
    // The same edit is used throughout. 59.4 rounds to 59 and needs seconds only, 59.5 rounds to
    // 60 and brings in minutes, 3599.5 rounds to 3600 and brings in hours.
    for (const Case& c : cases) {
        edit.adaptDisplayFormat(c.seconds);
        EXPECT_EQ(edit.displayFormat(), QLatin1String(c.format)) << c.seconds;
    }
}

} // namespace
