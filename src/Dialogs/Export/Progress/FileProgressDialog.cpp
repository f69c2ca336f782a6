/*
 * Shows the progress of a long operation and carries the user's cancel back to it. A wrapper such
 * as openFile goes through runOperation, which sets the file name and the clock and passes this
 * dialog on as listener. The operation then calls beginOperation and reports percentages;
 * reportProgress throttles them, and updateDisplay composes label, bar and time estimate. The
 * false that reportProgress returns after a cancel is the only stop signal, so the operation must
 * heed it. The label holds HTML, so plain text goes through toHtmlLines or is escaped first.
 */
#include "Dialogs/Export/Progress/FileProgressDialog.h"

#include "Rhi/Window/RhiRenderPause.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Texts/StringTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Falls back to the source text when no table exists or the table yields an empty string.
QString tableText(uint32_t id)
{
    QString text;
    if (StringTable* table = StringTable::instance())
        table->getStringInto(id, text);
    if (text.isEmpty())
        text = QString::fromUtf8(StringTable::sourceText(id));
    return text;
}

// The timer starts at the first call, so values count from then; only differences between them are
// meaningful.
double monotonicMs()
{
    static QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(origin.nsecsElapsed()) * 1e-6;
}

void toggleCloseButton(QWidget& widget)
{
    // This flips the flag and does not clear it, so a second call on the same widget would undo
    // the first. setWindowFlags also hides a visible window, which does no harm in the
    // constructor, before the dialog is shown.
    widget.setWindowFlags(widget.windowFlags() ^ Qt::WindowCloseButtonHint);
}

} // namespace

FileProgressDialog::FileProgressDialog(int kind, QWidget* parent, bool cancellable)
    : QProgressDialog(parent, Qt::WindowFlags())
    , m_kind(kind)
    , m_clock(monotonicMs)
{
    setMinimumDuration(500);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // With these on, QProgressDialog would reset and hide itself when the value reaches the
    // maximum. Off, the dialog stays up through several operations until finished is called.
    setAutoClose(false);
    setAutoReset(false);

    // Kinds that set no title here, such as EditFile and SystemCheck, get a header with the file
    // name alone.
    switch (kind) {
    case OpenFile:
        m_title = tableText(StringTable::OpeningFile);
        break;
    case SaveFile:
        m_title = tableText(StringTable::SavingFile);
        if (!cancellable) {
            setCancelButton(nullptr);
            toggleCloseButton(*this);
        }
        break;
    case EditFile:
        toggleCloseButton(*this);
        setAttribute(Qt::WA_DeleteOnClose);
        break;
    case OpenWebLink:
        m_title = tr("Open web link");
        break;
    case GenerateVideo:
        m_title = tr("Generating video");
        break;
    case AddSecondTrack:
        m_title = tr("Add second audio track");
        toggleCloseButton(*this);
        break;
    case AutoAlign:
        m_title = tr("Auto-align audio tracks");
        toggleCloseButton(*this);
        break;
    case ExportData:
        m_title = tr("Exporting data");
        break;
    case SystemCheck:
        toggleCloseButton(*this);
        break;
    default:
        break;
    }
    if (kind == OpenWebLink || kind == GenerateVideo) {
        setMinimumDuration(0);
        // The zero timer shows the dialog from the event loop, after the constructor has
        // completed.
        QTimer::singleShot(0, this, &QWidget::show);
    }

    setWindowTitle(QStringLiteral("Tonaspect Video"));
    // Both are kept as UTF-8 bytes because updateDisplay passes them to snprintf. A translation
    // must keep the same placeholders in the same order.
    m_secondsFormat = tr("%i seconds").toUtf8();
    m_minutesFormat = tr("%i:%02i minutes").toUtf8();

    setWindowModality(Qt::WindowModal);
    auto* bar = new QProgressBar;
    setBar(bar);
    m_bar = bar;
    // A range of 0 to 0 makes the bar a busy indicator; the first updateDisplay gives it a real
    // range.
    setRange(0, kind == OpenWebLink ? 0 : 100);
    auto* label = new QLabel;
    label->setTextFormat(Qt::RichText);
    setLabel(label);
    m_label = label;
    m_label->setText(m_header);
    widenForText(m_header);

    // QProgressDialog emits canceled on closing the window too, so the close button raises the
    // same flag as Cancel.
    connect(this, &QProgressDialog::canceled, this, &FileProgressDialog::onCanceled);
    // Brings the dialog up after a second even if no progress was reported by then.
    QTimer::singleShot(1000, Qt::PreciseTimer, this, &FileProgressDialog::forceShow);
    restartClock();
}

FileProgressDialog::~FileProgressDialog() = default;

void FileProgressDialog::setClockForTesting(std::function<double()> clock)
{
    m_clock = std::move(clock);
    // The old start time belongs to the other clock and could not be compared with the new one.
    restartClock();
}

void FileProgressDialog::restartClock()
{
    m_startMs = m_clock();
}

