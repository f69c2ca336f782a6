/*
 * Assembles the main window around the document panes: it creates actions, menus and bars,
 * restores the saved layout and keeps command states in step with the open documents. initialize()
 * builds everything, and start-up then goes on through two custom events, the second of which
 * connects the actions. Later changes are gathered by three single-shot timers, for the layout,
 * the saved state and the action states. The window id is the key that ties tabs, engine sessions,
 * document views and window-list entries together. Many lookups may give null (engine, active
 * view, action, menu), so the methods test them before use.
 */
#include "MainWindow/Window/MainWindow.h"

#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "MainWindow/Window/WindowPlacement.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/HotkeyTable.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ActionID;

namespace {

const char* const applicationName = "Tonaspect Video";

// -1 marks a number not registered yet. QEvent::registerEventType also returns -1 when no number
// is free, so a later call would then try again.
int registeredStartupEvent = -1;
int registeredSecondStartupEvent = -1;

// Registered once per process, so that later windows reuse the numbers.
void registerStartupEventTypes()
{
    if (registeredStartupEvent == -1)
        registeredStartupEvent = QEvent::registerEventType();
    if (registeredSecondStartupEvent == -1)
        registeredSecondStartupEvent = QEvent::registerEventType();
}

void removeFromMenu(QMenu* menu, QAction* action)
{
    // The action leaves this menu only. It is not deleted, so getAction still finds it and its
    // places in other menus and on the window remain.
    if (menu && action)
        menu->removeAction(action);
}

} // namespace

MainWindow::MainWindow(
    MainWindowServices& services, DocumentViewFactory& views, DocumentPrompts& prompts, QWidget* parent)
    : MainWindow_StatusTips(parent)
    , m_services(services)
    , m_viewFactory(views)
    , m_prompts(prompts)
    , m_recordingNamer(services.dataFolder().isEmpty()
              ? QString()
              : services.dataFolder() + QStringLiteral("/recording-number.lock"))
{
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    registerStartupEventTypes();
    setWindowIcon(QIcon(QStringLiteral(":/res/tqx_icon_512.png")));
    setWindowTitle(QString::fromLatin1(applicationName));
    // From here the window enters itself in several process-wide places. The destructor takes each
    // entry back, so a registration added here needs its counterpart there.
    CDPI::setWindowSource(this);
    StatusbarHost::install(this);
    if (AppEngine* engine = AppEngine::current())
        engine->addFileMarkerListener(this);
    FileSessionManager::setMainAppWindow(this);
    addVolumeControlListener(this);
}

MainWindow::~MainWindow()
{
    removeVolumeControlListener(this);
    // A slot that another object may have taken over since is cleared only while it still names
    // this window, so that the newer owner is not cut off.
    if (FileSessionManager::mainAppWindow() == this)
        FileSessionManager::setMainAppWindow(nullptr);
    if (AppEngine* engine = AppEngine::current())
        engine->removeFileMarkerListener(this);
    if (SystemMonitor::registeredClient() == this)
        SystemMonitor::registerClient(nullptr);
    if (DeviceAccessChecker::listener() == this)
        DeviceAccessChecker::setListener(nullptr);
    CDPI::setWindowSource(nullptr);
    if (StatusbarHost::current() == this)
        StatusbarHost::install(nullptr);
    // The views go before the sessions they show, and before the graph window that draws them.
    m_views.clear();
    m_panes.reset();
}

QWindow* MainWindow::mainWindow() const
{
    return windowHandle();
}

int MainWindow::startupEventType()
{
    // Registers on demand, so the number is valid even for a caller that comes before the first
    // window.
    registerStartupEventTypes();
    return registeredStartupEvent;
}

int MainWindow::secondStartupEventType()
{
    registerStartupEventTypes();
    return registeredSecondStartupEvent;
}

AppEngine* MainWindow::engine() const
{
    AppEngine* current = AppEngine::current();
    // An engine without an implementation counts as no engine, so callers test one pointer only.
    // The constructor and destructor ask AppEngine::current() directly, since they only add and
    // remove a listener.
    return current && current->implementation() ? current : nullptr;
}

void MainWindow::initialize()
{
    // When set-up is not allowed nothing below is built and m_panes stays null, which is one
    // reason why later methods test it.
    if (!m_services.mainWindowSetUpAllowed())
        return;
    m_panes = std::make_unique<DocumentPanes>(*this);
    MdiParentWidget* tabs = m_panes->tabs();
    connect(tabs, &MdiParentWidget::activateFileSession, this, [this](int windowId) {
        // The returned session is not used: the lookup by window id is the whole reaction to a
        // chosen tab, as it is in activateWindowFromAction.
        if (AppEngine* e = engine())
            e->findSession(windowId);
    });
    connect(tabs, &MdiParentWidget::requestFileSessionClose, this, [this](int windowId) {
        // onFileClose takes no id, so the lookup has to come first; an id without a session closes
        // nothing.
        if (AppEngine* e = engine(); e && e->findSession(windowId))
            onFileClose();
    });
    // The saved file list follows the order of the tabs, so a new order has to be saved too.
    connect(tabs, &MdiParentWidget::tabOrderChanged, this, [this] { m_stateSaveTimer.start(); });
    // A press on a tab, with the right button too, made its window the active one.
    tabs->setContextMenuFactory([this]() -> QMenu* { return activeView() ? tabContextMenu() : nullptr; });
    setCentralWidget(tabs);

    AppEngine* e = engine();
    const bool safeMode = e && e->getOptions().isSafeMode();
    // Safe mode removes the whole saved group, the list of session files included, and skips
    // restoreWindowState below. The next saveWindowState writes the group anew.
    if (safeMode)
        QSettings().remove(QStringLiteral("mainwindow"));

    // The order of these calls matters. Actions come first because the menu bar looks them up by
    // id. The window state is restored once the toolbars and the placeholder dock exist, since
    // Qt's restoreState can place only the bars and docks that it finds. Shortcuts and recent
    // files need the actions.
    createActions();
    createMenuBar();
    setUpCommandTimers();
    createToolBars();
    createStatusBar();
    createPlaceholderDock();
    createMenuTitles();
    if (!safeMode)
        restoreWindowState();
    updateShortcuts();
    updateRecentFileActions();
    // The menu bar is hidden only when the options ask for full screen; without an engine it
    // shows.
    menuBar()->setVisible(!(e && e->getOptions().windowLayout.fullScreen));

    // Each start() of a running timer begins its interval again, so a burst of requests ends in
    // one call: three requests at 0, 10 and 20 ms give one refresh at about 45 ms. Saving waits
    // 2000 ms in the same way, which keeps frequent changes from writing the settings each time.
    m_layoutTimer.setInterval(25);
    m_layoutTimer.setSingleShot(true);
    connect(&m_layoutTimer, &QTimer::timeout, this, &MainWindow::refreshLayout);
    m_stateSaveTimer.setInterval(2000);
    m_stateSaveTimer.setSingleShot(true);
    connect(&m_stateSaveTimer, &QTimer::timeout, this, &MainWindow::saveWindowState);
    m_actionUpdateTimer.setInterval(25);
    m_actionUpdateTimer.setSingleShot(true);
    connect(&m_actionUpdateTimer, &QTimer::timeout, this, &MainWindow::updateActions);
    // Paste follows what the system clipboard holds.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &MainWindow::scheduleActionUpdate);
}

