#pragma once

#include <QDateTimeEdit>

// A time editor that keeps the section the user worked in when it takes the focus, and whose
// display format follows the size of what is shown (seconds, minutes or hours first).
// Main thread only.
class QDateTimeEdit2 : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit QDateTimeEdit2(QWidget* parent = nullptr);

    // Chooses the format for a duration in seconds; nothing changes while the duration rounds
    // to the same whole second as the last time.
    void adaptDisplayFormat(double seconds);
    int formatSeconds() const { return m_formatSeconds; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_formatSeconds = 0;
};
