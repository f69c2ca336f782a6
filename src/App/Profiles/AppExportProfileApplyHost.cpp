/*
 * Carries out the export-profile applier's requests on the running program. Methods that need the
 * export host, the engine or the application object fetch it anew at the call, and when it is
 * missing they do nothing or return a neutral value such as -1, 0 or an empty size. Views are
 * named by window id, which is turned into a session through the main window at the moment of use,
 * so an id stays harmless after its document has closed. Setters leave their effects to the
 * program's own refresh calls, and the caller lets those run through processEvents or
 * waitWithEvents.
 */
#include "App/Profiles/AppExportProfileApplyHost.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "App/Application/AppVersion.h"
#include "App/Application/CKalventGraphApp.h"
#include "App/Export/AppExportHost.h"
#include "App/Export/AppShotViewsSource.h"
#include "App/Languages/LanguageManager.h"
#include "App/Profiles/AppProfileProxies.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Core/Ui/CDPI.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/Samples/Library/SampleLibraryDialog.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSysInfo>
#include <QTimer>

namespace {

// The window is reached through the export host, so a missing host and a host without a window
// look the same to the callers: both give null.
MainWindow* mainWindow()
{
    AppExportHost* host = AppExportHost::current();
    return host ? host->window() : nullptr;
}

// Null covers both a missing main window and an id that no open view has. The pointer refers to
// the session of a live view, so look it up again after events have run instead of keeping it.
SessionHandle* sessionOf(int view)
{
    MainWindow* window = mainWindow();
    DocumentView* document = window ? window->viewOfWindow(view) : nullptr;
    return document ? &document->session() : nullptr;
}

} // namespace

std::vector<ShotMediaHost::OpenView> AppExportProfileApplyHost::openViews() const
{
    std::vector<OpenView> views;
    if (MainWindow* window = mainWindow())
        for (DocumentView* view : window->views())
            views.push_back({ view->session().windowId(), view->session().windowFilePath().toStdString() });
    return views;
}

// No value means that the catalogue does not know the sample. A value is only the path that
// belongs to the entry; this method does not itself check that the file is there.
std::optional<QString> AppExportProfileApplyHost::sampleLocalPath(const QString& sample) const
{
    SampleCatalogEntry entry;
    if (!SampleLibraryDialog::findSample(sample, entry))
        return std::nullopt;
    return SampleLibraryDialog::localPathOf(entry);
}

QString AppExportProfileApplyHost::ensureSampleDownloaded(const QString& sample, QString& fileName)
{
    SampleCatalogEntry entry;
    if (!SampleLibraryDialog::findSample(sample, entry))
        return {};
    // The name is set before the download starts, so the caller has it even when no file results.
    // For an unknown sample the method has already returned an empty path and left fileName as it
    // was.
    fileName = entry.url;
    return SampleLibraryDialog::ensureSampleAvailable(mainWindow(), entry);
}

bool AppExportProfileApplyHost::openFile(const QString& path)
{
    MainWindow* window = mainWindow();
    return window && window->openFile(path, 0, 1);
}

bool AppExportProfileApplyHost::hasMainWindow() const
{
    return mainWindow() != nullptr;
}

QString AppExportProfileApplyHost::languageCode() const
{
    LanguageManager* languages = LanguageManager::instance();
    return languages ? languages->getLanguageCode() : QStringLiteral("en");
}

// The language manager gets the new number before the application object applies the language and
// drops the view layout. The two objects are tested separately, so one still gets its call when
// the other is missing.
void AppExportProfileApplyHost::applyLanguage(int number)
{
    if (LanguageManager* languages = LanguageManager::instance())
        languages->setLanguage(number);
    if (CKalventGraphApp* app = CKalventGraphApp::instance()) {
        app->applyLanguage(false);
        app->invalidateViewLayout("export profile language", __FILE__, __LINE__);
    }
}

bool AppExportProfileApplyHost::isDarkAppearance() const
{
    // The leading :: selects the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    return ::isDarkAppearance();
}

// The option is stored first, 2 for dark and 1 for light, and the two calls after it then bring
// the program in line. Without an engine nothing is stored, but both calls still run.
void AppExportProfileApplyHost::setDarkAppearance(bool dark)
{
    if (AppEngine* engine = AppEngine::current())
        engine->getOptions().iconTheme = dark ? 2 : 1;
    applyColorSchemeSetting();
    applyAppearanceChange();
}

