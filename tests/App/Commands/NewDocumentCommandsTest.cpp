// The Edit commands that make new documents, run on the program's own window with real documents:
// combine two mono documents to stereo, split a stereo document, convert to another format. The
// new documents' audio is written out and read back through libsndfile; the dialogs are doubles.
#include "App/Window/AppNewDocumentDialogs.h"
#include "AudioFiles/Store/FileManager.h"
#include "Dialogs/Export/Edits/CombineMonoToStereoDialog.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Runs the combine, split and convert commands and compares the audio of the new documents with
// the tones they were made from. DialogsDouble stands in for the user: a test sets its fields,
// takes the set of open documents, fires the command and looks for sessions that were not in the
// set. written() then saves a new document and reads the file back, so the checks cover the saved
// sound as well as the session's state. The last test leaves the double out and answers the
// program's own combine dialog.
constexpr int kRate = 44100;

// Answers the dialog calls from public fields and records what the commands report. The fields are
// read at the time of the call, so a test may change them between two commands.
class DialogsDouble : public MainWindowNewDocumentDialogs {
public:
    // Keeps a reference to its owner, because the command receives this object as a unique_ptr and
    // may destroy it before the test looks at the result.
    class ProgressDouble : public Progress {
    public:
        ProgressDouble(DialogsDouble& owner)
            : m_owner(owner)
        {
        }
        void startProgress(const QString&, bool) override { }
        // Cancelling takes effect here: the flag is copied from the owner at each report, and
        // false tells the caller to stop. isCancelled() therefore stays false until progress has
        // been reported at least once.
        bool setProgress(double) override
        {
            m_cancelled = m_owner.cancel;
            return !m_cancelled;
        }
        bool isCancelled() const override { return m_cancelled; }
        // One entry is added per call, so the list shows both how often a progress was finished
        // and with which result.
        void finish(bool success) override { m_owner.finishedWith.push_back(success); }

    private:
        DialogsDouble& m_owner;
        bool m_cancelled = false;
    };

    // The ids are filled in even when the answer is a refusal, so a command must go by the return
    // value and not by the ids.
    bool chooseMonoPair(QWidget*, int& left, int& right) override
    {
        left = leftId;
        right = rightId;
        return accept;
    }
    bool chooseFormat(QWidget*, SessionHandle&, int& r, int& c, int& b) override
    {
        r = rate;
        c = channels;
        b = bitDepth;
        return accept;
    }
    std::unique_ptr<Progress> createFileProgress(QWidget*, const QString& operation) override
    {
        operations.push_back(operation);
        return std::make_unique<ProgressDouble>(*this);
    }
    WaveViewLoadListener* createEditProgress(QWidget*, const QString&) override { return nullptr; }

    bool accept = true;
    int leftId = 0;
    int rightId = 0;
    int rate = 0;
    int channels = 0;
    int bitDepth = 0;
    bool cancel = false;
    std::vector<QString> operations;
    std::vector<bool> finishedWith;
};

class NewDocumentCommands : public ProgramWindowFixture {
protected:
    // The double is a member of this fixture and is destroyed after this body. The program's
    // dialogs are put back first, so that no pointer to the double stays installed.
    ~NewDocumentCommands() override { AppNewDocumentDialogs::install(); }

    // The double is installed after start(), so it is the last one set when the commands run.
    void startWithDouble()
    {
        start();
        MainWindowNewDocumentDialogs::install(&dialogs);
    }

    SessionHandle* open(const char* name, const std::vector<float>& samples, int channels,
        TestSupport::SampleFormat format = TestSupport::SampleFormat::Pcm16)
    {
        const auto wav = temp.file(name);
        TestSupport::writeWav(wav, samples, channels, kRate, format);
        return openDocument(wav);
    }

    // The action is enabled by force, since trigger() on a disabled one does nothing. This way the
    // command's own handling of unsuitable documents is run too; whether the window would offer
    // the command is checked separately with enabled().
    void trigger(int id)
    {
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->setEnabled(true);
        action->trigger();
        QCoreApplication::processEvents();
    }

    // Documents are told apart by the address of their session. A set taken before a command and
    // compared with one taken after it shows what was added or removed.
    std::set<SessionHandle*> documents() const
    {
        std::set<SessionHandle*> all;
        for (DocumentView* view : window->views())
            all.insert(&view->session());
        return all;
    }

    // The one document that was not open before.
    SessionHandle* newDocument(const std::set<SessionHandle*>& before) const
    {
        SessionHandle* found = nullptr;
        for (SessionHandle* each : documents())
            if (!before.count(each)) {
                // A second new document gives null as well, so the callers' check for non-null
                // also proves that exactly one was made.
                if (found)
                    return nullptr;
                found = each;
            }
        return found;
    }

