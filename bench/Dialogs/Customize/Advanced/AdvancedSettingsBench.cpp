// The advanced settings grid: a full fill of its 74 groups and rows from the live settings,
// an apply after one edit (every row compared, one written), and the cache folder's size
// walk over 10^5 files (compare `du -sb` on the same folder).
#include "Core/Files/FileOperations.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Texts/StringTableQt.h"

#include "../CustomizeBenchApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Grid {
    Grid()
    {
        engine.createImplementation(nullptr, nullptr);
        engine.setCacheFolder(cacheBase.path().toUtf8().constData());
        control.resize(500, 700);
        control.show();
        control.fillProperties();
        QApplication::processEvents();
    }
    QApplication& app = customizeBenchApplication();
    QTemporaryDir cacheBase;
    AppEngine engine { false, true };
    StringTableQt strings;
    CustomizeOtherOptionsCtrl control;
};

void BM_AdvancedSettingsFill(benchmark::State& state)
{
    Grid grid;
    for (auto _ : state) {
        grid.control.fillProperties();
        QApplication::processEvents();
    }
    state.counters["properties"] = double(grid.control.manager()->properties().size());
}
BENCHMARK(BM_AdvancedSettingsFill)->Unit(benchmark::kMillisecond);

void BM_AdvancedSettingsApplyOneEdit(benchmark::State& state)
{
    Grid grid;
    QtVariantProperty* sliders = grid.control.propertyAt(20);
    int count = 0;
    for (auto _ : state) {
        sliders->setValue(count++ % 12);
        grid.control.applyToOptions();
    }
}
BENCHMARK(BM_AdvancedSettingsApplyOneEdit)->Unit(benchmark::kMicrosecond);

// Ten folders of 10^4 one-kilobyte files each.
void BM_CacheFolderSize100kFiles(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray kilobyte(1024, 'x');
    for (int d = 0; d < 10; ++d) {
        const QString sub = folder.path() + QStringLiteral("/d%1").arg(d);
        QDir().mkpath(sub);
        for (int f = 0; f < 10000; ++f) {
            QFile file(sub + QStringLiteral("/f%1").arg(f));
            if (file.open(QIODevice::WriteOnly))
                file.write(kilobyte);
        }
    }
    int64_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = IO::folderSize(folder.path()));
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CacheFolderSize100kFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
