// The colour map editor: one paint of the gradient bar at a height of 1000
// rows, one drag step on the page (the map stored into the list, the bar and
// the combo repainted), and opening the colour map combo with 50 maps.
#include "Dialogs/Customize/ColourMaps/ColorGradientEditor.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeComboModel.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QAbstractItemView>
#include "../CustomizeBenchApplication.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Slider = ColorGradientModel::Slider;

QApplication& application()
{
    return customizeBenchApplication();
}

// The engine and the string table are both constructed before the constructor body runs, so
// createImplementation is called with the strings already in place.
struct Environment {
    Environment() { engine.createImplementation(nullptr, nullptr); }
    AppEngine engine { false, true };
    StringTableQt strings;
};

Environment& environment()
{
    // The QApplication has to exist before the engine and string table are built, so this call
    // stays ahead of the static. The environment is then made once and shared by each benchmark
    // that asks for it.
    application();
    static Environment env;
    return env;
}

// Spreads eight sliders evenly from 0 to 1 in steps of 1/7. The colours are multiples of 0x102030:
// slider 0 gets 0x102030, slider 3 gets 0x4080C0 and slider 7 gets 0x810180, so neighbours differ
// and there is a real gradient to compute between each pair.
ColorGradientModel eightPoints()
{
    ColorGradientModel map(false);
    for (int i = 0; i < 8; ++i)
        map.sliders().push_back(Slider(float(i) / 7.0f, uint32_t(0x102030 * (i + 1)) & 0xFFFFFFu));
    return map;
}

void fillList(int count)
{
    ColorMapTable& table = ColorMapTable::instance();
    // The table is a process-wide singleton and the benchmark library may call a benchmark
    // function several times while it settles the iteration count. Starting from an empty table
    // keeps the number of maps at count instead of growing with each call.
    table = ColorMapTable();
    for (int i = 0; i < count; ++i) {
        std::string name = "Map " + std::to_string(i);
        table.addSchema(name, eightPoints(), false);
    }
    table.setCurrentName("Map 0");
}

// Delivers the move synchronously: sendEvent returns after the widget has handled it, so the
// handler's work falls inside the timed step. A move event names no button of its own, and the
// held ones travel in buttons.
void sendMove(QWidget* widget, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(
        QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, buttons, {});
    QApplication::sendEvent(widget, &event);
}

void BM_GradientEditorPaint(benchmark::State& state)
{
    environment();
    ColorGradientEditor editor;
    editor.model() = eightPoints();
    editor.resize(ColorGradientEditor::kWidth, int(state.range(0)));
    // The editor is never shown, and Qt holds back the resize event of a hidden widget, so the
    // layout is brought up to date by hand before the first render.
    editor.updateLayout();
    QPixmap target(editor.size());
    for (auto _ : state)
        editor.render(&target);
}
BENCHMARK(BM_GradientEditorPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PageDragStep(benchmark::State& state)
{
    environment();
    fillList(50);
    ColorSchemeDialog page;
    page.setLiveApply(true);
    ColorGradientEditor* editor = page.m_colorGradientEditor;
    page.resize(700, int(state.range(0)) + 40);
    page.show();
    QApplication::processEvents();
    // Set after the page has been shown and its events processed. A fixed height pins both the
    // minimum and the maximum, so the bar keeps the requested rows whatever the page's layout gave
    // it, and updateLayout then works from that height.
    editor->setFixedHeight(int(state.range(0)));
    editor->updateLayout();
    QPixmap bar(editor->size());
    QPixmap combo(page.schemeList->size());
    editor->render(&bar);
    const int x = editor->barRect().center().x();
    // 3/7 is the position of the fourth slider from eightPoints(), so the press lands on a slider
    // between two neighbours and not on an end point.
    const int start = int(editor->rowOfPosition(3.0 / 7.0));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, start),
        QPointF(editor->mapToGlobal(QPoint(x, start))), Qt::LeftButton, Qt::LeftButton, {});
    // One press opens the drag and no release follows, so each move in the loop continues the same
    // drag.
    QApplication::sendEvent(editor, &press);
    int step = 0;
    for (auto _ : state) {
        // Up and down within the middle of the bar, as a hand does.
        const int offset = 10 + (step++ % 200);
        // The distance above the start row rises from 10 to 109, then falls from 100 to 1, and
        // repeats after 200 steps. Step 0 gives 10, step 99 gives 109, step 100 gives 100 and step
        // 199 gives 1. Two successive steps never share a row, so no move is a repeat of the last.
        sendMove(editor, QPoint(x, start - (offset < 110 ? offset : 210 - offset)), Qt::LeftButton);
        editor->render(&bar);
        page.schemeList->render(&combo);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PageDragStep)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ComboPopup(benchmark::State& state)
{
    environment();
    fillList(int(state.range(0)));
    ColorSchemeCombo combo;
    ColorSchemeComboModel model;
    model.attach(&combo, "Map 0");
    combo.resize(320, 28);
    combo.show();
    QApplication::processEvents();
    for (auto _ : state) {
        combo.showPopup();
        QApplication::processEvents();
        // Grabbing the view forces the popup's rows to be painted into a pixmap, so the time
        // covers drawing as well as opening. Hiding the popup and handling its events are timed
        // too.
        benchmark::DoNotOptimize(combo.view()->grab());
        combo.hidePopup();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComboPopup)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