    // The default FrameRange saves the whole document, as the sample counts in the tests confirm.
    // EXPECT is used because ASSERT cannot leave a function that returns a value.
    TestSupport::WavContents written(SessionHandle& session, const char* name)
    {
        const auto path = temp.file(name);
        EXPECT_TRUE(session.saveFileAs(path.string(), nullptr, nullptr, FrameRange()));
        return TestSupport::readSound(path);
    }

    // Finds message boxes that are open without blocking, by going through the application's
    // top-level widgets.
    static bool warningShown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                return true;
        return false;
    }

    DialogsDouble dialogs;
};

// Gives both the content of a file and the values expected back from it. Two seconds are 88200
// samples.
std::vector<float> tone(double frequency, double seconds)
{
    return TestSupport::sine(frequency, kRate, size_t(seconds * kRate), 0.5);
}

TEST_F(NewDocumentCommands, TwoMonoDocumentsOfDifferentLengthsCombineIntoOneStereoDocument)
{
    startWithDouble();
    SessionHandle* left = open("left.wav", tone(440.0, 3.0), 1);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_COMBINE_STEREO)) << "one non-empty mono document";
    SessionHandle* right = open("right.wav", tone(660.0, 5.0), 1);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_COMBINE_STEREO));
    // This range, frames 22050 to 88200, lies inside both documents and is set only on the left
    // one, so the new document can be seen to take it over.
    left->setViewRange(FrameRange(kRate / 2, 2 * kRate));

    dialogs.leftId = left->windowId();
    dialogs.rightId = right->windowId();
    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_COMBINE_STEREO);
    SessionHandle* combined = newDocument(before);
    ASSERT_NE(combined, nullptr);

    // The longer document sets the length: 5 s or 220500 frames, although the left one ends at
    // 132300.
    EXPECT_EQ(combined->endFrame(), 5 * kRate);
    EXPECT_TRUE(combined->isModified());
    EXPECT_EQ(combined->viewRange(), FrameRange(kRate / 2, 2 * kRate)) << "the left window's visible range";
    EXPECT_EQ(left->endFrame(), 3 * kRate);
    EXPECT_EQ(right->endFrame(), 5 * kRate);
    EXPECT_FALSE(left->isModified());

    const TestSupport::WavContents sound = written(*combined, "combined.wav");
    ASSERT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.sampleRate, kRate);
    // The low 16 bits of a libsndfile format hold the sample type, and 0x0002 is 16-bit PCM.
    EXPECT_EQ(sound.format & 0xffff, 0x0002) << "16-bit, as the left document";
    ASSERT_EQ(sound.samples.size(), size_t(2 * 5 * kRate));
    const std::vector<float> leftTone = tone(440.0, 3.0);
    const std::vector<float> rightTone = tone(660.0, 5.0);
    double leftError = 0.0;
    double rightError = 0.0;
    double leftTail = 0.0;
    // Samples are interleaved, left at 2 * frame and right at 2 * frame + 1. Up to frame 132300
    // the left side is compared with its tone; from there on only its loudest value is kept, which
    // must be exactly zero.
    for (size_t frame = 0; frame < size_t(5 * kRate); ++frame) {
        const float l = sound.samples[2 * frame];
        if (frame < leftTone.size())
            leftError = std::max(leftError, double(std::fabs(l - leftTone[frame])));
        else
            leftTail = std::max(leftTail, double(std::fabs(l)));
        rightError = std::max(rightError, double(std::fabs(sound.samples[2 * frame + 1] - rightTone[frame])));
    }
    // One 16-bit step is about 0.00003, so 0.001 leaves room for rounding but not for another
    // signal.
    EXPECT_LT(leftError, 1e-3);
    EXPECT_LT(rightError, 1e-3);
    EXPECT_EQ(leftTail, 0.0) << "the shorter document ends in silence";
}

TEST_F(NewDocumentCommands, ACancelledOrEmptyDocumentsCombineMakesNoDocument)
{
    startWithDouble();
    SessionHandle* left = open("left.wav", tone(440.0, 1.0), 1);
    ASSERT_NE(left, nullptr);
    // An empty new document is mono but holds no frame.
    ASSERT_NE(window->newView(true, QString(), nullptr), nullptr);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_COMBINE_STEREO));

    dialogs.accept = false;
    // Taken after the empty document was opened, so that document is not mistaken for a result.
    std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_COMBINE_STEREO);
    EXPECT_EQ(documents(), before);

    dialogs.accept = true;
    // The left id is valid this time, so the unknown right id alone has to stop the command.
    dialogs.leftId = left->windowId();
    dialogs.rightId = 4711;
    trigger(ActionID::ID_EDIT_COMBINE_STEREO);
    EXPECT_EQ(documents(), before) << "a window that is not open";
}

