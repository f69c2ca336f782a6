/*
 * Times the complete path of the default settings from the resource text to the live objects. The
 * option records and the gradient list are registered with one profile before the loop; each
 * iteration then reads the file, parses it into the profile and applies the profile to the
 * registered objects. The same objects are reused, so later iterations overwrite values that are
 * already set.
 */
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Core/Files/TextFiles.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <string>

namespace {

// The start-up step: the built-in defaults read from the resource, parsed into
// the settings profile and applied to every record of the option set and to
// the colour-map list.
void loadDefaultSettings(benchmark::State& state)
{
    Options::KalventGraphOptions options(false);
    SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames> gradients;
    // Declared after the objects whose addresses it receives, so it is destroyed before them.
    Profile profile;
    for (LoadableFromXML* part : std::initializer_list<LoadableFromXML*> { &options, &options.analyzerData,
             &options.analyzerDisplayType(), &options.colorGradient(), &options.eggDisplaySettings,
             &options.tqOptions, &options.expansionState(), &options.searchTerms(),
             &options.vibratoDisplaySettings, &options.videoOptions(), &options.windowLayout, &gradients })
        profile.addElement(part);

    for (auto _ : state) {
        // Created anew in each iteration, so its cost is part of the measured step.
        CLocaleGuard guard;
        QString text;
        if (!IO::readTextFile(":/res/DefaultSettings.tsy", text)) {
            state.SkipWithError("the default settings resource is missing");
            return;
        }
        const std::string utf8 = text.toStdString();
        profile.loadFromText(utf8.c_str());
        profile.applyProfileToObjects(true);
        benchmark::DoNotOptimize(options.numUndoSteps);
    }
}
BENCHMARK(loadDefaultSettings)->Unit(benchmark::kMicrosecond);

} // namespace
