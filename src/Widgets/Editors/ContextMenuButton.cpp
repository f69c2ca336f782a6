/*
 * Handles its own mouse and hover events through an event filter on itself. A press pops up the
 * menu and holds the button down until the menu hides, which also clears the hover state. Painting
 * follows those two states: a bare arrow at rest, the full button otherwise.
 */
#include "Widgets/Editors/ContextMenuButton.h"

#include "Widgets/Editors/NumericEditButton.h"

#include <QHoverEvent>
#include <QMenu>

ContextMenuButton::ContextMenuButton(QWidget* parent) : QToolButton(parent)
{
    setFixedWidth(12);
    setArrowType(Qt::DownArrow);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
}

ContextMenuButton::~ContextMenuButton() = default;

void ContextMenuButton::onMenuHidden()
{
    // Hover is cleared too, so the button returns to the bare arrow until a new hover event
    // arrives.
    m_hovered = false;
    setDown(false);
    update();
}

bool ContextMenuButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || !isEnabled())
        return QToolButton::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        const bool hovered = arrowButtonContains(this, static_cast<QHoverEvent*>(event)->position());
        if (hovered != m_hovered) {
            m_hovered = hovered;
            update();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        if (m_menu) {
            setDown(true);
            // The connection is requested at each press; being unique, it is made once per menu.
            connect(m_menu, &QMenu::aboutToHide, this, &ContextMenuButton::onMenuHidden, Qt::UniqueConnection);
            m_menu->popup(mapToGlobal(QPoint(0, height() - 1)));
        }
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The press opened the menu; the button's own click handling stays out.
        return m_menu == nullptr || isDown();
    // With a menu, these events are swallowed while it still holds the button down and go to the
    // button afterwards.
    default:
        return false;
    }
}

void ContextMenuButton::paintEvent(QPaintEvent* event)
{
    if (!isDown() && !m_hovered)
        paintArrowOnly(this);
    else
        QToolButton::paintEvent(event);
}
