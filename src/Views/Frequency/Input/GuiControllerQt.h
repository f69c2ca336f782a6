#pragma once

// Turns the Qt events of one input object into calls on the current GuiState. Installed as the
// input object's event filter; states are registered under small numbers (0 the idle state) and
// switch by number. Shift during a drag that the state filters moves the delivered position at
// 8 % of the pointer's speed.
// Threads: main thread only. Owns the registered states.

#include <QObject>
#include <QPoint>

#include <vector>

class GuiState;
class QEvent;

class GuiControllerQt : public QObject {
    Q_OBJECT

public:
    explicit GuiControllerQt(bool timerEventsToWatchedFirst);
    ~GuiControllerQt() override;

    // Stores state under number when that entry is empty; false (the caller keeps the state)
    // otherwise. Never changes the current state.
    bool registerState(unsigned int number, GuiState* state);
    // False, changing nothing, for a number outside the table, an empty entry or the current state.
    bool setState(unsigned int number);
    void setMousePosition(QPoint p);

    GuiState* currentState() const { return m_current; }
    GuiState* stateAt(unsigned int number) const;
    QPoint pressPosition() const { return m_pressPosition; }
    int pressModifiers() const { return m_pressModifiers; }
    QPoint lastPosition() const { return m_lastPosition; }
    // Valid only during the dispatch of that event.
    QEvent* currentEvent() const { return m_currentEvent; }
    bool isPrecisionDragging() const { return m_precision; }

    // The position rounded half away from zero and saturated to the int range.
    static QPoint roundPosition(QPointF p);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint precisionPosition(QPoint p) const;

    bool m_timerEventsToWatchedFirst;
    std::vector<GuiState*> m_states;
    GuiState* m_current = nullptr;
    QPoint m_pressPosition;
    int m_pressModifiers = 0;
    QPoint m_lastPosition;
    QEvent* m_currentEvent = nullptr;
    bool m_precision = false;
};
