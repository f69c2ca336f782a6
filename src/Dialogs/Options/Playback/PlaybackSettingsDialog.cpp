#include "Dialogs/Options/Playback/PlaybackSettingsDialog.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Midi/ToneSelection.h"
#include "Audio/Playback/WavePlayerAdapter.h"
#include "Core/Files/StandardFolders.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Devices/DevicePagesHost.h"
#include "Dialogs/Options/Playback/SpeakerTest.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Widgets/Controls/CircularButton.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Instruments/MidiInstrumentCombo.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

using namespace OptionsForm;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlaybackSettingsForm)
};

EngineDevices* engineDevices()
{
    AppEngine* current = AppEngine::current();
    return current && current->implementation() ? &current->implementation()->devices() : nullptr;
}

MidiOutDevice* engineMidiOutput()
{
    EngineDevices* devices = engineDevices();
    return devices ? devices->midiOutput() : nullptr;
}

WavePlayerAdapter* waveTonePlayer()
{
    EngineDevices* devices = engineDevices();
    return devices ? devices->waveAdapter(0) : nullptr;
}

// Resumes the engine state it was given, also when a step before failed.
class StateResumer {
public:
    explicit StateResumer(AppEngine& engine)
        : m_engine(engine)
        , m_state(engine.getCurrentState())
    {
    }
    ~StateResumer() { m_engine.resumeState(m_state); }
    StateResumer(const StateResumer&) = delete;
    StateResumer& operator=(const StateResumer&) = delete;

private:
    AppEngine& m_engine;
    AppEngineState* m_state;
};

void fillNames(QComboBox* combo, const std::vector<std::string>& names, int selected)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const std::string& name : names)
        combo->addItem(QString::fromStdString(name));
    combo->setCurrentIndex(selected);
}

QString percentText(const QSlider* slider)
{
    const double percent = slider->maximum() > 0 ? 100.0 * slider->value() / slider->maximum() : 0.0;
    return QString::number(percent, 'f', 0);
}

} // namespace

PlaybackSettingsDialog::PlaybackSettingsDialog(QWidget* parent)
    : OptionsPage(parent)
    , m_parent(dynamic_cast<DeviceOptionsDialogParent*>(parent))
    , m_deviceOptions(m_parent ? m_parent->getDeviceOptions() : &engine().getDeviceOptions())
    , m_previewPlayer(engineMidiOutput())
    , m_speakerTest(new SpeakerTest(m_deviceOptions, this))
{
    buildForm();
    Options::KalventGraphOptions& options = engine().getOptions();
    setTitleLabel(m_titleLabel);
    for (TSYSlider* slider :
        { m_pianoVolume, m_overtoneVolume, m_recordingPlaybackVolume, m_vowelChartVolume, m_masterVolume }) {
        slider->setMinimumWidth(100);
        slider->setRange(0, 500);
    }
    for (MidiInstrumentCombo* combo : { m_midiOutInstrument, m_overtoneInstrument }) {
        combo->setSineEntryShown(true);
        combo->setParentListener(this);
        combo->setMaxVisibleItems(100);
    }
    setSliderFraction(*m_masterVolume, m_deviceOptions->playbackVolume);
    setSliderFraction(*m_pianoVolume, m_deviceOptions->pianoVolume);
    setSliderFraction(*m_overtoneVolume, m_deviceOptions->overtoneVolume);
    setSliderFraction(*m_recordingPlaybackVolume, m_deviceOptions->recordingPlaybackVolume);
    setSliderFraction(*m_vowelChartVolume, m_deviceOptions->vowelChartVolume);
    fillDeviceLists();
    m_midiOutInstrument->populate(m_deviceOptions->midiOutInstrument);
    m_overtoneInstrument->populate(m_deviceOptions->tonePlayerInstrument);
    m_loopSelection->setChecked(options.loopSelection);
    m_playbackSpeed->init(
        NumericUnit::Times, 4, NumericScale::Logarithmic, 0.05, 20.0, options.playbackSpeed, 0.005);
    m_usePitchCompensatedPlayback->setChecked(options.useTimeStretchPlayback);

    for (TSYSlider* slider :
        { m_pianoVolume, m_overtoneVolume, m_recordingPlaybackVolume, m_vowelChartVolume })
        connect(slider, &QSlider::valueChanged, this, [this, slider] { onPathVolumeChanged(slider); });
    connect(m_masterVolume, &QSlider::valueChanged, this, &PlaybackSettingsDialog::onMasterVolumeChanged);
    for (TSYSlider* slider :
        { m_pianoVolume, m_overtoneVolume, m_recordingPlaybackVolume, m_vowelChartVolume, m_masterVolume })
        connect(slider, &TSYSlider::updateLabel, this, &PlaybackSettingsDialog::updateVolumeToolTips);
    connect(m_playbackSpeed, &NumericEditWidget::valueChanged, this,
        &PlaybackSettingsDialog::onPlaybackSpeedChanged);
    connect(m_resetPlaybackSpeed, &QPushButton::clicked, this, &PlaybackSettingsDialog::onResetPlaybackSpeed);
    connect(m_usePitchCompensatedPlayback, &QCheckBox::toggled, this,
        &PlaybackSettingsDialog::onPitchCompensationToggled);
    for (MidiInstrumentCombo* combo : { m_midiOutInstrument, m_overtoneInstrument })
        connect(combo, &QComboBox::currentIndexChanged, this, &PlaybackSettingsDialog::SetModified);
    connect(m_loopSelection, &QCheckBox::toggled, this, &PlaybackSettingsDialog::SetModified);
    connect(m_waveOutputDevice, &QComboBox::currentIndexChanged, this,
        &PlaybackSettingsDialog::onWaveOutputChosen);
    connect(m_midiOutputDevice, &QComboBox::currentIndexChanged, this,
        [this](int index) { onMidiDeviceChosen(true, index); });
    connect(m_midiInputDevice, &QComboBox::currentIndexChanged, this,
        [this](int index) { onMidiDeviceChosen(false, index); });
    connect(m_testWaveOutputButton, &QToolButton::clicked, this, &PlaybackSettingsDialog::runSpeakerTest);
    connect(m_testMidiOutputButton, &QToolButton::pressed, this,
        [this] { previewInstrument(m_midiOutInstrument, true, m_midiOutInstrument->currentProgram()); });
    connect(m_testMidiOutputButton, &QToolButton::released, this, [this] { stopInstrumentPreview(false); });
    updateVolumeToolTips();
    appendLabelPadding(m_overtoneInstrumentLabel);
    appendLabelPadding(m_waveOutputDeviceLabel);
    DevicePagesHost::current().watchVolume(this, [this] { showMasterVolume(); });
}