double AppExportProfileApplyHost::uiScaleFactor() const
{
    return CDPI::uiScaleFactor;
}

QString AppExportProfileApplyHost::platformName() const
{
    // On Linux this gives the id of the distribution, such as "ubuntu", and not a common name for
    // the system.
    return QSysInfo::productType();
}

QString AppExportProfileApplyHost::applicationName() const
{
    return QString::fromUtf8(AppVersion::applicationName);
}

QString AppExportProfileApplyHost::applicationVersion() const
{
    return QString::fromUtf8(AppVersion::versionText);
}

void AppExportProfileApplyHost::setUpdatesSuspended(bool suspended)
{
    if (AppEngine* engine = AppEngine::current())
        engine->setUpdatesSuspended(suspended);
}

// The flag asks for the rulers also when only the profile's own document holds them, so a shot's
// rulers are registered even while rulers are not kept in step across windows.
void AppExportProfileApplyHost::registerPresentationParts(Profile& profile)
{
    AppProfileProxies::instance().registerExportProfileParts(profile, true);
}

// To be called once the registered parts have been read: it passes the new settings on to the
// objects that keep their own copy or have to be rebuilt. The layout is invalidated last, after
// toolbars, actions and controls have been brought up to date.
void AppExportProfileApplyHost::presentationApplied(bool toolbarsChanged)
{
    // The converter holds a drawAmbitus of its own, so the option has to be copied over or the two
    // could differ after a profile was read.
    if (AppEngine* engine = AppEngine::current())
        FrequencyConverter::getInstance().drawAmbitus = engine->getOptions().drawAmbitus;
    MainWindow* window = mainWindow();
    // Toolbars are rebuilt only on request, and before updateActions, so that the update runs with
    // the new bars in place.
    if (window && toolbarsChanged)
        window->createToolBars();
    if (window)
        window->updateActions();
    // Fonts, colours and the lists of voice-range sets and vowel charts were read: the controls
    // that show them take them again.
    CustomUIListenerList::notifyCurrent();
    if (AppEngine* engine = AppEngine::current())
        engine->requestUpdate(4, false);
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->invalidateViewLayout("export profile settings", __FILE__, __LINE__);
}

// This is the same run-long object that registerPresentationParts puts into the profile. The
// caller gets a reference and must not delete it.
LoadableFromXML& AppExportProfileApplyHost::auxWindowLayoutPart()
{
    return AppProfileProxies::instance().auxWindowLayout();
}

bool AppExportProfileApplyHost::isFullScreen() const
{
    MainWindow* window = mainWindow();
    return window && window->isFullScreen();
}

bool AppExportProfileApplyHost::isMaximized() const
{
    MainWindow* window = mainWindow();
    return window && window->isMaximized();
}

void AppExportProfileApplyHost::showFullScreen()
{
    if (MainWindow* window = mainWindow())
        window->showFullScreen();
}

void AppExportProfileApplyHost::showMaximized()
{
    if (MainWindow* window = mainWindow())
        window->showMaximized();
}

void AppExportProfileApplyHost::showNormal()
{
    if (MainWindow* window = mainWindow())
        window->showNormal();
}

// Without an export host the result is an invalid QSize, with -1 for both sides, which isValid()
// tells from a real size. The setter passes the same flag to the host, so change the two together.
QSize AppExportProfileApplyHost::windowFrameSize() const
{
    AppExportHost* host = AppExportHost::current();
    return host ? host->windowFrameSize(true) : QSize();
}

void AppExportProfileApplyHost::setWindowFrameSize(const QSize& size)
{
    if (AppExportHost* host = AppExportHost::current())
        host->setWindowFrameSize(size, true);
}

double AppExportProfileApplyHost::devicePixelRatio() const
{
    AppExportHost* host = AppExportHost::current();
    return host ? host->devicePixelRatio() : 1.0;
}

// Events already posted are delivered first, then the waiting system events. Slots that run here
// may close documents or switch views, so ids should be checked again afterwards.
void AppExportProfileApplyHost::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Holds the caller for about the given time while a nested event loop keeps painting, timers and
// input going. The closing processEvents handles what was queued by the time the loop ended.
void AppExportProfileApplyHost::waitWithEvents(int milliseconds)
{
    QEventLoop loop;
    // The timer cannot fire before exec runs the loop, so the quit is not lost even with 0
    // milliseconds; the loop then ends almost at once.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    processEvents();
}

