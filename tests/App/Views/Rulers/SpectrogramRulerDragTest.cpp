// A frequency ruler dragged with the mouse in the spectrogram of the program's window: the drag
// moves the ruler, one undo brings it back.
#include "App/Views/Rulers/AppFreqViewRulerEditor.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ProgramWindowTest::waitFor;

// Runs one mouse drag on a free ruler from press to release and checks the result against the
// view's own pixel-to-frequency mapping, then against undo and redo. The fixture puts the ruler
// editor into a static slot before the test body runs and empties it afterwards.
class SpectrogramRulerDrag : public SpectrogramProgramFixture {
protected:
    SpectrogramRulerDrag()
    {
        FreqViewRulerEditor::install(&AppFreqViewRulerEditor::instance());
    }

    ~SpectrogramRulerDrag() override
    {
        // The base class would destroy the window only after this body, so it goes here, while the
        // editor is still installed.
        window.reset();
        FreqViewRulerEditor::install(nullptr);
    }
};

TEST_F(SpectrogramRulerDrag, DraggingARulerMovesItAndUndoBringsItBack)
{
    // A snapped ruler could land away from the pointer and miss the comparison with
    // frequencyAt(end).
    engine.getOptions().snapMode = 0;
    ASSERT_NO_FATAL_FAILURE(openTone());
    sliders->setNumSliders(0, true);
    sliders->rulers.addFreeRuler(1500.0f);

    const int c = int(std::lround(FreqViewFilterGeometry(*view).coordinateOfFrequency(1500.0)));
    const bool vertical = view->isFrequencyVertical();
    // The vertical axis counts from the bottom row: in a view 400 high, c = 100 gives row 299.
    const QPoint start = vertical ? QPoint(view->viewWidth() / 2, view->viewHeight() - 1 - c)
                                  : QPoint(c, view->viewHeight() / 2);
    const QPoint end = start + (vertical ? QPoint(0, -25) : QPoint(25, 0));
    send(QEvent::MouseButtonPress, start);
    EXPECT_EQ(view->pointerTarget().kind, PointerTarget::kRuler);
    send(QEvent::MouseMove, start + (end - start) / 2);
    send(QEvent::MouseMove, end);
    send(QEvent::MouseButtonRelease, end);
    EXPECT_EQ(view->controller()->currentState(), view->controller()->stateAt(0));

    ASSERT_EQ(sliders->rulers.freeRulers.size(), 1u);
    const float moved = sliders->rulers.freeRulers[0].value;
    EXPECT_NEAR(moved, view->frequencyAt(end), 1.0);
    // Without this, a drag too short to matter would pass the check above.
    EXPECT_GT(std::abs(moved - 1500.0f), 100.0f);

    document->session().undo();
    // A step recorded for each move would leave the ruler between the two values after a single
    // undo.
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers.at(0).value, 1500.0f);
    document->session().redo();
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers.at(0).value, moved);
}

}