double FileProgressDialog::elapsedMs() const
{
    return m_clock() - m_startMs;
}

QProgressBar* FileProgressDialog::bar() const
{
    return m_bar.data();
}

QString FileProgressDialog::labelText() const
{
    return m_label ? m_label->text() : QString();
}

void FileProgressDialog::beginOperationById(int textId)
{
    beginOperation(tableText(static_cast<uint32_t>(textId)), false);
}

void FileProgressDialog::beginOperation(const QString& text, bool showZero)
{
    setOperationText(text, true);
    // An earlier cancel is forgotten here, so a caller that runs several operations in one dialog
    // must check isCancelled before it begins the next.
    m_cancelled = false;
    restartClock();
    m_lastUpdateMs = 0.0;
    m_percentText.clear();
    m_lastPercent = -1.0;
    m_statusText.clear();
    // The zero is shown at once, past the throttle of reportProgress; -1 seconds leaves out the
    // time estimate.
    if (showZero) {
        m_lastPercent = 0.0;
        m_percentText = formatPercent(0.0, m_decimals);
        updateDisplay(m_percentText, -1, 0.0);
    }
}

bool FileProgressDialog::setProgress(double value, double maximum)
{
    // A maximum of 0 or less counts as 0 percent, which avoids the division; 30 of 120 gives 25.
    return reportProgress(maximum > 0.0 ? value * 100.0 / maximum : 0.0);
}

bool FileProgressDialog::reportProgress(double percent)
{
    const double elapsed = elapsedMs();
    const double sinceUpdate = elapsed - m_lastUpdateMs;
    // The early returns pass on the flag as it stands and process no events, which keeps frequent
    // reports cheap.
    if (elapsed < 1000.0 || sinceUpdate < 250.0)
        return !m_cancelled;
    QString text = formatPercent(percent, m_decimals);
    if (text == m_percentText) {
        if (sinceUpdate < 5000.0)
            return !m_cancelled;
        // The value moved but its text did not: 12.1 and then 12.3 both read "12". One more
        // decimal gives "12.3", which differs from the shown text, so a pass adds a single digit.
        // The limit is three decimals, and nothing lowers the count again. An unchanged value
        // skips this and only refreshes the time left.
        if (percent != m_lastPercent) {
            while (m_decimals <= 2 && text == m_percentText) {
                ++m_decimals;
                text = formatPercent(percent, m_decimals);
            }
        }
    }
    m_lastUpdateMs = elapsed;
    m_percentText = text;
    m_lastPercent = percent;
    int secondsLeft = -1;
    // Assumes that the rest runs at the average speed so far: 25 percent after 10000 ms is 400 ms
    // per percent, so the remaining 75 take 30 seconds. At 0 percent there is no speed yet, and -1
    // hides the estimate.
    if (percent > 0.0)
        secondsLeft = int(std::lround((100.0 - percent) * (elapsed / percent) / 1000.0));
    updateDisplay(text, secondsLeft, percent);
    // A dialog of the edit kind that the user closes meanwhile deletes itself: that is a cancel.
    const QPointer<FileProgressDialog> self(this);
    QCoreApplication::processEvents();
    // self is tested first because m_cancelled must not be read from a deleted dialog. After a
    // false, the caller of an EditFile dialog can't assume that it still exists.
    return self && !m_cancelled;
}

void FileProgressDialog::setStatusText(const QString& text)
{
    // Only stored; it appears with the next updateDisplay, and beginOperation clears it.
    m_statusText = text;
}

void FileProgressDialog::finished(bool success)
{
    // As auto-close is off, this is what ends the dialog after the work, with the result as its
    // dialog code.
    if (success)
        accept();
    else
        reject();
}

void FileProgressDialog::setOperationText(const QString& text, bool showNow)
{
    m_operationText = text;
    // Without showNow the text waits for the next display update.
    if (showNow && m_label)
        m_label->setText(m_header + toHtmlLines(text));
}

QString FileProgressDialog::formatPercent(double percent, int decimals)
{
    // Rounding can reach the end early: 99.96 with one decimal reads "100.0".
    return QString::number(std::clamp(percent, 0.0, 100.0), 'f', decimals);
}

