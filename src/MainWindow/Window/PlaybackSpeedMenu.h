#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>

class AppEngine;
class NumericEditWidget;
class QAction;

// The entries of the "Playback Speed" menu: 2x, 1x and 0.5x, a speed editor, the last custom
// speed and pitch compensation. The entries are made on the menu's first showing; every showing
// checks the entry of the speed in force. The speeds chosen are set through the window.
// Threads: main thread only. The menu owns the entries; the engine outlives the object.
class PlaybackSpeedMenu : public QObject {
    Q_OBJECT

public:
    // Sets the speed everywhere: options, engine, option listeners and toolbar.
    using SpeedSetter = std::function<void(double speed)>;

    PlaybackSpeedMenu(QMenu& menu, AppEngine& engine, SpeedSetter setSpeed);

    void build();
    void updateChecks();

    QMenu* menu() const { return m_menu; }
    QAction* fastAction() const { return m_fast; }
    QAction* normalAction() const { return m_normal; }
    QAction* slowAction() const { return m_slow; }
    QAction* lastCustomAction() const { return m_lastCustom; }
    QAction* pitchCompensationAction() const { return m_pitch; }
    NumericEditWidget* editor() const { return m_editor; }

private:
    void updateLastCustomAction();
    void choose(double speed);
    void setPitchCompensation(bool on);

    QPointer<QMenu> m_menu;
    AppEngine& m_engine;
    SpeedSetter m_setSpeed;
    QAction* m_fast = nullptr;
    QAction* m_normal = nullptr;
    QAction* m_slow = nullptr;
    QAction* m_lastCustom = nullptr;
    QAction* m_pitch = nullptr;
    NumericEditWidget* m_editor = nullptr;
};
