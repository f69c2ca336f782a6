// The knobs of a note slider in the spectrogram of the program's window: hovered, the slider shows
// them; each one grabbed with the mouse drags what it stands for, as one undoable edit. Grabs are
// saved under /tmp/app-views-slider-knob-*.png.
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace {

using ProgramWindowTest::waitFor;

class SpectrogramSliderKnobDrag : public SpectrogramProgramFixture {
protected:
    SpectrogramSliderKnobDrag()
    {
        FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance());
    }

    ~SpectrogramSliderKnobDrag() override
    {
        window.reset();
        FreqViewSliderEditor::install(nullptr);
    }

    QWindow* graph() const { return window->documentPanes()->graphWindow(); }
    // The graph window's point of a view point: the views count device pixels, the window's
    // pointer events come in its own.
    QPoint inGraph(QPoint p) const
    {
        return (QPointF(view->geometry().topLeft() + p) / graph()->devicePixelRatio()).toPoint();
    }

    void grab(const char* name) const
    {
        window->documentPanes()->graphWindow()->grabOpaqueImage().save(
            QStringLiteral("/tmp/app-views-slider-knob-%1.png").arg(QLatin1String(name)));
    }

    // Rests the pointer on a point of the slider's span that is none of its parts, so that the
    // slider is highlighted, and waits until a frame has laid its knobs out.
    void hoverSlider()
    {
        AppFreqViewSliderEditor& editor = AppFreqViewSliderEditor::instance();
        std::optional<QPoint> empty;
        const int row = view->viewHeight() - 1 - int(std::lround(view->pixelOfFrequency(kFundamental)));
        for (int y = 10; y < view->viewHeight() - 10 && !empty; y += 7) {
            const QPoint p(view->viewWidth() / 3, y);
            PointerTarget target;
            if (std::abs(y - row) > 80 && !editor.hitTest(*view, p, target))
                empty = p;
        }
        ASSERT_TRUE(empty.has_value());
        int aside = 1;
        ASSERT_TRUE(waitFor([&] {
            QTest::mouseMove(graph(), inGraph(*empty + QPoint(aside, 0)));
            aside = -aside;
            QTest::mouseMove(graph(), inGraph(*empty));
            return view->slidersHighlighted() && !sliders->sliderAt(0)->sizerRect[0].isEmpty();
        })) << "the pointer did not highlight the slider";
        // The knobs' places are those of the last drawn frame, which may predate the slider's
        // latest layout: wait until a new frame leaves them where they were.
        const auto knobs = [&] {
            const SliderLine& s = *sliders->sliderAt(0);
            return std::array<QRect, 3> { s.topHandleRect[0], s.bottomHandleRect[0], s.sizerRect[0] };
        };
        ASSERT_TRUE(waitFor([&] {
            const std::array<QRect, 3> drawn = knobs();
            grab("hovered");
            return knobs() == drawn;
        })) << "the knobs kept moving";
    }

    // Presses on the knob's centre, moves by offset in steps and releases, all through the graph
    // window as the mouse would.
    void dragKnob(QPoint knob, QPoint offset)
    {
        const QPoint from = inGraph(knob);
        QTest::mouseMove(graph(), from);
        QTest::mousePress(graph(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(graph(), from + offset * i / 10);
        QTest::mouseRelease(graph(), Qt::LeftButton, Qt::NoModifier, from + offset);
    }

    static constexpr float kFundamental = 600.0f;
};

struct Layout {
    bool timeline;
    // The analyzer panes shown: 2 the spectrogram, 3 the spectrogram and the spectrum.
    int displayMode;
};

class SpectrogramSliderKnobDragModes : public SpectrogramSliderKnobDrag,
                                       public testing::WithParamInterface<Layout> {
protected:
    SpectrogramSliderKnobDragModes()
        : m_savedMode(engine.getOptions().analyzerDisplayMode)
    {
        engine.getOptions().analyzerDisplayMode = GetParam().displayMode;
    }
    ~SpectrogramSliderKnobDragModes() override
    {
        window.reset();
        engine.getOptions().analyzerDisplayMode = m_savedMode;
    }

private:
    int m_savedMode;
};

TEST_P(SpectrogramSliderKnobDragModes, EachKnobDragsItsPartAsOneUndoableEdit)
{
    engine.getOptions().snapMode = 0;
    ASSERT_NO_FATAL_FAILURE(openTone());
    // The program's frequency views show frequencies upwards.
    ASSERT_TRUE(view->isFrequencyVertical());
    sliders->setNoteSliderMode(GetParam().timeline);
    sliders->setNumSliders(1, true);
    sliders->setFundamental(sliders->sliderAt(0), false, kFundamental);
    view->requestRedraw();

    struct Case {
        const char* name;
        std::function<QRect(const SliderLine&)> knob;
        QPoint offset;
        std::function<double(const SliderLine&)> value;
    };
    // Pixels up the view raise frequencies; the sizer moves the slider across the view.
    const Case cases[] = {
        { "top", [](const SliderLine& s) { return s.topHandleRect[0]; }, QPoint(0, -90),
            [](const SliderLine& s) { return s.numOvertones; } },
        { "bottom", [](const SliderLine& s) { return s.bottomHandleRect[0]; }, QPoint(0, 90),
            [](const SliderLine& s) { return s.numUndertones; } },
        { "sizer", [](const SliderLine& s) { return s.sizerRect[0]; }, QPoint(-60, 0),
            [](const SliderLine& s) { return s.extentStart; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(hoverSlider());
        const SliderLine& slider = *sliders->sliderAt(0);
        const QRect knob = c.knob(slider);
        ASSERT_FALSE(knob.isEmpty());
        const double before = c.value(slider);
        dragKnob(knob.center(), c.offset);
        EXPECT_EQ(view->controller()->currentState(), view->controller()->stateAt(0))
            << "the release ends the drag";
        const double after = c.value(*sliders->sliderAt(0));
        EXPECT_NE(after, before) << "the knob did not drag";
        EXPECT_FLOAT_EQ(sliders->sliderAt(0)->frequency, kFundamental);

        document->session().undo();
        EXPECT_EQ(c.value(*sliders->sliderAt(0)), before) << "one undo brings it back";
        document->session().redo();
        EXPECT_EQ(c.value(*sliders->sliderAt(0)), after);
        document->session().undo();
    }
}

// Timeline sliders are drawn in the spectrogram alone; pinned ones in a shown spectrum too.
INSTANTIATE_TEST_SUITE_P(SliderModes, SpectrogramSliderKnobDragModes,
    testing::Values(Layout { true, 2 }, Layout { false, 2 }, Layout { true, 3 }, Layout { false, 3 }),
    [](const testing::TestParamInfo<Layout>& info) {
        return std::string(info.param.timeline ? "Timeline" : "Pinned")
            + (info.param.displayMode == 3 ? "WithSpectrum" : "");
    });

}
