/*
 * Serves the remote methods that close the app, crash it on purpose, and list or trigger its
 * actions and menu entries. registerInto gives the dispatcher closures that lead to member
 * handlers; a handler reads its parameters through JsonRpcDispatcher, refuses with a RemoteError,
 * or returns the JSON for the reply. Action names and menu texts are looked up in the live window
 * on each call, so no list is kept between calls. Triggering runs the action inside the call and
 * then flushes events, while quitting and crashing are put off until the handler has returned.
 */
#include "Remote/Gui/RemoteGuiCommands.h"

#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/ActionString.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QJsonArray>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <map>
#include <vector>

namespace {

// One row of the menu tree after flattening. The action is borrowed from the window's menus, so a
// row is good only until something rebuilds them. For File > Export > PNG the text is "PNG", the
// path "File/Export/PNG" and the top "File".
struct MenuEntry {
    QAction* action = nullptr;
    QString text;
    QString path;
    QString top;
};

// Walks depth first, each parent before its children. An entry's own path becomes the prefix of
// its children, while top is handed down unchanged so that menuTrigger can match it at any depth.
void collectMenuEntries(
    const QMenu* menu, const QString& prefix, const QString& top, std::vector<MenuEntry>& out)
{
    for (QAction* action : menu->actions()) {
        const QString text = RemoteGuiCommands::stripAccelerators(action->text());
        // Nothing a user reads or picks: separators, and the unused places of the window's
        // recent-file and window lists.
        if (action->isSeparator() || text.isEmpty())
            continue;
        const QString path = prefix + QLatin1Char('/') + text;
        out.push_back(MenuEntry { action, text, path, top });
        // An entry that opens a submenu has already been added as a row of its own; menuTrigger
        // tells such rows apart by their action's menu().
        if (const QMenu* sub = action->menu())
            collectMenuEntries(sub, path, top, out);
    }
}

std::vector<MenuEntry> menuBarEntries(QMainWindow* window)
{
    std::vector<MenuEntry> entries;
    if (!window)
        return entries;
    // QMainWindow creates an empty menu bar when it has none, so menuBar() needs no null test.
    for (QAction* action : window->menuBar()->actions()) {
        const QString text = RemoteGuiCommands::stripAccelerators(action->text());
        // A top-level entry is its own path and top. One without a drop-down menu can be run by
        // menuTrigger like any other entry.
        entries.push_back(MenuEntry { action, text, text, text });
        if (const QMenu* menu = action->menu())
            collectMenuEntries(menu, text, text, entries);
    }
    return entries;
}

// Runs the action's slots before returning, so a modal dialog opened by one holds the call until
// it closes. The slots or the flush may delete the action: callers keep a QPointer and test it
// before reading the action again.
void trigger(QAction* action)
{
    action->activate(QAction::Trigger);
    RemoteGuiCommands::flushEvents();
}

} // namespace

RemoteGuiCommands::RemoteGuiCommands(RemoteUserInterface& ui, AppEngine* engine)
    : m_ui(ui)
    , m_engine(engine)
{
}

// Meant for things that exist but can't be done at the moment, such as a disabled action. Bad
// parameters use -32602 instead, and what this run doesn't offer uses -32004.
void RemoteGuiCommands::failUnavailable(const QString& message, const QJsonObject& data)
{
    if (data.isEmpty())
        throw RemoteError(-32000, message);
    throw RemoteError(-32000, message, data);
}

// "Save && E&xit" becomes "Save & Exit". A single "&" at the very end is dropped too, since no
// second one follows it.
QString RemoteGuiCommands::stripAccelerators(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out.append(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            out.append(QLatin1Char('&'));
            // Steps over the second half of the pair. Otherwise it could start a pair of its own,
            // and "&&&&" would give three ampersands instead of two.
            ++i;
        }
    }
    return out;
}

// Handlers of other objects run in here, so widgets and actions may have changed or gone when it
// returns.
void RemoteGuiCommands::flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void RemoteGuiCommands::registerInto(JsonRpcDispatcher& dispatcher)
{
    registerApplication(dispatcher);
    registerActions(dispatcher);
    registerLanguage(dispatcher);
    registerOptions(dispatcher);
    registerSelectors(dispatcher);
    registerWindows(dispatcher);
    registerCapture(dispatcher);
}

