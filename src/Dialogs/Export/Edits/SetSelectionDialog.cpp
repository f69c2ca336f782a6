/*
 * Keeps three time editors and the engine's selection in step, in both directions. refresh()
 * copies the active document's selection into the editors with their signals blocked. An edit by
 * the user goes through onStartOrEndChanged() or onLengthChanged(), which adjust the dependent
 * editor and call applySelection() to set selection and cursor in the engine. m_updating is set
 * during that call, so a refresh() it causes returns at once and does not overwrite what is being
 * typed.
 */
#include "Dialogs/Export/Edits/SetSelectionDialog.h"

#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Edits/QDateTimeEdit2.h"
#include "Dialogs/Export/Edits/TimeEditBase.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

SetSelectionDialog::SetSelectionDialog(QWidget* parent)
    : ModelessDialog(parent)
    , m_base(TimeEditBase::todayAtMidnight())
{
    buildForm();
    // Reserves the width of the frequency caption, so the column does not jump when that row is
    // hidden.
    m_lengthLabel->setMinimumWidth(m_frequencyLabel->sizeHint().width());
    for (QDateTimeEdit2* edit : { m_start, m_end, m_length })
        TimeEditBase::prepare(edit);
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::onStartOrEndChanged);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::onStartOrEndChanged);
    connect(m_length, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::onLengthChanged);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Tool);
    // The dialog deletes itself on closing, so it must be created with new, and pointers to it
    // become invalid then.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    restoreWindowGeometry(this);
    resize(minimumSizeHint());
    // The window now follows its layout, and so shrinks and grows as the frequency row is hidden
    // and shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Fills the editors with signals blocked, so merely opening the dialog does not alter the
    // selection.
    refresh();
}

SetSelectionDialog::~SetSelectionDialog()
{
    if (QWidget* parent = parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
}

void SetSelectionDialog::buildForm()
{
    setObjectName(QStringLiteral("SetSelectionDialog"));
    setWindowTitle(tr("Set Selection"));
    resize(286, 141);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setVerticalSpacing(10);
    const QString format = QStringLiteral("hh'h'mm'm'ss's'.zzz");
    const auto edit = [this, &format](const char* name) {
        auto* widget = named(new QDateTimeEdit2(this), name);
        widget->setDisplayFormat(format);
        return widget;
    };
    grid->addWidget(named(new QLabel(tr("Start:"), this), "label"), 0, 0);
    m_start = edit("m_selStartCtrl");
    grid->addWidget(m_start, 0, 1);
    grid->addWidget(named(new QLabel(tr("End:"), this), "label_2"), 1, 0);
    m_end = edit("m_selEndCtrl");
    grid->addWidget(m_end, 1, 1);
    m_lengthLabel = named(new QLabel(tr("Length:"), this), "m_lengthLabel");
    grid->addWidget(m_lengthLabel, 2, 0);
    m_length = edit("m_selLengthCtrl");
    grid->addWidget(m_length, 2, 1);
    m_frequencyLabel = named(new QLabel(tr("Frequency:"), this), "m_frequencyLabel");
    grid->addWidget(m_frequencyLabel, 3, 0);
    m_frequency = named(new QLabel(QStringLiteral("TextLabel"), this), "m_frequency");
    grid->addWidget(m_frequency, 3, 1);
    layout->addLayout(grid);
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_length);
}

SessionHandle* SetSelectionDialog::activeDocument() const
{
    // Looked up on each use and not stored, so the dialog works on whichever document is active.
    // The result is null without an engine, without an active session, or if the session is of
    // another type.
    AppEngine* engine = AppEngine::current();
    return engine ? dynamic_cast<SessionHandle*>(engine->getActiveSession()) : nullptr;
}

void SetSelectionDialog::showTime(QDateTimeEdit2* edit, double seconds)
{
    edit->setDateTime(TimeEditBase::at(m_base, seconds));
}

double SetSelectionDialog::secondsOf(const QDateTimeEdit2* edit) const
{
    return TimeEditBase::secondsOf(m_base, edit);
}

