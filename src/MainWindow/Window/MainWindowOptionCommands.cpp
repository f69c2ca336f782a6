// Option, volume and vowel-chart commands, the settings window, the normalise, reverse and
// set-selection commands, and the toolbar widgets kept in step with the options.
#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/Range/ScaleWidgetController.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Toolbars/MainWindowCommandHost.h"
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/KGViewBase.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Sliders/LevelMeterSlider.h"
#include "Widgets/Sliders/OutputVolumeSlider.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using namespace ActionID;

namespace {

// Relative tolerance of the speed presets.
bool sameSpeed(double a, double b)
{
    // The difference is scaled up by 1e12 and held against the smaller magnitude, so two speeds
    // match when they agree to about twelve digits. For 0.5 and 0.5000000000001 the scaled
    // difference is about 0.1, below 0.5, so they match; 1.0 and 1.001 give 1e9 and do not. Zero
    // matches nothing but zero.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

// A single sheet is kept in m_optionsSheet and reused while it is open. The page number goes to
// the host when the sheet is built here; a sheet that is already open is just brought forward.
// Without a host, or when the host makes no sheet, nothing is shown and the next call tries again.
void MainWindow::showOptionsSheet(int page)
{
    AppEngine* e = engine();
    if (e)
        e->getOptions().notifyOptionsChanged(static_cast<Options::OptionsChangeListener*>(this));
    if (!m_optionsSheet) {
        MainWindowCommandHost* host = MainWindowCommandHost::installed();
        QWidget* sheet = host ? host->makeOptionsSheet(this, page) : nullptr;
        if (!sheet)
            return;
        // Qt deletes the sheet when the user closes it, so m_optionsSheet has to read as null
        // afterwards for the test above to build a new one.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->setWindowTitle(tr("Settings"));
        m_optionsSheet = sheet;
    }
    // showNormal also brings back a minimised sheet, which activating and raising alone would not
    // do.
    m_optionsSheet->showNormal();
    m_optionsSheet->activateWindow();
    m_optionsSheet->raise();
}

// This and the commands below differ in nothing but the page number, which reaches the host's
// makeOptionsSheet unchanged and so has to agree with the host's numbering.
void MainWindow::onToolsOptions()
{
    showOptionsSheet(0);
}
void MainWindow::onOptionsAudio()
{
    showOptionsSheet(1);
}
void MainWindow::onOptionsDevice()
{
    showOptionsSheet(2);
}
void MainWindow::onOptionsAnalyzer()
{
    showOptionsSheet(3);
}
void MainWindow::onOptionsAnalyzerview()
{
    showOptionsSheet(4);
}
void MainWindow::onOptionsColormap()
{
    showOptionsSheet(5);
}
void MainWindow::onOptionsScale()
{
    showOptionsSheet(6);
}
void MainWindow::onOptionsSliders()
{
    showOptionsSheet(7);
}
void MainWindow::onEditfundamentalrangescheme()
{
    showOptionsSheet(10);
}
void MainWindow::onVowelchartcontextEditfrequencyranges()
{
    showOptionsSheet(12);
}

void MainWindow::onUpdateEditfundamentalrangescheme(QAction* action)
{
    action->setEnabled(true);
}

void MainWindow::onToolsCustomizeToolbars()
{
    if (MainWindowCommandHost* host = MainWindowCommandHost::installed())
        host->runCustomizeToolbars(this);
}

void MainWindow::onHelpShowWelcomeDialog()
{
    logMessageText("ShowWelcomeDialog");
    if (MainWindowCommandHost* host = MainWindowCommandHost::installed())
        host->runWelcomeDialog(this);
}

void MainWindow::onHelpShowGestureOverlay()
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    options.showTouchGestureHelp = !options.showTouchGestureHelp;
    options.notifyOptionsChanged(nullptr);
}

void MainWindow::onUpdateHelpShowGestureOverlay(QAction* action)
{
    AppEngine* e = engine();
    action->setCheckable(true);
    // With no engine the action is shown unchecked instead of reading options that do not exist.
    action->setChecked(e && e->getOptions().showTouchGestureHelp);
}

void MainWindow::onEditNormalizevolume()
{
    DocumentView* view = activeView();
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!view || !host)
        return;
    SessionHandle& session = view->session();
    // The selection, or the whole document when it is empty; an empty document has no range.
    if (session.selection().isEmpty() && !(session.durationSeconds() > 0.0))
        return;
    // The stored options supply the starting values of the question. They are bound as const and
    // copied into locals, so the level and channel choice used for this run are not written back
    // here.
    const Options::KalventGraphOptions& options = engine()->getOptions();
    double level = options.normalizeToDB;
    int channelOption = options.normalizeStereoSeparately ? 1 : 0;
    if (!host->askNormalize(this, level, channelOption))
        return;
    // The wait cursor starts after the question has been answered, so the dialog itself runs with
    // the normal cursor, and it lasts until the method returns.
    const WaitCursor wait;
    session.normalizeSelection(channelOption != 0, static_cast<float>(level));
}

