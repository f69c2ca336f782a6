#pragma once

#include "Core/Listeners/AppEngineListener.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QDateTime>

class QDateTimeEdit2;
class QLabel;
class SessionHandle;

// The "Set Selection" tool window: shows the active document's selection as start, end and
// length and applies every typed change to the engine at once (the playback cursor moves to the
// start). A selection of one second or less shows its length as a period with its frequency.
// Follows the engine through its listener; deletes itself when closed. Main thread only.
class SetSelectionDialog : public ModelessDialog, public AppEngineListener {
    Q_OBJECT
public:
    explicit SetSelectionDialog(QWidget* parent);
    ~SetSelectionDialog() override;

    void onActiveSessionChanged(FileSession*) override { refresh(); }
    void onSelectionChanged(FileSession*) override { refresh(); }

    void refresh();
    double lengthSeconds() const { return m_lengthSeconds; }

    void done(int result) override;

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void buildForm();
    void onStartOrEndChanged();
    void onLengthChanged();
    void applySelection(double start, double end);
    void updateLengthLabels();
    void showTime(QDateTimeEdit2* edit, double seconds);
    double secondsOf(const QDateTimeEdit2* edit) const;
    SessionHandle* activeDocument() const;

    QDateTime m_base;
    bool m_updating = false;
    double m_lengthSeconds = 0.0;

    QDateTimeEdit2* m_start = nullptr;
    QDateTimeEdit2* m_end = nullptr;
    QDateTimeEdit2* m_length = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QLabel* m_frequencyLabel = nullptr;
    QLabel* m_frequency = nullptr;
};
