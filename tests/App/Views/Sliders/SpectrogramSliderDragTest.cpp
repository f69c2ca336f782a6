// A note slider dragged with the mouse in the spectrogram of the program's window: the drag moves
// the slider's frequency and one undo brings it back.
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "App/Views/Sliders/AppFreqViewTonePlayer.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ProgramWindowTest::waitFor;

// Drives a note slider with mouse events at points found by probing the editor's hit test, because
// where the slider's parts lie depends on the layout. One test drags the line and compares the
// frequency with the view's mapping, then undoes and redoes it. The other holds the body down and
// reads the sounding tone from the dispatcher before and after the release.
class SpectrogramSliderDrag : public SpectrogramProgramFixture {
protected:
    SpectrogramSliderDrag()
    {
        FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance());
    }

    ~SpectrogramSliderDrag() override
    {
        // The window has to go before the slot is emptied, or it would live on without its editor
        // until the base class is destroyed.
        window.reset();
        FreqViewSliderEditor::install(nullptr);
    }
};

TEST_F(SpectrogramSliderDrag, DraggingASliderLineMovesItAndUndoBringsItBack)
{
    // No snapping: the slider follows the pointer exactly.
    engine.getOptions().snapMode = 0;
    ASSERT_NO_FATAL_FAILURE(openTone());
    sliders->setNumSliders(1, true);
    sliders->setFundamental(sliders->sliderAt(0), false, 1000.0f);

    // A point on the slider's line, as the hit test finds it.
    AppFreqViewSliderEditor& editor = AppFreqViewSliderEditor::instance();
    // The spectrogram counts its frequency axis from the bottom row.
    ASSERT_TRUE(view->isFrequencyVertical());
    // pixelOfFrequency counts from the bottom, so in a view 500 high a pixel of 120 becomes row
    // 379.
    const int lineRow = int(std::lround(view->viewHeight() - 1 - view->pixelOfFrequency(1000.0)));
    std::optional<QPoint> onLine;
    for (int x = 5; x < view->viewWidth() - 5 && !onLine; x += 5) {
        // Rounding can put the row one off the line, so the computed row is tried first and then
        // its neighbours.
        for (int dy : { 0, -1, 1 }) {
            PointerTarget target;
            const QPoint p(x, lineRow + dy);
            // The hit test also succeeds on other parts of the slider, so the kind decides. The
            // break leaves only the inner loop; the filled optional ends the outer one.
            if (editor.hitTest(*view, p, target) && target.kind == PointerTarget::kSliderLine) {
                onLine = p;
                break;
            }
        }
    }
    ASSERT_TRUE(onLine.has_value()) << "no slider line at row " << lineRow;

    const QPoint start = *onLine;
    const QPoint end = start + QPoint(0, view->isFrequencyVertical() ? -40 : 40);
    drag(start, end, 4);
    EXPECT_EQ(view->controller()->currentState(), view->controller()->stateAt(0));

    // Kept as a copy, because undo changes the slider and redo is compared with this value.
    const float moved = sliders->sliderAt(0)->frequency;
    EXPECT_NEAR(moved, view->frequencyAt(end), 1.0);
    EXPECT_GT(std::abs(moved - 1000.0f), 100.0f);

    document->session().undo();
    EXPECT_FLOAT_EQ(sliders->sliderAt(0)->frequency, 1000.0f);
    document->session().redo();
    EXPECT_FLOAT_EQ(sliders->sliderAt(0)->frequency, moved);
}

TEST_F(SpectrogramSliderDrag, PressingASliderBodySoundsItsToneUntilTheRelease)
{
    // The program's dispatcher of sounding tones, as its start-up makes it.
    ToneGeneratorSetup tones(engine);
    // Only this test needs the player, so it is installed here and removed at the end of the body
    // instead of in the fixture.
    FreqViewTonePlayer::install(&AppFreqViewTonePlayer::instance());
    ASSERT_NO_FATAL_FAILURE(openTone());
    sliders->setNumSliders(1, true);
    sliders->setFundamental(sliders->sliderAt(0), false, 1000.0f);

    // A point of the slider's body, as the hit test finds it.
    AppFreqViewSliderEditor& editor = AppFreqViewSliderEditor::instance();
    std::optional<QPoint> onBody;
    for (int y = 5; y < view->viewHeight() - 5 && !onBody; y += 3) {
        for (int x = 5; x < view->viewWidth() - 5; x += 5) {
            PointerTarget target;
            if (editor.hitTest(*view, QPoint(x, y), target) && target.kind == PointerTarget::kSliderBody) {
                onBody = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_TRUE(onBody.has_value());

    send(QEvent::MouseButtonPress, *onBody);
    const std::vector<ToneSelection> sounding = tones.dispatcher().selection(1);
    ASSERT_EQ(sounding.size(), 1u);
    // The expected pitch depends on which part of the body was hit, so it is built from the
    // target's subKind while the button is still down.
    const float expected
        = SliderHarmonicRef(0, sliders->sliderAt(0), view->pointerTarget().subKind).frequency();
    EXPECT_FLOAT_EQ(sounding[0].frequency, expected);
    EXPECT_TRUE(sliders->playFocused);
    send(QEvent::MouseButtonRelease, *onBody);
    // The dispatcher is asked again, since the vector above is a copy taken during the press.
    EXPECT_TRUE(tones.dispatcher().selection(1).empty());
    EXPECT_FALSE(sliders->playFocused);

    // The local tone setup is destroyed when this body ends, before the fixture's destructor runs,
    // so the window is closed here while the dispatcher still exists.
    window.reset();
    FreqViewTonePlayer::install(nullptr);
}

}