void MainWindow::restoreWindowState()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindow"));
    // Qt refuses a geometry saved on a screen of another logical width, as at another display
    // scale; the stored position and size, in logical pixels too, stand in for it then.
    const bool restored = restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    // The 0 is the state's version and must equal the one saveWindowState passes, or Qt refuses
    // the stored bars and docks.
    restoreState(settings.value(QStringLiteral("savestate")).toByteArray(), 0);
    // A size of -1 by -1 stands for nothing stored, which sends a first start to the default
    // placement below.
    const QSize size = settings.value(QStringLiteral("size"), QSize(-1, -1)).toSize();
    CDPI::getInstance().remeasure();
    // Without a stored size the window takes three quarters of the primary screen's available
    // area, from its top left corner: 1920 by 1040 gives 1440 by 780.
    if (size.width() < 1 || size.height() < 1) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            move(available.topLeft());
            resize(static_cast<int>(std::lround(available.width() * 0.75)),
                static_cast<int>(std::lround(available.height() * 0.75)));
        }
    } else if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Reached only while the window is neither maximized nor full screen. A geometry that Qt
        // accepted is kept; the stored position and size replace only a refused one.
        if (!restored) {
            move(settings.value(QStringLiteral("pos")).toPoint());
            resize(size);
        }
        // The screen under the window's centre decides where it is fitted. A centre on no screen,
        // as after a monitor was unplugged, falls back to the primary one.
        QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect placed
                = WindowPlacement::fitted(QRect(pos(), this->size()), screen->availableGeometry());
            move(placed.topLeft());
            resize(placed.size());
        }
    }
    // The default is true, so a first start ends maximized, with the size set above as the one to
    // return to. This has to come last, because moving and resizing are meant for the normal
    // window.
    if (settings.value(QStringLiteral("maximized"), true).toBool())
        showMaximized();
}

void MainWindow::saveWindowState()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindow"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("savestate"), saveState(0));
    settings.setValue(QStringLiteral("maximized"), isMaximized());
    // A maximized or full-screen window does not have its normal position and size, so the last
    // normal ones stay stored for restoreWindowState.
    if (!isMaximized() && !isFullScreen()) {
        settings.setValue(QStringLiteral("pos"), pos());
        settings.setValue(QStringLiteral("size"), size());
    }
    QStringList files;
    int filesOfFirstPane = 0;
    if (m_panes) {
        // Files are listed pane by pane, and the count taken after pane 0 marks the split. With
        // two saved files in the first pane and three in the second, five paths are stored and
        // splitPaneIndex is 2. Counting paths instead of windows matters, as an unsaved recording
        // adds no path.
        const MdiPaneTilingManager& tiling = m_panes->tiling();
        for (int pane = 0; pane < tiling.paneCount(); ++pane) {
            for (uint32_t windowId : tiling.pane(pane).windowIds) {
                DocumentView* view = viewOfWindow(int(windowId));
                const QString path = view ? view->session().windowFilePath() : QString();
                // A recording never saved has no file to reopen.
                if (!path.isEmpty())
                    files << IO::toForwardSlashes(path);
            }
            if (pane == 0)
                filesOfFirstPane = int(files.size());
        }
        // The split goes with the settings file; it counts the files reopened into the first pane.
        if (AppEngine* e = engine()) {
            Options::WindowLayout& layout = e->getOptions().windowLayout;
            tiling.saveToWindowLayout(layout);
            layout.splitPaneIndex = filesOfFirstPane;
        }
    }
    settings.setValue(QStringLiteral("sessionFiles"), files);
    DocumentView* active = activeView();
    // Written with forward slashes like the list above, so that the two match as text; empty when
    // no document is active.
    settings.setValue(QStringLiteral("activeSessionFile"),
        active ? IO::toForwardSlashes(active->session().windowFilePath()) : QString());
}

void MainWindow::scheduleLayoutRefresh()
{
    m_layoutTimer.start();
}

void MainWindow::refreshLayout()
{
    adoptSessions();
    // The title update rebuilds the tabs too.
    updateWindowTitle();
    // Every layout refresh also asks for a save, which follows once two seconds pass without
    // another request.
    m_stateSaveTimer.start();
}

