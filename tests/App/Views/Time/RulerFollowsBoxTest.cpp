// The time ruler keeps the range the user moved it to while the spectrogram's range changes, and
// moves over the spectrogram's box when an edge of the box is dragged out of it; the box's new
// range is the spectrogram's, which keeps it once the drag ends away from the playback cursor.
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Support/SpectrogramProgramFixture.h"
#include "Views/Time/Ruler/TimeRulerView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

#include <gtest/gtest.h>

using ProgramWindowTest::waitFor;

namespace {

class RulerFollowsBox : public SpectrogramProgramFixture {
protected:
    void send(QEvent::Type type, QPoint point)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(ruler->input(), &event);
    }

    // The box as the time ruler last drew it, once it is drawn at the spectrogram's range.
    bool boxDrawnAt(const FrameRange& frames)
    {
        const AxisMapping mapping = wave->timeRulerFrameMapping();
        const int left = int(std::floor(mapping.valueToPixel(frames.start)));
        return waitFor([&] {
            if (auto* graph = qobject_cast<QQuickWindow*>(window->documentPanes()->graphWindow()))
                graph->update();
            return std::abs(wave->freqViewMarkerRect().left() - left) <= 1;
        });
    }

    WindowViewSession* session = nullptr;
    WindowWaveSession* wave = nullptr;
    TimeRulerView* ruler = nullptr;
};

TEST_F(RulerFollowsBox, DraggingAnEdgeOfTheBoxOutOfTheRulerTakesTheRulerAlong)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    session = dynamic_cast<WindowViewSession*>(view->frequencySession());
    ASSERT_NE(session, nullptr);
    wave = &session->waveSession();
    ruler = dynamic_cast<TimeRulerView*>(document->container().view(TrevalonGraphView::TimeRulerItem));
    ASSERT_NE(ruler, nullptr);
    const int32_t length = session->documentLength();
    ASSERT_GT(length, 1000);

    // The ruler shows from a quarter of the document on, as its time scale's drag leaves it; a new
    // spectrogram range inside it leaves it there.
    const FrameRange shifted(length / 4, length / 4 + length);
    wave->setTimeRulerViewRange(shifted);
    const FrameRange box(length * 6 / 10, length * 8 / 10);
    session->setVisibleFrames(box);
    ASSERT_EQ(document->session().viewRange(), box);
    EXPECT_EQ(wave->timeRulerViewRange(), shifted) << "the ruler went back to the whole document";
    ASSERT_TRUE(boxDrawnAt(box)) << "the box is not drawn at the spectrogram's range";

    // The box's left edge, held and dragged far left of the ruler, out of the ruler's range.
    const QRect drawn = wave->freqViewMarkerRect();
    const int y = (drawn.top() + drawn.bottom()) / 2;
    send(QEvent::MouseButtonPress, QPoint(drawn.left(), y));
    send(QEvent::MouseMove, QPoint(drawn.left() - 20, y));
    send(QEvent::MouseMove, QPoint(-ruler->viewWidth() / 10, y));
    send(QEvent::MouseButtonRelease, QPoint(-ruler->viewWidth() / 10, y));

    const FrameRange shown = document->session().viewRange();
    EXPECT_LT(shown.start, shifted.start) << "the box's edge stayed inside the ruler";
    EXPECT_EQ(shown.end, box.end) << "the box's other edge moved";
    const FrameRange followed = wave->timeRulerViewRange();
    EXPECT_EQ(followed.start, shown.start) << "the ruler does not start at the box";
    EXPECT_EQ(followed.length(), shifted.length()) << "the ruler changed its length";
    // The cursor (at the start) lies before the box: the spectrogram keeps the range.
    EXPECT_TRUE(session->rangeFrozen());
}

} // namespace
