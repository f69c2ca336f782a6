/*
 * Sets up tests of the graph container: the constructor prepares folders, an engine and the
 * installed doubles, and openContainer then puts a container in a shown window with a generated
 * WAV file open in its session. The handle, resize and stub helpers go through the window and
 * container that openContainer creates, so they may be called only after it. Mouse events sent to
 * the window pass on to the container's pane.
 */
#include "Support/GraphFixture.h"

#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Reads nothing and answers with constants. The format is a member because fileFormat hands out a
// reference that must outlive the call.
class SliderPartStub : public NoteSliderPart {
public:
    void readFromElement(const XmlElement&) override { }
    std::string elementName() const override { return "SliderData"; }
    bool hasNoteSequence() const override { return false; }
    double lastActiveEntrySeconds() const override { return 0.0; }
    FileFormatData& fileFormat() override { return format; }
    FileFormatData format;
};

// Samples are interleaved, so with two channels frame 3 of channel 1 lands at index 3 * 2 + 1 = 7.
// The sine goes to all channels alike, with a peak of 0.5, which stays clear of clipping.
void writeTone(const std::filesystem::path& path, int channels, int rate, int frames)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // With no file to ask, sf_strerror(nullptr) gives the reason the open failed.
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * size_t(channels) + size_t(c)]
                = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * i / rate));
    // This call counts frames, not single samples, so the channel count must not be multiplied in.
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

} // namespace

bool HostWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // The pane's own answer is returned, so an event it declines counts as unhandled here too.
        // Before a container is set the event is declined.
        if (container && container->multiWindow())
            return QCoreApplication::sendEvent(container->multiWindow(), event);
        return false;
    default:
        return QWidget::event(event);
    }
}

GraphTest::GraphTest()
{
    cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
    std::filesystem::create_directories(temp.file("work"));
    environment.tempFolder = temp.file("work").string();
    environment.cacheFolder = &cacheFolder;
    environment.makeSliderPart = [] { return std::make_unique<SliderPartStub>(); };
    engine.createImplementation(
        std::make_unique<SessionFactory>(engine, environment), std::make_unique<FakeAudioFactory>(false));
    GraphViewFactory::install(&factory);
    GraphPaneLayout::install(&layout);
    GraphViewHost::install(&host);
    options().analyzerDisplayMode = 2;
}

GraphTest::~GraphTest()
{
    // The window goes while the doubles are still installed, and the pointers are cleared before
    // the members they point to are destroyed.
    window.reset();
    GraphViewHost::install(nullptr);
    GraphPaneLayout::install(nullptr);
    GraphViewFactory::install(nullptr);
}

TrevalonGraphView* GraphTest::openContainer(QSize size, int channels)
{
    window = std::make_unique<HostWidget>();
    // Without tracking, Qt delivers moves only while a button is held.
    window->setMouseTracking(true);
    window->resize(size);
    container = new TrevalonGraphView(window.get(), nullptr);
    window->container = container;
    const std::filesystem::path wav = temp.file("tone.wav");
    // 44100 frames at 44100 Hz make one second of sound.
    writeTone(wav, channels, 44100, 44100);
    EXPECT_TRUE(handle()->openFile(wav.string(), nullptr));
    resize(size);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return container;
}

SessionHandle* GraphTest::handle() const
{
    return dynamic_cast<SessionHandle*>(container->session());
}

void GraphTest::resize(QSize size)
{
    window->resize(size);
    handle()->setVideoGeometry(QRect(QPoint(0, 0), size), true, true, 0);
}

StubView* GraphTest::stub(int item) const
{
    // The cast is unchecked and holds only for views made by the installed StubViewFactory.
    return static_cast<StubView*>(container->view(item));
}