TEST_F(NewDocumentCommands, SplittingAStereoDocumentGivesALeftAndARightMonoDocument)
{
    startWithDouble();
    SessionHandle* mono = open("mono.wav", tone(440.0, 1.0), 1);
    ASSERT_NE(mono, nullptr);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_SPLIT_STEREO));

    const std::vector<float> l = tone(440.0, 2.0);
    const std::vector<float> r = tone(880.0, 2.0);
    SessionHandle* take = open("take.wav", TestSupport::interleave({ l, r }), 2);
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_SPLIT_STEREO));
    take->setViewRange(FrameRange(kRate / 4, kRate));
    // The user's own copy of the document outlasts the split.
    take->setSelection(FrameRange(0, 1000));
    ASSERT_TRUE(take->copyFromFile(false, 0, 7));
    // The selection served only the copy. It is removed because a split with a selection would
    // keep just the selected frames.
    take->setSelection(FrameRange());

    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_SPLIT_STEREO);
    SessionHandle* leftSide = nullptr;
    SessionHandle* rightSide = nullptr;
    // newDocument() would return null here, as a split makes two documents. They are told apart by
    // the suffix before the extension, and any other name is a failure.
    for (SessionHandle* each : documents()) {
        if (before.count(each))
            continue;
        if (each->displayName() == QLatin1String("take_L.wav"))
            leftSide = each;
        else if (each->displayName() == QLatin1String("take_R.wav"))
            rightSide = each;
        else
            ADD_FAILURE() << each->displayName().toStdString();
    }
    ASSERT_NE(leftSide, nullptr);
    ASSERT_NE(rightSide, nullptr);
    EXPECT_EQ(take->endFrame(), 2 * kRate);
    EXPECT_EQ(take->fileManager().getChannelCount(), 2);
    // The copy must still exist and cover the same 1000 frames; checking the pointer first keeps
    // the next line from using a null one.
    ASSERT_NE(take->document().copyBuffer(), nullptr);
    EXPECT_EQ(take->document().copyBuffer()->range(), FrameRange(0, 1000));

    // One body checks both sides, each against the tone that went into its channel. The sample
    // count is asserted before the loop because the loop indexes both lists by the expected size.
    for (auto [side, expected, name] :
        { std::tuple { leftSide, &l, "l.wav" }, std::tuple { rightSide, &r, "r.wav" } }) {
        EXPECT_EQ(side->viewRange(), FrameRange(kRate / 4, kRate)) << name;
        const TestSupport::WavContents sound = written(*side, name);
        ASSERT_EQ(sound.channels, 1) << name;
        ASSERT_EQ(sound.samples.size(), expected->size()) << name;
        double error = 0.0;
        for (size_t i = 0; i < expected->size(); ++i)
            error = std::max(error, double(std::fabs(sound.samples[i] - (*expected)[i])));
        EXPECT_LT(error, 1e-3) << name;
    }
}

TEST_F(NewDocumentCommands, SplittingWithASelectionKeepsOnlyTheSelectedRange)
{
    startWithDouble();
    const std::vector<float> l = tone(440.0, 2.0);
    const std::vector<float> r = tone(880.0, 2.0);
    SessionHandle* take = open("clip.wav", TestSupport::interleave({ l, r }), 2);
    ASSERT_NE(take, nullptr);
    // Half a second, frames 22050 to 44100, so each side must come out with 22050 samples.
    take->setSelection(FrameRange(kRate / 2, kRate));

    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_SPLIT_STEREO);
    std::set<QString> names;
    for (SessionHandle* each : documents()) {
        if (before.count(each))
            continue;
        names.insert(each->displayName());
        // Both sides are written to the same file name, which works because each is read back
        // before the next one is saved.
        const TestSupport::WavContents sound = written(*each, "side.wav");
        ASSERT_EQ(sound.samples.size(), size_t(kRate / 2));
        // Any name other than the left one is compared with the right channel; the check of the
        // names after the loop catches a wrong one.
        const std::vector<float>& source = each->displayName() == QLatin1String("clip_L.wav") ? l : r;
        EXPECT_NEAR(sound.samples[100], source[kRate / 2 + 100], 1e-3);
    }
    EXPECT_EQ(names, (std::set<QString> { QStringLiteral("clip_L.wav"), QStringLiteral("clip_R.wav") }));
}