PlaybackSettingsDialog::~PlaybackSettingsDialog() = default;

void PlaybackSettingsDialog::buildForm()
{
    const Form form = beginForm("PlaybackSettingsForm", Texts::tr("Playback"), 713, 547);
    auto* frame = form.frame;
    auto* layout = form.layout;
    layout->setContentsMargins(6, 0, 6, 6);
    m_titleLabel = named(new QLabel(Texts::tr("Playback Settings"), frame), "m_titleLabel");
    layout->addWidget(m_titleLabel);

    auto* playback = named(new QGroupBox(Texts::tr("Playback"), frame), "groupBox_playback");
    auto* playbackLayout = new QVBoxLayout(playback);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 2);
    auto slider = [&](const char* name) {
        auto* s = named(new TSYSlider(playback), name);
        s->setOrientation(Qt::Horizontal);
        return s;
    };
    auto instrument = [&](const char* name) {
        auto* combo = named(new MidiInstrumentCombo(playback), name);
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return combo;
    };
    m_pianoVolume = slider("m_pianoVolume");
    m_midiOutInstrument = instrument("m_midiOutInstrument");
    grid->addWidget(named(new QLabel(Texts::tr("Piano Instrument:"), playback), "label_2"), 0, 0);
    grid->addWidget(m_pianoVolume, 0, 2);
    grid->addWidget(m_midiOutInstrument, 0, 3, 1, 3);
    m_overtoneInstrumentLabel
        = named(new QLabel(Texts::tr("Harmonic Instrument:"), playback), "m_overtoneInstrumentLabel");
    m_overtoneVolume = slider("m_overtoneVolume");
    m_overtoneInstrument = instrument("m_overtoneInstrument");
    grid->addWidget(m_overtoneInstrumentLabel, 1, 0);
    grid->addWidget(m_overtoneVolume, 1, 2);
    grid->addWidget(m_overtoneInstrument, 1, 3, 1, 3);
    m_recordingPlaybackVolume = slider("m_recordingPlaybackVolume");
    grid->addWidget(named(new QLabel(Texts::tr("Recording:"), playback), "label"), 2, 0);
    grid->addWidget(m_recordingPlaybackVolume, 2, 2);
    m_vowelChartVolume = slider("m_vowelChartVolume");
    grid->addWidget(named(new QLabel(Texts::tr("Vowel Chart / Generator:"), playback), "label_4"), 3, 0);
    grid->addWidget(m_vowelChartVolume, 3, 2);
    auto* masterLabel = named(new QLabel(Texts::tr("Master Volume:"), playback), "label_5");
    QFont bold = masterLabel->font();
    bold.setWeight(QFont::Bold);
    masterLabel->setFont(bold);
    m_masterVolume = slider("m_masterVolume");
    grid->addWidget(masterLabel, 4, 0);
    grid->addWidget(m_masterVolume, 4, 2);
    playbackLayout->addLayout(grid);
    auto* line = new QFrame(playback);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    playbackLayout->addWidget(line);
    auto* speedGrid = new QGridLayout;
    speedGrid->setHorizontalSpacing(8);
    speedGrid->setVerticalSpacing(6);
    speedGrid->setColumnStretch(1, 1);
    m_loopSelection = named(new QCheckBox(Texts::tr("Loop playback"), playback), "m_loopSelection");
    m_playbackSpeedLabel = named(new QLabel(Texts::tr("Playback Speed:"), playback), "m_playbackSpeedLabel");
    m_playbackSpeed = named(new NumericEditWidget(playback), "m_playbackSpeed");
    m_resetPlaybackSpeed = named(new QPushButton(Texts::tr("Reset"), playback), "m_resetPlaybackSpeed");
    m_usePitchCompensatedPlayback
        = named(new QCheckBox(Texts::tr("Use pitch compensation"), playback), "m_usePitchCompensatedPlayback");
    speedGrid->addWidget(m_loopSelection, 0, 0);
    speedGrid->addWidget(m_playbackSpeedLabel, 0, 2);
    speedGrid->addWidget(m_playbackSpeed, 0, 3);
    speedGrid->addWidget(m_resetPlaybackSpeed, 0, 4);
    speedGrid->addWidget(m_usePitchCompensatedPlayback, 1, 3, 1, 2);
    playbackLayout->addLayout(speedGrid);
    layout->addWidget(playback);

    auto* devices = named(new QGroupBox(Texts::tr("Devices"), frame), "groupBox");
    auto* deviceGrid = new QGridLayout(devices);
    deviceGrid->setHorizontalSpacing(0);
    deviceGrid->setVerticalSpacing(6);
    auto testButton = [&](const char* name) {
        auto* button = named(new CircularButton(devices), name);
        button->setText(QStringLiteral("\u2026"));
        button->setIcon(QIcon(QStringLiteral(":/res/icohd_previewPlayback@2x.png")));
        button->iconOffsetY = 0.5;
        return button;
    };
    m_waveOutputDeviceLabel
        = named(new QLabel(Texts::tr("Wave Output Device:"), devices), "m_waveOutputDeviceLabel");
    m_waveOutputDevice = named(new QComboBox(devices), "m_waveOutputDevice");
    m_waveOutputDevice->setMinimumWidth(275);
    m_waveOutputDevice->setMaxVisibleItems(20);
    m_testWaveOutputButton = testButton("m_testWaveOutputButton");
    deviceGrid->addWidget(m_waveOutputDeviceLabel, 0, 0);
    deviceGrid->addWidget(m_waveOutputDevice, 0, 1);
    deviceGrid->addWidget(m_testWaveOutputButton, 0, 2);
    deviceGrid->setRowMinimumHeight(1, 6);
    m_midiOutputDevice = named(new QComboBox(devices), "m_midiOutputDevice");
    m_testMidiOutputButton = testButton("m_testMidiOutputButton");
    deviceGrid->addWidget(named(new QLabel(Texts::tr("MIDI Output Device:"), devices), "label_7"), 2, 0);
    deviceGrid->addWidget(m_midiOutputDevice, 2, 1);
    deviceGrid->addWidget(m_testMidiOutputButton, 2, 2);
    m_midiInputDevice = named(new QComboBox(devices), "m_midiInputDevice");
    deviceGrid->addWidget(named(new QLabel(Texts::tr("MIDI Input Device:"), devices), "label_8"), 3, 0);
    deviceGrid->addWidget(m_midiInputDevice, 3, 1);
    layout->addWidget(devices);
    layout->addStretch(1);

    m_midiOutInstrument->setToolTip(tr("Instrument for the piano and note slider fundamentals: a MIDI "
                                       "instrument or the Sine Wave Generator (first entry)."));
    m_overtoneInstrument->setToolTip(
        tr("Instrument for the harmonics and subharmonics of note sliders: a MIDI "
           "instrument or the Sine Wave Generator (first entry)."));
    m_loopSelection->setToolTip(tr("During playback, repeat the current selection or file in a loop."));
    m_playbackSpeed->setToolTip(tr("Set playback speed"));
    m_resetPlaybackSpeed->setToolTip(tr("Reset playback speed"));
    m_usePitchCompensatedPlayback->setToolTip(tr("Keep the pitch when the playback speed changes."));
    m_waveOutputDevice->setToolTip(tr("Output device for playback and the Sine Wave Generator."));
    m_testWaveOutputButton->setToolTip(tr("Test Wave Playback"));
    m_midiOutputDevice->setToolTip(tr("MIDI device that plays the instrument of the piano."));
    m_testMidiOutputButton->setToolTip(tr("Test MIDI Playback"));
    m_midiInputDevice->setToolTip(tr("Select an external MIDI keyboard for driving the piano keys."));

    setTabOrder(m_vowelChartVolume, m_masterVolume);
    setTabOrder(m_masterVolume, m_waveOutputDevice);
    setTabOrder(m_waveOutputDevice, m_testWaveOutputButton);
    setTabOrder(m_testWaveOutputButton, m_midiOutputDevice);
    setTabOrder(m_midiOutputDevice, m_testMidiOutputButton);
    setTabOrder(m_testMidiOutputButton, m_midiInputDevice);
}

