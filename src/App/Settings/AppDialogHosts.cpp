/*
 * Lets dialogs and view commands act on the main window and the application without knowing
 * either. One object stands behind six host interfaces, and installFor puts it in place and gives
 * it the window that its methods share. Calls go on to the window, the application object, the
 * export host or a modal dialog run here. If the window or application object a call needs is
 * absent, an action is skipped and a query gives false or null.
 */
#include "App/Settings/AppDialogHosts.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Export/AppExportHost.h"
#include "Core/Files/Processes.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "Dialogs/Export/Edits/InsertSilenceDialog.h"
#include "Dialogs/Export/Media/EditTrackOffsetDialog.h"
#include "Dialogs/Export/Project/ProjectMediaBrowser.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "ToneGenerator/Window/SetSliderFrequencyDialog.h"

void AppDialogHosts::installFor(MainWindow& window)
{
    // One object serves the whole run. A further call only points it at another window, and from
    // then on all six interfaces act on that one.
    static AppDialogHosts hosts;
    // Set before the installs, so that a host is not reachable without its window.
    hosts.m_window = &window;
    ShortcutHost::install(&hosts);
    ProfileHost::install(&hosts);
    OptionsHost::install(&hosts);
    MediaDialogHost::install(&hosts);
    ViewCommandsHost::install(&hosts);
    SchemaExportFileChooser::install(&hosts);
}

void AppDialogHosts::updateShortcuts()
{
    if (m_window)
        m_window->updateShortcuts();
}

void AppDialogHosts::applySettingsSchema(const SettingsSchema& schema)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->applySettingsSchema(schema);
}

void AppDialogHosts::storeSettingsIntoSchema(SettingsSchema& schema)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->storeSettingsIntoSchema(schema);
}

bool AppDialogHosts::saveSettings()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    // False covers both a failed save and a missing application object; the caller cannot tell
    // them apart.
    return app && app->saveSettings();
}

bool AppDialogHosts::showHelp(const char* anchor)
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app && app->showHelp(anchor);
}

void AppDialogHosts::updateControlsFromOptions()
{
    if (m_window)
        m_window->updateActions();
}

Options::ProjectArchiveExportOptions AppDialogHosts::projectArchiveExportOptions() const
{
    return AppExportHost::projectArchiveExportOptions();
}

void AppDialogHosts::setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options)
{
    // The export host hands out a reference to its own options, so this assignment changes what
    // later exports read; the getter above returns a copy.
    AppExportHost::projectArchiveExportOptions() = options;
}

void AppDialogHosts::revealFile(const QString& path)
{
    IO::revealInFinder(path);
}

QWidget* AppDialogHosts::mainWindow()
{
    return m_window;
}

double AppDialogHosts::videoFrameRate(SessionHandle& document) const
{
    return SessionExportTarget::documentVideoFrameRate(document);
}

void AppDialogHosts::refreshActions()
{
    if (m_window)
        m_window->updateActions();
}

void AppDialogHosts::scheduleActionUpdate()
{
    // Unlike refreshActions, which updates within the call, this leaves the update to the window's
    // own scheduling.
    if (m_window)
        m_window->scheduleActionUpdate();
}

void AppDialogHosts::repaintVowelChart()
{
    // Both the chart frame and the view inside it may be missing, and each is tested before the
    // scene is updated.
    if (IPAChartViewFrame* chart = m_window ? m_window->vowelChart() : nullptr; chart && chart->view())
        chart->view()->updateGraphicsScene();
}

void AppDialogHosts::requestViewLayoutUpdate(const char* reason)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->requestViewLayoutUpdate(reason);
}

void AppDialogHosts::runInsertSilenceDialog(SessionHandle& session)
{
    InsertSilenceDialog dialog(&session, m_window);
    dialog.exec();
}

void AppDialogHosts::runProjectMediaDialog(SessionHandle& session)
{
    ProjectMediaBrowser browser(m_window, &session);
    // The offset dialog opens only after the media browser has closed with that particular result.
    // The browser object is still alive at this point, which is what allows its chosen stream to
    // be read.
    if (browser.exec() == ProjectMediaBrowser::AdjustOffsets)
        EditTrackOffsetDialog::showDialog(browser.offsetStream());
}

// The session is not used: the dialog gets nothing but the track mask.
void AppDialogHosts::runTrackOffsetDialog(SessionHandle&, uint32_t trackMask)
{
    EditTrackOffsetDialog::showDialog(trackMask);
}

bool AppDialogHosts::runSliderFrequencyDialog(
    SessionHandle& session, int slider, int harmonic, float& frequency)
{
    // The document may have no sliders, or sliders of another type; the cast gives null for both.
    auto* sliders = dynamic_cast<SliderData*>(session.document().sliders());
    // With three sliders, 0 to 2 pass and 3 is refused. This keeps the indexing below within
    // bounds; harmonic is handed on unchecked.
    if (!sliders || slider < 0 || slider >= static_cast<int>(sliders->sliders.size()))
        return false;
    // The dialog is given the address of the slider inside the document's container, so that
    // container must not grow or shrink while the dialog is open.
    SetSliderFrequencyDialog dialog(
        SliderHarmonicRef(slider, &sliders->sliders[size_t(slider)], harmonic), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after the dialog was accepted; on each false return the caller's frequency
    // keeps its old value.
    frequency = dialog.frequency();
    return true;
}

bool AppDialogHosts::isMenuOpen()
{
    return m_window && m_window->isMenuOpen();
}

QObject* AppDialogHosts::lastContextMenuSource()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    // The caller gets a pointer it does not own, and null has to be expected.
    return app ? app->lastContextMenuSource() : nullptr;
}

QString AppDialogHosts::getSaveFileName(
    QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter)
{
    // The export dialogs' chooser refuses the program's own and other protected folders.
    return ExportFileNamesController::getSaveFileName(parent, caption, proposedPath, filter, nullptr, {});
}
