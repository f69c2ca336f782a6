// The graph view container of a document window with the program's view factory installed: its
// layout pass makes the real views of the window, all over one window session, laid out by the
// sizes the pass gives them.
#include "App/Views/Factory/DocumentSpectrogramView.h"
#include "App/Views/Factory/DocumentTimeRulerView.h"
#include "App/Views/Factory/DocumentWaveView.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "Guides/Piano/Keyboard.h"
#include "Guides/Staff/AmbitusView.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/GraphDoubles.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Time/Scales/FreqViewTimeScale.h"
#include "Views/Time/Scales/TimeRulerTimeScale.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

class GraphContainerViews : public ::testing::Test {
protected:
    GraphContainerViews()
    {
        TestSupport::createDocumentEngine(
            engine, environment, cacheFolder, temp, std::make_unique<FakeAudioFactory>(false));
        GraphViewFactory::install(&factory);
        GraphPaneLayout::install(&layout);
        GraphViewHost::install(&host);
        savedMode = engine.getOptions().analyzerDisplayMode;
        savedVisibility = engine.getOptions().windowLayout.windowVisibility;
        engine.getOptions().analyzerDisplayMode = 2;
        // The analyzer, the time ruler and the wave view.
        engine.getOptions().windowLayout.windowVisibility = (1u << 3) | (1u << 6) | (1u << 7);
    }
    ~GraphContainerViews() override
    {
        window.reset();
        engine.getOptions().analyzerDisplayMode = savedMode;
        engine.getOptions().windowLayout.windowVisibility = savedVisibility;
        GraphViewHost::install(nullptr);
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
    }

    // A shown window of the given width with a graph view container over a 2 s tone at 16 kHz,
    // laid out once; null when the document did not open.
    TrevalonGraphView* openTone(double hz, int width)
    {
        window = std::make_unique<QWidget>();
        window->resize(width, 600);
        auto* container = new TrevalonGraphView(window.get(), nullptr);
        auto* handle = dynamic_cast<SessionHandle*>(container->session());
        const auto wav = temp.file("tone.wav");
        TestSupport::writeWav(
            wav, TestSupport::sine(hz, 16000, 32000, 0.5), 1, 16000, TestSupport::SampleFormat::Pcm16);
        if (!handle || !handle->openFile(wav.string(), nullptr))
            return nullptr;
        handle->setVideoGeometry(QRect(0, 0, width, 600), true, true, 0);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        container->updateLayout(true);
        return container;
    }

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    WindowViewFactory factory;
    TilingPaneLayout layout;
    HostDouble host;
    std::unique_ptr<QWidget> window;
    unsigned savedMode = 0;
    uint32_t savedVisibility = 0;
};

TEST_F(GraphContainerViews, TheLayoutPassMakesTheWindowsViewsOverOneSession)
{
    TrevalonGraphView* container = openTone(1000.0, 800);
    ASSERT_NE(container, nullptr);
    auto* handle = dynamic_cast<SessionHandle*>(container->session());

    using Item = TrevalonGraphView::Item;
    auto* spectrogram = dynamic_cast<DocumentSpectrogramView*>(container->view(Item::PrimaryFrequencyItem));
    ASSERT_NE(spectrogram, nullptr);
    EXPECT_NE(dynamic_cast<DocumentWaveView*>(container->view(Item::WaveViewItem)), nullptr);
    EXPECT_NE(dynamic_cast<DocumentTimeRulerView*>(container->view(Item::TimeRulerItem)), nullptr);
    EXPECT_NE(container->view(Item::FrequencyScaleItem), nullptr);

    WindowViewSession* session = factory.existingSession(*handle);
    ASSERT_NE(session, nullptr);
    // The spectrogram's size lays out the window's request record and spectrogram axis.
    EXPECT_EQ(session->freqViewModelInput().columnCount, spectrogram->geometry().width());
    EXPECT_EQ(session->frequencyAxis(0).pixelLength(), spectrogram->geometry().height());
    EXPECT_EQ(session->freqViewModelInput().visibleFrames(),
        FrameRange(0, 32000 / spectrogram->geometry().width() * spectrogram->geometry().width()));
    EXPECT_EQ(session->waveSession().waveViewModelInput().frameRange(), FrameRange(0, 32000));

    window.reset();
    EXPECT_EQ(factory.existingSession(*handle), nullptr) << "the session ends with the window's views";
}

TEST_F(GraphContainerViews, TheStaffAndTheKeyboardStandBesideTheSpectrogramOnItsAxis)
{
    // The keyboard and the staff beside the analyzer.
    engine.getOptions().windowLayout.windowVisibility |= 1u | 2u;
    TrevalonGraphView* container = openTone(440.0, 900);
    ASSERT_NE(container, nullptr);
    auto* handle = dynamic_cast<SessionHandle*>(container->session());

    using Item = TrevalonGraphView::Item;
    RhiChildWindow* spectrogram = container->view(Item::PrimaryFrequencyItem);
    ASSERT_NE(spectrogram, nullptr);
    auto* staff = dynamic_cast<AmbitusView*>(container->view(Item::AmbitusItem));
    auto* keyboard = dynamic_cast<Keyboard*>(container->view(Item::KeyboardItem));
    ASSERT_NE(staff, nullptr);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_GT(factory.ambitusWidth(*handle, 0, true), 0);
    EXPECT_GT(staff->geometry().width(), 0);
    // Both follow the spectrogram's frequency axis: the same rows.
    EXPECT_EQ(staff->geometry().top(), spectrogram->geometry().top());
    EXPECT_EQ(staff->geometry().height(), spectrogram->geometry().height());
    EXPECT_EQ(keyboard->geometry().height(), spectrogram->geometry().height());
    EXPECT_GE(keyboard->keyAt(QPointF(keyboard->geometry().width() / 2.0, keyboard->geometry().height() / 2.0)), 0);

    window.reset();
    EXPECT_EQ(factory.existingSession(*handle), nullptr) << "the guides hold the session only while they live";
}