QString FileProgressDialog::toHtmlLines(const QString& text)
{
    // Escaping comes first, otherwise the inserted line breaks would be escaped as well and show
    // up as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

QString FileProgressDialog::elideFileName(const QString& path, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const QString name = QFileInfo(path).fileName();
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}

void FileProgressDialog::setFileName(const QString& path)
{
    // The name is shortened to 250 pixels as plain text and escaped afterwards; the other order
    // could cut through an escaped character.
    const QFontMetrics metrics(m_label ? m_label->font() : font());
    // The name is escaped: a file name may hold "<" or "&".
    const QString shown = elideFileName(path, metrics, 250).toHtmlEscaped();
    m_header = m_title + QStringLiteral(" <b>%1</b><br/>").arg(shown);
    if (m_label)
        m_label->setText(m_header + toHtmlLines(m_operationText));
    // Lets pending layout and paint events run before the width is read. That width then becomes
    // the minimum, so the window may grow with later texts but not shrink below it.
    QCoreApplication::processEvents();
    if (width() > minimumWidth())
        setMinimumWidth(width());
}

void FileProgressDialog::widenForText(const QString& text)
{
    const QFontMetrics metrics(m_label ? m_label->font() : font());
    const int wanted = metrics.horizontalAdvance(text) + 50;
    // Only ever widens; the 50 pixels leave room around the text.
    if (width() < wanted)
        resize(wanted, height());
}

void FileProgressDialog::updateDisplay(const QString& percentText, int secondsLeft, double percent)
{
    QString first = m_operationText;
    if (secondsLeft >= 0) {
        char buffer[120];
        // 45 seconds give "45 seconds" and 125 give "2:05 minutes", before translation.
        if (secondsLeft < 60)
            std::snprintf(buffer, sizeof buffer, m_secondsFormat.constData(), secondsLeft);
        else
            std::snprintf(
                buffer, sizeof buffer, m_minutesFormat.constData(), secondsLeft / 60, secondsLeft % 60);
        first += QLatin1Char(' ') + tr("(%1 left)").arg(QString::fromUtf8(buffer));
    }
    QStringList lines;
    if (!first.isEmpty())
        lines << first;
    if (!m_statusText.isEmpty())
        lines << m_statusText;

    QString longest;
    for (const QString& line : lines) {
        for (const QString& piece : line.split(QLatin1Char('\n')))
            if (piece.size() > longest.size())
                longest = piece;
    }
    // The plain text is measured here, before it becomes HTML. Lengths are compared in characters,
    // and the header counts with its tags.
    if (longest.size() > m_header.size())
        widenForText(longest);

    QStringList html;
    for (const QString& line : lines)
        html << toHtmlLines(line);
    if (m_label)
        m_label->setText(m_header + html.join(QStringLiteral("<br/>")));

    // The bar gets one step for each unit of the last shown digit: with one decimal the maximum is
    // 1000, and 12.3 percent becomes 123.
    const int maximum = m_decimals < 1 ? 100 : int(std::lround(100.0 * std::pow(10.0, m_decimals)));
    // Qt's own percent placeholder yields whole numbers only, so a text with decimals is put into
    // the format directly.
    if (m_bar)
        m_bar->setFormat(m_decimals < 1 ? QStringLiteral("%p%") : QStringLiteral("%1%").arg(percentText));
    // The range must be set before the value, which is scaled to it. A negative value becomes 0
    // and one above the maximum is capped.
    setRange(0, maximum);
    long value = std::lround(percent * maximum / 100.0);
    if (value < 1)
        value = 0;
    setValue(int(std::min<long>(value, maximum)));
}

// The clock restarts after the pending events, so their time does not count as work. The pause and
// the cursor are scoped objects: they end in reverse order, cursor first, when the operation
// returns or throws.
template <typename Operation>
bool FileProgressDialog::runOperation(const std::string& path, Operation&& operation)
{
    RhiRenderPause pause;
    setFileName(QString::fromStdString(path));
    QCoreApplication::processEvents();
    restartClock();
    m_failureReason.clear();
    WaitCursor wait;
    return operation();
}

void FileProgressDialog::reportFailure(const QString& reason)
{
    // The first reason wins, so errors that follow from it do not hide the cause. runOperation
    // clears it for the next operation.
    if (m_failureReason.isEmpty())
        m_failureReason = reason;
}

bool FileProgressDialog::openFile(SessionHandle& session, const std::string& path)
{
    return runOperation(path, [&] {
        if (SessionHandle::isProjectFolder(path))
            return session.openProject(path, this);
        // The dialog has two listener bases; the cast selects the document one.
        return session.openFile(path, static_cast<WaveViewLoadListener*>(this));
    });
}

bool FileProgressDialog::saveFile(SessionHandle& session, const std::string& path)
{
    return runOperation(path, [&] { return session.saveFile(path, this, true); });
}

bool FileProgressDialog::exportAudio(SessionHandle& session, const std::string& path,
    const Options::AudioExportOptions* options, FrameRange range)
{
    // The edited recording, written as Save writes it; what the user hears is exportRenderedAudio.
    return runOperation(path, [&] { return session.saveFileAs(path, this, options, range); });
}

bool FileProgressDialog::exportRenderedAudio(
    SessionHandle& session, const std::string& path, FrameRange range)
{
    // Capturing by reference works in these wrappers because runOperation calls the lambda before
    // it returns.
    return runOperation(path, [&] { return session.renderWhatYouHear(range, path, this); });
}

bool FileProgressDialog::saveProject(SessionHandle& session, const std::string& path, bool copySources)
{
    // The result is the session's own; failureReason must be read before another wrapper runs,
    // since that clears it.
    return runOperation(path, [&] { return session.saveProject(path, this, copySources); });
}
