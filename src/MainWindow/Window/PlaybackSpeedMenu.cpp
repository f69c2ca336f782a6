/*
 * Fills a menu with playback speed entries when it is about to show, then brings their checks in
 * line with the engine's options. A chosen or edited speed goes out through the setter given at
 * construction, and the options are read back for the last custom speed. Pitch compensation goes
 * straight to the engine, which is stopped and resumed around the change.
 */
#include "MainWindow/Window/PlaybackSpeedMenu.h"

#include "Core/Text/LocaleNumberText.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>

#include <utility>

namespace {

// The comparison is relative and absorbs rounding: 0.5000000000001 still counts as 0.5, while
// 0.501 is a custom speed.
bool isFixedSpeed(double speed)
{
    return qFuzzyCompare(speed, 2.0) || qFuzzyCompare(speed, 1.0) || qFuzzyCompare(speed, 0.5);
}

} // namespace

PlaybackSpeedMenu::PlaybackSpeedMenu(QMenu& menu, AppEngine& engine, SpeedSetter setSpeed)
    : m_menu(&menu)
    , m_engine(engine)
    , m_setSpeed(std::move(setSpeed))
{
    // build() has to come first, because updateChecks() does nothing while the entries are
    // missing.
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        build();
        updateChecks();
    });
}

void PlaybackSpeedMenu::build()
{
    // Entries already in the menu mean there is nothing to build, so repeated calls add no
    // duplicates.
    if (!m_menu || !m_menu->actions().isEmpty())
        return;
    QMenu& menu = *m_menu;
    // Each row points at the member that receives its action. The texts are only marked for
    // translation here; tr() in the loop translates them.
    const struct {
        QAction** action;
        const char* text;
        double speed;
    } fixed[] = { { &m_fast, QT_TR_NOOP("Speed 2\u00d7 (fast)"), 2.0 }, { &m_normal, QT_TR_NOOP("Normal speed (1\u00d7)"), 1.0 },
        { &m_slow, QT_TR_NOOP("Speed 0.5\u00d7 (slow)"), 0.5 } };
    for (const auto& entry : fixed) {
        *entry.action = menu.addAction(tr(entry.text));
        (*entry.action)->setCheckable(true);
        // Copied so that the lambda holds its own value, since the table is gone once build()
        // returns.
        const double speed = entry.speed;
        connect(*entry.action, &QAction::triggered, this, [this, speed] { choose(speed); });
    }
    menu.addSeparator();

    auto* row = new QWidget(&menu);
    auto* layout = new QHBoxLayout(row);
    QStyle* style = menu.style();
    const int margin = style->pixelMetric(QStyle::PM_MenuHMargin, nullptr, &menu);
    // The left inset is the menu margin plus one small icon's width: a margin of 4 and an icon of
    // 16 give 20.
    layout->setContentsMargins(margin + style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu), 0, margin, 0);
    layout->addWidget(new QLabel(tr("Speed:"), row));
    m_editor = new NumericEditWidget(row);
    // On the logarithmic scale the range is symmetric about normal speed, as 0.05 is 1/20.
    m_editor->init(NumericUnit::Times, 3, NumericScale::Logarithmic, 0.05, 20.0,
        m_engine.getOptions().playbackSpeed, 0.005);
    m_editor->setToolTip(tr("Playback speed"));
    layout->addWidget(m_editor);
    layout->addStretch();
    // Connected after init(), so setting the starting value cannot reach the setter.
    connect(m_editor, &NumericEditWidget::valueChanged, this, [this](double value) { m_setSpeed(value); });
    auto* editorAction = new QWidgetAction(&menu);
    editorAction->setDefaultWidget(row);
    menu.addAction(editorAction);
    menu.addSeparator();

    m_lastCustom = menu.addAction(QString());
    m_lastCustom->setCheckable(true);
    // The speed is read when the entry is triggered, so the entry follows later changes of the
    // option.
    connect(m_lastCustom, &QAction::triggered, this,
        [this] { choose(m_engine.getOptions().lastCustomPlaybackSpeed); });
    updateLastCustomAction();
    menu.addSeparator();

    m_pitch = menu.addAction(tr("Use pitch compensation"));
    m_pitch->setCheckable(true);
    // Checked before the connection is made; otherwise building the menu could call
    // setPitchCompensation() and stop playback.
    m_pitch->setChecked(m_engine.getOptions().useTimeStretchPlayback);
    connect(m_pitch, &QAction::toggled, this, &PlaybackSpeedMenu::setPitchCompensation);
}

void PlaybackSpeedMenu::updateChecks()
{
    // build() sets all the entries together, so this one pointer tells whether they exist.
    if (!m_fast)
        return;
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    const double speed = options.playbackSpeed;
    m_fast->setChecked(qFuzzyCompare(speed, 2.0));
    m_normal->setChecked(qFuzzyCompare(speed, 1.0));
    m_slow->setChecked(qFuzzyCompare(speed, 0.5));
    updateLastCustomAction();
    m_lastCustom->setChecked(!isFixedSpeed(speed));
    // The entry reports through toggled, which setChecked() also emits. Without the blocker,
    // opening the menu after the option changed elsewhere would stop and resume playback.
    const QSignalBlocker blocker(m_pitch);
    m_pitch->setChecked(options.useTimeStretchPlayback);
    m_editor->setValue(speed);
}

void PlaybackSpeedMenu::choose(double speed)
{
    // The setter runs first, so that the text below is made from the options as it leaves them.
    m_setSpeed(speed);
    updateLastCustomAction();
}

// The entry is hidden while the last custom speed is 1. Its text has three significant digits, so
// 1.2345 reads 1.23, but choosing it sets the full value.
void PlaybackSpeedMenu::updateLastCustomAction()
{
    if (!m_lastCustom)
        return;
    const double last = m_engine.getOptions().lastCustomPlaybackSpeed;
    m_lastCustom->setText(tr("Last custom speed (%1\u00d7)").arg(numberLocale().toString(last, 'g', 3)));
    m_lastCustom->setVisible(!qFuzzyCompare(last, 1.0));
}

// The state is taken before the stop, so that resumeState() gets what was running. The option is
// written before the engine and the listeners are told of the change.
void PlaybackSpeedMenu::setPitchCompensation(bool on)
{
    AppEngineState* state = m_engine.getCurrentState();
    m_engine.stopRecordingAndPlayback(true);
    m_engine.getOptions().useTimeStretchPlayback = on;
    m_engine.onPlaybackSettingsChanged();
    m_engine.getOptions().notifyOptionsChanged(nullptr);
    m_engine.resumeState(state);
}
