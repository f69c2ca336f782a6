// The settings-sheet methods of the user-interface set.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Gui/RemoteSettingsSheet.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"

#include <QJsonArray>
#include <QWidget>

namespace {

// A sheet that exists but is hidden counts as closed, and so does a wrapper without a widget. Null
// is accepted, so callers can pass the result of m_ui.settingsSheet() unchecked.
bool isOpen(const RemoteSettingsSheet* sheet)
{
    return sheet && sheet->sheet() && sheet->sheet()->isVisible();
}

} // namespace

// The handlers capture this, so the command object has to outlive every call the dispatcher makes
// to them.
void RemoteGuiCommands::registerOptions(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString integer = QStringLiteral("integer");
    dispatcher.addMethod(QStringLiteral("options.listPages"),
        QStringLiteral("The pages of the Settings sheet (opening it if necessary): page id, help page id, "
                       "title, and, for "
                       "every tabbed page, its tabs with their index and visible label. A tab carries its "
                       "own help page id "
                       "only when it has a documentation page of its own."),
        [this](const QJsonObject& params) { return optionsListPages(params); });
    // The list of required parameters is empty because either pageId or helpPageId is enough. The
    // schema can't express that, so optionsShow checks it itself.
    dispatcher.addMethod(D::Method { QStringLiteral("options.show"),
        QStringLiteral(
            "Opens the Settings sheet on a page, by page id or help page id, optionally on one of the "
            "page's tabs."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("pageId"),
                              D::paramSchema(integer, QStringLiteral("Page id from options.listPages.")) },
                { QStringLiteral("helpPageId"),
                    D::paramSchema(QStringLiteral("string"),
                        QStringLiteral(
                            "Help page id from options.listPages (a page's or one of its tabs'), instead "
                            "of pageId.")) },
                { QStringLiteral("tab"),
                    D::paramSchema(integer,
                        QStringLiteral(
                            "Tab index within a tabbed page, as options.listPages reports it.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return optionsShow(params); } });
    dispatcher.addMethod(QStringLiteral("options.close"),
        QStringLiteral("Closes the Settings sheet (applying its pages, as the close button does)."),
        [this](const QJsonObject& params) { return optionsClose(params); });
}

// Gives listing and showing a sheet whose pages can be read, opening it when it is not visible.
// The final dereference relies on failUnavailable not returning.
RemoteSettingsSheet& RemoteGuiCommands::openSettingsSheet(bool flushAlways)
{
    RemoteSettingsSheet* sheet = m_ui.settingsSheet();
    const bool wasOpen = isOpen(sheet);
    if (sheet && !wasOpen)
        sheet->open();
    // A sheet opened just now needs its pending events handled before its pages are used. One that
    // was already open is flushed only on request.
    if (sheet && (flushAlways || !wasOpen))
        flushEvents();
    if (!sheet || !sheet->sheet())
        failUnavailable(QStringLiteral("the Settings sheet could not be opened"));
    return *sheet;
}

QJsonValue RemoteGuiCommands::optionsListPages(const QJsonObject&)
{
    // Listing changes nothing on an open sheet, so events are processed only if this call had to
    // open it.
    RemoteSettingsSheet& sheet = openSettingsSheet(false);
    QJsonArray pages;
    for (int page : sheet.pageNumbers()) {
        QJsonObject item { { QStringLiteral("pageId"), page },
            { QStringLiteral("helpPageId"), sheet.helpId(page) },
            { QStringLiteral("title"), sheet.title(page) } };
        const std::vector<RemoteSettingsSheet::Tab> tabs = sheet.tabs(page);
        // A page without tabs gets no "tabs" key at all, rather than an empty array.
        if (!tabs.empty()) {
            QJsonArray list;
            for (size_t i = 0; i < tabs.size(); ++i) {
                // The position in sheet.tabs() is the number options.show takes as "tab", so
                // entries must not be skipped or reordered here.
                QJsonObject tab { { QStringLiteral("tab"), static_cast<int>(i) },
                    { QStringLiteral("title"), stripAccelerators(tabs[i].text) } };
                if (!tabs[i].helpId.isEmpty())
                    tab.insert(QStringLiteral("helpPageId"), tabs[i].helpId);
                list.append(tab);
            }
            item.insert(QStringLiteral("tabs"), list);
        }
        pages.append(item);
    }
    return pages;
}

// A pageId of 0 or more takes precedence and helpPageId is then ignored. A negative pageId counts
// as not given: -5 together with a help id searches by the help id.
QJsonValue RemoteGuiCommands::optionsShow(const QJsonObject& params)
{
    const int pageId = JsonRpcDispatcher::optionalInt(params, QStringLiteral("pageId"), -1);
    const QString helpPageId
        = JsonRpcDispatcher::optionalString(params, QStringLiteral("helpPageId"), QString());
    int tab = JsonRpcDispatcher::optionalInt(params, QStringLiteral("tab"), -1);
    // Checked before the sheet is touched, so a call without a usable id does not open it.
    if (pageId < 0 && helpPageId.isEmpty())
        throw RemoteError(-32602, QStringLiteral("pass pageId or helpPageId (see options.listPages)"));
    RemoteSettingsSheet& sheet = openSettingsSheet(true);
    int found = -1;
    for (int page : sheet.pageNumbers()) {
        if (pageId >= 0) {
            if (page == pageId)
                found = page;
            continue;
        }
        // The page's own help id is compared first; its tabs are searched only if that fails.
        if (sheet.helpId(page) == helpPageId) {
            found = page;
            continue;
        }
        const std::vector<RemoteSettingsSheet::Tab> tabs = sheet.tabs(page);
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (!tabs[i].helpId.isEmpty() && tabs[i].helpId == helpPageId) {
                found = page;
                // A help id that belongs to a tab also picks that tab, so a match on the third one
                // sets tab to 2. A tab index passed by the caller is kept.
                if (tab < 0)
                    tab = static_cast<int>(i);
            }
        }
    }
    if (found < 0)
        throw RemoteError(-32602, QStringLiteral("no such Settings page (see options.listPages)"),
            pageId >= 0 ? QJsonObject { { QStringLiteral("pageId"), pageId } }
                        : QJsonObject { { QStringLiteral("helpPageId"), helpPageId } });
    sheet.selectPage(found);
    if (tab >= 0) {
        // The limit depends on the page found, so it can't be checked earlier. A page without tabs
        // has size 0 and refuses even tab 0. The page itself is already selected when this throws.
        if (tab >= static_cast<int>(sheet.tabs(found).size()))
            throw RemoteError(-32602, QStringLiteral("the page has no tab %1").arg(tab));
        sheet.setCurrentTab(found, tab);
    }
    flushEvents();
    QJsonObject result { { QStringLiteral("pageId"), found },
        { QStringLiteral("helpPageId"), sheet.helpId(found) },
        { QStringLiteral("title"), sheet.title(found) } };
    // Present only when the caller named a tab or the help id led to one.
    if (tab >= 0)
        result.insert(QStringLiteral("tab"), tab);
    return result;
}

// Asks for the sheet directly, because openSettingsSheet would open a closed one first. Closing a
// sheet that is not open is no error and reports closed as false.
QJsonValue RemoteGuiCommands::optionsClose(const QJsonObject&)
{
    RemoteSettingsSheet* sheet = m_ui.settingsSheet();
    if (!isOpen(sheet))
        return QJsonObject { { QStringLiteral("closed"), false } };
    sheet->close();
    flushEvents();
    return QJsonObject { { QStringLiteral("closed"), true } };
}