TEST_F(GraphContainerViews, TheStaffIsSizedByTheSettingsAloneInEitherOrientation)
{
    TrevalonGraphView* container = openTone(440.0, 900);
    ASSERT_NE(container, nullptr);
    auto* handle = dynamic_cast<SessionHandle*>(container->session());
    Options::WindowLayout& record = engine.getOptions().windowLayout;
    const int savedWidth = record.maxStaffWidth;
    const int savedDistance = record.staveDistance;
    record.maxStaffWidth = 120;
    record.staveDistance = 4;
    // Whatever the axes' present orientations (both vertical now): a vertical staff is as wide as
    // the widest staff, a horizontal one 50 stave distances high.
    const double ratio = CDPI::devicePixelRatio;
    for (int axis : { 0, 1 }) {
        EXPECT_EQ(factory.ambitusWidth(*handle, axis, true), int(120 * ratio)) << "axis " << axis;
        EXPECT_EQ(factory.ambitusWidth(*handle, axis, false), 50 * int(4 * ratio)) << "axis " << axis;
    }
    record.maxStaffWidth = savedWidth;
    record.staveDistance = savedDistance;
}

TEST_F(GraphContainerViews, TheFirstLayoutPlacesTheSideColumnsAsEveryLaterOneDoes)
{
    // The staff, the keyboard and the frequency scale beside the spectrogram, laid out as the program
    // lays them out.
    engine.getOptions().windowLayout.windowVisibility = Options::WindowLayout::defaultVisibility;
    BuilderPaneLayout builder;
    GraphPaneLayout::install(&builder);
    TrevalonGraphView* container = openTone(440.0, 900);
    ASSERT_NE(container, nullptr);
    auto* handle = dynamic_cast<SessionHandle*>(container->session());

    using Item = TrevalonGraphView::Item;
    const auto places = [&] {
        std::vector<std::array<int, 4>> rects;
        for (int item : { Item::AmbitusItem, Item::KeyboardItem, Item::FrequencyScaleItem, Item::PrimaryFrequencyItem }) {
            const RhiChildWindow* view = container->view(item);
            const QRect r = view ? view->geometry() : QRect();
            rects.push_back({ r.left(), r.top(), r.width(), r.height() });
        }
        return rects;
    };
    const auto first = places();
    const int staffWidth = int(engine.getOptions().windowLayout.maxStaffWidth * CDPI::devicePixelRatio);
    EXPECT_EQ(first[0][2], staffWidth) << "the staff is as wide as the widest staff";

    container->updateLayout(true);
    EXPECT_EQ(places(), first) << "a pass again at the same size";

    // The staff's width does not follow the spectrogram's height either, and the old height lays
    // the columns out as at first.
    handle->setVideoGeometry(QRect(0, 0, 900, 300), true, true, 0);
    container->updateLayout(false);
    const auto lower = places();
    EXPECT_EQ(lower[0][2], staffWidth);
    EXPECT_EQ(lower[1][2], first[1][2]);
    handle->setVideoGeometry(QRect(0, 0, 900, 600), true, true, 0);
    container->updateLayout(false);
    EXPECT_EQ(places(), first);
    window.reset();
    GraphPaneLayout::install(&layout);
}

TEST_F(GraphContainerViews, TheTimeScalesOfTheSpectrogramAndTheRulerAreMadeAndTheRulersSpansTheDocument)
{
    // The program's own views and the wave view, laid out as the program lays them out.
    engine.getOptions().windowLayout.windowVisibility = Options::WindowLayout::defaultVisibility | (1u << 7);
    BuilderPaneLayout builder;
    GraphPaneLayout::install(&builder);
    TrevalonGraphView* container = openTone(1000.0, 800);
    ASSERT_NE(container, nullptr);

    using Item = TrevalonGraphView::Item;
    EXPECT_NE(dynamic_cast<FreqViewTimeScale*>(container->view(Item::FreqViewTimeScaleItem)), nullptr);
    auto* rulerScale = dynamic_cast<TimeRulerTimeScale*>(container->view(Item::TimeRulerTimeScaleItem));
    ASSERT_NE(rulerScale, nullptr);
    // The ruler shows the whole document: two seconds.
    EXPECT_NEAR(rulerScale->minimumValue(), 0.0, 0.01);
    EXPECT_NEAR(rulerScale->maximumValue(), 2.0, 0.01);
    window.reset();
    GraphPaneLayout::install(&layout);
}

}
