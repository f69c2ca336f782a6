#pragma once

#include "Engine/Documents/WaveViewLoadListener.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QProgressDialog;
class QWidget;

// The cancellable progress window of a system check run: titled with the application's name,
// shown after 500 ms, never closing or resetting itself. The display follows a stage only after
// its first second and at most every 250 ms, and then lets pending events through, so that a
// click on Cancel is seen.
// Threads: main thread only. The window is owned; the parent is not.
class BenchmarkProgressWindow : public QObject, public WaveViewLoadListener {
    Q_OBJECT

public:
    explicit BenchmarkProgressWindow(QWidget* parent);
    ~BenchmarkProgressWindow() override;

    void startProgressById(int textId) override;
    void startLoading(const QString& title, bool showPercent) override;
    bool isCancelled() const override { return m_cancelled; }
    bool setProgress(double value, double maximum) override;
    void finish(bool success) override;

    // As the Cancel button.
    void cancel();

signals:
    void canceled();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_stage;
    qint64 m_lastUpdate = -1;
    bool m_cancelled = false;
    bool m_showPercent = true;
};
