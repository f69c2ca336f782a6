#pragma once

// The base of the per-view input objects. Owned by its child window, which
// detaches it, sets aborted and deletes it later when the child goes.
//
// Threads: lives on the thread that created it; aborted is read from any.

#include <QObject>
#include <QTimer>

#include <atomic>

class QContextMenuEvent;
class RhiChildWindow;

class RhiChildWindowInput : public QObject {
    Q_OBJECT

public:
    explicit RhiChildWindowInput(RhiChildWindow* owner);

    virtual void abort();
    virtual void contextMenuEvent(QContextMenuEvent* event);
    virtual void onTimer();

    void startTimer();
    void stopTimer();
    bool event(QEvent* event) override;

    RhiChildWindow* owner() const { return m_owner; }
    void detach() { m_owner = nullptr; }
    bool isAborted() const { return m_aborted.load(); }
    void setAborted() { m_aborted.store(true); }
    bool isTimerRunning() const { return m_repeatTimer.isActive(); }

private:
    RhiChildWindow* m_owner;
    QTimer m_repeatTimer;
    std::atomic<bool> m_aborted { false };
};
