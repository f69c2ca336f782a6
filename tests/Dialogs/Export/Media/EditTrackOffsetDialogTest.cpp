// The track-offset window over a real two-track document: moves, typed starts, zeroing and
// auto-align as undoable edits, and what it enables and says.
#include "Dialogs/Export/Media/EditTrackOffsetDialog.h"

#include "Media/MediaHostDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tables/NumericItemDelegate.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <cstdlib>
#include <memory>

namespace {

using TestSupport::SampleFormat;

// Eight frames make one millisecond, which keeps the conversions below easy to follow: 12.5 ms is
// 100 frames.
constexpr int kRate = 8000;
// Two seconds of audio, the length of the reference and of every take.
constexpr int32_t kFrames = 16000;

// Noise heard from frame `from` on, so that one lag fits; seed picks an unrelated event.
std::vector<float> takeOf(int32_t from, unsigned seed = 7)
{
    // The noise is 4000 frames longer than a take, so a take that starts up to 4000 frames in is
    // still filled to its end. With `from` at 1000 it holds frames 1000 to 16999.
    const std::vector<float> whole = TestSupport::whiteNoise(size_t(kFrames + 4000), 0.5, seed);
    std::vector<float> take(size_t(kFrames), 0.0f);
    for (int32_t i = 0; i < kFrames; ++i) {
        // Frames before the start or after the end of the noise stay silent, so a negative `from`
        // gives leading silence.
        const int64_t source = int64_t(i) + from;
        if (source >= 0 && source < int64_t(whole.size()))
            take[size_t(i)] = whole[size_t(source)];
    }
    return take;
}

// Opens a one-track document first; tests add the second track with addTake(). The added take
// becomes stream 1, shown in row 0, and the reference moves to stream 2 in row 1. Stream numbers
// therefore count from one and rows from zero.
class EditTrackOffsetDialogTest : public SessionTest {
protected:
    EditTrackOffsetDialogTest()
    {
        const auto reference = temp.file("reference.wav");
        TestSupport::writeWav(reference, takeOf(0), 1, kRate, SampleFormat::Pcm16);
        window = open(reference);
    }
    // Runs before the members and the base class are torn down, so the dialog goes while its host
    // and document still exist. The pointer is null if the dialog has already been deleted.
    ~EditTrackOffsetDialogTest() override
    {
        if (dialog)
            delete dialog.data();
    }

    // Takes made with the same seed share one event and differ in where they start in it. A failed
    // assertion leaves just this helper, not the test that called it.
    void addTake(int32_t from, unsigned seed = 7)
    {
        const auto path = temp.file("take.wav");
        TestSupport::writeWav(path, takeOf(from, seed), 1, kRate, SampleFormat::Float32);
        ASSERT_TRUE(window->addTake(path.string(), nullptr));
    }
    // The mask chooses which tracks start checked.
    void openDialog(uint32_t mask)
    {
        dialog = EditTrackOffsetDialog::showDialog(mask);
        ASSERT_TRUE(dialog);
    }
    template <typename Widget> Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    // The top item is a group and the streams are its children. The cell helpers need that group,
    // so they must not be used once the dialog has emptied its list.
    QStandardItemModel* model() const
    {
        return qobject_cast<QStandardItemModel*>(child<QTreeView>("m_streamList")->model());
    }
    // The name and start cells of the row of an audio stream (0 first track).
    QStandardItem* nameCell(int row) const { return model()->item(0)->child(row, 0); }
    QStandardItem* startCell(int row) const { return model()->item(0)->child(row, 1); }
    void click(const char* button) const { child<QPushButton>(button)->click(); }
    QString hint() const { return child<QLabel>("m_hint")->text(); }
    void setAmount(double value, const char* editor = "m_amount")
    {
        child<NumericEditWidget>(editor)->spinBox()->setValue(value);
    }
    FileSessionImplementation& doc() { return window->document(); }

