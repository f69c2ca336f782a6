// Edits in the program's window, on a real document of 2 s at 16 kHz: white noise for the first
// second, silence after it (noise fills the spectrogram's columns and has no pitch line over
// them). Each edit marks the document modified (the titles gain " *", Save is enabled) and the
// spectrogram and the waveform show the edited audio where it changed, while what the edit left
// alone stays as it was drawn. A recorded take marks its new document modified too.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "EngineDoubles.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Time/WaveView/WaveViewBase.h"
#include "Window/ProgramWindowFixture.h"
#include "Window/SettledGrab.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using ProgramWindowTest::waitFor;

constexpr int kRate = 16000;

// A time range of the document, in seconds.
struct Seconds {
    double from;
    double to;
};

// Shares of differing pixels: an edit changes at least this much of the spectrogram, or of the
// waveform (whose band covers less of its view), where the audio changed, a redraw of the same
// audio at most the last.
constexpr double kChanged = 0.3;
constexpr double kWaveChanged = 0.1;
constexpr double kSame = 0.01;
constexpr double kLineChanged = 0.02;

class EditedDocumentViews : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start());
        // A modified document closes without the save question between the cases.
        engine.getOptions().closeFilesWithoutConfirmation = true;
    }

    // Opens a new file of the noise and the silence and waits until its views show the noise.
    void openNoiseThenSilence(const std::string& name)
    {
        std::vector<float> samples = TestSupport::whiteNoise(2 * kRate, 0.3);
        std::fill(samples.begin() + kRate, samples.end(), 0.0f);
        const auto wav = temp.file(name);
        TestSupport::writeWav(wav, samples, 1, kRate, TestSupport::SampleFormat::Pcm16);
        session = openDocument(wav);
        ASSERT_NE(session, nullptr);
        ASSERT_NO_FATAL_FAILURE(findViews());
        // The first 1.9 s show at least, the noise drawn against the silence.
        const bool shown = waitFor([&] {
            const FrameRange frames = spectrogram->frameRangeShown();
            if (spectrogram->viewWidth() < 100 || wave->geometry().width() < 100 || frames.start > 0
                || frames.end < kRate * 19 / 10)
                return false;
            return changedShare(grab(), spectrogramRect({ 0.2, 0.8 }), spectrogramRect({ 1.2, 1.8 })) > kChanged;
        });
        grab().save("/tmp/app-edited-opened.png");
        ASSERT_TRUE(shown) << "the noise shows in the spectrogram; frames " << spectrogram->frameRangeShown().start
                           << " to " << spectrogram->frameRangeShown().end << ", grab /tmp/app-edited-opened.png";
    }

    // The active document window's spectrogram and time ruler.
    void findViews()
    {
        document = dynamic_cast<GraphDocumentView*>(window->activeView());
        ASSERT_NE(document, nullptr);
        TrevalonGraphView& container = document->container();
        ASSERT_TRUE(waitFor([&] {
            return container.view(TrevalonGraphView::PrimaryFrequencyItem)
                && container.view(TrevalonGraphView::TimeRulerItem);
        }));
        spectrogram = dynamic_cast<FrequencyView*>(container.view(TrevalonGraphView::PrimaryFrequencyItem));
        wave = dynamic_cast<WaveViewBase*>(container.view(TrevalonGraphView::TimeRulerItem));
        ASSERT_NE(spectrogram, nullptr);
        ASSERT_NE(wave, nullptr);
    }

    QImage grab() { return window->documentPanes()->graphWindow()->grabOpaqueImage(); }

    // A grab once two in a row agree.
    QImage settledGrab()
    {
        QImage image;
        EXPECT_TRUE(ProgramWindowTest::settledGrab([&] { return grab(); }, image));
        return image;
    }

    // The columns of a time range of a view, in the grab, over the rows given.
    static QRect columns(const QRect& view, double x0, double x1, int top, int bottom)
    {
        const int left = int(std::lround(std::min(x0, x1)));
        const int right = int(std::lround(std::max(x0, x1)));
        return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(view);
    }
    // Over the spectrogram's rows from 100 Hz to 4 kHz.
    QRect spectrogramRect(Seconds t) const
    {
        const QRect view = spectrogram->geometry();
        const FrameRange shown = spectrogram->frameRangeShown();
        const auto x = [&](double seconds) {
            return view.left() + (seconds * kRate - shown.start) / double(shown.length()) * view.width();
        };
        const auto y = [&](double hertz) {
            return view.top() + spectrogram->viewHeight() - 1 - int(std::lround(spectrogram->pixelOfFrequency(hertz)));
        };
        return columns(view, x(t.from), x(t.to), y(4000.0), y(100.0));
    }
    // Over the middle three quarters of the waveform's height.
    QRect waveRect(Seconds t) const
    {
        const QRect view = wave->geometry();
        const AxisMapping mapping = wave->frameMapping();
        return columns(view, view.left() + mapping.valueToPixel(t.from * kRate),
            view.left() + mapping.valueToPixel(t.to * kRate), view.top() + view.height() / 8,
            view.bottom() - view.height() / 8);
    }

    // The share of the pixels of a rectangle whose colour differs between two grabs by more than
    // a faint shade.
    static double share(const QImage& a, const QImage& b, const QRect& rect)
    {
        int differing = 0;
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                differing += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                        + std::abs(p.blue() - q.blue())
                    > 48;
                ++n;
            }
        return n > 0 ? double(differing) / n : 0.0;
    }
    // The share of the pixels of rect that differ from those of other, a rectangle of the same
    // size in the same grab.
    static double changedShare(const QImage& image, const QRect& rect, const QRect& other)
    {
        const QRect common(QPoint(0, 0), rect.size().boundedTo(other.size()));
        return share(image.copy(rect).copy(common), image.copy(other).copy(common), common);
    }

    SessionHandle* session = nullptr;
    GraphDocumentView* document = nullptr;
    FrequencyView* spectrogram = nullptr;
    // The time ruler's waveform of the whole document.
    WaveViewBase* wave = nullptr;
};

} // namespace

