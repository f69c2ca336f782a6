// The tab and selector methods of the user-interface set: a dialog's tab bar, and the combo
// boxes, list and tree views that pick one entry from several.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonArray>
#include <QListView>
#include <QPointer>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// One control found by collectSelectors, which sets either combo or view and leaves the other
// null. The pointers don't own the widgets and hold only as long as the window keeps them.
struct SelectorControl {
    QString name;
    QComboBox* combo = nullptr;
    QAbstractItemView* view = nullptr;
    // The cast gives both branches a common type, since neither pointer type converts to the
    // other.
    QWidget* widget() const { return combo ? static_cast<QWidget*>(combo) : view; }
};

// One entry as a caller sees it. Its place in the vector is the item number used by window.select.
// The index is an ordinary model index, so it must not be kept across changes to the model; the
// lists are built anew for each request.
struct SelectorItem {
    QString text;
    int depth = 0;
    bool enabled = false;
    QModelIndex index;
};

// Climbs the parents up to the window and looks for an enclosing combo box or item view. This
// filters out inner parts, such as the list view in a combo box's popup, which would otherwise
// appear as a second control for the same choice.
bool insideAnotherSelector(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractItemView*>(parent))
            return true;
    }
    return false;
}

// Finds the combo boxes, lists and trees of a window and gives each a name that is unique in
// ordinary use. Listing and selecting both call this, so a name stays usable as long as the
// window's set of controls and their object names stay the same.
std::vector<SelectorControl> collectSelectors(QWidget* window)
{
    std::vector<SelectorControl> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        SelectorControl control;
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            control.combo = combo;
        else if (qobject_cast<QTreeView*>(widget) || qobject_cast<QListView*>(widget))
            control.view = static_cast<QAbstractItemView*>(widget);
        else
            continue;
        // findChildren also descends into child windows, such as a dialog parented to this one.
        // Their controls belong to another target and are dropped.
        if (widget->window() != window || insideAnotherSelector(widget, window))
            continue;
        controls.push_back(control);
    }
    // All names are counted before the first one is assigned, so that every holder of a shared
    // name is recognised, including the first.
    std::map<QString, int> counts;
    for (const SelectorControl& control : controls)
        ++counts[control.widget()->objectName()];
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* widget = controls[i].widget();
        const QString name = widget->objectName();
        // A unique object name is used as it is. Otherwise the name is the class plus the position
        // among all controls, not among those of its class: two QComboBox controls both called
        // "type" at positions 0 and 3 become QComboBox#0 and QComboBox#3. A control added before
        // them shifts these numbers.
        controls[i].name = !name.isEmpty() && counts[name] == 1
            ? name
            : QStringLiteral("%1#%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(i);
    }
    return controls;
}

// Appends the rows under parent depth-first, each row ahead of its children. For A with children
// A1 and A2, followed by B, the order is A, A1, A2, B with depths 0, 1, 1, 0. Collapsed branches
// are included, since collapsing does not mark rows as hidden.
void walkRows(const QAbstractItemView* view, const QAbstractItemModel* model, const QModelIndex& parent,
    int column, int depth, std::vector<SelectorItem>& out)
{
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const auto* list = qobject_cast<const QListView*>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // A hidden row is left out together with its whole subtree and uses up no number. With A1
        // hidden in the example above, A2 becomes item 1 and B item 2.
        if ((tree && tree->isRowHidden(row, parent)) || (list && list->isRowHidden(row)))
            continue;
        const QModelIndex index = model->index(row, column, parent);
        const Qt::ItemFlags flags = model->flags(index);
        // An entry must be both enabled and selectable to count as enabled, so a heading row that
        // can't be selected is listed but refused by window.select.
        out.push_back(
            SelectorItem { index.isValid() ? model->data(index, Qt::DisplayRole).toString() : QString(),
                depth, flags.testFlag(Qt::ItemIsEnabled) && flags.testFlag(Qt::ItemIsSelectable), index });
        // By Qt convention children hang from the index in column 0, so the descent uses that
        // column whichever one supplies the text. Lists are flat and don't descend.
        if (tree)
            walkRows(view, model, model->index(row, 0, parent), column, depth + 1, out);
    }
}

