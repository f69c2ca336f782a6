/*
 * Connects objects of the upper layers to the hooks of lower ones, so that those layers need not
 * depend on the application. It should run before the hooks are first used.
 */
#include "App/Startup/LayerInstallations.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/WavelengthColorSource.h"
#include "App/Views/Notes/FrequencyConverterNotes.h"
#include "AudioFiles/Formats/ExportFileTimes.h"
#include "Profiles/FontTable.h"
#include "Profiles/FontTableLabelFonts.h"
#include "Settings/Export/ExportDataOptions.h"
#include "Settings/Guides/RulerLabelCache.h"
#include "Views/Frequency/Atlas/ViewOverlayAtlases.h"

namespace LayerInstallations {

void install()
{
    WavelengthColorSource::installInstance();
    RulerLabelCache::setFontSource(&FontTableLabelFonts::instance());
    // Static, because its address is handed over below and must stay valid after this function
    // returns. It is built on the first call from the shared converter.
    static const FrequencyConverterNotes notation(FrequencyConverter::getInstance());
    FontTable::setNotationSource(&notation);
    Options::ExportDataOptions::setTimeFormatter(&ExportFileTimes::instance());
    ViewOverlayAtlases::install();
}

} // namespace LayerInstallations