// Works in two passes over the hotkey table: the first collects the entries that reach an action,
// the second gives the actions their keys. They cannot be merged, because what a cleared entry may
// keep depends on the keys of all the other entries. It can run again after a change of keys.
void MainWindow::updateShortcuts()
{
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
    // A profile that has no profile key yet (new, or not in the key set read from the settings)
    // takes a free one, as the Keyboard Shortcuts page shows it; the others keep theirs.
    HotkeySchema::registerListedProfiles();
    // The entries that reach an action, with their keys.
    struct Binding {
        int entry;
        QAction* action;
        QList<QKeySequence> keys;
    };
    std::vector<Binding> bindings;
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        const bool profileHotkey = i >= HotkeyTable::FirstProfileHotkey && i <= HotkeyTable::LastProfileHotkey;
        // A profile entry without a profile is left out of the bindings, so its keys neither reach
        // an action nor count as claimed against another one.
        if (profileHotkey && !table.getProfile(i))
            continue;
        const int command = table.command(i);
        QAction* action = command == NoCommand ? nullptr : getAction(command);
        if (!action)
            continue;
        QList<QKeySequence> keys;
        // An entry has two key slots, and empty ones are dropped. With both empty the list is
        // empty too, which the second pass treats as a cleared entry.
        for (int slot = 0; slot < 2; ++slot) {
            if (!table.key(i, slot).isEmpty())
                keys << table.key(i, slot);
        }
        bindings.push_back({ i, action, keys });
    }
    // Whether the table gives the key to another action or to the screenshot (which the key
    // press takes, after every shortcut).
    const QKeySequence screenshot = table.key(HotkeyTable::kScreenshotHotkey, 0);
    // Say one action's entry is cleared while the action still has F5, and another entry now gives
    // F5 to a different action: F5 is claimed elsewhere. Two entries of the same action are not
    // rivals, since the key would run the same command.
    const auto claimedElsewhere = [&](const QKeySequence& key, const QAction* action) {
        return key == screenshot || std::any_of(bindings.begin(), bindings.end(), [&](const Binding& other) {
            return other.action != action && other.keys.contains(key);
        });
    };
    for (const Binding& binding : bindings) {
        QAction* action = binding.action;
        if (!binding.keys.isEmpty()) {
            action->setShortcuts(binding.keys);
            // The keys work anywhere in the window, also for commands that no shown menu or
            // toolbar holds (and with the menu bar hidden in full screen).
            if (!actions().contains(action))
                addAction(action);
        } else {
            // A cleared entry leaves the action its keys, but not one that the table now gives
            // elsewhere: on two actions Qt would take the key as ambiguous and run neither.
            QList<QKeySequence> kept = action->shortcuts();
            kept.removeIf([&](const QKeySequence& key) { return claimedElsewhere(key, action); });
            action->setShortcuts(kept);
        }
        m_hiddenActionKeys.takeShortcuts(action);
        if (binding.entry >= HotkeyTable::FirstProfileHotkey) {
            const int i = binding.entry;
            // Without this, each further run would add a connection and one key press would apply
            // the profile several times. It cuts all connections from triggered to this window,
            // not just the one made below.
            disconnect(action, &QAction::triggered, this, nullptr);
            action->setData(i);
            connect(action, &QAction::triggered, this, [this, i] {
                // The profile is looked up when the action fires, not captured now, so one that
                // was replaced or removed meanwhile is not reached through an old pointer.
                if (const SettingsSchema* profile = HotkeyTable::HotkeyTableInstance::getInstance().getProfile(i))
                    m_services.applySettingsSchema(*profile);
            });
        }
    }
    // Both add a filter with the same key.
    QAction* newFilter = getAction(ID_FREQSCALE_NEWFILTER);
    QAction* addFilter = getAction(ID_FILTER_ADD_FILTER);
    if (newFilter && addFilter)
        newFilter->setShortcut(addFilter->shortcut());
}

QString MainWindow::newRecordingName()
{
    return m_recordingNamer.nextName();
}

DocumentView* MainWindow::viewOfWindow(int windowId) const
{
    // An id without a view gives null, which callers must expect: the engine can hold sessions
    // that have no view here.
    const auto it = m_views.find(windowId);
    return it == m_views.end() ? nullptr : it->second.get();
}

std::vector<DocumentView*> MainWindow::views() const
{
    // The list only borrows the views. m_views goes on owning them, so the pointers must not be
    // kept beyond the removal of a view.
    std::vector<DocumentView*> list;
    for (const auto& [id, view] : m_views)
        list.push_back(view.get());
    return list;
}

DocumentView* MainWindow::activeView() const
{
    // The engine decides which document is active, and the window keeps no record of its own. The
    // result is null without an engine, without an active session or when that session has no
    // view.
    AppEngine* e = engine();
    FileSession* active = e ? e->getActiveSession() : nullptr;
    return active ? viewOfWindow(active->windowId()) : nullptr;
}

void MainWindow::updateWindowTitle()
{
    // The views renew their titles first, because the window title below is read from the active
    // one.
    for (const auto& [id, view] : m_views)
        view->updateTitle();
    DocumentView* active = activeView();
    QString title = active ? active->title() : QString();
    // An active document titled "Take 1" gives "Take 1 - " followed by the program name; an empty
    // title gives the program name alone, without the dash.
    if (!title.isEmpty())
        title += QStringLiteral(" - ");
    setWindowTitle(title + QString::fromLatin1(applicationName));
    if (m_panes)
        m_panes->rebuildTabs(false);

    // Visibility says whether a document is active, and the enabled state set below says whether
    // there is something to save. The two are independent, so both have to be updated.
    for (int id : { ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVEALL, ID_FILE_CLOSE }) {
        if (QAction* action = getAction(id))
            action->setVisible(active != nullptr);
    }
    if (QAction* save = getAction(ID_FILE_SAVE))
        save->setEnabled(active && active->isModified());
    if (QAction* saveAll = getAction(ID_FILE_SAVEALL)) {
        // All views count here, not just the active one, so Save All can be enabled while Save is
        // not.
        bool any = false;
        for (const auto& [id, view] : m_views)
            any = any || view->isModified();
        saveAll->setEnabled(any);
    }
    updateActions();
    updateWindowListActions();
}

void MainWindow::updateActions()
{
    updateActionStates();
    updateUndoRedoButtons();
}

void MainWindow::scheduleActionUpdate()
{
    m_actionUpdateTimer.start();
}

void MainWindow::settleActionStates()
{
    // Brings a waiting update forward for a caller that needs the states now. With none waiting it
    // does nothing, so calling it often costs little.
    if (!m_actionUpdateTimer.isActive())
        return;
    m_actionUpdateTimer.stop();
    updateActions();
}