void PlaybackSettingsDialog::fillDeviceLists()
{
    fillNames(
        m_midiOutputDevice, m_deviceOptions->midiOutNames(), m_deviceOptions->getSelectedMidiOutIndex());
    fillNames(m_midiInputDevice, m_deviceOptions->midiInNames(), m_deviceOptions->getSelectedMidiInIndex());
    fillWaveOutputs();
    const QSignalBlocker blocker(m_waveOutputDevice);
    m_waveOutputDevice->setCurrentIndex(m_deviceOptions->getSelectedOutputIndex());
}

void PlaybackSettingsDialog::fillWaveOutputs()
{
    const QSignalBlocker blocker(m_waveOutputDevice);
    m_waveOutputDevice->clear();
    for (const auto& device : m_deviceOptions->outputDevices())
        m_waveOutputDevice->addItem(device->name);
}

void PlaybackSettingsDialog::updateVolumeToolTips()
{
    const std::pair<TSYSlider*, QString> tips[] = {
        { m_vowelChartVolume, tr("Volume for Vowel Chart and Sound Generator live playback: %1%") },
        { m_masterVolume, tr("Master Volume for all audio playback: %1%") },
        { m_pianoVolume, tr("Volume for piano and note slider fundamentals: %1%") },
        { m_overtoneVolume, tr("Volume for harmonics and subharmonics: %1%") },
        { m_recordingPlaybackVolume, tr("Volume for playing recorded audio content: %1%") },
    };
    for (const auto& [slider, pattern] : tips) {
        const QString text = pattern.arg(percentText(slider));
        slider->setToolTip(text);
        slider->updateValueTip(text);
    }
}

