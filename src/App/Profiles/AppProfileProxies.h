#pragma once

#include "App/Profiles/AppFrequencyScalePart.h"
#include "App/Profiles/AppProfileEngineAccess.h"
#include "Profiles/PresetTables.h"
#include "Profiles/ProfileProxies/AuxWindowLayoutProxy.h"
#include "Profiles/ProfileProxies/RulerLayout.h"
#include "Profiles/ProfileProxies/SliderLayout.h"
#include "Profiles/ProfileProxies/SliderSettings.h"
#include "Profiles/ProfileProxies/TimeZoom.h"

#include <memory>

class MainWindow;
class Profile;

// The long-lived profile proxies of the run, bound to the program through one engine access:
// time zoom, slider settings, slider layout, ruler layout and the main window's dock and
// toolbar arrangement. Also registers the presentation parts that an export profile carries.
// Threads: main thread only. One object for the run (instance); the proxies it registers into a
// profile stay owned by it, the schema references it makes are shared with that profile.
class AppProfileProxies {
public:
    static AppProfileProxies& instance();

    // The main window whose arrangement and documents the proxies reach; null unbinds.
    void setMainWindow(MainWindow* window);

    AppProfileEngineAccess& access() { return m_access; }
    ProfileProxies::TimeZoom& timeZoom() { return m_timeZoom; }
    ProfileProxies::SliderSettings& sliderSettings() { return m_sliderSettings; }
    ProfileProxies::SliderLayout& sliderLayout() { return m_sliderLayout; }
    ProfileProxies::RulerLayout& rulerLayout() { return m_rulerLayout; }
    ProfileProxies::AuxWindowLayoutProxy& auxWindowLayout() { return m_auxWindowLayout; }
    PresetTables& presetTables() { return m_presetTables; }

    // The presentation parts of an export profile: the presentation subsets of the option set
    // and of the image export options, the display records as references to their presets, the
    // further option records, the note names and the frequency axis, the engine's rulers when
    // they serve every document (or, with withShotRulers, when the profile's document holds
    // them), the current colour map, font and colour scheme, voice-range set and toolbar layout
    // (as schema references), the dock and toolbar arrangement, the analyzer record as a reference
    // to its analysis preset and the current vowel chart.
    void registerExportProfileParts(Profile& profile, bool withShotRulers = false);

private:
    AppProfileProxies();

    AppProfileEngineAccess m_access;
    ProfileProxies::TimeZoom m_timeZoom { m_access };
    ProfileProxies::SliderSettings m_sliderSettings { m_access };
    ProfileProxies::SliderLayout m_sliderLayout { m_access };
    ProfileProxies::RulerLayout m_rulerLayout { m_access };
    ProfileProxies::AuxWindowLayoutProxy m_auxWindowLayout { m_access };
    AppFrequencyScalePart m_frequencyScale;
    // The engine keeps no preset tables: these hold the built-in "Standard" presets.
    PresetTables m_presetTables;
};
