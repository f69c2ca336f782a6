#include "MainWindow/Window/HiddenActionKeys.h"

#include <QAction>
#include <QWidget>

HiddenActionKeys::HiddenActionKeys(QWidget& window)
    : m_window(window)
{
}

void HiddenActionKeys::hide(QAction* action)
{
    if (!action)
        return;
    action->setVisible(false);
    if (m_standIns.contains(action))
        return;
    auto* standIn = new QAction(&m_window);
    m_window.addAction(standIn);
    QObject::connect(standIn, &QAction::triggered, action, [action] { action->trigger(); });
    m_standIns[action] = standIn;
}

void HiddenActionKeys::takeShortcuts(const QAction* action)
{
    if (QAction* keys = standIn(action))
        keys->setShortcuts(action->shortcuts());
}

QAction* HiddenActionKeys::standIn(const QAction* action) const
{
    const auto it = m_standIns.find(action);
    return it == m_standIns.end() ? nullptr : it->second;
}