void PlaybackSettingsDialog::showMasterVolume()
{
    {
        const QSignalBlocker blocker(m_masterVolume);
        setSliderFraction(*m_masterVolume, m_deviceOptions->playbackVolume);
    }
    updateVolumeToolTips();
}

void PlaybackSettingsDialog::onPathVolumeChanged(TSYSlider* slider)
{
    const float fraction = sliderFraction(*slider);
    if (slider == m_vowelChartVolume)
        m_deviceOptions->vowelChartVolume = fraction;
    else if (slider == m_pianoVolume)
        m_deviceOptions->pianoVolume = fraction;
    else if (slider == m_overtoneVolume)
        m_deviceOptions->overtoneVolume = fraction;
    else
        m_deviceOptions->recordingPlaybackVolume = fraction;
    engine().setOutputVolume(sliderFraction(*m_masterVolume));
    SetModified();
}

void PlaybackSettingsDialog::onMasterVolumeChanged()
{
    engine().setOutputVolume(sliderFraction(*m_masterVolume));
    DevicePagesHost::current().notifyVolumeChanged();
    SetModified();
}

void PlaybackSettingsDialog::onPlaybackSpeedChanged(double speed)
{
    Options::KalventGraphOptions& options = engine().getOptions();
    options.setPlaybackSpeed(speed);
    engine().onPlaybackSettingsChanged();
    // The window itself is not told, so the speed just typed is not read back into the editor.
    const auto* window = dynamic_cast<const Options::OptionsChangeListener*>(m_parent);
    options.notifyOptionsChanged(window);
    SetModified();
}

