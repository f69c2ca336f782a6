#pragma once

#include "App/Profiles/AppProfileEngineAccess.h"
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

    // The presentation parts of an export profile: the option records that shape the picture,
    // the current colour map, font and colour scheme and toolbar layout (as schema references)
    // and the dock and toolbar arrangement.
    void registerExportProfileParts(Profile& profile);

private:
    AppProfileProxies();

    AppProfileEngineAccess m_access;
    ProfileProxies::TimeZoom m_timeZoom { m_access };
    ProfileProxies::SliderSettings m_sliderSettings { m_access };
    ProfileProxies::SliderLayout m_sliderLayout { m_access };
    ProfileProxies::RulerLayout m_rulerLayout { m_access };
    ProfileProxies::AuxWindowLayoutProxy m_auxWindowLayout { m_access };
};
