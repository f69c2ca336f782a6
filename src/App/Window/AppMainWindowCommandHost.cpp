/*
 * Carries out the main window's toolbar and option commands on the engine, the active document and
 * the dialogs. installFor points the single static host at a window and builds a new volume-slider
 * host over the current engine, so it has to run again for each new window. The slider methods go
 * through activeSliders and therefore follow whichever document view is active at the call. The
 * profile selector needs two calls in order: fillProfileSelector stores the row names for a combo
 * box, and profileAt reads them back.
 */
#include "App/Window/AppMainWindowCommandHost.h"

#include "App/Dialogs/WelcomeDialogTQX.h"
#include "App/Window/MainWindowSliderHost.h"
#include "App/Window/UninstallWithWindow.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"
#include "Dialogs/Customize/Profiles/ProfileList.h"
#include "Dialogs/Customize/Toolbars/CustomizeToolbarsDialog.h"
#include "Dialogs/Export/Edits/NormalizeDialog.h"
#include "Dialogs/Export/Edits/SetSelectionDialog.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Engine/Devices/EngineInputVolume.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/SettingsSchema.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QComboBox>
#include <QCoreApplication>

AppMainWindowCommandHost::~AppMainWindowCommandHost() = default;

void AppMainWindowCommandHost::installFor(MainWindow& window)
{
    static AppMainWindowCommandHost host;
    host.m_window = &window;
    MainWindowCommandHost::install(&host);

    // The toolbar's level and volume sliders. Their host holds the engine, so it goes with the
    // window: the next window may run over another engine.
    static std::unique_ptr<MainWindowSliderHost> sliders;
    static int generation = 0;
    AppEngine* engine = AppEngine::current();
    // The assignment destroys the slider host of an earlier window, so the install has to follow
    // directly to replace any pointer to it. Without an engine, null is installed.
    sliders = engine ? std::make_unique<MainWindowSliderHost>(*engine, window) : nullptr;
    VolumeSliderHost::install(sliders.get());
    uninstallWithWindow(window, generation, [] { VolumeSliderHost::install(nullptr); });
}

SliderData* AppMainWindowCommandHost::activeSliders() const
{
    DocumentView* view = m_window ? m_window->activeView() : nullptr;
    // The cast also gives null when the document's slider record is of another type, so callers
    // test the result and not just whether a document is open.
    return view ? dynamic_cast<SliderData*>(view->session().document().sliders()) : nullptr;
}

int AppMainWindowCommandHost::sliderCount() const
{
    const SliderData* sliders = activeSliders();
    return sliders ? sliders->numSliders : 0;
}

int AppMainWindowCommandHost::maxSliderCount() const
{
    const SliderData* sliders = activeSliders();
    // Without a document the class default stands in, so the caller still gets an upper limit.
    return sliders ? sliders->maxSliders : SliderData::kDefaultMaxSliders;
}

bool AppMainWindowCommandHost::slidersHoldNotes() const
{
    const SliderData* sliders = activeSliders();
    return sliders && sliders->hasNoteSequence();
}

void AppMainWindowCommandHost::setSliderCount(int count)
{
    SliderData* sliders = activeSliders();
    AppEngine* engine = AppEngine::current();
    if (!sliders || !engine)
        return;
    // A document holding a note sequence leaves note mode before its count changes. The views and
    // the listeners are told only after the new count is set, so they read the final state.
    if (sliders->hasNoteSequence())
        sliders->setNoteSliderMode(false);
    sliders->setNumSliders(count, true);
    engine->updateViews();
    engine->notifySlidersChanged();
}

void AppMainWindowCommandHost::fillProfileSelector(QComboBox& combo)
{
    ProfileList list(&combo);
    // The list object ends with this method, so its row names are saved under the combo's address
    // for profileAt. Filling the same combo again replaces them.
    m_profileRows[&combo] = list.rowNames();
}

// A combo that was never filled here gives null and leaves index unchanged.
const SettingsSchema* AppMainWindowCommandHost::profileAt(QComboBox& combo, int& index)
{
    const auto rows = m_profileRows.find(&combo);
    if (rows == m_profileRows.end())
        return nullptr;
    return ProfileList::selectedProfile(rows->second, &combo, nullptr, &index);
}

bool AppMainWindowCommandHost::inputVolumeSettable() const
{
    return EngineInputVolume::settable();
}

int AppMainWindowCommandHost::inputVolume() const
{
    return EngineInputVolume::percent();
}

void AppMainWindowCommandHost::setInputVolume(int volume)
{
    EngineInputVolume::set(volume);
}

QWidget* AppMainWindowCommandHost::makeOptionsSheet(QWidget* window, int page)
{
    auto* sheet = new OptionsSheet(QCoreApplication::translate("MainWindow", "Settings"), window, page);
    // Page 12 is the advanced page scrolled to its vowel-chart options.
    if (page == 12)
        if (auto* advanced = qobject_cast<CustomizeOtherDialog*>(sheet->currentPage()))
            advanced->scrollToVowelChartOptions();
    return sheet;
}

QWidget* AppMainWindowCommandHost::makeSetSelectionDialog(QWidget* window)
{
    return new SetSelectionDialog(window);
}

void AppMainWindowCommandHost::runCustomizeToolbars(QWidget* window)
{
    // This object is also the toolbar editor's host, so the dialog can reach the window's actions,
    // control names and toolbar rebuild through it.
    CustomizeToolbarsDialog dialog(*this, window);
    dialog.exec();
}

void AppMainWindowCommandHost::runWelcomeDialog(QWidget* window)
{
    WelcomeDialogTQX dialog(window);
    dialog.exec();
}

// Blocks until the dialog closes. On cancel it returns false and leaves level and channelOption as
// they were; on acceptance channelOption is 1 for independent and 0 otherwise. Without an active
// view the dialog gets a null session.
bool AppMainWindowCommandHost::askNormalize(QWidget* window, double& level, int& channelOption)
{
    DocumentView* view = m_window ? m_window->activeView() : nullptr;
    NormalizeDialog dialog(view ? &view->session() : nullptr, window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    level = dialog.level();
    channelOption = dialog.independent() ? 1 : 0;
    return true;
}

QAction* AppMainWindowCommandHost::getAction(int id)
{
    return m_window ? m_window->getAction(id) : nullptr;
}

bool AppMainWindowCommandHost::getToolbarControlInfo(int id, QString& name, QIcon& icon)
{
    // Without a window the result is false, and name and icon are not written.
    return m_window && m_window->toolbarWidgetInfo(id, name, icon);
}

void AppMainWindowCommandHost::rebuildToolbars()
{
    if (m_window)
        m_window->createToolBars();
}
