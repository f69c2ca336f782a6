/*
 * Shows the progress of a long run in a QProgressDialog and passes the user's wish to stop back to
 * the caller. startLoading begins a stage and clears an earlier cancel; setProgress then handles
 * events, through which a click reaches cancel, and its answer tells the caller whether to go on.
 */
#include "Diagnostics/Ui/BenchmarkProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace {

constexpr int kShowAfterMs = 500;
constexpr qint64 kFirstUpdateMs = 1000;
constexpr qint64 kUpdateIntervalMs = 250;

} // namespace

BenchmarkProgressWindow::BenchmarkProgressWindow(QWidget* parent)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setWindowTitle(QCoreApplication::applicationName());
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(kShowAfterMs);
    m_dialog->setRange(0, 100);
    m_dialog->setValue(0);
    connect(m_dialog.get(), &QProgressDialog::canceled, this, &BenchmarkProgressWindow::cancel);
    m_stage.start();
}

BenchmarkProgressWindow::~BenchmarkProgressWindow() = default;

void BenchmarkProgressWindow::startProgressById(int) { startLoading(QString(), false); }

void BenchmarkProgressWindow::startLoading(const QString& title, bool showPercent)
{
    m_cancelled = false;
    m_showPercent = showPercent;
    m_stage.restart();
    m_lastUpdate = -1;
    m_dialog->setLabelText(title);
    // A range from 0 to 0 makes Qt show a busy bar without a percentage.
    m_dialog->setRange(0, showPercent ? 100 : 0);
    m_dialog->setValue(0);
}

bool BenchmarkProgressWindow::setProgress(double value, double maximum)
{
    const qint64 now = m_stage.elapsed();
    // A negative m_lastUpdate means no update in this stage yet. Calls at 900, 1000, 1100 and 1250
    // ms update at 1000 and 1250.
    if (now >= kFirstUpdateMs && (m_lastUpdate < 0 || now - m_lastUpdate >= kUpdateIntervalMs)) {
        m_lastUpdate = now;
        const double percent = maximum > 0.0 ? std::clamp(value * 100.0 / maximum, 0.0, 100.0) : 0.0;
        if (m_showPercent)
            m_dialog->setValue(static_cast<int>(percent));
        QCoreApplication::processEvents();
    }
    return !m_cancelled;
}

void BenchmarkProgressWindow::finish(bool) { m_dialog->hide(); }

void BenchmarkProgressWindow::cancel()
{
    // Repeated cancels within a stage emit the signal once.
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit canceled();
}
