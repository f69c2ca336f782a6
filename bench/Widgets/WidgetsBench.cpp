// Start-up cost of the texts and icon strips, and the re-skin of a window
// full of themed tool buttons when the appearance flips.
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QToolButton>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

// Times building the string table under a translator that alters every text, decoding the icon
// strips in both variants, and flipping the icon theme under a window of tool buttons. Each
// benchmark first calls application(), which creates the shared QApplication once and keeps it.
// Without a DISPLAY the offscreen platform is chosen beforehand, because Qt reads that setting
// during construction.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Widgets";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A language in which every text has a translation of its own.
class EveryTextTranslator : public QTranslator {
public:
    // No translation file is loaded, so the inherited answer would be that the translator is
    // empty.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

void BM_StringTableWithTranslations(benchmark::State& state)
{
    application();
    EveryTextTranslator language;
    // The table is built inside the loop, so it has to find the translator already installed.
    QCoreApplication::installTranslator(&language);
    for (auto _ : state) {
        StringTableQt table;
        benchmark::DoNotOptimize(table.getString(StringTable::Mono));
    }
    QCoreApplication::removeTranslator(&language);
    state.SetLabel("232 texts + 216 content names");
}
BENCHMARK(BM_StringTableWithTranslations)->Unit(benchmark::kMillisecond);

void BM_DecodeAllStrips(benchmark::State& state)
{
    application();
    ensureIconResources();
    for (auto _ : state) {
        for (int id = 0; id < 14; ++id) {
            for (const char* variant : { "light", "dark" }) {
                QImage strip(QStringLiteral(":/res/%1/%2").arg(variant, getIconTile(id)->fileName));
                benchmark::DoNotOptimize(strip.bits());
            }
        }
    }
    state.SetLabel("28 strip decodes");
}
BENCHMARK(BM_DecodeAllStrips)->Unit(benchmark::kMillisecond);

void BM_ReskinToolButtons(benchmark::State& state)
{
    application();
    QWidget window;
    auto* grid = new QGridLayout(&window);
    const int buttons = static_cast<int>(state.range(0));
    for (int i = 0; i < buttons; ++i) {
        auto* button = new QToolButton(&window);
        IconTile* tile = getIconTile(i % 14);
        // The inner max avoids a modulo by zero for a tile without cells. With five cells, button
        // 7 shows cell 2.
        button->setIcon(getThemedIcon(tile, i % std::max(1, tile->cellCount())));
        button->setIconSize(QSize(24, 24));
        // Rows of 25: button 27 lands in row 1, column 2.
        grid->addWidget(button, i / 25, i % 25);
    }
    window.show();
    // Handles the events from showing the window before timing starts.
    QApplication::processEvents();
    int& theme = Options::KalventGraphOptions::global().iconTheme;
    for (auto _ : state) {
        // Any value but 1 becomes 1, then 2 and 1 alternate, so each iteration is a real change.
        theme = theme == 1 ? 2 : 1;
        applyAppearanceChange();
        window.repaint();
    }
    state.SetLabel(std::to_string(buttons) + " buttons, flip + repaint");
}
BENCHMARK(BM_ReskinToolButtons)->Arg(350)->Unit(benchmark::kMillisecond);

} // namespace