void MainWindow::updateWindowListActions()
{
    int counter = 0;
    if (AppEngine* e = engine()) {
        e->forEachSession(
            [this, &counter](FileSession& session) {
                // Sessions beyond the prepared entries are passed over. One without a view takes
                // no number either, so the visible entries are numbered from 1 without gaps.
                if (counter >= m_windowListActions.size())
                    return;
                DocumentView* view = viewOfWindow(session.windowId());
                if (!view)
                    return;
                QAction* action = m_windowListActions.at(counter);
                // The number is filled in before the title, so a "%1" inside a title is not taken
                // for a placeholder.
                action->setText(QStringLiteral("&%1 %2").arg(counter + 1).arg(view->session().windowTitle()));
                // activateWindowFromAction reads the window id back from here, so text and data
                // must be set together.
                action->setData(session.windowId());
                action->setVisible(true);
                ++counter;
            },
            true);
    }
    // Entries left from a longer list are hidden and not deleted, ready for the next update.
    for (int i = counter; i < m_windowListActions.size(); ++i)
        m_windowListActions.at(i)->setVisible(false);
}

void MainWindow::updateRecentFileActions()
{
    const QStringList files = m_recentFiles.files();
    // The smaller count wins: with 12 files and 10 actions 10 are shown; with 3 files 3 are shown
    // and the other 7 hidden.
    const int shown = std::min<int>(static_cast<int>(files.size()), static_cast<int>(m_recentFileActions.size()));
    for (int i = 0; i < shown; ++i) {
        QAction* action = m_recentFileActions[static_cast<size_t>(i)];
        // The trailing slash goes first, since nothing would follow it as a name.
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(IO::fileName(IO::withoutTrailingSlash(files.at(i)))));
        // The full path travels in the action's data, because the text holds only the name;
        // openRecentFile reads it from there.
        action->setData(IO::toForwardSlashes(files.at(i)));
        action->setVisible(true);
    }
    for (size_t i = static_cast<size_t>(shown); i < m_recentFileActions.size(); ++i)
        m_recentFileActions[i]->setVisible(false);
}

void MainWindow::openRecentFile()
{
    // sender() is the chosen entry. It is null when the method is called directly and not through
    // a signal, and then there is no path to open.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    // A path that does not open is dropped from the recent files, and the remaining entries are
    // renumbered at once.
    if (!openFile(path, 0, 0)) {
        m_recentFiles.remove(path);
        updateRecentFileActions();
    }
}

void MainWindow::activateWindowFromAction()
{
    auto* action = qobject_cast<QAction*>(sender());
    AppEngine* e = engine();
    // With no entry to read an id from, or no engine to look it up in, the window itself is
    // brought to the front instead.
    if (!action || !e) {
        activateWindow();
        return;
    }
    e->findSession(action->data().toInt());
}

QString MainWindow::cleanActionText(QString text)
{
    // Turns a menu text into a plain caption: "Save &As..." becomes "Save As". The ellipsis is
    // removed in both spellings, as three dots and as the single character U+2026, since a
    // translation may use either.
    text.remove(QLatin1Char('&'));
    text.remove(QStringLiteral("..."));
    text.remove(QChar(0x2026));
    return text;
}

QString MainWindow::actionText(int id)
{
    QAction* action = getAction(id);
    return action ? cleanActionText(action->text()) : QString();
}

QString MainWindow::actionTextWithShortcut(int id)
{
    QAction* action = getAction(id);
    if (!action)
        return {};
    const QString text = cleanActionText(action->text());
    // An action without a key gives its bare text, so no empty brackets appear. With one, the
    // result reads like "Save (Ctrl+S)", in the platform's own key names; of several shortcuts the
    // first is shown.
    if (action->shortcut().isEmpty())
        return text;
    return tr("%1 (%2)").arg(text, action->shortcut().toString(QKeySequence::NativeText));
}

QMenu* MainWindow::menuByIndex(int index) const
{
    // The position in this table is the index that callers pass, 0 for FileMenu up to 8 for
    // HelpMenu. Reordering it, or inserting an entry before the end, would change the meaning of
    // their numbers.
    static const TopMenu menus[] = { FileMenu, EditMenu, ViewMenu, FiltersMenu, MarkersMenu, NotesMenu,
        ToolsMenu, WindowMenu, HelpMenu };
    if (index < 0 || index >= static_cast<int>(std::size(menus)))
        return nullptr;
    return topMenu(menus[index]);
}

QString MainWindow::menuTitle(int index)
{
    // 9 and 10 lie just past the table in menuByIndex, so these two titles have no menu behind
    // them and are translated here. A tenth menu in that table would collide with them.
    if (index == 9)
        return tr("Notes");
    if (index == 10)
        return tr("Settings");
    QMenu* menu = menuByIndex(index);
    return menu ? cleanActionText(menu->title()) : QString();
}