TEST_F(EditedDocumentViews, EveryEditMarksTheDocumentAndRedrawsWhereTheAudioChanged)
{
    struct Case {
        const char* name;
        // Selects (or places the cursor) before the edit; the edit itself.
        std::function<void()> prepare;
        std::function<void()> edit;
        // Where the grabs must differ, and where they must not (to 0: not checked), in seconds of
        // the document after the edit; clear of the edit by more than an analysis window. The
        // time ruler shows the whole document: its waveform is compared where the edit left
        // the length.
        Seconds changed;
        Seconds unchanged;
    };
    const auto select = [this](double from, double to) {
        return [this, from, to] {
            session->setSelection(FrameRange(int32_t(from * kRate), int32_t(to * kRate)));
            session->setPlaybackCursor(int32_t(from * kRate), false);
        };
    };
    const auto command = [this](int id) { return [this, id] { trigger(id); }; };
    const Case cases[] = {
        { "reverse", command(ActionID::ID_EDIT_SELECT_ALL), command(ActionID::ID_EDIT_REVERSE), { 0.1, 1.9 }, {} },
        { "silence", select(0.0, 0.5), command(ActionID::ID_EDIT_REPLACEWITHSILENCE), { 0.1, 0.4 }, { 1.3, 1.9 } },
        { "fade-out", select(0.0, 1.0), command(ActionID::ID_EDIT_FADEOUT), { 0.7, 0.95 }, { 1.3, 1.9 } },
        { "delete", select(0.5, 1.0), command(ActionID::ID_EDIT_CLEAR), { 0.6, 0.95 }, { 0.05, 0.3 } },
        { "cut", select(0.5, 1.0), command(ActionID::ID_EDIT_CUT), { 0.6, 0.95 }, { 0.05, 0.3 } },
        { "paste", [this] {
             session->setSelection(FrameRange(0, kRate / 2));
             trigger(ActionID::ID_EDIT_COPY);
             session->setSelection(FrameRange(kRate + kRate / 4, kRate + kRate * 3 / 4));
             session->setPlaybackCursor(kRate + kRate / 4, false);
         },
            command(ActionID::ID_EDIT_PASTE), { 1.3, 1.7 }, { 0.1, 0.9 } },
        { "normalise", select(0.0, 2.0), [this] { session->normalizeSelection(false, 0.0f); },
            { 0.1, 0.9 }, { 1.3, 1.9 } },
        { "insert-silence", select(0.0, 0.0), [this] { session->insertSilence(0.5); },
            { 0.1, 0.4 }, {} },
        { "generate-sound", select(0.0, 0.0),
            [this] { ASSERT_TRUE(session->insertGeneratedSound()); }, { 2.1, 2.4 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".wav";
        ASSERT_NO_FATAL_FAILURE(openNoiseThenSilence(name));
        const QString title = QString::fromStdString(name) + QStringLiteral(" - Tonaspect Video");
        const QString modified = QString::fromStdString(name) + QStringLiteral(" * - Tonaspect Video");
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_FALSE(enabled(ActionID::ID_FILE_SAVE));
        c.prepare();
        // The selection and the cursor are drawn before the edit, so that only the edit differs.
        const QImage before = settledGrab();
        const int32_t length = session->endFrame();

        ASSERT_NO_FATAL_FAILURE(c.edit());
        EXPECT_EQ(window->windowTitle(), modified);
        EXPECT_TRUE(enabled(ActionID::ID_FILE_SAVE));
        EXPECT_TRUE(enabled(ActionID::ID_FILE_SAVEALL));

        QImage after;
        const bool redrawn = waitFor([&] {
            after = grab();
            return share(before, after, spectrogramRect(c.changed)) > kChanged
                && share(before, after, waveRect(c.changed)) > kWaveChanged;
        });
        after = settledGrab();
        const std::string file = std::string("/tmp/app-edited-") + c.name;
        before.save(QString::fromStdString(file + "-before.png"));
        after.save(QString::fromStdString(file + "-after.png"));
        EXPECT_TRUE(redrawn) << "spectrogram " << share(before, after, spectrogramRect(c.changed)) << ", wave "
                             << share(before, after, waveRect(c.changed)) << "; grabs saved as " << file
                             << "-before.png and -after.png";
        if (c.unchanged.to > 0.0) {
            EXPECT_LT(share(before, after, spectrogramRect(c.unchanged)), kSame) << file;
            if (session->endFrame() == length)
                EXPECT_LT(share(before, after, waveRect(c.unchanged)), kSame) << file;
        }
        trigger(ActionID::ID_FILE_CLOSE);
        ASSERT_TRUE(waitFor([&] { return window->activeView() == nullptr; }));
    }
}

// Every window of the document follows: both titles gain " *". Undoing the edit shows the audio
// as it was, but the document stays modified until it is saved; saving makes it clean again.
TEST_F(EditedDocumentViews, UndoShowsTheAudioAgainAndSavingMakesEveryWindowClean)
{
    ASSERT_NO_FATAL_FAILURE(openNoiseThenSilence("undo.wav"));
    const int otherId = window->createAnotherView(session);
    ASSERT_GE(otherId, 0);
    DocumentView* other = window->viewOfWindow(otherId);
    ASSERT_NE(other, nullptr);
    engine.activateSession(session, false);
    ASSERT_TRUE(waitFor([&] { return window->activeView() == document; }));
    ASSERT_TRUE(waitFor([&] { return spectrogram->frameRangeShown().end >= kRate * 19 / 10; }));
    EXPECT_EQ(document->title(), QStringLiteral("undo.wav:1"));
    EXPECT_EQ(other->title(), QStringLiteral("undo.wav:2"));

    trigger(ActionID::ID_EDIT_SELECT_ALL);
    const QImage selected = settledGrab();
    trigger(ActionID::ID_EDIT_REVERSE);
    EXPECT_EQ(document->title(), QStringLiteral("undo.wav:1 *"));
    EXPECT_EQ(other->title(), QStringLiteral("undo.wav:2 *"));
    const Seconds noise { 0.1, 0.9 };
    const Seconds silence { 1.1, 1.9 };
    ASSERT_TRUE(waitFor([&] { return share(selected, grab(), spectrogramRect(noise)) > kChanged; }));
    const QImage reversed = settledGrab();

    // The noise is back at the start and the silence after it, in both views.
    trigger(ActionID::ID_EDIT_UNDO);
    QImage undone;
    const bool shownAgain = waitFor([&] {
        undone = grab();
        return share(reversed, undone, spectrogramRect(noise)) > kChanged
            && share(reversed, undone, spectrogramRect(silence)) > kChanged
            && share(reversed, undone, waveRect(noise)) > kWaveChanged
            && share(reversed, undone, waveRect(silence)) > kWaveChanged;
    });
    undone = settledGrab();
    undone.save("/tmp/app-edited-undone.png");
    EXPECT_TRUE(shownAgain) << "grab saved as /tmp/app-edited-undone.png";
    // A change was made and taken back: what is shown is not what was saved until it is saved.
    EXPECT_TRUE(session->isModified());
    EXPECT_EQ(document->title(), QStringLiteral("undo.wav:1 *"));
    EXPECT_TRUE(enabled(ActionID::ID_FILE_SAVE));

    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_TRUE(waitFor([&] {
        const QImage redone = grab();
        return share(undone, redone, spectrogramRect(noise)) > kChanged
            && share(undone, redone, waveRect(noise)) > kWaveChanged;
    })) << "redo shows the edit again";

    ASSERT_TRUE(document->container().saveSilently());
    EXPECT_FALSE(session->isModified());
    EXPECT_EQ(document->title(), QStringLiteral("undo.wav:1"));
    EXPECT_EQ(other->title(), QStringLiteral("undo.wav:2"));
    EXPECT_FALSE(enabled(ActionID::ID_FILE_SAVE));
    EXPECT_FALSE(enabled(ActionID::ID_FILE_SAVEALL));
}

// A take recorded by the Record command, or by the engine's start as the start-up recording ("-r")
// makes it, marks its document modified like any edit: the title gains " *", Save is enabled and
// the time ruler's waveform shows the take.
TEST_F(EditedDocumentViews, ARecordedTakeMarksItsDocumentModified)
{
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    devices.inputSamplingRate2 = kRate;
    devices.inputBitDepthType = Bits16;
    devices.inputChannelFormat3 = Mono;
    engine.getOptions().insertSilenceAfterTake = 0.0;
    const struct {
        const char* name;
        std::function<void()> start;
    } cases[] = {
        { "record command", [this] { trigger(ActionID::ID_TOOLS_STARTANALYZER); } },
        { "start-up recording", [this] { engine.startRecording(); } },
    };
    int64_t now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trigger(ActionID::ID_FILE_NEW);
        ASSERT_NO_FATAL_FAILURE(findViews());
        session = &document->session();
        const QImage empty = settledGrab();
        c.start();
        ASSERT_TRUE(engine.isRecording());
        ASSERT_EQ(window->activeView(), document) << "the take goes into the new document";
        const std::vector<char> tone = deviceToneBytes(Bits16, 1, kRate, kRate);
        audio->recorder->pushFromAudioThread(tone, 960);
        engine.tick(now += 1'000'000'000LL);
        engine.onRecordCommand();
        ASSERT_TRUE(engine.isIdle());
        ASSERT_EQ(session->endFrame(), kRate);

        EXPECT_TRUE(session->isModified());
        EXPECT_TRUE(document->title().endsWith(QStringLiteral(" *"))) << document->title().toStdString();
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" * - Tonaspect Video")))
            << window->windowTitle().toStdString();
        EXPECT_TRUE(enabled(ActionID::ID_FILE_SAVE));
        // The tone's harmonics are lines across the spectrogram: a few rows of it change.
        QImage taken;
        const bool shown = waitFor([&] {
            taken = grab();
            return share(empty, taken, waveRect({ 0.1, 0.9 })) > kWaveChanged
                && share(empty, taken, spectrogramRect({ 0.1, 0.9 })) > kLineChanged;
        });
        const std::string file = std::string("/tmp/app-edited-take-") + (&c == cases ? "command" : "start-up") + ".png";
        taken.save(QString::fromStdString(file));
        EXPECT_TRUE(shown) << "grab saved as " << file;
        trigger(ActionID::ID_FILE_CLOSE);
        ASSERT_TRUE(waitFor([&] { return window->activeView() != document; }));
    }
}
