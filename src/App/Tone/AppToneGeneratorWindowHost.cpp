/*
 * Connects the tone generator window to the running program by passing its requests to the engine,
 * the main window or the active document. Options are handed out as references, so callers change
 * the live values and then use one of the update methods to make the player or the views follow.
 * The main window pointer may be null; methods that need it then do nothing or return a fallback.
 * The active session is looked up anew at each call and cast to SessionHandle where the document's
 * own data is needed.
 */
#include "App/Tone/AppToneGeneratorWindowHost.h"

#include "Analysis/Pitch/DirectPitchFinder.h"
#include "App/Application/CKalventGraphApp.h"
#include "App/Languages/ListRetranslation.h"
#include "App/Tone/AppFormantPathTimeline.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Core/Files/Processes.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/Line.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"

#include <QCoreApplication>
#include <QToolBar>

#include <utility>

AppToneGeneratorWindowHost::AppToneGeneratorWindowHost(AppEngine& engine)
    : m_engine(engine)
{
}

void AppToneGeneratorWindowHost::openWindow(MainWindow& window)
{
    // Set before anything else because prepareRecordingDocument opens its new view through
    // m_window.
    m_window = &window;
    if (!m_engine.getActiveSession()) {
        // A new document for the generator: mono at the generator's rate, which the device keeps.
        DeviceOptionsManager& devices = m_engine.getDeviceOptions();
        // The input channel format is switched only while the document is made. It is put back
        // before the check below, so the user's choice returns even when no document could be
        // made. Format and rate must both be set before prepareRecordingDocument for the new
        // document to start from them.
        const int format = devices.inputChannelFormat3;
        devices.inputChannelFormat3 = Mono;
        devices.setSampleRate(devices.waveGeneratorSamplingRate2);
        prepareRecordingDocument();
        devices.inputChannelFormat3 = format;
        if (!m_engine.getActiveSession())
            return;
    }
    // An open window is reused: showNormal undoes a minimised state, then activateWindow and raise
    // bring it to the front.
    if (ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance()) {
        open->show();
        open->showNormal();
        open->activateWindow();
        open->raise();
        return;
    }
    (new ToneGeneratorDialogBase(*this, &window))->show();
}

bool AppToneGeneratorWindowHost::isWindowShown() const
{
    ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance();
    return open && open->isVisible();
}

void AppToneGeneratorWindowHost::closeWindow()
{
    if (ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance())
        open->close();
}

Options::ToneGeneratorOptions& AppToneGeneratorWindowHost::toneGeneratorOptions()
{
    return m_engine.implementation()->toneGenerator().settings();
}

Options::KalventGraphOptions& AppToneGeneratorWindowHost::mainOptions()
{
    return m_engine.getOptions();
}

Options::AnalyzerData& AppToneGeneratorWindowHost::analyzerOptions()
{
    return m_engine.getOptions().analyzerData;
}

DeviceOptionsManager& AppToneGeneratorWindowHost::deviceOptions()
{
    return m_engine.getDeviceOptions();
}

void AppToneGeneratorWindowHost::updateToneGenerator(bool frequencyChanged, bool restart)
{
    // The player builds its tone from the preset when told: a restart starts it over in its
    // mode, new frequencies glide, any other change starts the pass over with a crossfade.
    const int mode = m_engine.implementation()->toneGenerator().mode();
    // The mode is read before stopping because the restart needs it. With mode 2 and restart set,
    // the generator stops and starts again in mode 2; with mode 0 there is nothing to restart, and
    // the call falls through to the plain update.
    if (restart && mode != 0) {
        m_engine.stopToneGenerator();
        m_engine.startToneGenerator(mode);
        return;
    }
    m_engine.updateToneGeneratorPlayer(frequencyChanged, false);
}

void AppToneGeneratorWindowHost::applyToneGeneratorOptions()
{
    // The sample rate is applied first so that a restarted generator already runs at it. A
    // generator in mode 0 gets only the update, with frequencyChanged set.
    m_engine.applyToneGeneratorSampleRate();
    updateToneGenerator(true, true);
}

void AppToneGeneratorWindowHost::applyToneGeneratorOptionsFrom(const AppEngineListener* originator)
{
    // Without an implementation there is no generator to reapply, and the views are left alone
    // too.
    if (!m_engine.implementation())
        return;
    m_engine.reapplyToneGenerator(originator, 0);
    m_engine.updateViews();
}

void AppToneGeneratorWindowHost::toneGeneratorOptionsChanged()
{
    m_engine.updateViews();
}

void AppToneGeneratorWindowHost::applyDeviceSettings()
{
    m_engine.onInputSettingsChanged();
}

void AppToneGeneratorWindowHost::stopRecordingAndPlayback()
{
    m_engine.stopRecordingAndPlayback(true);
}

void AppToneGeneratorWindowHost::useToneGeneratorInput()
{
    m_engine.recordToneGenerator(false);
}