void MainWindow::createActions()
{
    MainWindow_StatusTips::createActions();
    // On macOS Qt guesses from an action's text whether to move it to the application menu.
    // Setting NoRole stops the guessing, and the actions that do belong there receive explicit
    // roles further down, which is why this loop has to run before them.
    for (QAction* action : findChildren<QAction*>()) {
        if (action->menuRole() == QAction::TextHeuristicRole)
            action->setMenuRole(QAction::NoRole);
    }
    struct Icon {
        int strip;
        int cell;
        int id;
    };
    // Each row names an icon strip, a cell in it and the command that gets the picture: { 12, 1,
    // ID_TOOLS_PLAY } takes cell 1 of strip 12. Commands may share a cell, as
    // ID_VIEW_SOUNDGENERATOR and ID_EDIT_GENERATESOUND do with { 13, 9 }.
    static const Icon icons[] = { { 4, 0, ID_TOOLBAR_ANALYZER_SPECTROGRAM }, { 4, 1, ID_TOOLBAR_ANALYZER_SPECTRUM },
        { 4, 2, ID_TOOLS_OPTIONS }, { 4, 3, ID_TOOLS_ZOOMIN }, { 4, 4, ID_TOOLS_ZOOMOUT },
        { 4, 5, ID_TOOLS_ZOOMTOSELECTION }, { 4, 6, ID_VIEW_ZOOMOUTFULLY }, { 4, 7, ID_WINDOW_TILEHORIZONTALLY },
        { 4, 8, ID_WINDOW_TILEVERTICALLY }, { 4, 9, ID_WINDOW_TILING_OFF }, { 4, 10, ID_WINDOW_NEWWINDOWOFCURRENTFILE },
        { 4, 19, ID_MARKER_SET_LTAS }, { 4, 20, ID_FILE_OPEN_VIDEOLINK }, { 2, 0, ID_FILE_NEW }, { 2, 1, ID_FILE_OPEN },
        { 2, 2, ID_FILE_SAVE }, { 2, 3, ID_EDIT_CUT }, { 2, 4, ID_EDIT_COPY }, { 2, 5, ID_EDIT_PASTE },
        { 2, 6, ID_EDIT_CLEAR }, { 2, 7, ID_EDIT_UNDO }, { 2, 8, ID_EDIT_REDO }, { 2, 9, ID_ALIGN_THIS_TRACK },
        { 2, 10, ID_HIDE_THIS_TRACK }, { 2, 11, ID_SHOW_ALL_HIDDEN_TRACKS }, { 3, 0, ID_FILE_SAVESCREENSHOT },
        { 3, 1, ID_FILE_EXPORTDATA }, { 3, 5, ID_FILE_EXPORTANIMATION }, { 5, 0, ID_MARKER_ADD },
        { 5, 1, ID_MARKER_THUMB_UP }, { 5, 2, ID_MARKER_THUMB_DOWN }, { 5, 3, ID_MARKER_DELETE },
        { 5, 4, ID_MARKER_PREVIOUS }, { 5, 5, ID_MARKER_NEXT }, { 6, 0, ID_MARKERTYPE_RANGE },
        { 6, 1, ID_MARKERTYPE_POINT }, { 6, 2, ID_MARKERTYPE_AUTO }, { 7, 1, ID_HELP_FINDER }, { 7, 4, ID_FILE_SAVEALL },
        { 7, 6, ID_DISPLAYSTAFFLINESANDCLEF }, { 7, 8, ID_USE_TRANSCRIBE_TOOL }, { 7, 9, ID_TOOLS_LOOPSELECTION },
        { 12, 0, ID_TOOLS_REWIND_TO_START }, { 12, 1, ID_TOOLS_PLAY }, { 12, 2, ID_TOOLS_STOPANALYZER },
        { 12, 3, ID_TOOLS_STARTANALYZER }, { 12, 4, ID_TOOLS_FORWARD_TO_END }, { 12, 5, ID_TOOLS_USE_VIDEO },
        { 12, 7, ID_TOOLS_LIVE_PREVIEW }, { 10, 0, ID_TOOLS_STARTTONEGENERATOR }, { 10, 1, ID_TOOLS_STOPTONEGENERATOR },
        { 10, 2, ID_TOOLBAR_FIXSLIDERSONSCREEN }, { 10, 4, ID_TOOLBAR_SHOW_NOTENAME },
        { 10, 5, ID_TOOLBAR_SHOW_FREQUENCY }, { 10, 6, ID_USESHARPACCIDENTAL }, { 10, 7, ID_TOOLBAR_DRAW_TRANSPARENT },
        { 10, 8, ID_TOOLBAR_DRAWTEMPERED }, { 10, 9, ID_TOOLBAR_SNAPTOTEMPERED }, { 9, 0, ID_TOOLBAR_SCALELINEAR },
        { 9, 1, ID_TOOLBAR_SCALELOG }, { 9, 2, ID_SCALEVERTICAL_SPECTRUM }, { 9, 2, ID_SCALEVERTICAL_SPECTROGRAM },
        { 9, 3, ID_SCALEHORIZONTAL_SPECTRUM }, { 9, 3, ID_SCALEHORIZONTAL_SPECTROGRAM },
        { 13, 0, ID_SOUNDGENERATOR_STARTPLAYBACK }, { 13, 1, ID_SOUNDGENERATOR_STOP },
        { 13, 2, ID_SOUNDGENERATOR_RECORD }, { 13, 3, ID_VOWELCHART_ADDNODES }, { 13, 4, ID_VOWELCHART_DELETENODE },
        { 13, 7, ID_FREQSCALE_DELETEALLRULERS }, { 13, 8, ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX },
        { 13, 9, ID_VIEW_SOUNDGENERATOR }, { 13, 9, ID_EDIT_GENERATESOUND } };
    for (const Icon& icon : icons) {
        // A row whose action or strip does not exist is skipped, so that command simply stays
        // without an icon.
        QAction* action = getAction(icon.id);
        IconTile* tile = getIconTile(icon.strip);
        if (action && tile)
            action->setIcon(getThemedIcon(tile, icon.cell));
    }
    if (QAction* transparent = getAction(ID_TOOLBAR_DRAW_TRANSPARENT))
        transparent->setToolTip(tr("Transparent sliders"));
    if (QAction* tempered = getAction(ID_TOOLBAR_DRAWTEMPERED))
        tempered->setToolTip(tr("Draw background lines"));
    // The lists below give the entries in their order in the drop-down; NoCommand stands for a
    // separator.
    addDropDownMenu(ID_TOOLBAR_SNAPTOTEMPERED,
        { ID_SNAPOPTIONS_SNAPTOMUSICNOTES, ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, NoCommand, ID_SLIDERS_PIANO_SETS_SLIDER });
    addDropDownMenu(ID_TOOLBAR_ANALYZER_SPECTROGRAM,
        { ID_DISPLAY_SPECTROGRAM, ID_DISPLAY_PITCH_ON_SPECTROGRAM, NoCommand, ID_VIEW_PIANO, ID_VIEW_AMBITUSVIEW,
            NoCommand, ID_SCALEVERTICAL_SPECTROGRAM, ID_SCALEHORIZONTAL_SPECTROGRAM });
    addDropDownMenu(ID_TOOLBAR_ANALYZER_SPECTRUM,
        { ID_DISPLAY_SPECTRUM, ID_DISPLAY_SMOOTHED_SPECTRUM, NoCommand, ID_DISPLAY_PITCH_ON_SPECTRUM,
            ID_DISPLAY_UNFILTERED_SPECTRUM, ID_DISPLAY_RESONANCE_CURVE, NoCommand, ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM,
            NoCommand, ID_SPECTRUMCONTEXT_LABELHARMONICS, ID_SPECTRUMCONTEXT_WRITECURSORINFO, NoCommand,
            ID_VIEW_SPECTRUM_PIANO, ID_VIEW_SPECTRUM_AMBITUSVIEW, NoCommand, ID_SCALEVERTICAL_SPECTRUM,
            ID_SCALEHORIZONTAL_SPECTRUM, ID_SPECTRUMCONTEXT_HORZ_STACKED });
    // Commands whose keys work anywhere in the window although no menu shows them.
    static const int windowWide[] = { ID_ZOOMOUT_CURRENT, ID_ZOOMIN_CURRENT, ID_OPTIONS_ANALYZER,
        ID_OPTIONS_ANALYZERVIEW, ID_OPTIONS_AUDIO, ID_OPTIONS_COLORMAP, ID_OPTIONS_DEVICE, ID_OPTIONS_SCALE,
        ID_OPTIONS_SLIDERS, ID_EDIT_REINSERTSILENCE, ID_TOOLS_CENTER_ON_RETICULE, ID_TOGGLE_LANGUAGE,
        ID_FILE_SAVEDATAPOINT, ID_MARKER_ADDANDEDIT, ID_MARKER_INSERTRANGEMARKER, ID_MARKERS_ZOOMTOPREVIOUSMARKER,
        ID_MARKERS_ZOOMTONEXTMARKER, ID_MARKER_SEARCH, ID_MARKER_EDITCURRENT, ID_MARKER_EDITFILEDESCRIPTION,
        ID_TOOLS_REWIND_PAGE, ID_TOOLS_REWIND, ID_TOOLS_FORWARD, ID_TOOLS_FORWARD_PAGE, ID_TOOLS_REWIND_START_OF_FILE,
        ID_TOOLS_FORWARD_END_OF_FILE, ID_VOLUME_INCREASEINPUT, ID_VOLUME_DECREASEINPUT, ID_VOLUME_INCREASEOUTPUT,
        ID_VOLUME_DECREASEOUTPUT, ID_NORMALIZESPECTRUM, ID_DISPLAY_ANALYZER_OFF, ID_DISPLAY_SHOWONLYSPECTROGRAM,
        ID_DISPLAY_SHOWONLYSPECTRUM, ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM, ID_VIEW_FULLSCREEN, ID_TOOLBAR_SCALELINEAR,
        ID_TOOLBAR_SCALELOG, ID_WINDOW_NEXT, ID_WINDOW_PREVIOUS, ID_SHOW_CURRENT_NOTE, ID_FREQSCALE_NEWRULER,
        ID_VIEW_RESET_AMPLITUDE_ZOOM, ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG, ID_RESTART_MINI_SHORTTERM_EGG_MORPH,
        ID_VIDEOVIEWCONTEXT_STEPBACKWARD, ID_VIDEOVIEWCONTEXT_STEPFORWARD, ID_VIDEOVIEWCONTEXT_SKIPBACKWARD,
        ID_VIDEOVIEWCONTEXT_SKIPFORWARD };
    // Qt fires an action's shortcut only through a widget that holds the action, so the window
    // itself takes them. The loop counts through the ids and relies on the profile ids being
    // consecutive.
    for (int id = ID_PROFILES_PROFILE00; id <= ID_PROFILES_PROFILE12; ++id) {
        if (QAction* action = getAction(id))
            addAction(action);
    }
    for (int id : windowWide) {
        if (QAction* action = getAction(id))
            addAction(action);
    }
    // With explicit roles macOS puts these three in the application menu whatever language their
    // texts are in.
    if (QAction* exit = getAction(ID_APP_EXIT))
        exit->setMenuRole(QAction::QuitRole);
    if (QAction* about = getAction(ID_APP_ABOUT))
        about->setMenuRole(QAction::AboutRole);
    if (QAction* options = getAction(ID_TOOLS_OPTIONS))
        options->setMenuRole(QAction::PreferencesRole);
    for (int id : { ID_VIEW_MARKERLIST, ID_MARKER_ADD, ID_VIEW_FILTERLIST, ID_VIEW_SHOW_FILTERLIST })
        m_hiddenActionKeys.hide(getAction(id));
    for (int id : { ID_TOOLS_ZOOMIN, ID_TOOLS_ZOOMOUT }) {
        // An event filter sees the action's events, shortcuts among them, before the action itself
        // does.
        if (QAction* action = getAction(id))
            action->installEventFilter(&m_zoomProxy);
    }
}

