// The command layer's costs: building the actions and menus, one refresh of
// the action states (before each menu opens and after each undo), and one
// language switch (every text, tip and title set again).
#include "Base/RecordingMainWindow.h"
#include "Base/RecordingViewCommands.h"

#include <QApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_MainWindow";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A language in which every text has a translation of its own.
class EveryTextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

void BM_BuildActionsAndMenus(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        RecordingMainWindow window;
        window.initialize();
        benchmark::DoNotOptimize(window.getAction(0));
    }
}
BENCHMARK(BM_BuildActionsAndMenus)->Unit(benchmark::kMillisecond);

// The handlers of the test window record their names, so this is an upper bound.
void BM_RefreshActionStates(benchmark::State& state)
{
    application();
    RecordingMainWindow window;
    window.initialize();
    RecordingViewCommands view;
    if (state.range(0))
        window.view = &view;
    for (auto _ : state) {
        window.updates.clear();
        view.calls.clear();
        window.updateActionStates();
    }
}
BENCHMARK(BM_RefreshActionStates)->Arg(0)->Arg(1)->ArgName("document")->Unit(benchmark::kMicrosecond);

void BM_LanguageSwitch(benchmark::State& state)
{
    QApplication& app = application();
    RecordingMainWindow window;
    window.initialize();
    EveryTextTranslator translator;
    bool installed = false;
    for (auto _ : state) {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
        else
            QCoreApplication::installTranslator(&translator);
        installed = !installed;
        app.sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    if (installed)
        QCoreApplication::removeTranslator(&translator);
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
