#include "Widgets/Windows/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Lives as a child of the native window, so that the call goes with the window.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWindow& window, QObject* context, std::function<void()> call)
        : QObject(&window)
        , m_context(context)
        , m_call(std::move(call))
    {
        window.installEventFilter(this);
        m_fallback.setSingleShot(true);
        connect(&m_fallback, &QTimer::timeout, this, &FirstFrameWatcher::fire);
        m_fallback.start(FirstFrame::kFallbackMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // The window paints on this event after the filter: the call comes after that.
            QTimer::singleShot(0, this, &FirstFrameWatcher::fire);
            watched->removeEventFilter(this);
            m_fallback.stop();
        }
        return false;
    }

    void fire()
    {
        if (m_context && m_call)
            std::exchange(m_call, {})();
        deleteLater();
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_call;
    QTimer m_fallback;
};

} // namespace

namespace FirstFrame {

void after(QWidget& window, QObject* context, std::function<void()> call)
{
    QWindow* native = window.windowHandle();
    if (!native || native->isExposed()) {
        QTimer::singleShot(0, context, std::move(call));
        return;
    }
    new FirstFrameWatcher(*native, context, std::move(call));
}

} // namespace FirstFrame
