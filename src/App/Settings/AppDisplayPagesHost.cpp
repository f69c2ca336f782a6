/*
 * Answers the display settings pages from whatever the main window shows at the moment of the
 * call. Slider requests go down a chain: the active view's document, then the engine's default
 * sliders, then the host's own set, so a page gets an object to work on even before a window
 * exists. Commands and control updates go to the window and do nothing without one.
 */
#include "App/Settings/AppDisplayPagesHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Settings/AppColourMapChoice.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Dialogs/Customize/Fonts/ColorPanelButton2.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QAction>

AppDisplayPagesHost::AppDisplayPagesHost(std::function<MainWindow*()> window)
    : m_window(std::move(window))
{
}

void AppDisplayPagesHost::install()
{
    // Built on the first call and kept to the end of the process, so the pointer handed over below
    // does not dangle while pages use it.
    static AppDisplayPagesHost host([]() -> MainWindow* {
        CKalventGraphApp* app = CKalventGraphApp::instance();
        return app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
    });
    DisplayPagesHost::install(&host);
}

SliderData* AppDisplayPagesHost::documentSliders() const
{
    MainWindow* window = m_window ? m_window() : nullptr;
    DocumentView* view = window ? window->activeView() : nullptr;
    // The cast gives null when the session's sliders are of another class, and callers then fall
    // back as if no document were active.
    return view ? dynamic_cast<SliderData*>(view->session().document().sliders()) : nullptr;
}

SliderData* AppDisplayPagesHost::activeSliderData()
{
    if (SliderData* sliders = documentSliders())
        return sliders;
    // The result is never null, but the object behind it changes with the active document, so ask
    // again instead of keeping the pointer.
    SliderData* engineSliders = EngineDefaultSliders::current();
    return engineSliders ? engineSliders : &m_ownSliders;
}

const SliderData& AppDisplayPagesHost::labelSliders() const
{
    // Keep this order the same as in activeSliderData(), or the labels would follow other sliders
    // than the ones being edited.
    if (const SliderData* sliders = documentSliders())
        return *sliders;
    const SliderData* engineSliders = EngineDefaultSliders::current();
    return engineSliders ? *engineSliders : m_ownSliders;
}

bool AppDisplayPagesHost::sliderLabelsShowNoteName() const
{
    return labelSliders().options.showNoteName;
}

bool AppDisplayPagesHost::sliderLabelsShowFrequency() const
{
    return labelSliders().options.showFrequency;
}

void AppDisplayPagesHost::triggerCommand(int command)
{
    MainWindow* window = m_window ? m_window() : nullptr;
    if (QAction* action = window ? window->getAction(command) : nullptr)
        action->trigger();
}

void AppDisplayPagesHost::updateMainWindowControls()
{
    MainWindow* window = m_window ? m_window() : nullptr;
    if (!window)
        return;
    window->syncAnalyzerSliders();
    window->refreshScaleWidgets();
    window->syncVolumeSliders();
    window->updateActions();
}

std::unique_ptr<ColourMapChoice> AppDisplayPagesHost::makeColourMapChoice(QWidget* parent)
{
    return std::make_unique<AppColourMapChoice>(parent);
}

QWidget* AppDisplayPagesHost::makeColourSwatch(QWidget* parent, int entry)
{
    auto* swatch = new ColorPanelButton2(parent);
    swatch->setColorId(entry);
    return swatch;
}