void PlaybackSettingsDialog::onResetPlaybackSpeed()
{
    Options::KalventGraphOptions& options = engine().getOptions();
    options.setPlaybackSpeed(1.0);
    engine().onPlaybackSettingsChanged();
    options.notifyOptionsChanged(nullptr);
    {
        const QSignalBlocker blocker(m_playbackSpeed);
        m_playbackSpeed->setValue(options.playbackSpeed);
    }
    SetModified();
}

void PlaybackSettingsDialog::onPitchCompensationToggled(bool on)
{
    AppEngine& eng = engine();
    const StateResumer resumer(eng);
    eng.stopRecordingAndPlayback(true);
    eng.getOptions().useTimeStretchPlayback = on;
    eng.onPlaybackSettingsChanged();
    SetModified();
}

void PlaybackSettingsDialog::onWaveOutputChosen(int index)
{
    if (index == m_deviceOptions->getSelectedOutputIndex())
        return;
    AppEngine& eng = engine();
    const StateResumer resumer(eng);
    m_deviceOptions->setOutputDeviceIndex(index);
    {
        const QSignalBlocker blocker(m_waveOutputDevice);
        m_waveOutputDevice->setCurrentIndex(m_deviceOptions->getSelectedOutputIndex());
    }
    eng.changeOutputDevice();
}

void PlaybackSettingsDialog::onMidiDeviceChosen(bool output, int index)
{
    if (output)
        m_deviceOptions->setMidiOutIndex(index);
    else
        m_deviceOptions->setMidiInIndex(index);
    stopInstrumentPreview(true);
    m_previewPlayer.setDevice(nullptr);
    if (m_parent)
        m_parent->applyDeviceOptions(false, nullptr);
    engine().reopenMidi();
    m_previewPlayer.setDevice(engineMidiOutput());
    SetModified();
}

void PlaybackSettingsDialog::runSpeakerTest()
{
    m_speakerTest->start(findResourceFile(QStringLiteral("speakertest.ogg")));
}

void PlaybackSettingsDialog::onInstrumentChanged()
{
    SetModified();
}

void PlaybackSettingsDialog::stopInstrumentPreview(bool immediately)
{
    DevicePagesHost::current().stopSelectedFrequencyPlayback();
    m_previewPlayer.setDevice(engineMidiOutput());
    m_previewPlayer.stopAll(immediately);
    if (WavePlayerAdapter* wave = waveTonePlayer())
        wave->stopAll(immediately);
}

void PlaybackSettingsDialog::previewInstrument(MidiInstrumentCombo* combo, bool isInstrument, int program)
{
    stopInstrumentPreview(false);
    const float pathVolume
        = combo == m_overtoneInstrument ? m_deviceOptions->overtoneVolume : m_deviceOptions->pianoVolume;
    const float gain = m_deviceOptions->playbackVolume * pathVolume;
    m_previewPlayer.setVelocity(gain);
    WavePlayerAdapter* wave = waveTonePlayer();
    if (wave)
        wave->setGain(gain * gain);
    ToneSelection tone = ToneSelection::fromNote(1, 53);
    tone.kind = 0;
    const std::vector<ToneSelection> tones { tone };
    if (isInstrument) {
        m_previewPlayer.setProgram(program);
        m_previewPlayer.setTones(tones);
    } else if (wave) {
        wave->setTones(tones);
    }
}

void PlaybackSettingsDialog::readOptions()
{
    const Options::KalventGraphOptions& options = engine().getOptions();
    {
        const QSignalBlocker blocker(m_loopSelection);
        m_loopSelection->setChecked(options.loopSelection);
    }
    {
        const QSignalBlocker blocker(m_playbackSpeed);
        m_playbackSpeed->setValue(options.playbackSpeed);
    }
    {
        const QSignalBlocker blocker(m_usePitchCompensatedPlayback);
        m_usePitchCompensatedPlayback->setChecked(options.useTimeStretchPlayback);
    }
    {
        const QSignalBlocker blocker(m_vowelChartVolume);
        setSliderFraction(*m_vowelChartVolume, m_deviceOptions->vowelChartVolume);
    }
    updateVolumeToolTips();
}

void PlaybackSettingsDialog::OnOK()
{
    // Cleared first: the notice below makes the window apply every page that is still modified.
    clearModified();
    m_deviceOptions->setMidiOutInstrument(m_midiOutInstrument->currentProgram());
    m_deviceOptions->setTonePlayerInstrument(m_overtoneInstrument->currentProgram());
    Options::KalventGraphOptions& options = engine().getOptions();
    options.loopSelection = m_loopSelection->isChecked();
    options.notifyOptionsChanged(nullptr);
    engine().reopenMidi();
}

void PlaybackSettingsDialog::devicesChanged()
{
    fillDeviceLists();
}
