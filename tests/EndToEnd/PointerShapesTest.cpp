// The pointer tells what a press would do where it rests: over an edge of the selection the split
// cursor (a press moves the edge), over an edge of the spectrogram's box on the time ruler the
// resize cursor, inside the box an open hand that closes while the box is held, over a scale the
// open hand that closes while the scale is dragged, and the arrow elsewhere; the piano's pointing
// hand stays over the piano. Read as the window system shows the pointer.
#include "PointerNames.h"
#include "RemoteProgramTest.h"
#include "WaveLanes.h"


namespace {

using PointerNames::Shape;

// A place over a view, by the time under it.
struct Spot {
    const char* what;
    bool onTheRuler; // else the wave view
    double seconds;
    Shape shape;
};

class PointerShapes : public RemoteProgramTest {
protected:
    // A quiet tone of four seconds with the wave view shown, the spectrogram on its last two
    // seconds (the box on the time ruler) and the selection from 1 s to 2.5 s.
    void openTone()
    {
        ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
        ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } }).isEmpty())
            << remote.lastReply();
        m_view = remote.result("view.set", { { "spectrogramStartSec", 2.0 }, { "spectrogramEndSec", 4.0 } });
        ASSERT_FALSE(m_view.isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
            << remote.lastReply();
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_window = *window->extents();
        remote.result("app.waitIdle");
        QImage last;
        ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("views"); },
            [&](const QImage& image) {
                m_lanes = WaveLanes::find(image);
                return m_lanes.wave.size() == 1 && m_lanes.ruler.size() == 1;
            },
            last))
            << "no lane of the wave view and the time ruler; see views.png";
    }

    // Where a spot lies on the screen: the time ruler shows the whole document, the wave view the
    // spectrogram's range.
    QPoint placeOf(const Spot& spot) const
    {
        const WaveLanes::Lane& lane = spot.onTheRuler ? m_lanes.ruler[0] : m_lanes.wave[0];
        const int x = spot.onTheRuler
            ? lane.columnOf(spot.seconds, 0.0, 4.0)
            : lane.columnOf(spot.seconds, m_view.value("timelineStartSec").toDouble(),
                m_view.value("timelineEndSec").toDouble());
        return QPoint(m_window.x + x, m_window.y + lane.middle);
    }

    testing::AssertionResult pointerShows(Shape shape)
    {
        if (waitUntil(
                [&] { return PointerNames::shows(screen().pointerName(), shape); }, Deadlines::reaction))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the pointer shows \"" << screen().pointerName() << "\", not "
                                           << PointerNames::describe(shape);
    }

    Accessible::Rect m_window;
    QJsonObject m_view;
    WaveLanes::Views m_lanes;
};

TEST_F(PointerShapes, ThePointerShowsWhatAPressWouldDo)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    // Each spot asks for another shape than the one before, so that each is the answer to the move.
    const Spot spots[] = {
        { "the time ruler between the selection's start and the box", true, 0.5, Shape::Arrow },
        { "the time ruler at the selection's start", true, 1.0, Shape::SplitHorizontal },
        { "the time ruler at the box's left edge", true, 2.0, Shape::SizeHorizontal },
        { "the time ruler inside the box", true, 3.0, Shape::OpenHand },
        { "the wave view at the selection's end", false, 2.5, Shape::SplitHorizontal },
        { "the wave view after the selection", false, 3.2, Shape::Arrow },
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        const QPoint place = placeOf(spot);
        screen().moveTo(place.x(), place.y());
        EXPECT_TRUE(pointerShows(spot.shape)) << "see views.png";
    }

    // Held, the box takes the closed hand; let go, the open hand again.
    const QPoint box = placeOf({ "", true, 3.0, Shape::OpenHand });
    screen().press(box.x(), box.y());
    EXPECT_TRUE(pointerShows(Shape::ClosedHand)) << "while the box is held";
    screen().release();
    EXPECT_TRUE(pointerShows(Shape::OpenHand)) << "after the box is let go";
}

TEST_F(PointerShapes, TheScalesShowTheHandsAndThePianosHandStaysOverThePiano)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    const WaveLanes::Lane& wave = m_lanes.wave[0];
    const WaveLanes::Lane& ruler = m_lanes.ruler[0];
    // The amplitude scale stands left of the wave lane, the frequency scale left of the
    // spectrogram, in one column; the spectrogram lies between the wave view and the time ruler.
    const int scaleX = m_window.x + wave.left - 25;
    const int spectrogramY = m_window.y + (wave.middle + ruler.middle) / 2;
    const QPoint amplitudeScale(scaleX, m_window.y + wave.middle);
    screen().moveTo(amplitudeScale.x(), amplitudeScale.y());
    EXPECT_TRUE(pointerShows(Shape::OpenHand)) << "over the amplitude scale; see views.png";
    screen().press(amplitudeScale.x(), amplitudeScale.y());
    EXPECT_TRUE(pointerShows(Shape::ClosedHand)) << "while the amplitude scale is held";
    screen().release();
    screen().moveTo(scaleX, spectrogramY);
    EXPECT_TRUE(pointerShows(Shape::OpenHand)) << "over the frequency scale";

    // Over the piano the pointing hand; the views beside it show their own shapes again. The piano
    // stands beside the spectrogram, below the wave view: a key is looked for in those rows.
    const int pianoTop = (wave.middle + spectrogramY - m_window.y) / 2;
    const auto pianoRows = [&](const QImage& image) {
        return image.copy(0, pianoTop, image.width(), ruler.middle - pianoTop);
    };
    QImage picture;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("piano"); },
        [&](const QImage& image) { return Pictures::whitePianoKey(pianoRows(image)).has_value(); }, picture))
        << "no white key of the piano; see piano.png";
    const QPoint key = *Pictures::whitePianoKey(pianoRows(picture)) + QPoint(0, pianoTop);
    const QPoint afterTheSelection = placeOf({ "", false, 3.2, Shape::Arrow });
    const QPoint inTheBox = placeOf({ "", true, 3.0, Shape::OpenHand });
    const struct {
        const char* what;
        QPoint place;
        Shape shape;
    } spots[] = {
        { "the piano", QPoint(m_window.x + key.x(), m_window.y + key.y()), Shape::PointingHand },
        { "the spectrogram after the piano", QPoint(afterTheSelection.x(), spectrogramY), Shape::Arrow },
        { "the piano again", QPoint(m_window.x + key.x(), m_window.y + key.y()), Shape::PointingHand },
        { "the time ruler's box after the piano", inTheBox, Shape::OpenHand },
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.what);
        screen().moveTo(spot.place.x(), spot.place.y());
        EXPECT_TRUE(pointerShows(spot.shape)) << "see piano.png";
    }
}

} // namespace
