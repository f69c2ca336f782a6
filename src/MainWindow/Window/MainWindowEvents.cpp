// The application-wide event filter of the main window: the focus-return timer of the toolbar
// editors, focus clean-up, the pop-up of the combo box shown last, the open menu and the pane
// under the pointer on mouse presses, Escape for open menus and floating dialogs, Space for the
// focused control instead of the window's Play shortcut, and a pending action update before a key
// is taken as a shortcut.
#include "MainWindow/Window/MainWindow.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

bool isInside(const QObject* watched, const QWidget* widget)
{
    const auto* w = qobject_cast<const QWidget*>(watched);
    return widget && w && (w == widget || widget->isAncestorOf(w));
}

bool outside(const QWidget* widget, const QPointF& globalPosition)
{
    const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return !global.contains(globalPosition.toPoint());
}

// Whether the press falls on the combo box's own open list: the pick is made on the release
// there, so the press must leave the list open.
bool onOpenList(const QComboBox* combo, const QPointF& globalPosition)
{
    const QWidget* list = combo->view() ? combo->view()->window() : nullptr;
    return list && list != combo->window() && list->isVisible() && !outside(list, globalPosition);
}

// The floating dialog activated last, when it is the active window.
ModelessDialog* activeModelessDialog()
{
    const std::vector<ModelessDialog*>& dialogs = ModelessDialog::openDialogs();
    if (dialogs.empty() || QApplication::activePopupWidget())
        return nullptr;
    ModelessDialog* last = dialogs.back();
    return last == QApplication::activeWindow() ? last : nullptr;
}

// Controls that take Space themselves: buttons, combo boxes, trees, item views in dialogs.
bool takesSpace(QWidget* focus)
{
    if (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QComboBox*>(focus)
        || qobject_cast<QTreeWidget*>(focus))
        return true;
    if (qobject_cast<QAbstractItemView*>(focus)) {
        const QWidget* top = focus->window();
        return top && (top->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    }
    return false;
}

// A coordinate in device pixels: rounded half away from zero and kept in the 32-bit range.
int devicePixels(double logical, double ratio)
{
    const double scaled = std::round(logical * ratio);
    if (!(scaled >= double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    return scaled > double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : int(scaled);
}

} // namespace

bool MainWindow::activatePaneAt(QPointF point)
{
    if (!m_panes)
        return false;
    const double ratio = devicePixelRatio();
    MdiPaneTilingManager& tiling = m_panes->tiling();
    if (!tiling.activatePaneAt(QPoint(devicePixels(point.x(), ratio), devicePixels(point.y(), ratio))))
        return false;
    const int64_t window = tiling.currentWindowOf(tiling.activePaneIndex());
    AppEngine* app = engine();
    return window >= 0 && app && app->findSession(int(window));
}

std::optional<QPointF> MainWindow::graphWindowPointAt(QPointF global) const
{
    RhiMdiParentWindow* graph = m_panes ? m_panes->graphWindow() : nullptr;
    if (!graph || !graph->isVisible())
        return std::nullopt;
    // Another window over it, such as the open menu itself, takes the press there.
    const QWindow* top = QGuiApplication::topLevelAt(global.toPoint());
    if (top != windowHandle() && top != graph)
        return std::nullopt;
    const QPointF local = graph->mapFromGlobal(global);
    if (!QRectF(QPointF(0, 0), QSizeF(graph->size())).contains(local))
        return std::nullopt;
    return local;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && m_focusResetTimer.isActive()
        && (isInside(watched, m_toolbar.sliderCount) || isInside(watched, m_toolbar.playbackSpeed)))
        m_focusResetTimer.start();

    switch (type) {
    case QEvent::MouseButtonPress: {
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->isVisible() && outside(focus, global))
            focus->clearFocus();
        if (m_lastShownCombo && outside(m_lastShownCombo, global) && !onOpenList(m_lastShownCombo, global))
            m_lastShownCombo->hidePopup();
        if (m_panes && watched == m_panes->graphWindow()) {
            if (m_openMenu)
                m_openMenu->hide();
            activatePaneAt(static_cast<QMouseEvent*>(event)->position());
        } else if (m_openMenu && watched == QApplication::activePopupWidget()) {
            // While a menu is open it takes every press, also one in the graph window, and closes
            // without passing the press on: such a press counts as one in the graph window.
            if (const std::optional<QPointF> point = graphWindowPointAt(global)) {
                m_openMenu->hide();
                activatePaneAt(*point);
            }
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool cancel = key->matches(QKeySequence::Cancel);
        if (cancel && m_openMenu) {
            m_openMenu->hide();
        } else if (cancel) {
            if (ModelessDialog* dialog = activeModelessDialog()) {
                dialog->close();
                return true;
            }
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // The shortcut map reads the actions' enabled states right after this event.
        settleActionStates();
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel) && activeModelessDialog()) {
            key->accept();
            return true;
        }
        QWidget* focus = QApplication::focusWidget();
        if (key->key() == Qt::Key_Space && focus && focus != this && focus->focusPolicy() != Qt::NoFocus
            && takesSpace(focus)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
        notifyMainWindowListeners2();
        break;
    case QEvent::Show:
        if (auto* combo = qobject_cast<QComboBox*>(watched))
            m_lastShownCombo = combo;
        break;
    case QEvent::Hide:
        if (qobject_cast<QComboBox*>(watched))
            m_lastShownCombo = nullptr;
        break;
    default:
        break;
    }
    return MainWindow_StatusTips::eventFilter(watched, event);
}
