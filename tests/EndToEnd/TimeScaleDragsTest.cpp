// A press on the time scale under the spectrogram hands the drag to the spectrogram: pressed near
// an edge of the selection the drag moves that edge, pressed with Control it drags a new selection
// from the press, as the same drags in the spectrogram do. Read back through remote control.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include <QJsonObject>

namespace {

class TimeScaleDrags : public RemoteProgramTest {
protected:
    // The quiet tone with the selection from 1 s to 2 s; where the spectrogram's columns begin
    // and its time scale lies, found by the frequency scale's axis line beside the spectrogram.
    void openTone()
    {
        ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
        m_view = laidOutView();
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.0 } }).isEmpty())
            << remote.lastReply();
        remote.result("app.waitIdle");
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_window = *window->extents();
        QImage last;
        ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("views"); },
            [&](const QImage& image) {
                m_axis = Pictures::frequencyScaleAxis(image);
                return m_axis.height() > 300;
            },
            last))
            << "no frequency scale beside the spectrogram; see views.png";
    }

    // The screen column of a time in the spectrogram and on its time scale.
    int columnOf(double seconds) const
    {
        const double secondsPerPixel = m_view.value("framesPerPixel").toDouble() / 48000.0;
        return m_window.x + m_axis.x + 1
            + int((seconds - m_view.value("spectrogramStartSec").toDouble()) / secondsPerPixel + 0.5);
    }
    // A row inside the time scale, below the spectrogram's last row.
    int scaleRow() const { return m_window.y + m_axis.bottom + 12; }

    testing::AssertionResult selects(double start, double end)
    {
        const double tolerance = 0.02;
        QJsonObject view;
        if (waitUntil(
                [&] {
                    view = remote.result("view.get");
                    return std::abs(view.value("selectionStartSec").toDouble() - start) < tolerance
                        && std::abs(view.value("selectionEndSec").toDouble() - end) < tolerance;
                },
                Deadlines::reaction))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the selection is " << view.value("selectionStartSec").toDouble()
                                           << " s to " << view.value("selectionEndSec").toDouble() << " s";
    }

    QJsonObject m_view;
    Accessible::Rect m_window;
    Pictures::ColumnRun m_axis;
};

TEST_F(TimeScaleDrags, APressNearASelectionEdgeOrWithControlDragsTheSelectionInTheSpectrogram)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    screen().drag(columnOf(2.0), scaleRow(), columnOf(2.5), scaleRow());
    EXPECT_TRUE(selects(1.0, 2.5)) << "after a drag from the selection's end on the time scale to 2.5 s";

    screen().dragWith("Ctrl", columnOf(3.0), scaleRow(), columnOf(3.5), scaleRow());
    EXPECT_TRUE(selects(3.0, 3.5)) << "after a drag with Control on the time scale from 3 s to 3.5 s";
}

} // namespace
