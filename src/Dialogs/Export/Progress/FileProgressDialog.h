#pragma once

// The window-modal progress window of long file and media operations. It is
// the progress listener of both families of operations (documents and
// generators report through WaveViewLoadListener, the media tools and the
// savers through MediaProgressListener). It shows the file worked on, the
// operation's text, a percentage with as many decimals as needed to show
// movement, and an estimate of the time left. Cancel only raises a flag that
// the operation reads.
//
// Display updates are throttled: nothing in the first second of an
// operation, then at most every 250 ms, and at least every 5 s while reports
// keep coming. Each update processes pending events, so that Cancel, repaints
// and timers are served during the work.
//
// Threads: main thread only. The creator owns the dialog and deletes it when
// the work is done, except a Kind EditFile dialog, which deletes itself once
// closed.

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class SessionHandle;
namespace Options {
class AudioExportOptions;
}

class FileProgressDialog : public QProgressDialog, public WaveViewLoadListener, public MediaProgressListener {
    Q_OBJECT
public:
    enum Kind {
        OpenFile = 0,
        SaveFile = 1,
        EditFile = 4,
        OpenWebLink = 5,
        GenerateVideo = 6,
        AddSecondTrack = 7,
        AutoAlign = 8,
        ExportData = 9,
        SystemCheck = 10,
    };

    // cancellable is read by SaveFile only: false gives neither a Cancel nor a close button.
    explicit FileProgressDialog(int kind, QWidget* parent = nullptr, bool cancellable = true);
    ~FileProgressDialog() override;

    void beginOperationById(int textId);
    void beginOperation(const QString& text, bool showZero);
    // False once the user cancelled.
    bool reportProgress(double percent);
    void setStatusText(const QString& text);
    void setFileName(const QString& path);
    bool isCancelled() const override { return m_cancelled; }
    void finished(bool success);

    void setOperationText(const QString& text, bool showNow);
    void clearCancelled() { m_cancelled = false; }

    // WaveViewLoadListener.
    void startProgressById(int textId) override { beginOperationById(textId); }
    void startLoading(const QString& title, bool showPercent) override { beginOperation(title, showPercent); }
    bool setProgress(double value, double maximum) override;
    void setDetail(const QString& text) override { setStatusText(text); }
    void finish(bool success) override { finished(success); }
    // MediaProgressListener.
    void startProgress(const QString& text, bool showPercent) override { beginOperation(text, showPercent); }
    bool setProgress(double percent) override { return reportProgress(percent); }
    void reportFailure(const QString& reason) override;
    // Why the last operation failed, as its writer said; empty when none said. Each operation
    // run through this dialog starts without one.
    QString failureReason() const { return m_failureReason; }

    // Run a document operation with this dialog as its listener, under a
    // render pause and the wait cursor; the operation's result, or its
    // exception after both have ended.
    bool openFile(SessionHandle& session, const std::string& path);
    bool saveFile(SessionHandle& session, const std::string& path);
    bool exportAudio(SessionHandle& session, const std::string& path,
        const Options::AudioExportOptions* options, FrameRange range);
    bool exportRenderedAudio(SessionHandle& session, const std::string& path, FrameRange range);
    bool saveProject(SessionHandle& session, const std::string& path, bool copySources);

    QString title() const { return m_title; }
    QString header() const { return m_header; }
    QString labelText() const;
    QString percentText() const { return m_percentText; }
    int decimals() const { return m_decimals; }
    QProgressBar* bar() const;

    // The operation clock in milliseconds since an arbitrary origin; tests
    // replace it. The default is a monotonic clock.
    void setClockForTesting(std::function<double()> clock);

    // The percent text of a percentage (clamped to 0..100) with the decimals.
    static QString formatPercent(double percent, int decimals);
    // The whole path when it fits the width, else its file name, else the
    // file name elided in the middle.
    static QString elideFileName(const QString& path, const QFontMetrics& metrics, int width);
    // HTML-escaped, each line feed a "<br/>".
    static QString toHtmlLines(const QString& text);

private slots:
    void onCanceled() { m_cancelled = true; }

private:
    void restartClock();
    double elapsedMs() const;
    void updateDisplay(const QString& percentText, int secondsLeft, double percent);
    void widenForText(const QString& text);
    template <typename Operation> bool runOperation(const std::string& path, Operation&& operation);

    QString m_title;
    int m_kind;
    bool m_cancelled = false;
    QPointer<QLabel> m_label;
    QPointer<QProgressBar> m_bar;
    QString m_header;
    QString m_operationText;
    QByteArray m_secondsFormat;
    QByteArray m_minutesFormat;
    QString m_statusText;
    QString m_failureReason;
    std::function<double()> m_clock;
    double m_startMs = 0.0;
    double m_lastUpdateMs = 0.0;
    QString m_percentText;
    double m_lastPercent = -1.0;
    int m_decimals = 0;
};
