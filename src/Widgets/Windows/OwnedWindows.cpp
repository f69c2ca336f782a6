/*
 * Raises a window and then, depth first, the visible windows that belong to it. Each raise lands
 * above the ones before, so siblings are sorted from lowest to highest rank, and the last one
 * raised ends on top.
 */
#include "Widgets/Windows/OwnedWindows.h"

#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Where an owned window goes among its siblings, lowest first.
std::pair<int, int> stackingRank(QWidget* window)
{
    // Tested first, so a ModelessDialog made modal ranks as modal. The active modal window gets 1
    // and ends above other modal siblings.
    if (window->isModal())
        return { 3, window == QApplication::activeModalWidget() ? 1 : 0 };
    const Qt::WindowType type = window->windowType();
    if (type == Qt::ToolTip || type == Qt::Popup)
        return { 2, 0 };
    const auto& dialogs = ModelessDialog::openDialogs();
    const auto found = std::find(dialogs.begin(), dialogs.end(), window);
    // The position in the activation list is the second key: of three dialogs, the last activated
    // gets { 1, 2 } and is raised after { 1, 0 }.
    if (found != dialogs.end())
        return { 1, int(std::distance(dialogs.begin(), found)) };
    return { 0, 0 };
}

std::vector<QWidget*> ownedWindows(const QWidget* owner)
{
    std::vector<QWidget*> owned;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QWidget* parent = window->parentWidget();
        // The parent may be a widget deep inside the owner, hence window(). Windows of owned
        // windows are left to the recursion.
        if (window != owner && parent && parent->window() == owner && window->isVisible())
            owned.push_back(window);
    }
    std::stable_sort(owned.begin(), owned.end(),
        [](QWidget* a, QWidget* b) { return stackingRank(a) < stackingRank(b); });
    return owned;
}

} // namespace

void raiseWithOwnedWindows(QWidget* window)
{
    window->raise();
    for (QWidget* owned : ownedWindows(window))
        raiseWithOwnedWindows(owned);
}
