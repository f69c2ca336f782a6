// The vowel chart's context commands on the tone generator's resonances: back to the built-in
// resonances, and the resonance path emptied.
#include "MainWindow/Window/MainWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Settings/Options/ToneGeneratorOptions.h"

namespace {

Options::ToneGeneratorOptions* generatorSettings(AppEngine* engine)
{
    AppEngineImplementation* implementation = engine ? engine->implementation() : nullptr;
    return implementation ? &implementation->toneGenerator().settings() : nullptr;
}

// The generator, the vowel chart and the views take the changed resonances.
void applyResonances(AppEngine& engine)
{
    engine.refreshToneGenerator();
    engine.updateViews();
}

} // namespace

void MainWindow::resetResonancesToDefault()
{
    AppEngine* engine = AppEngine::current();
    Options::ToneGeneratorOptions* settings = generatorSettings(engine);
    if (!settings)
        return;
    const Options::ToneGeneratorOptions builtIn;
    settings->defaultNode.assignFilters(builtIn.defaultNode);
    settings->currentNode().assignFilters(builtIn.defaultNode);
    settings->syncNodeFilters();
    applyResonances(*engine);
}

void MainWindow::onVowelchartcontextResetvoice()
{
    resetResonancesToDefault();
}

void MainWindow::onVowelchartcontextDeleteAllPathnodes()
{
    AppEngine* engine = AppEngine::current();
    Options::ToneGeneratorOptions* settings = generatorSettings(engine);
    if (!settings)
        return;
    settings->nodes.clear();
    settings->currentNodeIndex = -1;
    // The vowel chart builds its nodes again.
    engine->toneGeneratorOptionsChanged(nullptr);
    engine->updateViews();
}
