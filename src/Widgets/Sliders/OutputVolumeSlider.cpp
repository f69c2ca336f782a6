/*
 * Adds an output device menu to TSYSlider. The host is the one given or the one installed at
 * construction; without either the menu request is ignored. Names, selected index and menu rows
 * count the same list, so the chosen row is the index given to the host.
 */
#include "Widgets/Sliders/OutputVolumeSlider.h"

#include "Widgets/Sliders/VolumeSliderHost.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

OutputVolumeSlider::OutputVolumeSlider(QWidget* parent, VolumeSliderHost* host)
    : TSYSlider(parent)
    , m_host(host ? host : VolumeSliderHost::installed())
{
}

OutputVolumeSlider::~OutputVolumeSlider() = default;

void OutputVolumeSlider::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_host) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    if (QLabel* title = m_host->addContextMenuTitle(menu))
        title->setText(tr("Output Device") + QStringLiteral("<hr>"));
    const QStringList names = m_host->outputDeviceNames();
    const int selected = m_host->selectedOutputIndex();
    QList<QAction*> devices;
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = menu.addAction(names[i]);
        action->setCheckable(true);
        action->setChecked(i == selected);
        devices.append(action);
    }
    // exec returns null when the menu is dismissed; null is not in the list, so index becomes -1
    // and nothing is switched.
    const int index = static_cast<int>(devices.indexOf(menu.exec(event->globalPos())));
    if (index >= 0 && index != selected)
        m_host->switchOutputDevice(index);
    event->accept();
}