void RemoteGuiCommands::registerApplication(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    // The default in the schema only describes the parameter; appQuit applies its own false, and
    // the two must be kept equal.
    dispatcher.addMethod(D::Method { QStringLiteral("app.quit"),
        QStringLiteral(
            "Closes the main window the way File > Exit does, after this reply has been sent. A modified "
            "session blocks it (the close is refused) unless \"discardChanges\" is true."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("discardChanges"),
                D::paramSchemaWithDefault(QStringLiteral("boolean"),
                    QStringLiteral("Discard unsaved changes instead of refusing to close."), false) } },
            {}),
        {}, [this](const QJsonObject& params) { return appQuit(params); } });
    // Registered whether or not debug mode is on, as appCrash does the refusing. The kinds are
    // read once here for the schema and again on each call for the check.
    dispatcher.addMethod(D::Method { QStringLiteral("app.crash"),
        QStringLiteral("Crashes the app on purpose, as the crash link in the About box does, \"delayMs\" "
                       "after this reply "
                       "has been sent - to test the crash handler, the crash reporter it starts, and crash "
                       "recovery at the "
                       "next start. \"kind\" picks the way it goes down: access (an access violation, the "
                       "link's crash), "
                       "abort, terminate (an exception nobody catches), qfatal, hang (the main thread never "
                       "returns: the "
                       "hang watchdog's case, as the freeze link), stackOverflow, and on Windows "
                       "invalidParameter (a CRT "
                       "call) and fastfail (skips every handler in the process). Only in an app started with "
                       "--debugMode, "
                       "where those links are shown."),
        D::objectSchema(
            QJsonObject {
                { QStringLiteral("delayMs"),
                    D::paramSchemaWithDefault(QStringLiteral("integer"),
                        QStringLiteral("Milliseconds from the reply to the crash, 0-60000."), 500) },
                { QStringLiteral("kind"),
                    D::enumParamSchema(
                        m_ui.crashKinds(), QStringLiteral("How the app goes down; access when omitted.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return appCrash(params); } });
}

// The reply is made before the close is tried, so "quitting" says that a close was arranged, not
// that it went through.
QJsonValue RemoteGuiCommands::appQuit(const QJsonObject& params)
{
    const bool discard = JsonRpcDispatcher::optionalBool(params, QStringLiteral("discardChanges"), false);
    // The window may be destroyed between this call and the close; the QPointer then turns null
    // and the closure returns without doing anything.
    QPointer<QMainWindow> window = m_ui.mainWindow();
    AppEngine* engine = m_engine;
    // After the reply: the close may ask questions and ends the event loop.
    auto close = [window, engine, discard] {
        if (!window)
            return;
        // Without an engine there is no option to switch, so even a discarding quit takes the
        // plain close.
        if (!discard || !engine) {
            window->close();
            return;
        }
        // A reference into the live options, so the value set here is in force during the close.
        // It must be put back on both ways out, or the user's own choice would stay overwritten.
        bool& noQuestion = engine->getOptions().closeFilesWithoutConfirmation;
        const bool remembered = noQuestion;
        noQuestion = true;
        try {
            window->close();
        } catch (...) {
            noQuestion = remembered;
            throw;
        }
        noQuestion = remembered;
    };
    // One of the two branches consumes the closure. The zero timer fires from the event loop, thus
    // after this handler has returned, and is dropped if the window is destroyed first.
    if (m_afterReply)
        m_afterReply(std::move(close));
    else
        QTimer::singleShot(0, window, std::move(close));
    return QJsonObject { { QStringLiteral("quitting"), true } };
}

// Debug mode, delay and kind are checked in that order, and the timer starts only after all three
// pass.
QJsonValue RemoteGuiCommands::appCrash(const QJsonObject& params)
{
    if (!m_ui.isDebugMode())
        throw RemoteError(-32004, QStringLiteral("app.crash needs the app started with --debugMode"));
    const int32_t delay = JsonRpcDispatcher::optionalInt(params, QStringLiteral("delayMs"), 500);
    // The cast tests both bounds at once: -1 turns into 4294967295 and is refused, while 0 and
    // 60000 pass.
    if (static_cast<uint32_t>(delay) > 60000u)
        throw RemoteError(-32602, QStringLiteral("delayMs must be 0-60000"));
    const QString kind
        = JsonRpcDispatcher::optionalString(params, QStringLiteral("kind"), QStringLiteral("access"));
    const QStringList kinds = m_ui.crashKinds();
    // An omitted kind has become "access" by now and goes through the same test, so crashKinds()
    // must contain it. Case counts: "Access" doesn't match "access".
    if (!kinds.contains(kind, Qt::CaseSensitive))
        throw RemoteError(-32602, QStringLiteral("kind must be one of ") + kinds.join(QStringLiteral(", ")));
    logMessageQString(QStringLiteral("app.crash: crashing (%2) in %1 ms, as asked over the remote channel")
                          .arg(delay)
                          .arg(kind));
    RemoteUserInterface* ui = &m_ui;
    // The closure holds the interface pointer and its own copy of the kind, as the parameters are
    // gone when it runs. The main window is the timer's context, so destroying it cancels the
    // crash.
    QTimer::singleShot(delay, m_ui.mainWindow(), [ui, kind] { ui->crashForTest(kind); });
    // Echoes the values in force after defaults: a call without parameters answers 500 and
    // "access".
    return QJsonObject { { QStringLiteral("crashing"), true }, { QStringLiteral("delayMs"), delay },
        { QStringLiteral("kind"), kind } };
}

void RemoteGuiCommands::registerActions(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString string = QStringLiteral("string");
    dispatcher.addMethod(QStringLiteral("action.list"),
        QStringLiteral("Every menu/toolbar action: its ActionID name, display text, and whether it is "
                       "enabled/checked right now."),
        [this](const QJsonObject& params) { return actionList(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("action.trigger"),
        QStringLiteral(
            "Triggers an action by its ActionID name (see action.list), as clicking its menu entry would. "
            "Actions that open a modal dialog do not return until it is closed - prefer dedicated commands "
            "for "
            "those."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("name"),
                D::paramSchema(string, QStringLiteral("ActionID enumerator name, e.g. ID_VIEW_PIANO.")) } },
            { QStringLiteral("name") }),
        {}, [this](const QJsonObject& params) { return actionTrigger(params); } });
    dispatcher.addMethod(QStringLiteral("menu.list"),
        QStringLiteral(
            "The menu bar as a tree: every entry's text (accelerators stripped), its path, enabled/checked "
            "state, and its ActionID name when it has one. Covers entries without an ActionID, e.g. the "
            "debug-mode ones."),
        [this](const QJsonObject& params) { return menuList(params); });
    // Only "text" is in the required list. A missing "menu" is read as an empty string, which
    // menuTrigger takes as any menu.
    dispatcher.addMethod(D::Method { QStringLiteral("menu.trigger"),
        QStringLiteral(
            "Triggers a menu entry by its text (accelerators stripped, case-insensitive), optionally "
            "qualified "
            "by the top-level menu. The entry runs as if clicked; a modal it opens does not return until "
            "closed."),
        D::objectSchema(
            QJsonObject {
                { QStringLiteral("text"),
                    D::paramSchema(string,
                        QStringLiteral("Entry text as shown, e.g. \"Export OptionsSheet Screenshots\".")) },
                { QStringLiteral("menu"),
                    D::paramSchema(
                        string, QStringLiteral("Top-level menu text to disambiguate, e.g. \"Help\".")) } },
            { QStringLiteral("text") }),
        {}, [this](const QJsonObject& params) { return menuTrigger(params); } });
}

// Goes through the ids from 0 to kLastCommandId inclusive and skips those without an action. An id
// above that constant would be missing here, refused by actionTrigger and nameless in menuList, so
// raise it when adding ids.
QJsonValue RemoteGuiCommands::actionList(const QJsonObject&) const
{
    QJsonArray list;
    for (int id = 0; id <= kLastCommandId; ++id) {
        QAction* action = m_ui.action(id);
        if (!action)
            continue;
        list.append(QJsonObject {
            { QStringLiteral("name"), QString::fromStdString(ActionString::fromID(id)) },
            { QStringLiteral("displayName"), m_ui.commandText(id) },
            { QStringLiteral("enabled"), action->isEnabled() },
            { QStringLiteral("checkable"), action->isCheckable() },
            { QStringLiteral("checked"), action->isCheckable() && action->isChecked() },
        });
    }
    return list;
}

QJsonValue RemoteGuiCommands::actionTrigger(const QJsonObject& params)
{
    const QString name = JsonRpcDispatcher::requireString(params, QStringLiteral("name"));
    const QJsonObject data { { QStringLiteral("name"), name } };
    const int id = ActionString::toID(name.toStdString());
    // Tested before the lookup, so m_ui.action() gets only ids within the table.
    if (id < 0 || id > kLastCommandId)
        throw RemoteError(-32602, QStringLiteral("unknown action: ") + name, data);
    QPointer<QAction> action = m_ui.action(id);
    if (!action)
        throw RemoteError(-32004, QStringLiteral("action not present in this build: ") + name, data);
    // An explicitly disabled QAction ignores activate() without a word; this check keeps the
    // caller from getting a success reply for nothing.
    if (!action->isEnabled())
        failUnavailable(QStringLiteral("action is disabled right now: ") + name, data);
    trigger(action);
    // Read after the run, so a toggled action reports its new state. It is false when the action
    // isn't checked or was deleted by its own run.
    return QJsonObject { { QStringLiteral("name"), name },
        { QStringLiteral("checked"), action && action->isChecked() } };
}

// Menu rows know their action but not its id, so a reverse map from action to name is built first
// and each row is looked up in it.
QJsonValue RemoteGuiCommands::menuList(const QJsonObject&) const
{
    std::map<const QAction*, QString> names;
    for (int id = 0; id <= kLastCommandId; ++id) {
        // If two ids share one action, the higher id's name overwrites the lower one's.
        if (const QAction* action = m_ui.action(id))
            names[action] = QString::fromStdString(ActionString::fromID(id));
    }
    QJsonArray list;
    for (const MenuEntry& entry : menuBarEntries(m_ui.mainWindow())) {
        QJsonObject item { { QStringLiteral("text"), entry.text }, { QStringLiteral("path"), entry.path },
            { QStringLiteral("enabled"), entry.action->isEnabled() },
            { QStringLiteral("submenu"), entry.action->menu() != nullptr } };
        // The key is left out for entries that can't be checked, whereas actionList gives them
        // false.
        if (entry.action->isCheckable())
            item.insert(QStringLiteral("checked"), entry.action->isChecked());
        const auto found = names.find(entry.action);
        if (found != names.end())
            item.insert(QStringLiteral("actionId"), found->second);
        list.append(item);
    }
    return list;
}

// Runs the first match in menu order and counts the rest. If "Close" stands under File and then
// under Window, a call without "menu" runs the File one and answers "matches" 2.
QJsonValue RemoteGuiCommands::menuTrigger(const QJsonObject& params)
{
    const QString text = JsonRpcDispatcher::requireString(params, QStringLiteral("text"));
    const QString menu = JsonRpcDispatcher::optionalString(params, QStringLiteral("menu"), QString());
    const std::vector<MenuEntry> entries = menuBarEntries(m_ui.mainWindow());
    const MenuEntry* first = nullptr;
    int matches = 0;
    for (const MenuEntry& entry : entries) {
        // Entries that open a submenu have nothing to run, so they neither match nor count.
        if (entry.action->menu() || entry.text.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        if (!menu.isEmpty() && entry.top.compare(menu, Qt::CaseInsensitive) != 0)
            continue;
        if (!first)
            first = &entry;
        ++matches;
    }
    const QJsonObject data { { QStringLiteral("text"), text } };
    if (!first)
        throw RemoteError(
            -32602, QStringLiteral("no menu entry named \"%1\" (see menu.list)").arg(text), data);
    // Only the first match is considered: if it is disabled the call fails, and later matches
    // aren't tried.
    if (!first->action->isEnabled())
        failUnavailable(QStringLiteral("menu entry is disabled right now: ") + first->path, data);
    const QString path = first->path;
    // Taken before the run because the row holds a plain pointer, which would dangle if the run
    // deleted the action.
    QPointer<QAction> action = first->action;
    trigger(action);
    QJsonObject result { { QStringLiteral("text"), text }, { QStringLiteral("path"), path },
        { QStringLiteral("matches"), matches } };
    if (action && action->isCheckable())
        result.insert(QStringLiteral("checked"), action->isChecked());
    return result;
}