// The engine must have an active session and the main window an active view; one without the other
// does not count as an open document.
bool AppExportProfileApplyHost::hasOpenDocument() const
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->hasActiveSession() && mainWindow() && mainWindow()->activeView();
}

int AppExportProfileApplyHost::activeView() const
{
    MainWindow* window = mainWindow();
    DocumentView* view = window ? window->activeView() : nullptr;
    return view ? view->session().windowId() : -1;
}

int AppExportProfileApplyHost::openViewCount() const
{
    MainWindow* window = mainWindow();
    return window ? int(window->views().size()) : 0;
}

// The new view shows the same session as the given one. The result is -1 when the window is
// missing or the id has no open view.
int AppExportProfileApplyHost::newViewOf(int view)
{
    MainWindow* window = mainWindow();
    SessionHandle* session = sessionOf(view);
    return window && session ? window->createAnotherView(session) : -1;
}

// The tiling is applied first, then the tabs are rebuilt from it, and the window layout is
// refreshed last. Without panes nothing changes.
void AppExportProfileApplyHost::setPaneLayout(uint32_t tiling, const std::vector<int>& views, int activeIndex)
{
    MainWindow* window = mainWindow();
    DocumentPanes* panes = window ? window->documentPanes() : nullptr;
    if (!panes)
        return;
    // The tiling manager takes unsigned ids, and this conversion checks nothing: -1, the "no view"
    // result of activeView and newViewOf, would become 4294967295. Callers must filter such ids
    // out first.
    std::vector<uint32_t> order(views.begin(), views.end());
    panes->tiling().applyTiling(int(tiling), order, activeIndex);
    if (MdiParentWidget* tabs = panes->tabs())
        tabs->rebuildTabs(true);
    window->refreshLayout();
}

void AppExportProfileApplyHost::activateView(int view)
{
    AppEngine* engine = AppEngine::current();
    if (SessionHandle* session = sessionOf(view); engine && session)
        engine->activateSession(session, true);
}

void AppExportProfileApplyHost::requestUpdate(int level)
{
    if (AppEngine* engine = AppEngine::current())
        engine->requestUpdate(level, false);
}

bool AppExportProfileApplyHost::viewExists(int view) const
{
    return sessionOf(view) != nullptr;
}

// A view that has closed also reports false, so a caller waiting for true needs a time limit or a
// viewExists check.
bool AppExportProfileApplyHost::viewLaidOut(int view) const
{
    const SessionHandle* session = sessionOf(view);
    return session && session->viewData().laidOut;
}

// A missing window or missing panes count as not busy, so a wait for the panes ends instead of
// going on for ever.
bool AppExportProfileApplyHost::panesBusy() const
{
    MainWindow* window = mainWindow();
    return window && window->documentPanes() && window->documentPanes()->tiling().isLayoutDirty();
}

// An unknown id gives 0.0, so test the result before dividing by it.
double AppExportProfileApplyHost::documentLengthSec(int view) const
{
    const SessionHandle* session = sessionOf(view);
    return session ? session->durationSeconds() : 0.0;
}

void AppExportProfileApplyHost::applyViewState(int view, const ShotViewState& state)
{
    if (SessionHandle* session = sessionOf(view))
        state.applyToWindow(*session);
}

// Lets the export's own view source describe the view into a temporary state and returns one field
// of it, so the figure is worked out the same way as in that description. 0 means that there is no
// such view.
int AppExportProfileApplyHost::spectrogramFramesPerPixel(int view) const
{
    MainWindow* window = mainWindow();
    const SessionHandle* session = sessionOf(view);
    if (!window || !session)
        return 0;
    ShotViewState state;
    AppShotViewsSource(*window).describeFrequencyView(*session, state);
    return state.framesPerPixel;
}

// Both values replace the old ones in the engine's options; the marker types are not merged with
// those set before. No redraw is requested here, which is left to updateViews or requestUpdate.
void AppExportProfileApplyHost::applyViewOptions(uint32_t visibleMarkerTypes, int activeAnalysisTab)
{
    if (AppEngine* engine = AppEngine::current()) {
        engine->getOptions().searchTerms().types = visibleMarkerTypes;
        engine->getOptions().activeAnalysisViewTab = activeAnalysisTab;
    }
}

void AppExportProfileApplyHost::updateViews()
{
    if (AppEngine* engine = AppEngine::current())
        engine->updateViews();
}