void MainWindow::addDropDownMenu(int id, std::initializer_list<int> entries)
{
    QAction* owner = getAction(id);
    if (!owner)
        return;
    // The window owns the menu, while the actions in it are the shared ones, so their text, check
    // mark and enabled state are the same wherever they appear.
    auto* menu = new QMenu(this);
    for (int entry : entries) {
        if (entry == NoCommand)
            menu->addSeparator();
        else if (QAction* action = getAction(entry))
            menu->addAction(action);
    }
    // Opening the drop-down refreshes the command states just as opening a menu of the menu bar
    // does.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::onMenuAboutToShow, Qt::UniqueConnection);
    owner->setMenu(menu);
}

void MainWindow::createMenuBar()
{
    // The base class builds the full menus first; what follows takes entries out again, so it
    // depends on their being there.
    MainWindow_StatusTips::createMenuBar();
    for (int id : { ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER, ID_TOOLS_STARTANALYZER,
             ID_TOOLS_FORWARD_TO_END }) {
        // Held by the window as well as by a menu, these commands keep their keys while the menu
        // bar is hidden.
        if (QAction* action = getAction(id))
            addAction(action);
    }
    if (QAction* check = getAction(ID_HELP_CHECKFORNEWVERSION))
        check->setMenuRole(QAction::ApplicationSpecificRole);
    for (TopMenu menu : { TracesMenu, MarkersMenu }) {
        // Only the entry in the menu bar goes. The menu object stays, so topMenu and menuByIndex
        // still return it.
        if (QMenu* taken = topMenu(menu))
            menuBar()->removeAction(taken->menuAction());
    }
    QMenu* view = topMenu(ViewMenu);
    for (int id : { ID_MARKERS_SHOWMARKERSONSPECTROGRAM, ID_MARKERS_SHOWMARKERSONTIMELINE, ID_VIEW_ANALYSIS,
             ID_VIEW_PRACTICE, ID_VIEW_FREQUENCY_DECAY_GRAPH, ID_VIEW_SHORTTERMAUDIO, ID_VIEW_EGG_HISTORY,
             ID_VIEW_VIBRATO })
        removeFromMenu(view, getAction(id));
    for (int id : { ID_DISPLAY_SPECTROGRAM_GENERATOR_RESONANCES, ID_DISPLAY_MEAN_PITCH, ID_DISPLAY_AVERAGESPECTRUM,
             ID_DISPLAY_SMOOTHED_AVERAGE_SPECTRA, ID_DISPLAY_SPECTROGRAM_PEAKS, ID_AMPLITUDESCALE_NEWRULER,
             ID_AMPLITUDESCALE_DELETERULER })
        m_hiddenActionKeys.hide(getAction(id));
    // Switched off for the machine, the command is not offered.
    if (!m_services.webLinksEnabled())
        removeFromMenu(topMenu(FileMenu), getAction(ID_FILE_OPEN_VIDEOLINK));
    removeFromMenu(topMenu(FileMenu), getAction(ID_FILE_EXPORTDATA));
    removeFromMenu(topMenu(ToolsMenu), getAction(ID_TOOLS_MANAGEPROFILES));
    removeFromMenu(topMenu(ToolsMenu), getAction(ID_TOOLS_SAVEPROFILES));
    removeFromMenu(topMenu(HelpMenu), getAction(ID_HELP_EDIT_TRANSLATION));
    removeFromMenu(topMenu(HelpMenu), getAction(ID_HELP_RELOAD_TRANSLATION));
    addMarkerHistoryCleanup();
    updateRecentFileActions();
    for (int id : { ID_FILTER_CREATE_LTAS_FILTERS, ID_FILTER_SHAPE_RECTANGLES, ID_FILTER_SHAPE_FORMANTS,
             ID_FILTER_SHOWRESPONSECURVE })
        removeFromMenu(topMenu(FiltersMenu), getAction(id));
    updateSpectrogramOrientationActions();
}