void MainWindow::onEditSetselection()
{
    // The dialog is made on first use and then shown again by later calls. A failed attempt leaves
    // the member null, so the next call asks the host again.
    if (!m_setSelectionDialog) {
        MainWindowCommandHost* host = MainWindowCommandHost::installed();
        m_setSelectionDialog = host ? host->makeSetSelectionDialog(this) : nullptr;
        if (!m_setSelectionDialog)
            return;
    }
    m_setSelectionDialog->show();
    m_setSelectionDialog->raise();
    m_setSelectionDialog->activateWindow();
}

void MainWindow::onEditReverse()
{
    // The selection, or the whole document when it is empty.
    if (DocumentView* view = activeView())
        view->session().reverseSelection();
}

// The four volume commands move by 5 points of a hundred. Input volume is an integer from 0 to
// 100, while output volume is a fraction from 0 to 1, so changeOutputVolume divides the step by
// 100.
void MainWindow::onVolumeIncreaseinput()
{
    changeInputVolume(5);
}
void MainWindow::onVolumeDecreaseinput()
{
    changeInputVolume(-5);
}
void MainWindow::onVolumeIncreaseoutput()
{
    changeOutputVolume(5);
}
void MainWindow::onVolumeDecreaseoutput()
{
    changeOutputVolume(-5);
}

void MainWindow::setInputVolume(int volume)
{
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!host || !host->inputVolumeSettable() || host->inputVolume() == volume)
        return;
    // While the flag is set, syncVolumeSliders returns at once, so a change notice raised during
    // the host call cannot rewrite the sliders halfway through. It must be cleared again, or the
    // sliders would stop following the volume.
    m_volumeUpdating = true;
    host->setInputVolume(volume);
    m_volumeUpdating = false;
}

void MainWindow::changeInputVolume(int delta)
{
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!host || !host->inputVolumeSettable())
        return;
    // A step past the end stops at the limit: 98 + 5 gives 100 and 3 - 5 gives 0. At the limit the
    // volume is unchanged and setInputVolume returns early.
    setInputVolume(std::clamp(host->inputVolume() + delta, 0, 100));
    syncVolumeSliders();
}

void MainWindow::changeOutputVolume(int delta)
{
    AppEngine* e = engine();
    if (!e)
        return;
    // A step of 5 adds 0.05, so 0.97 becomes 1.02 and is cut to 1.0.
    const float volume
        = std::clamp(e->getDeviceOptions().playbackVolume + static_cast<float>(delta) / 100.0f, 0.0f, 1.0f);
    e->setOutputVolume(volume);
    syncVolumeSliders();
}

// Here the slider is the source and the engine follows, the reverse of syncVolumeSliders. The flag
// around the signal keeps a listener that calls syncVolumeSliders from moving the slider under the
// user's hand.
void MainWindow::onOutputVolumeSliderMoved()
{
    AppEngine* e = engine();
    if (!e || !m_toolbar.outputVolume)
        return;
    e->setOutputVolume(sliderFraction(*m_toolbar.outputVolume));
    m_volumeUpdating = true;
    emit volumeHasChanged();
    m_volumeUpdating = false;
}