    // Installs itself when constructed, which is before any test can open a dialog.
    MediaHostDouble host;
    SessionHandle* window = nullptr;
    // Guarded, because the dialog may be deleted by something other than the fixture.
    QPointer<EditTrackOffsetDialog> dialog;
};

TEST_F(EditTrackOffsetDialogTest, MovesTheCheckedStreamByEachUnitAndUndoes)
{
    addTake(0);
    openDialog(EditTrackOffsetDialog::FirstTrack);
    ASSERT_EQ(model()->item(0)->rowCount(), 2);
    EXPECT_EQ(nameCell(0)->checkState(), Qt::Checked);
    EXPECT_EQ(nameCell(1)->checkState(), Qt::Unchecked);

    // The cases build on each other: 12.5 ms later is 0 + 100 frames, 30 samples earlier leaves
    // 70, and 100 earlier leaves -30. Unit 0 is milliseconds and unit 1 is samples.
    struct Case {
        int unit;
        double amount;
        const char* button;
        int32_t expected; // the first track's start afterwards
        const char* text;
    } cases[] = {
        { 0, 12.5, "m_laterButton", 100, "+12.500 ms" },
        { 1, 30, "m_earlierButton", 70, "+70 samples" },
        { 1, 100, "m_earlierButton", -30, "-30 samples" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* unit = child<QComboBox>("m_unit");
        // Looked up by value, since the rows depend on which units are offered.
        unit->setCurrentIndex(unit->findData(c.unit));
        setAmount(c.amount);
        click(c.button);
        EXPECT_EQ(doc().streamOffset(1), c.expected);
        EXPECT_EQ(startCell(0)->text(), QLatin1String(c.text));
    }
    // The unchecked reference has kept its start through all three moves, even when the other
    // track went below zero.
    EXPECT_EQ(doc().streamOffset(2), 0);

    // 2 m at 8 kHz: round(2 / 343 * 8000) = 47 frames, about 5.8 ms.
    EXPECT_EQ(child<QLabel>("m_distanceHint")->text(), QStringLiteral("= 5.8 ms"));
    click("m_distanceButton");
    // The distance moves the checked stream earlier: -30 - 47 = -77.
    EXPECT_EQ(doc().streamOffset(1), -77);

    // Undone on the document, not through the dialog. One step takes back just the last click.
    doc().undo();
    EXPECT_EQ(doc().streamOffset(1), -30);
    click("m_zeroButton");
    EXPECT_EQ(doc().streamOffset(1), 0);
    doc().undo();
    EXPECT_EQ(doc().streamOffset(1), -30);
}

TEST_F(EditTrackOffsetDialogTest, ATypedStartIsOneEditAndTheSameStartNone)
{
    addTake(0);
    openDialog(EditTrackOffsetDialog::FirstTrack);
    // The history cursor moves by one per edit, so it shows both a missing and a surplus undo
    // step.
    const int before = doc().history().cursor();
    // This row is not checked and moves all the same: a typed start does not depend on the check
    // marks.
    startCell(1)->setData(25.0, NumericValueRole); // ms: 200 frames
    EXPECT_EQ(doc().streamOffset(2), 200);
    EXPECT_EQ(doc().history().cursor(), before + 1);
    EXPECT_EQ(startCell(1)->text(), QStringLiteral("+25.000 ms"));
    startCell(1)->setData(25.0, NumericValueRole);
    EXPECT_EQ(doc().history().cursor(), before + 1);
}

TEST_F(EditTrackOffsetDialogTest, WhatIsEnabledFollowsTheChecksAndTheAmount)
{
    addTake(0);
    openDialog(EditTrackOffsetDialog::FirstTrack | EditTrackOffsetDialog::SecondTrack);
    EXPECT_FALSE(child<QPushButton>("m_laterButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("m_distanceButton")->isEnabled());
    EXPECT_EQ(hint(),
        QStringLiteral("Every stream is checked, so there is nothing left for them to move against."));
    EXPECT_FALSE(child<QPushButton>("m_zeroButton")->isEnabled());
    // Aligning stays possible with both streams checked, unlike moving.
    EXPECT_TRUE(child<QPushButton>("m_autoAlignButton")->isEnabled());

    nameCell(0)->setCheckState(Qt::Unchecked);
    nameCell(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(hint(), QStringLiteral("Check at least one stream to move."));
    nameCell(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(hint().isEmpty());
    EXPECT_TRUE(child<QPushButton>("m_laterButton")->isEnabled());
    // 0.05 ms rounds to 0 frames at 8 kHz.
    setAmount(0.05);
    EXPECT_FALSE(child<QPushButton>("m_laterButton")->isEnabled());
    // A centimetre is 0.01 / 343 * 8000 = 0.23 frames, which also rounds to none.
    setAmount(0.01, "m_distance");
    EXPECT_FALSE(child<QPushButton>("m_distanceButton")->isEnabled());

    // A second opening only raises the window.
    EXPECT_EQ(EditTrackOffsetDialog::showDialog(EditTrackOffsetDialog::FirstTrack), dialog.data());
    // The mask of the second call is ignored. Otherwise the user's own check marks would be lost
    // when the window is raised.
    EXPECT_EQ(nameCell(0)->checkState(), Qt::Unchecked);
}

TEST_F(EditTrackOffsetDialogTest, ChangingTheUnitConvertsThroughWholeFrames)
{
    openDialog(EditTrackOffsetDialog::FirstTrack);
    // The host double reports a frame rate of 0, so video frames are not offered as a unit.
    EXPECT_EQ(child<QComboBox>("m_unit")->findData(int(EditTrackOffsetDialog::VideoFrames)), -1);
    // 10 ms becomes 80 samples and 80 samples become 10 ms again, so nothing is lost on the way
    // back.
    setAmount(10.0);
    auto* unit = child<QComboBox>("m_unit");
    unit->setCurrentIndex(unit->findData(int(EditTrackOffsetDialog::Samples)));
    EXPECT_DOUBLE_EQ(child<NumericEditWidget>("m_amount")->spinBox()->value(), 80.0);
    unit->setCurrentIndex(unit->findData(int(EditTrackOffsetDialog::Milliseconds)));
    EXPECT_DOUBLE_EQ(child<NumericEditWidget>("m_amount")->spinBox()->value(), 10.0);
    // The document has one track here and nothing to align it with.
    EXPECT_FALSE(child<QPushButton>("m_autoAlignButton")->isEnabled());
}

TEST_F(EditTrackOffsetDialogTest, AutoAlignFindsAKnownLagAndUndoes)
{
    // The added take, now the first track, starts 1000 frames into the event.
    addTake(1000);
    openDialog(EditTrackOffsetDialog::FirstTrack);
    click("m_autoAlignButton");
    // The estimate may be one frame off. The confidence behind the fixed part of the hint is left
    // unchecked.
    EXPECT_LE(std::abs(doc().streamOffset(1) - 1000), 1) << doc().streamOffset(1);
    EXPECT_TRUE(
        hint().startsWith(QStringLiteral("Auto-aligned: take.wav now starts 125.0 ms later. Confidence ")))
        << hint().toStdString();

    // The second click measures from the aligned position, finds nothing to do and makes no edit.
    // That is why the single undo below returns to the start of 0.
    click("m_autoAlignButton");
    EXPECT_EQ(hint(), QStringLiteral("The audio tracks are already aligned."));
    doc().undo();
    EXPECT_EQ(doc().streamOffset(1), 0);
}

TEST_F(EditTrackOffsetDialogTest, AnyMeasuredLagIsAppliedAndOnlyNoLagChangesNothing)
{
    // Unrelated takes still give a lag: it is applied, as one edit.
    addTake(1000, 99);
    openDialog(EditTrackOffsetDialog::FirstTrack);
    const int before = doc().history().cursor();
    // Measured before the click, which would change the offset. The lag must not be 0, or the
    // expected edit would not take place.
    const LagEstimate measured = window->measureTakeLag(nullptr);
    ASSERT_TRUE(measured.valid);
    ASSERT_NE(measured.lag, 0);
    click("m_autoAlignButton");
    EXPECT_EQ(doc().streamOffset(1), measured.lag);
    EXPECT_EQ(doc().history().cursor(), before + 1);
    EXPECT_TRUE(hint().startsWith(QStringLiteral("Auto-aligned: take.wav now starts ")))
        << hint().toStdString();

    // A silent take gives none.
    const auto silent = temp.file("silent.wav");
    TestSupport::writeWav(silent, std::vector<float>(size_t(kFrames), 0.0f), 1, kRate, SampleFormat::Pcm16);
    ASSERT_TRUE(window->addTake(silent.string(), nullptr));
    // The test tells the dialog itself that the document has changed, so that the list shows the
    // new take.
    dialog->dataModified(window);
    // Read after the take was added, so that only what the click does is counted.
    const int added = doc().history().cursor();
    click("m_autoAlignButton");
    EXPECT_EQ(hint(), QStringLiteral("The two audio tracks do not appear to correlate. Nothing changed."));
    EXPECT_EQ(doc().streamOffset(1), 0);
    EXPECT_EQ(doc().history().cursor(), added);
}

TEST_F(EditTrackOffsetDialogTest, ATypedStartIsTakenWhenTheDocumentCanHoldIt)
{
    addTake(0);
    openDialog(EditTrackOffsetDialog::FirstTrack);
    // The editor keeps what is typed within a billion milliseconds either way.
    auto* delegate
        = qobject_cast<NumericItemDelegate*>(child<QTreeView>("m_streamList")->itemDelegateForColumn(1));
    ASSERT_TRUE(delegate);
    // Created without a parent widget, so the pointer has to own it.
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(nullptr, QStyleOptionViewItem(), startCell(0)->index()));
    auto* numeric = qobject_cast<NumericEditWidget*>(editor.get());
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->spinBox()->minimum(), -1e9);
    EXPECT_EQ(numeric->spinBox()->maximum(), 1e9);
    editor.reset();

    // A negative start puts the take first: the reference follows it by as much.
    startCell(0)->setData(-300.0, NumericValueRole); // ms: -2400 frames
    EXPECT_EQ(doc().streamOffset(1), -2400);
    EXPECT_EQ(doc().streamOffset(2), 0);
    // The shift is held as silence in front of the other track: the take has no lead-in and the
    // reference gets 2400 frames, making the document 16000 + 2400 = 18400 frames long.
    EXPECT_EQ(doc().primaryStore().getDataManager().leadIn(), 0);
    EXPECT_EQ(doc().secondStore()->getDataManager().leadIn(), 2400);
    EXPECT_EQ(doc().documentLength(), kFrames + 2400);
    EXPECT_EQ(startCell(0)->text(), QStringLiteral("-300.000 ms"));
    EXPECT_TRUE(hint().isEmpty()) << hint().toStdString();

    // Starts that would put the document past its last frame: nothing changes.
    const int before = doc().history().cursor();
    // 268435000 ms is 2147480000 frames, which still fits a 32-bit frame number by itself; the
    // 16000 frames of the take push its end past 2147483647. The two other values are 8000000000
    // frames either way and do not fit at all.
    for (const double ms : { 1e9, 268435000.0, -1e9 }) {
        SCOPED_TRACE(ms);
        startCell(0)->setData(ms, NumericValueRole);
        EXPECT_EQ(hint(), QStringLiteral("Could not adjust the offset. See the log for details."));
        EXPECT_EQ(doc().streamOffset(1), -2400);
        EXPECT_EQ(doc().documentLength(), kFrames + 2400);
        EXPECT_EQ(doc().history().cursor(), before);
        // The cell drops the refused entry and shows the start that the document still has.
        EXPECT_EQ(startCell(0)->text(), QStringLiteral("-300.000 ms"));
    }
}

TEST_F(EditTrackOffsetDialogTest, FollowsTheDocumentAndItsClosing)
{
    openDialog(EditTrackOffsetDialog::FirstTrack);
    ASSERT_EQ(model()->item(0)->rowCount(), 1);
    addTake(0);
    dialog->dataModified(window);
    ASSERT_EQ(model()->item(0)->rowCount(), 2);
    // Rebuilding the list for the added track leaves the first row checked.
    EXPECT_EQ(nameCell(0)->checkState(), Qt::Checked);

    // The dialog must let go of the document on this call. The session itself is still open here.
    dialog->sessionClosing(window);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(hint(), QStringLiteral("No file is open."));
    EXPECT_FALSE(child<QPushButton>("m_zeroButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("m_autoAlignButton")->isEnabled());
}

} // namespace