void MainWindow::createMenus()
{
    MainWindow_StatusTips::createMenus();
    QMenu* edit = topMenu(EditMenu);
    QMenu* copySpecial = getMenu(29);
    QAction* paste = getAction(ID_EDIT_PASTE);
    // Puts the submenu directly above Paste. Without Paste in the Edit menu there is no place to
    // insert it, and the menu is left as it is.
    if (edit && copySpecial && paste && edit->actions().contains(paste))
        edit->insertMenu(paste, copySpecial);
    // Dropped first, so that nothing bound to an earlier menu remains if the menu or the engine is
    // missing this time.
    m_speedMenu.reset();
    AppEngine* e = engine();
    if (QMenu* speed = getMenu(28); speed && e)
        m_speedMenu = std::make_unique<PlaybackSpeedMenu>(*speed, *e, [this](double value) { setPlaybackSpeed(value); });
}

QMenu* MainWindow::playbackSpeedMenu()
{
    if (!m_speedMenu || !m_speedMenu->menu())
        return nullptr;
    // Built again at each request, so that the caller gets a menu with current entries.
    m_speedMenu->build();
    return m_speedMenu->menu();
}

void MainWindow::insertPlaybackSpeedMenu(QMenu* menu)
{
    QMenu* speed = playbackSpeedMenu();
    // A menu that already holds the speed submenu is left alone, so calling this each time a menu
    // is about to open adds it once.
    if (!menu || !speed || menu->actions().contains(speed->menuAction()))
        return;
    QAction* step = getAction(ID_VIDEOVIEWCONTEXT_STEPBACKWARD);
    if (step && menu->actions().contains(step)) {
        // Both insertions go in front of the same action, so the order becomes speed submenu,
        // separator, step back. Otherwise the submenu goes to the end, with a separator after it
        // for whatever is added next.
        menu->insertMenu(step, speed);
        menu->insertSeparator(step);
    } else {
        menu->addMenu(speed);
        menu->addSeparator();
    }
}

void MainWindow::updateSpectrogramOrientationActions()
{
    AppEngine* e = engine();
    const bool shown = e && e->getOptions().showSpectrogramOrientation;
    // Visibility belongs to the action and not to a menu, so this shows or hides the two commands
    // in every menu that holds them. Without an engine they are hidden.
    for (int id : { ID_SCALEVERTICAL_SPECTROGRAM, ID_SCALEHORIZONTAL_SPECTROGRAM }) {
        if (QAction* action = getAction(id))
            action->setVisible(shown);
    }
}

void MainWindow::connectActions()
{
    // This must run only once: connecting again would make one click act twice. The flag in
    // runSecondStartupStage sees to that.
    MainWindow_StatusTips::connectActions();
    if (QAction* exit = getAction(ID_APP_EXIT))
        connect(exit, &QAction::triggered, this, &QWidget::close);
    if (QAction* save = getAction(ID_FILE_SAVE))
        connect(save, &QAction::triggered, this, &MainWindow::saveActiveDocument);
    if (QAction* saveAs = getAction(ID_FILE_SAVE_AS))
        connect(saveAs, &QAction::triggered, this, &MainWindow::saveActiveDocumentAs);
    if (QAction* close = getAction(ID_FILE_CLOSE))
        connect(close, &QAction::triggered, this, &MainWindow::onFileClose);
    for (int id : { ID_EDIT_UNDO, ID_EDIT_REDO }) {
        // Qt calls slots in the order of their connection, so the states are read after any
        // handler that the base class connected above has done its work.
        if (QAction* action = getAction(id))
            connect(action, &QAction::triggered, this, &MainWindow::updateActions);
    }
    if (QAction* saveProfiles = getAction(ID_TOOLS_SAVEPROFILES))
        connect(saveProfiles, &QAction::triggered, this, &MainWindow::onSaveProfiles);
    // Second commands of the two panel handlers.
    if (QAction* filterList = getAction(ID_VIEW_SHOW_FILTERLIST))
        connect(filterList, &QAction::triggered, this, &MainWindow::onViewFilterlist);
    if (QAction* markerList = getAction(ID_VIEW_MARKERLIST_TWO))
        connect(markerList, &QAction::triggered, this, &MainWindow::onViewMarkerlist);
}