void AppToneGeneratorWindowHost::startToneGenerator(int mode)
{
    m_engine.startToneGenerator(mode);
}

bool AppToneGeneratorWindowHost::prepareRecordingDocument()
{
    // A view is opened only when no session is active. What newView achieved is judged by asking
    // the engine again, so a failed creation returns false, as does having neither a session nor a
    // main window.
    FileSession* active = m_engine.getActiveSession();
    if (!active && m_window)
        m_window->newView(true, QString(), nullptr);
    return m_engine.getActiveSession() != nullptr;
}

std::uintptr_t AppToneGeneratorWindowHost::activeDocument() const
{
    // The address serves only as an identity: equal values mean the same session while it lives,
    // and 0 means none is active.
    return reinterpret_cast<std::uintptr_t>(m_engine.getActiveSession());
}

void AppToneGeneratorWindowHost::processEvents()
{
    QCoreApplication::processEvents();
}

bool AppToneGeneratorWindowHost::prepareDocumentForInsert()
{
    FileSession* active = m_engine.getActiveSession();
    if (!active)
        return false;
    // The redo tail is dropped before the document is prepared, so it is gone even when
    // prepareRecording returns false.
    active->dropRedoTail();
    return active->prepareRecording();
}

void AppToneGeneratorWindowHost::insertGeneratedSound()
{
    // The cast gives null both without an active session and for a session of another class;
    // either way nothing is inserted.
    if (auto* session = dynamic_cast<SessionHandle*>(m_engine.getActiveSession()))
        session->insertGeneratedSound();
}

void AppToneGeneratorWindowHost::startPlayback()
{
    m_engine.startPlayback(false);
}

void AppToneGeneratorWindowHost::clearActiveDocumentRulers()
{
    // Documents keep no frequency rulers of their own here; the generator is refreshed.
    updateToneGenerator(true, false);
}

void AppToneGeneratorWindowHost::connectListsRetranslated(QObject* receiver, std::function<void()> handler)
{
    ListRetranslation::connect(receiver, std::move(handler));
}

void AppToneGeneratorWindowHost::showHelp(const QString& helpId)
{
    // The UTF-8 bytes are a temporary that lasts until this call returns, so the pointer must not
    // be kept beyond it.
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->showHelp(helpId.toUtf8().constData());
}

void AppToneGeneratorWindowHost::revealFile(const QString& path)
{
    IO::revealInFinder(path);
}

QString AppToneGeneratorWindowHost::exportFileName(
    QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter)
{
    return ExportFileNamesController::getSaveFileName(parent, caption, startFolder, filter, nullptr, {});
}

QList<QAction*> AppToneGeneratorWindowHost::transportActions()
{
    QList<QAction*> actions;
    if (!m_window)
        return actions;
    // The list keeps this order: rewind, play, stop. An action the window lacks is left out, so
    // callers cannot rely on three entries or fixed positions.
    for (int id :
        { ActionID::ID_TOOLS_REWIND_TO_START, ActionID::ID_TOOLS_PLAY, ActionID::ID_TOOLS_STOPANALYZER })
        if (QAction* action = m_window->getAction(id))
            actions.append(action);
    return actions;
}

QSize AppToneGeneratorWindowHost::mainToolBarIconSize() const
{
    // Without a name, findChild returns the first tool bar it meets among the window's
    // descendants. A missing window or bar gives 24 by 24.
    const QToolBar* bar = m_window ? m_window->findChild<QToolBar*>() : nullptr;
    return bar ? bar->iconSize() : QSize(24, 24);
}

bool AppToneGeneratorWindowHost::resonanceCurveShown() const
{
    return m_engine.getOptions().analyzerDisplayType().getResonanceCurve();
}

void AppToneGeneratorWindowHost::setResonanceCurve(bool on)
{
    m_engine.setResonanceCurve(on);
}

void AppToneGeneratorWindowHost::showVowelChart()
{
    // The view command runs only while there is no chart; an existing one is simply shown again.
    if (m_window && !m_window->vowelChart())
        m_window->onViewVowelchart();
    else if (m_window && m_window->vowelChart())
        m_window->vowelChart()->show();
}

// The parent widget owns the timeline. Its callback holds this host, which therefore has to
// outlive it. The callback calls the engine directly because updateToneGenerator always passes
// false as the second flag, where the preview needs true.
ResonancePathTimeline* AppToneGeneratorWindowHost::createPathTimeline(QWidget* parent)
{
    // The scrub preview rewrites the default resonances at every move: a sounding generator
    // glides to them (a restart would begin the tone again each time) and the listeners follow.
    return new AppFormantPathTimeline(parent, &toneGeneratorOptions(), [this] {
        m_engine.updateToneGeneratorPlayer(false, true);
        toneGeneratorOptionsChanged();
    });
}

SliderData* AppToneGeneratorWindowHost::activeSliders() const
{
    // Null covers three cases: no active session, a session that is not a SessionHandle, and
    // sliders that are not SliderData.
    auto* session = dynamic_cast<SessionHandle*>(m_engine.getActiveSession());
    return session ? dynamic_cast<SliderData*>(session->document().sliders()) : nullptr;
}

