// A note slider dragged with the mouse in the spectrogram of the program's window: the drag moves
// the slider's frequency and one undo brings it back.
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ProgramWindowTest::waitFor;

class SpectrogramSliderDrag : public ProgramWindowFixture {
protected:
    SpectrogramSliderDrag()
        : ProgramWindowFixture(Sliders::Program)
    {
        FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance());
    }

    ~SpectrogramSliderDrag() override
    {
        window.reset();
        FreqViewSliderEditor::install(nullptr);
    }
};

TEST_F(SpectrogramSliderDrag, DraggingASliderLineMovesItAndUndoBringsItBack)
{
    // No snapping: the slider follows the pointer exactly.
    engine.getOptions().snapMode = 0;
    start();

    const auto wav = temp.file("tone.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    TrevalonGraphView& container = document->container();
    ASSERT_TRUE(waitFor([&] { return container.view(TrevalonGraphView::PrimaryFrequencyItem) != nullptr; }));
    auto* view = dynamic_cast<FrequencyView*>(container.view(TrevalonGraphView::PrimaryFrequencyItem));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return view->viewWidth() > 100 && view->viewHeight() > 100; }));

    auto* sliders = dynamic_cast<SliderData*>(document->session().document().sliders());
    ASSERT_NE(sliders, nullptr);
    sliders->setNumSliders(1, true);
    sliders->setFundamental(sliders->sliderAt(0), false, 1000.0f);

    // A point on the slider's line, as the hit test finds it.
    AppFreqViewSliderEditor& editor = AppFreqViewSliderEditor::instance();
    const int lineRow = int(std::lround(view->pixelOfFrequency(1000.0)));
    std::optional<QPoint> onLine;
    for (int x = 5; x < view->viewWidth() - 5 && !onLine; x += 5) {
        for (int dy : { 0, -1, 1 }) {
            PointerTarget target;
            const QPoint p(x, lineRow + dy);
            if (editor.hitTest(*view, p, target) && target.kind == PointerTarget::kSliderLine) {
                onLine = p;
                break;
            }
        }
    }
    ASSERT_TRUE(onLine.has_value()) << "no slider line at row " << lineRow;

    // The drag goes to the spectrogram's input object: the graph window drops a deferred drag
    // whenever the engine's update generation moves, which the loading document's analysis does.
    QObject* input = view->input();
    const QPoint start = *onLine;
    const QPoint end = start + QPoint(0, view->isFrequencyVertical() ? -40 : 40);
    auto send = [&](QEvent::Type type, QPoint p) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), QPointF(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &event);
    };
    send(QEvent::MouseButtonPress, start);
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, start + (end - start) * i / 4);
    send(QEvent::MouseButtonRelease, end);
    EXPECT_EQ(view->controller()->currentState(), view->controller()->stateAt(0));

    const float moved = sliders->sliderAt(0)->frequency;
    EXPECT_NEAR(moved, view->frequencyAt(end), 1.0);
    EXPECT_GT(std::abs(moved - 1000.0f), 100.0f);

    document->session().undo();
    EXPECT_FLOAT_EQ(sliders->sliderAt(0)->frequency, 1000.0f);
    document->session().redo();
    EXPECT_FLOAT_EQ(sliders->sliderAt(0)->frequency, moved);
}

}