void MainWindow::createMenuTitles()
{
    // Runs at start-up and again at each language change, so a text that must follow the language
    // is set here and not where its object is made. The base goes first, so the About text below
    // is the one that stays.
    MainWindow_StatusTips::createMenuTitles();
    // The status bar's captions follow the language with the menu titles.
    updateStatusCaptions();
    updateToolbarWidgetTips();
    if (QAction* about = getAction(ID_APP_ABOUT))
        about->setText(tr("&About %1").arg(QString::fromLatin1(applicationName)));
    // Null until addMarkerHistoryCleanup has made the entry.
    if (m_cleanUpMarkerHistory)
        m_cleanUpMarkerHistory->setText(
            QCoreApplication::translate("MarkerDbCleanupDialog", "Clean Up Marker History")
            + QStringLiteral("…"));
}

void MainWindow::registerMenu(QMenu* menu)
{
    // The unique connection lets a menu be registered twice without its handlers running twice.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::onMenuAboutToShow, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToHide, this, &MainWindow::onMenuAboutToHide, Qt::UniqueConnection);
}

void MainWindow::onMenuAboutToShow()
{
    auto* menu = qobject_cast<QMenu*>(sender());
    // Only one tracked menu stays open. Hiding a registered one runs onMenuAboutToHide, which
    // clears m_openMenu, so the new menu must be stored after this and not before.
    if (m_openMenu && m_openMenu != menu)
        m_openMenu->hide();
    m_openMenu = menu;
    setUICursor(0);
    notifyMainWindowListeners3();
    // Done at once and not through the timer, because the menu is about to be drawn with these
    // states.
    updateActions();
}

void MainWindow::onMenuAboutToHide()
{
    m_openMenu = nullptr;
    // A frequency hovered before the menu opened is no longer under the pointer.
    QTimer::singleShot(0, this, [this] {
        // Qt hides a menu before it triggers the chosen action. Waiting for the event loop lets
        // that command still use the hovered frequency before it is reset to 0.
        if (AppEngine* e = engine())
            e->setHoverFrequency(0.0);
    });
}

void MainWindow::createRecentFileActions()
{
    // Ten hidden entries are made in advance and only filled later by updateRecentFileActions. The
    // list is added to and not cleared, so this is meant to run once.
    for (int i = 0; i < 10; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
        m_recentFileActions.push_back(action);
    }
}

void MainWindow::addRecentFileActions()
{
    if (QMenu* file = topMenu(FileMenu)) {
        for (QAction* action : m_recentFileActions)
            file->addAction(action);
    }
}

void MainWindow::createWindowListActions()
{
    m_windowListActions.clear();
    for (int i = 0; i < 10; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        // The entry carries no id yet. updateWindowListActions stores it in the data before
        // showing the entry.
        connect(action, &QAction::triggered, this, &MainWindow::activateWindowFromAction);
        m_windowListActions.append(action);
    }
}

void MainWindow::addWindowListActions()
{
    if (QMenu* window = topMenu(WindowMenu))
        window->addActions(m_windowListActions);
}

KGViewBase* MainWindow::getViewCommands()
{
    // Null both without an active document and with one that is not a graph, since a dynamic_cast
    // of null gives null.
    auto* graph = dynamic_cast<GraphDocumentView*>(activeView());
    return graph ? &graph->container() : nullptr;
}

bool MainWindow::event(QEvent* event)
{
    // The two start-up numbers are known only at run time, so they are compared here and cannot be
    // cases of a switch.
    if (event->type() == startupEventType()) {
        onStartupDeferred();
        return true;
    }
    if (event->type() == secondStartupEventType()) {
        runSecondStartupStage();
        return true;
    }
    // Taken here so that QMainWindow does not write the tip into the status bar itself.
    if (event->type() == QEvent::StatusTip) {
        showStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // Full screen entered or left by the window manager is the layout's too, bars and all.
    if (event->type() == QEvent::WindowStateChange) {
        // When the program itself changed the options first, both sides agree and nothing is done.
        // Only a switch from outside differs; the options are set before applyFullScreen, so the
        // change ends there.
        if (AppEngine* e = engine(); e && isFullScreen() != e->getOptions().windowLayout.fullScreen) {
            e->getOptions().windowLayout.fullScreen = isFullScreen();
            applyFullScreen();
        }
    }
    return MainWindow_StatusTips::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    MainWindow_StatusTips::showEvent(event);
    // A spontaneous show comes from the window system, as after minimizing, and does not begin
    // start-up. The event is posted and not handled directly, so that this show is finished before
    // start-up goes on.
    if (!m_startupStarted && !event->spontaneous())
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(startupEventType())));
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    MainWindow_StatusTips::moveEvent(event);
    notifyMainWindowListeners1();
}

void MainWindow::changeEvent(QEvent* event)
{
    MainWindow_StatusTips::changeEvent(event);
    // Texts are set once the actions exist; a language change before that has nothing to do.
    if (event->type() == QEvent::LanguageChange && getAction(ID_FILE_NEW))
        createMenuTitles();
    // The status bar's colours are a style sheet made from the palette: a new appearance remakes it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange)
        applyStatusBarStyle();
}

void MainWindow::runSecondStartupStage()
{
    // A second event of this type finds the flag set and changes nothing.
    if (m_actionsConnected)
        return;
    connectActions();
    m_actionsConnected = true;
    // Started after the actions are connected, so that whatever it triggers finds its handlers in
    // place.
    m_services.startRemoteControl(*this);
    if (m_screenScaleChanged) {
        // Cleared before the delayed call, so one change of scale leads to one rebuild. The timer
        // is bound to this window and is dropped if the window goes within the 200 ms.
        m_screenScaleChanged = false;
        QTimer::singleShot(200, this, [this] { createToolBars(); });
    }
}
