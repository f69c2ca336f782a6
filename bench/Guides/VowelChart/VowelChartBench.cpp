// The vowel chart's layers at 1600 x 1600 pixels: a full render after a settings change (the
// interval chart's background with its rotated labels, then the chart layer), the chart layer
// alone over the kept background (as after a note slider change), and one drag step of the
// pointer (constraint, harmonic snapping and the resonance hand-over).
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Guides";
    static char* argv[] = { name, nullptr };
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed, as the staff benchmark's.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Host : public VowelChartHost {
public:
    Host()
    {
        opts.vowelChartHarmonicVowels = true;
        sliders.setNumSliders(1, true);
        sliders.sliderAt(0)->frequency = 110.0f;
        for (int i = 0; i < 16; ++i)
            chart.vowels.push_back({ QStringLiteral("a"), 250.0f + 40.0f * i, 700.0f + 120.0f * i });
        install(this);
    }
    ~Host() override { install(nullptr); }

    Options::KalventGraphOptions& options() override { return opts; }
    std::array<double, 4> defaultRanges() const override { return { 200.0, 1200.0, 400.0, 3000.0 }; }
    Options::ToneGeneratorOptions& toneGeneratorOptions() override { return tone; }
    IPAChartData& chartData() override { return chart; }
    bool hasActiveSession() const override { return true; }
    SliderData* sliderData() override { return &sliders; }
    const RulerData* rulerData() override { return &rulers; }
    void setVowelResonances(const void*, double, double) override { }
    bool startToneGenerator(int) override { return true; }
    void stopToneGenerator() override { }
    double toneFundamental() const override { return 110.0; }
    float vowelChartVolume() const override { return 1.0f; }
    void setVowelChartVolume(float) override { }
    QComboBox* makeProfileCombo(QWidget* parent) override { return new QComboBox(parent); }
    QWidget* makePercentEditor(QWidget* parent, std::function<void(double)>) override { return new QWidget(parent); }
    void setPercentEditorValue(QWidget*, double) override { }
    QMenu* contextMenu(int) override { return nullptr; }
    void popupContextMenu(int, QPoint, QObject*) override { }
    QAction* action(const char*) override { return nullptr; }
    int toolbarIconSize() const override { return 16; }
    void updateToolbarActionStates() override { }
    bool isEnglishInterface() const override { return true; }

    Options::KalventGraphOptions opts { false };
    Options::ToneGeneratorOptions tone;
    IPAChartData chart;
    SliderData sliders;
    RulerData rulers;
};

struct Chart {
    Chart()
    {
        view.resize(1600, 1600);
        view.show();
        QCoreApplication::processEvents();
    }
    QApplication& app = application();
    Host host;
    IPAChartView view;
};

void VowelChartFullRender(benchmark::State& state)
{
    Chart chart;
    for (auto _ : state)
        chart.view.applySettings(); // drops the background: interval chart and chart layer
    state.counters["renders"] = chart.view.backgroundRenderCount();
}
BENCHMARK(VowelChartFullRender)->Unit(benchmark::kMillisecond);

void VowelChartLayerOnly(benchmark::State& state)
{
    Chart chart;
    for (auto _ : state)
        chart.view.refreshChart();
    state.counters["crosses"] = double(chart.view.normalCrosses().size() + chart.view.octaveCrosses().size());
}
BENCHMARK(VowelChartLayerOnly)->Unit(benchmark::kMillisecond);

void VowelChartDragStep(benchmark::State& state)
{
    Chart chart;
    QWidget* viewport = chart.view.viewport();
    const QPointF start = chart.view.nodePositionFor(400.0f, 1800.0f);
    QMouseEvent press(QEvent::MouseButtonPress, start, viewport->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &press);
    int step = 0;
    for (auto _ : state) {
        const QPointF p = start + QPointF(step % 200, -(step % 150));
        ++step;
        QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, start, viewport->mapToGlobal(start), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(viewport, &release);
}
BENCHMARK(VowelChartDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