void SetSelectionDialog::refresh()
{
    if (m_updating)
        return;
    // Without these blocks each showTime() below would run the change handlers and write
    // half-updated times back as a selection.
    const QSignalBlocker blockStart(m_start);
    const QSignalBlocker blockEnd(m_end);
    const QSignalBlocker blockLength(m_length);
    SessionHandle* document = activeDocument();
    if (!document) {
        for (QDateTimeEdit2* edit : { m_start, m_end, m_length })
            showTime(edit, 0.0);
        return;
    }
    const double secondsPerFrame = document->document().frameDuration();
    const FrameRange selection = document->selection();
    double start = double(selection.start) * secondsPerFrame;
    const double end = double(selection.end) * secondsPerFrame;
    // Taken from the frame positions and not from the editors, which hold whole milliseconds, so
    // the frequency of a short selection stays accurate.
    m_lengthSeconds = end - start;
    // The visible span decides how much of the time the editors show.
    const double reference = double(document->viewRange().length()) * secondsPerFrame;
    for (QDateTimeEdit2* edit : { m_start, m_end, m_length })
        edit->adaptDisplayFormat(reference);
    // Without a selection the start editor shows the playback cursor, with a negative position
    // taken as 0. The length was computed before and is not affected.
    if (!(start < end))
        start = double(std::max(document->playbackCursor(), 0)) * secondsPerFrame;
    showTime(m_start, start);
    showTime(m_end, end);
    showTime(m_length, m_lengthSeconds);
    const QTime shown = m_start->time();
    // Picks a starting section by the size of the start time. The index is capped because shorter
    // formats have fewer sections: a start of 5 s gives 2, which becomes 1 when only seconds and
    // milliseconds are shown.
    const int section = shown.minute() == 0 ? 2 : shown.hour() == 0 ? 1 : 0;
    m_start->setCurrentSectionIndex(std::min(section, m_start->sectionCount() - 1));
    updateLengthLabels();
}

void SetSelectionDialog::onStartOrEndChanged()
{
    const double start = secondsOf(m_start);
    double end = secondsOf(m_end);
    const double length = secondsOf(m_length);
    // In the right order, the length follows the two times. Otherwise the old length is kept and
    // the end moves: with 2 s to 3 s, changing the start to 5 s sets the end to 6 s. The blocked
    // signals prevent a second handler from applying the selection again.
    if (start <= end) {
        const QSignalBlocker block(m_length);
        showTime(m_length, std::fabs(end - start));
    } else {
        end = start + length;
        const QSignalBlocker block(m_end);
        showTime(m_end, end);
    }
    applySelection(start, end);
}

void SetSelectionDialog::onLengthChanged()
{
    // The start stays fixed and the end moves with the length.
    const double start = secondsOf(m_start);
    const double end = start + secondsOf(m_length);
    const QSignalBlocker block(m_end);
    showTime(m_end, end);
    applySelection(start, end);
}

void SetSelectionDialog::applySelection(double start, double end)
{
    AppEngine* engine = AppEngine::current();
    SessionHandle* document = activeDocument();
    if (!engine || !document)
        return;
    const double secondsPerFrame = document->document().frameDuration();
    // Written as a negated comparison so that NaN is refused as well as zero and negative values.
    if (!(secondsPerFrame > 0.0))
        return;
    // Rounds to the nearest frame: at 44100 Hz, 0.333 s is 14685.3 frames and becomes 14685. The
    // limits are applied before the cast, since converting a double outside the range of int32_t
    // is undefined.
    const auto toFrame = [secondsPerFrame](double seconds) {
        return static_cast<int32_t>(
            std::clamp(std::round(seconds / secondsPerFrame), 0.0, double(INT32_MAX)));
    };
    const int32_t startFrame = toFrame(start);
    const int32_t endFrame = toFrame(end);
    m_lengthSeconds = end - start;
    updateLengthLabels();
    m_updating = true;
    // Clears the flag on every way out, also if an engine call throws; left set, it would stop
    // refresh() for good.
    const auto restore = qScopeGuard([this] { m_updating = false; });
    // Times that fall on the same frame clear the selection. The cursor still moves to the start.
    if (startFrame >= endFrame)
        engine->clearSelection(true);
    else
        engine->setSelection(FrameRange(startFrame, endFrame), true);
    engine->setCursorPosition(startFrame, false, true, false);
    engine->notifyCursorMoved();
}

void SetSelectionDialog::updateLengthLabels()
{
    // Up to one second the length is also read as the period of a wave: 0.005 s shows 200.000 Hz,
    // while 2 s shows only the length. The lower bound also keeps 1.0 / m_lengthSeconds from
    // dividing by zero.
    const bool period = m_lengthSeconds > 0.0 && m_lengthSeconds <= 1.0;
    m_lengthLabel->setText(period ? tr("Period:") : tr("Length:"));
    m_frequencyLabel->setVisible(period);
    m_frequency->setVisible(period);
    if (period)
        m_frequency->setText(tr("%1 Hz").arg(numberLocale().toString(1.0 / m_lengthSeconds, 'f', 3)));
}

void SetSelectionDialog::enterEvent(QEnterEvent* event)
{
    setUICursor(0);
    ModelessDialog::enterEvent(event);
}

void SetSelectionDialog::done(int result)
{
    // Saved before the base class ends the dialog, after which it may be deleted.
    saveWindowGeometry(this);
    ModelessDialog::done(result);
}
