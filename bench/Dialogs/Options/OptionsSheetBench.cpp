// The settings window: building it with all its pages up to its first paint,
// and the re-read of every page that follows each committed option update.
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/BenchApplication.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    return benchApplication("bench_DialogsOptions");
}

struct Environment {
    Environment() { engine.createImplementation(nullptr, nullptr); }
    AppEngine engine { false, true };
    StringTableQt strings;
};

Environment& environment()
{
    // Creates the application before the static environment, since the engine and strings are
    // built on the first call.
    application();
    static Environment env;
    return env;
}

void BM_OpenToFirstPaint(benchmark::State& state)
{
    environment();
    for (auto _ : state) {
        // Each pass builds and destroys a whole sheet. It is never shown: ensurePolished applies
        // the style, and grab then lays it out and paints it into a pixmap.
        OptionsSheet sheet(QStringLiteral("Settings"), nullptr, 3);
        sheet.ensurePolished();
        QPixmap frame = sheet.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ReReadAllPages(benchmark::State& state)
{
    Environment& env = environment();
    // The loop does not name the sheet, but it must stay alive there: its pages do the re-reading
    // when the engine's options announce a change. It is built once, outside the timing.
    OptionsSheet sheet(QStringLiteral("Settings"), nullptr, 3);
    for (auto _ : state)
        env.engine.getOptions().notifyOptionsChanged(nullptr);
}
BENCHMARK(BM_ReReadAllPages)->Unit(benchmark::kMicrosecond);

} // namespace