void MainWindow::syncVolumeSliders()
{
    if (m_volumeUpdating)
        return;
    if (m_toolbar.inputVolume)
        m_toolbar.inputVolume->refreshFromInputVolume();
    AppEngine* e = engine();
    if (m_toolbar.outputVolume && e) {
        m_toolbar.outputVolume->show();
        // Setting the range or the value would otherwise emit the slider's change signals, and the
        // program's own update would look like a user's move. The block ends with this scope.
        const QSignalBlocker blocker(m_toolbar.outputVolume);
        // The range comes before the position, because a Qt slider clamps its value to the range
        // in force.
        m_toolbar.outputVolume->setRange(0, 500);
        setSliderFraction(*m_toolbar.outputVolume, e->getDeviceOptions().playbackVolume);
    }
    updateSliderLabels();
}

void MainWindow::syncBrightnessContrastSliders()
{
    syncAnalyzerSliders();
}

void MainWindow::refreshScaleWidgets()
{
    AppEngine* e = engine();
    // The scale is assigned into the existing object, not to the pointer, so other holders of that
    // object see the new values. This has to happen before the controller refreshes.
    if (m_toolbar.scaleController && m_scaleEdit && e && e->implementation()) {
        *m_scaleEdit = e->implementation()->frequencyScale();
        m_toolbar.scaleController->refresh(false, false);
    }
}

void MainWindow::colorMapRangeChanged()
{
    syncBrightnessContrastSliders();
}

void MainWindow::frequencyRangeChanged()
{
    refreshScaleWidgets();
    syncScaleNoteCombos();
    syncScaleFrequencyEditors();
}

// An index of -1 means no matching entry and leaves the combo on its present choice; passing it on
// would clear the selection. Signals are blocked so that the update is not taken for a user's
// choice.
void MainWindow::setComboIndexQuietly(const QPointer<QComboBox>& combo, int index)
{
    if (!combo || index == -1)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void MainWindow::syncSliderCountEditor()
{
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!m_toolbar.sliderCount || !host)
        return;
    const int count = host->sliderCount();
    m_toolbar.sliderCount->setValue(count);
    // The count can be edited when there are no sliders or when they do not hold notes. Three
    // sliders holding notes lock the editor; a count of 0 unlocks it whatever the note state.
    m_toolbar.sliderCount->setEnabled(count == 0 || !host->slidersHoldNotes());
}

void MainWindow::syncScaleNoteCombos()
{
    AppEngine* e = engine();
    if (!e || !e->implementation())
        return;
    const LinLogConverter& axis = e->implementation()->frequencyScale();
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    // The toolbar pointer is rewrapped in the type the helper takes; a null one is ignored there.
    setComboIndexQuietly(
        QPointer<QComboBox>(m_toolbar.minNote.data()), notes.scaleNoteIndex(axis.requiredMinimum()));
    setComboIndexQuietly(
        QPointer<QComboBox>(m_toolbar.maxNote.data()), notes.scaleNoteIndex(axis.requiredMaximum()));
}

void MainWindow::syncScaleFrequencyEditors()
{
    AppEngine* e = engine();
    if (!e || !e->implementation())
        return;
    const LinLogConverter& axis = e->implementation()->frequencyScale();
    if (m_toolbar.minFrequency)
        m_toolbar.minFrequency->setValue(axis.requiredMinimum());
    if (m_toolbar.maxFrequency)
        m_toolbar.maxFrequency->setValue(axis.requiredMaximum());
}

void MainWindow::setPlaybackSpeed(double speed)
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    // The old speed is read before the setter replaces it. If it is not a preset it is remembered:
    // going from 0.75 to 1.0 stores 0.75, and going on from 1.0 to 2.0 leaves that 0.75 in place.
    const double current = options.playbackSpeed;
    if (!sameSpeed(current, 2.0) && !sameSpeed(current, 1.0) && !sameSpeed(current, 0.5))
        options.lastCustomPlaybackSpeed = current;
    options.setPlaybackSpeed(speed);
    e->onPlaybackSettingsChanged();
    options.notifyOptionsChanged(static_cast<Options::OptionsChangeListener*>(this));
    // The editor is given the speed the options now hold, not the argument, so it shows what the
    // setter actually stored.
    if (m_toolbar.playbackSpeed)
        m_toolbar.playbackSpeed->setValue(options.playbackSpeed);
}