// Turns a control into its numbered entries. windowListSelectors and windowSelect both rely on
// this numbering, so a change to the order or the filtering here affects both in the same way.
std::vector<SelectorItem> listSelectorItems(const SelectorControl& control)
{
    std::vector<SelectorItem> items;
    if (QComboBox* combo = control.combo) {
        const QAbstractItemModel* model = combo->model();
        // No combo row is skipped, disabled ones included. Item numbers therefore equal the
        // combo's own indexes, which windowSelect passes to setCurrentIndex and
        // currentSelectorItem returns unconverted.
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex index = model->index(row, combo->modelColumn(), combo->rootModelIndex());
            items.push_back(SelectorItem {
                combo->itemText(row), 0, model->flags(index).testFlag(Qt::ItemIsEnabled), index });
        }
        return items;
    }
    const QAbstractItemModel* model = control.view->model();
    // A view that has no model yet yields an empty list instead of an error.
    if (!model)
        return items;
    const auto* list = qobject_cast<const QListView*>(control.view);
    // The walk starts at the view's root index, so only the part of the model the view presents is
    // listed. A list view can show a column other than the first; a tree is read from column 0.
    walkRows(control.view, model, control.view->rootIndex(), list ? list->modelColumn() : 0, 0, items);
    return items;
}

// Gives the position of the current entry in items, or -1 if there is none. The items must come
// from the same control with its model unchanged since.
int currentSelectorItem(const SelectorControl& control, const std::vector<SelectorItem>& items)
{
    if (control.combo)
        return control.combo->currentIndex();
    const QModelIndex current = control.view->currentIndex();
    if (!current.isValid())
        return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        // The column is left out of the comparison, because the current cell of a tree may be in
        // another column than the listed one. Row and parent together identify the entry.
        if (items[i].index.row() == current.row() && items[i].index.parent() == current.parent())
            return static_cast<int>(i);
    }
    // Reached when the current row is not in the list, for instance because it is hidden.
    return -1;
}

QString kindOf(const SelectorControl& control)
{
    if (control.combo)
        return QStringLiteral("combo");
    return qobject_cast<QTreeView*>(control.view) ? QStringLiteral("tree") : QStringLiteral("list");
}

QJsonObject targetProperty(const QStringList& targets)
{
    return JsonRpcDispatcher::enumParamSchema(targets,
        QStringLiteral(
            "Which dialog, as window.grab names them; \"modeless\" (the default) is the most recent "
            "modeless dialog."));
}

// The default has to agree with the one promised in targetProperty's description. The value is not
// checked here; resolveDialog and resolveWindow reject unknown targets.
QString readTarget(const QJsonObject& params)
{
    return JsonRpcDispatcher::optionalString(params, QStringLiteral("target"), QStringLiteral("modeless"));
}

} // namespace

