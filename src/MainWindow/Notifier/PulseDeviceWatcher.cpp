/*
 * Turns PulseAudio's sink and source events into one plain callback. The constructor starts the
 * subscription, so the callback must be ready to run before construction returns.
 */
#include "MainWindow/Notifier/PulseDeviceWatcher.h"

#include <QtDebug>

PulseDeviceWatcher::PulseDeviceWatcher(std::function<void()> onChange)
    : m_onChange(std::move(onChange))
    , m_subscription(
          "Tonaspect Video device watch",
          pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE),
          [this](pa_subscription_event_type_t event, uint32_t) {
              // The event also carries the kind of device in its other bits: a removed source,
              // 0x21, is masked to 0x20, the remove type.
              const int type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
              if (type == PA_SUBSCRIPTION_EVENT_NEW || type == PA_SUBSCRIPTION_EVENT_REMOVE)
                  m_onChange();
          },
          {},
          [] {
              qInfo("Device changes: the PulseAudio connection failed - added and removed devices are not "
                    "reported");
          })
{
    if (!m_subscription.start())
        qInfo("Device changes: no PulseAudio server - added and removed devices are not reported");
}