void MainWindow::optionsChanged()
{
    updateActions();
    updateShortcuts();
    syncVolumeSliders();
    AppEngine* e = engine();
    if (m_toolbar.playbackSpeed && e)
        m_toolbar.playbackSpeed->setValue(e->getOptions().playbackSpeed);
}

void MainWindow::refreshVowelChartActions()
{
    struct Update {
        int id;
        void (MainWindow::*update)(QAction*);
    };
    // Each row pairs an action id with the handler that sets its state, and the loop calls it
    // through the member pointer. Ids without an action are skipped; another action to refresh
    // needs just a row here.
    static const Update updates[] = {
        { ID_SOUNDGENERATOR_STARTPLAYBACK, &MainWindow::onUpdateSoundgeneratorStartplayback },
        { ID_SOUNDGENERATOR_RECORD, &MainWindow::onUpdateSoundgeneratorRecord },
        { ID_VOWELCHART_ADDNODES, &MainWindow::onUpdateVowelchartAddnodes },
        { ID_VOWELCHART_DELETENODE, &MainWindow::onUpdateVowelchartDeletenode },
    };
    for (const Update& update : updates) {
        if (QAction* action = getAction(update.id))
            (this->*update.update)(action);
    }
}

void MainWindow::onVowelchartcontextShowresonancematrix()
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    options.vowelChartShowResonanceMatrix = !options.vowelChartShowResonanceMatrix;
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    // Switching the matrix on with a document open and no sliders first creates one slider.
    // Switching it off leaves the slider count alone.
    if (options.vowelChartShowResonanceMatrix && activeView() && host && host->sliderCount() == 0) {
        commitChangeNumSliders(1.0);
        updateActions();
    }
    if (m_vowelChart)
        m_vowelChart->customUIChanged();
    scheduleActionUpdate();
}

void MainWindow::onUpdateVowelchartcontextShowresonancematrix(QAction* action)
{
    AppEngine* e = engine();
    action->setCheckable(true);
    action->setChecked(e && e->getOptions().vowelChartShowResonanceMatrix);
}

void MainWindow::onVowelchartcontextShowharmonicvowels()
{
    AppEngine* e = engine();
    if (!e)
        return;
    // The reference points into the engine's options, so the flip is stored before the chart is
    // told to refresh.
    bool& on = e->getOptions().vowelChartHarmonicVowels;
    on = !on;
    if (m_vowelChart)
        m_vowelChart->customUIChanged();
    scheduleActionUpdate();
}

void MainWindow::onUpdateVowelchartcontextShowharmonicvowels(QAction* action)
{
    AppEngine* e = engine();
    action->setCheckable(true);
    action->setChecked(e && e->getOptions().vowelChartHarmonicVowels);
}

void MainWindow::onVowelchartcontextLogarithmic()
{
    AppEngine* e = engine();
    if (!e)
        return;
    bool& on = e->getOptions().vowelChartIsLog;
    on = !on;
    if (m_vowelChart)
        m_vowelChart->customUIChanged();
    scheduleActionUpdate();
}

void MainWindow::onUpdateVowelchartcontextLogarithmic(QAction* action)
{
    AppEngine* e = engine();
    action->setCheckable(true);
    action->setChecked(e && e->getOptions().vowelChartIsLog);
}

void MainWindow::devicesChanged(bool listChanged, bool)
{
    if (listChanged)
        syncVolumeSliders();
}

void MainWindow::recordingStatusChanged(bool)
{
    updateActions();
    refreshVowelChartActions();
}

void MainWindow::fileMarkersChanged()
{
    KGViewBase* view = getViewCommands();
    // Both the view and the action must exist; the view then decides the state of the delete
    // action.
    if (QAction* action = getAction(ActionID::ID_MARKER_DELETE); view && action)
        view->OnUpdateMarkerDelete(action);
}

void MainWindow::fileMarkerSelectionChanged()
{
    fileMarkersChanged();
}