void RemoteGuiCommands::registerSelectors(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    // Two target lists, because the tab methods go through resolveDialog, which does not accept
    // "options", while the selector methods go through resolveWindow, which does.
    const QStringList dialogs { QStringLiteral("modal"), QStringLiteral("modeless") };
    const QStringList windows { QStringLiteral("modal"), QStringLiteral("modeless"),
        QStringLiteral("options") };
    const QString integer = QStringLiteral("integer");
    dispatcher.addMethod(D::Method { QStringLiteral("window.listTabs"),
        QStringLiteral(
            "The tabs of a dialog's own tab bar: index, visible label, whether it is enabled and which one "
            "is "
            "current. For dialogs organised in sub-pages (the Sound Generator, the export dialogs) - the "
            "Settings sheet has options.listPages instead."),
        D::objectSchema(QJsonObject { { QStringLiteral("target"), targetProperty(dialogs) } }, {}), {},
        [this](const QJsonObject& params) { return windowListTabs(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("window.setTab"),
        QStringLiteral("Shows one of a dialog's sub-pages, as clicking its tab does."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("target"), targetProperty(dialogs) },
                { QStringLiteral("tab"),
                    D::paramSchema(integer, QStringLiteral("Tab index from window.listTabs.")) } },
            { QStringLiteral("tab") }),
        {}, [this](const QJsonObject& params) { return windowSetTab(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("window.listSelectors"),
        QStringLiteral(
            "The controls in a dialog that pick one entry from several - combo boxes, and list and tree "
            "views "
            "(tables are left out) - with their entries and which one is current. Reaches what a tab does "
            "not: "
            "the stacked sub-pages a combo or a list switches, such as the Sound Generator's waveform and "
            "pitch "
            "type, or its modifier list. Controls on a tab that is not showing are listed too, with visible "
            "false."),
        D::objectSchema(QJsonObject { { QStringLiteral("target"), targetProperty(windows) } }, {}), {},
        [this](const QJsonObject& params) { return windowListSelectors(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("window.select"),
        QStringLiteral("Picks an entry of a combo box, list or tree view, as clicking it does: a combo emits "
                       "its change and "
                       "activation signals, a view makes the entry current (expanding its parents) and emits "
                       "its click."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("target"), targetProperty(windows) },
                { QStringLiteral("control"),
                    D::paramSchema(QStringLiteral("string"),
                        QStringLiteral("The control's name from window.listSelectors.")) },
                { QStringLiteral("item"),
                    D::paramSchema(integer,
                        QStringLiteral(
                            "Entry index from window.listSelectors (a tree's entries depth-first).")) } },
            { QStringLiteral("control"), QStringLiteral("item") }),
        {}, [this](const QJsonObject& params) { return windowSelect(params); } });
    // Takes "main" as a target too, so it spells out its own schema instead of using
    // targetProperty, whose text speaks of dialogs only.
    dispatcher.addMethod(D::Method { QStringLiteral("window.clippedText"),
        QStringLiteral(
            "The texts in a window that need more room than their widget has: labels, buttons, check boxes, "
            "radio "
            "buttons, group box titles, tabs, table column headers, the entries in sight in lists, trees and "
            "tables, combo boxes (the entry showing and the widest other one) and spin boxes. For checking a "
            "translation's layout: a widget a few pixels short of its size hint can still show all of its "
            "text, "
            "so compare with an English run and look at the picture. Only what is showing: a tab that is not "
            "current is not checked."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("target"),
                D::enumParamSchema({ QStringLiteral("main"), QStringLiteral("modal"),
                                       QStringLiteral("modeless"), QStringLiteral("options") },
                    QStringLiteral("Which window, as window.grab names them; \"modeless\" (the default) "
                                   "is the most recent modeless dialog.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return windowClippedText(params); } });
}

// Picks the least deeply nested tab widget, measured by the number of parents between it and the
// dialog. One placed directly on the dialog has depth 0; one placed directly on a page of that
// widget has depth 3, for the page, the inner stack and the outer tab widget. On equal depth the
// first one found stays.
QTabWidget* RemoteGuiCommands::findTabWidget(QWidget* dialog)
{
    QTabWidget* best = nullptr;
    int bestDepth = 0;
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
        int depth = 0;
        for (const QObject* parent = tabs->parent(); parent && parent != dialog; parent = parent->parent())
            ++depth;
        if (!best || depth < bestDepth) {
            best = tabs;
            bestDepth = depth;
        }
    }
    if (!best)
        failUnavailable(QStringLiteral("that window has no tabs"));
    return best;
}

QJsonValue RemoteGuiCommands::windowListTabs(const QJsonObject& params) const
{
    QTabWidget* tabs = findTabWidget(resolveDialog(readTarget(params)));
    QJsonArray list;
    // Disabled tabs are listed as well, so the numbers match the indexes window.setTab passes to
    // Qt.
    for (int tab = 0; tab < tabs->count(); ++tab)
        list.append(QJsonObject { { QStringLiteral("tab"), tab },
            { QStringLiteral("title"), stripAccelerators(tabs->tabText(tab)) },
            { QStringLiteral("enabled"), tabs->isTabEnabled(tab) },
            { QStringLiteral("current"), tab == tabs->currentIndex() } });
    return list;
}

QJsonValue RemoteGuiCommands::windowSetTab(const QJsonObject& params)
{
    const QString target = readTarget(params);
    const int tab = JsonRpcDispatcher::requireInt(params, QStringLiteral("tab"));
    QTabWidget* tabs = findTabWidget(resolveDialog(target));
    if (tab < 0 || tab >= tabs->count())
        throw RemoteError(-32602, QStringLiteral("that window has no tab %1").arg(tab));
    // A disabled tab can't be clicked by a user either, so it is refused rather than shown from
    // code.
    if (!tabs->isTabEnabled(tab))
        failUnavailable(QStringLiteral("tab %1 is disabled").arg(tab));
    // The title is read before the switch, because handlers of the tab change, or the events
    // flushed after it, may alter or close the dialog.
    const QString title = stripAccelerators(tabs->tabText(tab));
    tabs->setCurrentIndex(tab);
    flushEvents();
    return QJsonObject { { QStringLiteral("target"), target }, { QStringLiteral("tab"), tab },
        { QStringLiteral("title"), title } };
}

QJsonValue RemoteGuiCommands::windowListSelectors(const QJsonObject& params) const
{
    QWidget* window = resolveWindow(readTarget(params));
    QJsonArray list;
    for (const SelectorControl& control : collectSelectors(window)) {
        // The entries are collected once and also used to find the current one, so "current" is an
        // index into the very "items" array in the reply.
        const std::vector<SelectorItem> items = listSelectorItems(control);
        const bool tree = control.view && qobject_cast<QTreeView*>(control.view);
        QJsonArray entries;
        for (const SelectorItem& item : items) {
            QJsonObject entry { { QStringLiteral("text"), item.text },
                { QStringLiteral("enabled"), item.enabled } };
            // Depth is reported for trees only; in a combo box or list it would be 0 throughout.
            if (tree)
                entry.insert(QStringLiteral("depth"), item.depth);
            entries.append(entry);
        }
        QWidget* widget = control.widget();
        list.append(QJsonObject { { QStringLiteral("control"), control.name },
            { QStringLiteral("className"), QString::fromLatin1(widget->metaObject()->className()) },
            { QStringLiteral("kind"), kindOf(control) },
            { QStringLiteral("visible"), widget->isVisibleTo(window) },
            { QStringLiteral("enabled"), widget->isEnabled() },
            { QStringLiteral("current"), currentSelectorItem(control, items) },
            { QStringLiteral("items"), entries } });
    }
    return list;
}

// Works out the control and its entries afresh instead of remembering a listing, so the name and
// number must still fit the window's present state. Everything is checked before the first change
// is made.
QJsonValue RemoteGuiCommands::windowSelect(const QJsonObject& params)
{
    const QString target = readTarget(params);
    const QString name = JsonRpcDispatcher::requireString(params, QStringLiteral("control"));
    const int item = JsonRpcDispatcher::requireInt(params, QStringLiteral("item"));
    QWidget* window = resolveWindow(target);
    const std::vector<SelectorControl> controls = collectSelectors(window);
    const auto found = std::find_if(
        controls.begin(), controls.end(), [&](const SelectorControl& c) { return c.name == name; });
    if (found == controls.end())
        throw RemoteError(-32602,
            QStringLiteral("that window has no control %1 (window.listSelectors names them)").arg(name));
    const SelectorControl control = *found;
    if (!control.widget()->isEnabled())
        failUnavailable(name + QStringLiteral(" is disabled"));
    const std::vector<SelectorItem> items = listSelectorItems(control);
    if (item < 0 || item >= static_cast<int>(items.size()))
        throw RemoteError(-32602, QStringLiteral("%1 has no item %2").arg(name).arg(item));
    const SelectorItem& entry = items[static_cast<size_t>(item)];
    if (!entry.enabled)
        failUnavailable(QStringLiteral("item %1 of %2 is disabled").arg(item).arg(name));
    // Read before the change, since the slots it triggers may refill the control.
    const QString text = entry.text;
    // Those slots may also delete the control, for instance by closing its dialog. The guarded
    // pointer then turns null, while the pointers in control would dangle.
    QPointer<QWidget> guard = control.widget();
    if (QComboBox* combo = control.combo) {
        combo->setCurrentIndex(item);
        // setCurrentIndex alone does not emit the activation signals, which Qt reserves for a
        // choice by the user, so they are sent by hand. They also go out when the entry was
        // already current.
        emit combo->activated(item);
        emit combo->textActivated(text);
    } else {
        // Making the entry current can run slots that insert or remove rows. A persistent index
        // follows its entry through such changes, where an ordinary one could become stale before
        // the scroll and the click.
        const QPersistentModelIndex index = entry.index;
        control.view->setCurrentIndex(index);
        // In a tree this also expands the collapsed parents of the entry.
        control.view->scrollTo(index, QAbstractItemView::EnsureVisible);
        emit control.view->clicked(index);
    }
    flushEvents();
    int current = -1;
    // Read back from the control, with its entries listed again, because a handler may have chosen
    // something else. If item 3 was picked and a handler went back to the first entry, the reply
    // has item 3 and current 0. It stays -1 if the control is gone.
    if (guard)
        current = currentSelectorItem(control, listSelectorItems(control));
    return QJsonObject { { QStringLiteral("target"), target }, { QStringLiteral("control"), name },
        { QStringLiteral("item"), item }, { QStringLiteral("text"), text },
        { QStringLiteral("current"), current } };
}
