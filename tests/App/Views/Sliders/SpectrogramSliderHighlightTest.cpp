// A note slider in the spectrogram of the program's window: its line is drawn, and while the
// pointer rests over the slider's span its knobs show, until the one-second highlight timer ends.
// Grabs are saved under /tmp/app-views-slider-highlight-*.png.
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewInput.h"
#include "Views/Frequency/View/PointerTarget.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

using ProgramWindowTest::waitFor;

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
        < tolerance;
}

// Whether colour lies within reach pixels of p.
bool colourNear(const QImage& image, QPoint p, const QColor& colour, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && near(image.pixelColor(q), colour, 30))
                return true;
        }
    return false;
}

class SpectrogramSliderHighlightRender : public SpectrogramProgramFixture {
protected:
    SpectrogramSliderHighlightRender()
    {
        FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance());
    }

    ~SpectrogramSliderHighlightRender() override
    {
        window.reset();
        FreqViewSliderEditor::install(nullptr);
    }

    QImage grab(const char* name)
    {
        QImage image = window->documentPanes()->graphWindow()->grabOpaqueImage();
        image.save(QStringLiteral("/tmp/app-views-slider-highlight-%1.png").arg(QLatin1String(name)));
        return image;
    }

    // The grab's point of a view point.
    QPoint inGrab(QPoint p) const { return view->geometry().topLeft() + p; }

    // The view row of a frequency.
    int rowOf(double frequency) const
    {
        return view->viewHeight() - 1 - int(std::lround(view->pixelOfFrequency(frequency)));
    }

    // The centre of the slider's round knob (the sizer) as the last frame laid it out.
    QPoint knobCentre() const { return inGrab(sliders->sliderAt(0)->sizerRect[0].center()); }
};

TEST_F(SpectrogramSliderHighlightRender, HoveringTheSliderShowsItsKnobsUntilTheHighlightTimerEnds)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    ASSERT_TRUE(view->isFrequencyVertical());
    sliders->setNumSliders(1, true);
    sliders->setFundamental(sliders->sliderAt(0), false, 2000.0f);
    view->requestRedraw();

    // The slider's line (the fundamental's) across the view at its row, once a frame has laid it out.
    sliders->rebuildLines(*sliders->sliderAt(0));
    ASSERT_FALSE(sliders->sliderAt(0)->overtoneLines.empty());
    const QColor line = ColorTable::toQColor(sliders->sliderAt(0)->overtoneLines[0].lineColor());
    const QColor knob = ColorTable::getQColor(ColorTable::SizerHandleFill);
    // The view's layout may change while the window settles: its row and points are taken anew.
    const auto lineAt = [&] { return inGrab(QPoint(view->viewWidth() - 20, rowOf(2000.0))); };
    const int row = rowOf(2000.0);
    QImage image;
    const bool drawn = waitFor([&] {
        image = grab("before");
        return !sliders->sliderAt(0)->sizerRect[0].isEmpty() && colourNear(image, lineAt(), line, 1);
    });
    ASSERT_TRUE(drawn) << "grab saved as /tmp/app-views-slider-highlight-before.png";
    EXPECT_FALSE(colourNear(image, knobCentre(), knob, 2)) << "no knobs before the pointer comes";
    // The fundamental's label on its own background at the slider's start.
    const Line& fundamental = sliders->sliderAt(0)->overtoneLines[0];
    const QRect label = fundamental.labelRect[0];
    ASSERT_FALSE(label.isEmpty());
    EXPECT_TRUE(colourNear(image, inGrab(QPoint(label.left() + 1, label.center().y())),
        ColorTable::toQColor(fundamental.labelColor()), 0));

    // A point over the slider's span but on none of its parts: the sliders there are highlighted.
    AppFreqViewSliderEditor& editor = AppFreqViewSliderEditor::instance();
    std::optional<QPoint> empty;
    for (int y = 10; y < view->viewHeight() - 10 && !empty; y += 7) {
        const QPoint p(view->viewWidth() / 3, y);
        PointerTarget target;
        if (std::abs(y - row) > 40 && !editor.hitTest(*view, p, target))
            empty = p;
    }
    ASSERT_TRUE(empty.has_value());
    // A pointer that already rests there sends no move: it comes from a pixel aside.
    QWindow* graph = window->documentPanes()->graphWindow();
    int aside = 1;
    ASSERT_TRUE(waitFor([&] {
        QTest::mouseMove(graph, inGrab(*empty + QPoint(aside, 0)));
        aside = -aside;
        QTest::mouseMove(graph, inGrab(*empty));
        return view->slidersHighlighted();
    })) << "the pointer did not highlight the slider";
    ASSERT_EQ(view->highlightedSliders(), std::vector<int> { 0 });

    // A loaded machine may take longer than the highlight's second to draw: the pointer moves on
    // by a pixel whenever the highlight ended before the knobs were seen.
    int step = 1;
    const bool shown = waitFor([&] {
        image = grab("hovered");
        if (view->slidersHighlighted() && colourNear(image, knobCentre(), knob, 2))
            return true;
        if (!view->slidersHighlighted()) {
            step = -step;
            QTest::mouseMove(graph, inGrab(*empty + QPoint(step, 0)));
        }
        return false;
    });
    EXPECT_TRUE(shown) << "grab saved as /tmp/app-views-slider-highlight-hovered.png";

    // The highlight timer ends the highlight; the next frame has no knobs.
    auto* input = qobject_cast<FrequencyViewInput*>(view->input());
    ASSERT_NE(input, nullptr);
    if (input->sliderHighlightTimer().isActive()) {
        QSignalSpy ended(&input->sliderHighlightTimer(), &QTimer::timeout);
        ASSERT_TRUE(ended.wait(5000));
    }
    EXPECT_FALSE(view->slidersHighlighted());
    const bool gone = waitFor([&] {
        image = grab("after");
        return !colourNear(image, knobCentre(), knob, 2);
    });
    EXPECT_TRUE(gone) << "grab saved as /tmp/app-views-slider-highlight-after.png";
    EXPECT_TRUE(colourNear(image, lineAt(), line, 1)) << "the line stays";
}

}