TEST_F(NewDocumentCommands, ConvertingMakesADocumentNamedAfterTheChangesInTheNewFormat)
{
    startWithDouble();
    // Both channels carry the same tone, so one of them or their average gives the same mono
    // signal.
    const std::vector<float> l = tone(440.0, 1.0);
    const std::vector<float> r = tone(440.0, 1.0);
    SessionHandle* voice = open("voice.wav", TestSupport::interleave({ l, r }), 2);
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_CONVERT_FORMAT));
    voice->setViewRange(FrameRange(100, 20000));

    dialogs.rate = 48000;
    dialogs.channels = 1;
    // A code and not a number of bits: 1 shows up as 24bit in the document's name and is read back
    // as depth 1.
    dialogs.bitDepth = 1;
    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_CONVERT_FORMAT);
    SessionHandle* converted = newDocument(before);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->displayName(), QStringLiteral("voice_48k_24bit_mono.wav"));
    EXPECT_EQ(dialogs.operations, std::vector<QString> { QStringLiteral("Converting file format") });
    EXPECT_EQ(dialogs.finishedWith, std::vector<bool> { true });
    // The visible range is expected with the same frame numbers, not scaled to the new rate.
    EXPECT_EQ(converted->viewRange(), FrameRange(100, 20000));
    // One second grows from 44100 to 48000 frames; the conversion may be off by two.
    EXPECT_NEAR(converted->endFrame(), 48000, 2);
    uint32_t rate = 0;
    int channels = 0;
    uint32_t depth = 0;
    ASSERT_TRUE(converted->constFileManager().getFileFormat(rate, channels, depth));
    EXPECT_EQ(rate, 48000u);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(depth, 1u);
    EXPECT_EQ(voice->endFrame(), kRate);
    EXPECT_EQ(voice->fileManager().getChannelCount(), 2);

    const TestSupport::WavContents sound = written(*converted, "converted.wav");
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, 48000);
    // A 440 Hz tone still: about 48000 / 440 samples between rising zero crossings.
    int crossings = 0;
    // A crossing is counted where a sample at or below zero is followed by one above it, which
    // happens once per period. The first 1000 samples and those from 40000 on are left out, away
    // from the ends of the file. The 39000 in between give 39000 * 440 / 48000, or 357 in whole
    // numbers.
    for (size_t i = 1000; i + 1 < 40000; ++i)
        crossings += sound.samples[i] <= 0.0f && sound.samples[i + 1] > 0.0f;
    EXPECT_NEAR(crossings, 39000 * 440 / 48000, 2);
}

TEST_F(NewDocumentCommands, ACancelledConversionLeavesNoWindowAndNoWarning)
{
    startWithDouble();
    SessionHandle* voice = open("voice.wav", tone(440.0, 2.0), 1);
    ASSERT_NE(voice, nullptr);
    dialogs.rate = 22050;
    dialogs.channels = 1;
    dialogs.bitDepth = 0;
    // The dialog is accepted but the first progress report returns false, so the conversion starts
    // and is then stopped.
    dialogs.cancel = true;
    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_CONVERT_FORMAT);
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(dialogs.finishedWith, std::vector<bool> { false });
    EXPECT_FALSE(warningShown());
    EXPECT_EQ(voice->endFrame(), 2 * kRate);

    // Now the dialog itself is refused. No progress may be finished, so the list keeps its one
    // entry from the run before.
    dialogs.accept = false;
    trigger(ActionID::ID_EDIT_CONVERT_FORMAT);
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(dialogs.finishedWith.size(), 1u) << "a cancelled dialog converts nothing";
}

TEST_F(NewDocumentCommands, TheProgramsCombineDialogHandsOverThePairItShows)
{
    // Plain start() leaves the double out, so the program's own dialog opens.
    start();
    SessionHandle* a = open("a.wav", tone(440.0, 1.0), 1);
    SessionHandle* b = open("b.wav", tone(660.0, 2.0), 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The dialog lists the documents by title: a.wav left, b.wav right.
    bool accepted = false;
    // The modal dialog runs its own event loop inside trigger(), which does not return until the
    // dialog closes. The timer has to be set beforehand; it fires in that inner loop and accepts
    // the dialog.
    QTimer::singleShot(0, [&accepted] {
        if (auto* dialog = qobject_cast<CombineMonoToStereoDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
            accepted = true;
        }
    });
    const std::set<SessionHandle*> before = documents();
    trigger(ActionID::ID_EDIT_COMBINE_STEREO);
    ASSERT_TRUE(accepted);
    SessionHandle* combined = newDocument(before);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->endFrame(), 2 * kRate);
    const TestSupport::WavContents sound = written(*combined, "ab.wav");
    ASSERT_EQ(sound.channels, 2);
    const std::vector<float> left = tone(440.0, 1.0);
    // Index 2 * 1000 is the left sample of frame 1000, which shows that a.wav went to the left.
    EXPECT_NEAR(sound.samples[2 * 1000], left[1000], 1e-3);
    // Frame 44110 is ten frames past the end of a.wav, where the left side must be silent.
    EXPECT_EQ(sound.samples[2 * (kRate + 10)], 0.0f);
}

} // namespace
