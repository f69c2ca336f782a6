// The bitmaps of the staff view and the keyboard: a full staff paint (as after a resize), and
// keyboard paints of 121 keys at twice the pixel density: the first paint with its base image,
// one key changing, and an unchanged state.
#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Piano/Keyboard.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Settings/Guides/AmbitusData.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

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
    // Never destroyed: at exit Qt's thread storage goes before a static application would, and
    // the application fonts registered by the staff font cannot be removed any more.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Tones : public ToneSelectionHost {
public:
    void addToneSource(MidiInputSource*) override { }
    void removeToneSource(MidiInputSource*) override { }
    std::vector<ToneSelection> selection(int channel) const override
    {
        return channel == 0 ? sounding : std::vector<ToneSelection>();
    }
    std::vector<ToneSelection> selectedTones() const override { return {}; }
    void setTone(MidiInputSource*, int, const ToneSelection&, bool) override { }
    void removeTone(MidiInputSource*, int, const ToneSelection&, bool) override { }
    void setToneSelected(MidiInputSource*, int, const ToneSelection&, bool, bool) override { }
    int focusNote() const override { return 0; }
    std::vector<ToneSelection> sounding;
};

class Window : public GuideViewSession {
public:
    Window(bool vertical, int pixels)
    {
        axis.setScaleMode(LinLogConverter::kLogarithmic, false);
        axis.setPixelSize(pixels);
        axis.setRange(false, 50.0, 4000.0);
        axis.setInverted(vertical);
    }
    const LinLogConverter& frequencyAxis(int) const override { return axis; }
    ToneSelectionHost* toneHost() const override { return const_cast<Tones*>(&tones); }
    bool showsActiveDocument() const override { return true; }
    int currentPitchNote() const override { return 0; }
    bool showSourceStatus(QObject*) override { return false; }
    void showContextMenu(int, QPoint) override { }
    void setUICursor(int) override { }
    StaffToolbarModel* staffToolbarModel() override { return nullptr; }
    void hideStaffToolbar() override { }
    void requestFrameFromThread() override { }
    void repaintStaffViews() override { }
    void notifyCustomUIChanged() override { }
    void requestUpdate(int) override { }
    QWidget* mainWindowWidget() override { return nullptr; }
    QPointF mapToGlobal(QPointF p) override { return p; }

    LinLogConverter axis { 16.0 };
    Tones tones;
};

void StaffViewFullPaint(benchmark::State& state)
{
    application();
    const bool vertical = state.range(0) != 0;
    Options::AmbitusData& data = Options::AmbitusData::active();
    const Options::AmbitusData kept = data;
    data.displayNoteLines = true;
    const int length = vertical ? 1800 : 3200;
    Window window(vertical, length);
    AmbitusView view(&window, 0, nullptr, 1);
    view.setGeometry(vertical ? QRect(0, 0, 200, length) : QRect(0, 0, length, 300));
    for (auto _ : state) {
        view.update();
        benchmark::DoNotOptimize(view.paintBitmap());
    }
    data = kept;
}
BENCHMARK(StaffViewFullPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void KeyboardFirstPaint(benchmark::State& state)
{
    application();
    Window window(false, 3200);
    Keyboard keyboard(&window, 0, nullptr, 1);
    for (auto _ : state) {
        keyboard.setGeometry(QRect(0, 0, 3200, 120)); // a resize drops keys and base image
        benchmark::DoNotOptimize(keyboard.paintBitmap());
    }
}
BENCHMARK(KeyboardFirstPaint)->Unit(benchmark::kMillisecond);

void KeyboardOneKeyChanges(benchmark::State& state)
{
    application();
    Window window(false, 3200);
    Keyboard keyboard(&window, 0, nullptr, 1);
    keyboard.setGeometry(QRect(0, 0, 3200, 120));
    keyboard.paintBitmap();
    int note = 48;
    for (auto _ : state) {
        window.tones.sounding = { ToneSelection::fromNote(note, note) };
        note = note == 48 ? 50 : 48;
        keyboard.onTonesChanged();
        benchmark::DoNotOptimize(keyboard.paintBitmap());
    }
}
BENCHMARK(KeyboardOneKeyChanges)->Unit(benchmark::kMicrosecond);

void KeyboardUnchangedState(benchmark::State& state)
{
    application();
    Window window(false, 3200);
    Keyboard keyboard(&window, 0, nullptr, 1);
    keyboard.setGeometry(QRect(0, 0, 3200, 120));
    window.tones.sounding = { ToneSelection::fromNote(57, 57) };
    keyboard.paintBitmap();
    for (auto _ : state) {
        keyboard.onTonesChanged();
        benchmark::DoNotOptimize(keyboard.paintBitmap());
    }
}
BENCHMARK(KeyboardUnchangedState)->Unit(benchmark::kMicrosecond);

} // namespace