void AppToneGeneratorWindowHost::setGeneratorNote(int note)
{
    if (ToneDispatcher* dispatcher = toneDispatcher())
        dispatcher->setMarkedNote(note);
}

ToneDispatcher* AppToneGeneratorWindowHost::toneDispatcher() const
{
    // The dispatcher is the one ToneGeneratorSetup registers with the devices and removes when it
    // is destroyed, so the result can turn null later and should be fetched for each use.
    AppEngineImplementation* implementation = m_engine.implementation();
    return implementation ? dynamic_cast<ToneDispatcher*>(implementation->devices().toneSelectionOwner())
                          : nullptr;
}

bool AppToneGeneratorWindowHost::loadCustomStepsFromActiveDocument(Options::ToneGeneratorOptions& preset)
{
    const SliderData* sliders = activeSliders();
    // On false the preset keeps the steps it had.
    if (!sliders)
        return false;
    // The preset keeps the sliders as the document stores them; the notes are read back from that.
    XmlDocument document("CustomSteps");
    XmlElement steps = document.root();
    // The five flags match those ToneGeneratorSetup::readCustomSteps passes to readElement. Change
    // both together, or the notes may not be read back as they were written.
    sliders->writeElement(steps, true, true, false, false, false);
    preset.setCustomSteps(steps);
    return true;
}

QString AppToneGeneratorWindowHost::sliderLabel(float frequency) const
{
    // The label choices are the user's, kept by the engine's own sliders.
    const SliderData::LabelOptions options = EngineDefaultSliders::of(m_engine).options;
    const bool showFrequency = options.showFrequency;
    // At least one part is always asked for: with both choices off, showNote becomes true. With
    // only the frequency on, the note name stays out.
    const bool showNote = options.showNoteName || !showFrequency;
    // Zero-filled, so the text is an empty string if formatLabel writes nothing.
    char buffer[Line::kLabelBufferSize] = {};
    Line::formatLabel(false, showNote, showFrequency, 0, buffer, false, -1, frequency, 0.0f);
    const QString label = QString::fromUtf8(buffer).trimmed();
    // A blank label falls back to the number with one decimal: 440 becomes "440.0".
    return label.isEmpty() ? QString::number(double(frequency), 'f', 1) : label;
}

std::vector<double> AppToneGeneratorWindowHost::harmonicLevelsAtCursor()
{
    auto* session = dynamic_cast<SessionHandle*>(m_engine.getActiveSession());
    auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current());
    // Each lookup depends on the one before: the session, the view factory, then the factory's
    // session for that window. A miss at any point ends in an empty list.
    WindowViewSession* window = session && factory ? factory->existingSession(*session) : nullptr;
    if (!window)
        return {};
    // The spectrum the window shows, with the pitch of the frames it was taken from.
    SpectrumRecord spectrum = window->analysis().spectrum().currentRecord();
    const FrameRange frames = spectrum.buffer.firstRange;
    PlaybackDataSource& source = session->document().analysisSource();
    const int rate = source.getSampleRate();
    // The rate must be positive because it divides below.
    if (!spectrum.buffer.isPresent() || rate <= 0)
        return {};
    DirectPitchFinder pitch;
    pitch.initialize(&source, m_engine.getOptions().analyzerData, nullptr);
    // Pitch is taken at the middle of the spectrum's frames: a range from 1000 to 3000 gives frame
    // 2000. It goes into this local record before harmonicLevels is called on it.
    spectrum.fundamental = pitch.calculatePitch(frames.start + (frames.end - frames.start) / 2);
    const auto bins = static_cast<int32_t>(spectrum.spectrum().size());
    std::vector<std::pair<float, float>> harmonics;
    // The second argument is bins per hertz, as the bins span 0 to half the sample rate. With 4096
    // bins at 48000 Hz it is 8192 / 48000, about 0.171, so 1000 Hz falls near bin 171.
    if (!spectrum.harmonicLevels(bins, 2.0 * bins / rate, harmonics, 0.0f))
        return {};
    std::vector<double> levels;
    levels.reserve(harmonics.size());
    // Only the second value of each pair is kept, in the order harmonicLevels gave them.
    for (const auto& harmonic : harmonics)
        levels.push_back(harmonic.second);
    return levels;
}

void AppToneGeneratorWindowHost::loadDefaultResonances()
{
    if (m_window)
        m_window->resetResonancesToDefault();
}

bool AppToneGeneratorWindowHost::matchResonancesToSpectrum()
{
    auto* session = dynamic_cast<SessionHandle*>(m_engine.getActiveSession());
    if (!session || !m_engine.hasActiveSession())
        return false;
    session->document().matchResonancesToSpectrum(session->viewData());
    // True means that the document was asked to match; the outcome of the match is not reported.
    return true;
}
