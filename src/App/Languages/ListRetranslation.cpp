/*
 * Has the program's tables of built-in entries renew their texts one after another, then notifies
 * the listeners. The new translators must be installed before this runs, since the texts are
 * looked up in the language in force at that moment.
 */
#include "App/Languages/ListRetranslation.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Settings/AppSettingsProfiles.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Guides/AmbitusData.h"

#include <utility>

void ListRetranslation::apply()
{
    AmbitusDataTable::instance().retranslateNames();
    Options::AmbitusData::active().translateTexts();
    AnalyzerDataTable::instance().retranslateNames();
    ToneGeneratorPresetTable::instance().retranslateNames();
    AppSettingsProfiles::list().retranslateNames();
    ColorMapTable::instance().retranslateNames();
    IPAChartSchemaManager::instance().retranslateNames();
    AppVowelChartHost::installProgramHost().chartData().translateTexts();
    // Comes last, so that listeners which read the names again find them already translated.
    CustomUIListenerList::notifyCurrent();
}

void ListRetranslation::connect(QObject* receiver, std::function<void()> handler)
{
    // Without the application object the handler is dropped, not kept for a later connection.
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        QObject::connect(app, &CKalventGraphApp::schemaListsRetranslated, receiver, std::move(handler));
}
