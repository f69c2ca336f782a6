/*
 * Builds the recording page and moves values between its widgets and the engine's device settings.
 * buildForm creates the widgets that the other methods use, so it runs before them. The filling
 * methods change the combos and the volume slider with signals blocked, so refilling does not
 * count as a user choice. The handlers write a choice straight into the settings or the host, then
 * refresh what depends on it, such as the first channels or the free space. The temp folder goes
 * its own way: confirmTempFolder makes sure that it exists, and OnOK passes it on through the
 * parent.
 */
#include "Dialogs/Options/Recording/RecordingSettingsDialog.h"

#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Devices/DevicePagesHost.h"
#include "Dialogs/Options/Recording/FreeSpaceText.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Sliders/LevelMeterSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace OptionsForm;

namespace {

// Supplies the translation context RecordingSettingsForm for the strings of the form itself. A
// plain tr() in a member function uses the class name as its context, so a string moved from one
// to the other needs its translation moved too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecordingSettingsForm)
};

// Turns a stored value into a combo row by linear search. With the list 44100, 48000 the value
// 48000 gives row 1, while 96000 gives 0, as does an empty list. The result therefore cannot tell
// a missing value from a hit on the first row.
int positionOf(const std::vector<int>& list, int value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The minimum is a snapshot of the size hint at the time of the call, so the methods that refill a
// combo call this after the last item is in.
void fitComboMinimumWidth(QComboBox* combo)
{
    combo->setMinimumWidth(0);
    combo->setMinimumWidth(combo->minimumSizeHint().width());
}

} // namespace

// The parent is an interface, so the dynamic_cast looks for its widget side and yields a null Qt
// parent if there is none. The pointer itself must not be null, because the device settings are
// fetched through it in the initializer list.
RecordingSettingsDialog::RecordingSettingsDialog(DeviceOptionsDialogParent* parent)
    : OptionsPage(dynamic_cast<QWidget*>(parent))
    , m_parent(parent)
    , m_deviceOptions(parent->getDeviceOptions())
{
    // Only an explicit Yes counts as consent. Closing the box with Escape returns another button
    // and so reads as a refusal.
    askYesNo = [this](const QString& question) {
        return QMessageBox::question(
                   this, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            == QMessageBox::Yes;
    };
    warn = [this](const QString& title, const QString& text) {
        QMessageBox::warning(this, title, text, QMessageBox::Ok);
    };
    chooseFolder = [this](const QString& caption, const QString& start) {
        return QFileDialog::getExistingDirectory(this, caption, start, QFileDialog::ShowDirsOnly);
    };

    // The order matters: the widgets come first, then the device rows, and only then can
    // showSelectedInput select one of those rows.
    buildForm();
    fillInputSources();
    showSelectedInput();
    // Called by hand so that a page built while a document is already open shows that document's
    // format from the start.
    onActiveSessionChanged(engine().getActiveSession());
    {
        // With signals blocked, setText does not reach refreshFreeSpace, so it is called
        // explicitly below. The call made inside refreshCurrentSettings came too early: the edit
        // was still empty then and it returned at once.
        const QSignalBlocker blocker(m_tempFolderControl);
        m_tempFolderControl->setText(QString::fromStdString(m_deviceOptions->recordingTempFolder));
    }
    // Filling the page is not a user change. OnOK does nothing while the flag is clear, so it has
    // to start that way.
    clearModified();
    refreshFreeSpace();
    appendLabelPadding(m_recordingVolumeLabel);
    appendLabelPadding(m_samplingRateLabel);
    // A reported volume goes through showInputVolume, which moves the slider with signals blocked,
    // so it is not sent back to the host by onVolumeChanged.
    DevicePagesHost::current().watchVolume(this, [this] { showInputVolume(); });
    // The slider reads the volume once by itself after construction; the page's reading follows it.
    QTimer::singleShot(0, this, [this] { showInputVolume(); });
}

// Creates the widgets, then sets their fixed states and tool tips, then the tab order, and makes
// the connections near the end, so that most of the set-up runs with no handler attached. The
// widgets have Qt parents, which delete them.
void RecordingSettingsDialog::buildForm()
{
    const Form form = beginForm("RecordingSettingsForm", Texts::tr("Recording"), 687, 684);
    auto* frame = form.frame;
    auto* layout = form.layout;

    auto* inputGroup = named(new QGroupBox(Texts::tr("Recording"), frame), "inputDeviceGroup");
    auto* inputGrid = new QGridLayout(inputGroup);
    m_inputSources = named(new QComboBox(inputGroup), "m_inputSources");
    m_inputSources->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_inputSources->setMinimumWidth(238);
    m_inputSources->setMaxVisibleItems(20);
    inputGrid->addWidget(new QLabel(Texts::tr("Input Device:"), inputGroup), 0, 0);
    inputGrid->addWidget(m_inputSources, 0, 1, 1, 4);
    m_firstChannelLabel = named(new QLabel(Texts::tr("First Channel:"), inputGroup), "m_firstChannelLabel");
    m_firstChannelSelector = named(new FontStyleComboBox(inputGroup), "m_firstChannelSelector");
    inputGrid->addWidget(m_firstChannelLabel, 1, 0);
    inputGrid->addWidget(m_firstChannelSelector, 1, 1);
    // The expanding spacer takes the spare width of the row, so the channel combo is not stretched
    // across the group.
    inputGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    m_recordingVolumeLabel
        = named(new QLabel(Texts::tr("Recording Volume:"), inputGroup), "m_recordingVolumeLabel");
    m_inputVolumeSlider = named(new LevelMeterSlider(inputGroup), "m_inputVolumeSlider");
    m_inputVolumeSlider->setOrientation(Qt::Horizontal);
    m_enableASIO = named(new QCheckBox(Texts::tr("Enable ASIO"), inputGroup), "m_enableASIO");
    inputGrid->addWidget(m_recordingVolumeLabel, 2, 0);
    inputGrid->addWidget(m_inputVolumeSlider, 2, 1, 1, 2);
    inputGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    inputGrid->addWidget(m_enableASIO, 2, 4);
    m_enableSoftwarePlaythrough = named(
        new QCheckBox(Texts::tr("Play back input while recording"), inputGroup), "m_enableSoftwarePlaythrough");
    inputGrid->addWidget(m_enableSoftwarePlaythrough, 4, 0, 1, 5);
    layout->addWidget(inputGroup);

    auto* quality = named(new QGroupBox(Texts::tr("Quality"), frame), "qualityGroup");
    auto* qualityRow = new QHBoxLayout(quality);
    auto* defaults = named(
        new QGroupBox(Texts::tr("Default Settings for New Recordings"), quality), "defaultSettingsGroup");
    auto* defaultsGrid = new QGridLayout(defaults);
    m_samplingRateLabel = named(new QLabel(Texts::tr("Sampling Rate:"), defaults), "m_samplingRateLabel");
    m_inputSamplingRate = named(new QComboBox(defaults), "m_inputSamplingRate");
    m_channels = named(new FontStyleComboBox(defaults), "m_channels");
    m_inputBitDepth = named(new QComboBox(defaults), "m_inputBitDepth");
    defaultsGrid->addWidget(m_samplingRateLabel, 0, 0);
    defaultsGrid->addWidget(m_inputSamplingRate, 0, 1);
    defaultsGrid->addWidget(new QLabel(Texts::tr("Channels:"), defaults), 1, 0);
    defaultsGrid->addWidget(m_channels, 1, 1);
    defaultsGrid->addWidget(new QLabel(Texts::tr("Sample Size:"), defaults), 2, 0);
    defaultsGrid->addWidget(m_inputBitDepth, 2, 1);
    qualityRow->addWidget(defaults);
    auto* current
        = named(new QGroupBox(Texts::tr("Settings Currently in Use"), quality), "currentSettingsGroup");
    auto* currentGrid = new QGridLayout(current);
    m_currentSamplingRateLabel
        = named(new QLabel(Texts::tr("Sampling Rate:"), current), "m_currentSamplingRateLabel");
    m_spacerCombo1 = named(new QComboBox(current), "m_spacerCombo1");
    m_channelDisplay = named(new FontStyleComboBox(current), "m_channelDisplay");
    m_currentSampleSizeLabel = named(new QLabel(Texts::tr("Sample Size:"), current), "m_currentSampleSizeLabel");
    m_spacerCombo2 = named(new QComboBox(current), "m_spacerCombo2");
    currentGrid->addWidget(m_currentSamplingRateLabel, 0, 0);
    currentGrid->addWidget(m_spacerCombo1, 0, 1);
    currentGrid->addWidget(m_channelDisplay, 1, 0, 1, 2);
    currentGrid->addWidget(m_currentSampleSizeLabel, 2, 0);
    currentGrid->addWidget(m_spacerCombo2, 2, 1);
    qualityRow->addWidget(current);
    layout->addWidget(quality);

    auto* folderRow = new QHBoxLayout;
    m_tempFolderLabel = named(new QLabel(Texts::tr("Temp Folder:"), frame), "m_tempFolderLabel");
    m_freeSpaceControl = named(new QLabel(frame), "m_freeSpaceControl");
    folderRow->addWidget(m_tempFolderLabel);
    folderRow->addWidget(m_freeSpaceControl, 1);
    layout->addLayout(folderRow);
    auto* editRow = new QHBoxLayout;
    m_tempFolderControl = named(new QLineEdit(frame), "m_tempFolderControl");
    m_selectTempFolderButton
        = named(new QPushButton(QStringLiteral("\u2026"), frame), "m_selectTempFolderButton");
    m_selectTempFolderButton->setMaximumWidth(30);
    editRow->addWidget(m_tempFolderControl, 1);
    editRow->addWidget(m_selectTempFolderButton);
    layout->addLayout(editRow);
    layout->addStretch(1);

    m_inputVolumeSlider->setDeviceMenuEnabled(false);
    // An auto-default button in a dialog can be pressed by Enter while the focus is in an edit.
    // With both flags off, Enter in the folder edit does not open the folder browser.
    m_selectTempFolderButton->setAutoDefault(false);
    m_selectTempFolderButton->setDefault(false);
    m_enableASIO->hide();
    m_enableSoftwarePlaythrough->hide();
    // The spacers are hidden but keep their place in the layout, at most 5 pixels wide. The rows
    // that otherwise hold only a label thus stay as high as a combo box makes them.
    for (QComboBox* spacer : { m_spacerCombo1, m_spacerCombo2 }) {
        spacer->setMaximumWidth(5);
        QSizePolicy policy = spacer->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        spacer->setSizePolicy(policy);
        spacer->hide();
    }

    m_inputSources->setToolTip(tr("Select the audio line from which to record the analyzer input."));
    m_firstChannelSelector->setToolTip(
        tr("The device input that becomes the first channel of the recording."));
    m_firstChannelLabel->setToolTip(m_firstChannelSelector->toolTip());
    m_recordingVolumeLabel->setToolTip(
        tr("Input sensitivity. Set it so the level meter peaks high but never clips."));
    m_inputSamplingRate->setToolTip(
        tr("<b>Sampling Rate = Measurable Frequency Range</b><br/>Samples per second taken from the "
           "recording source. A digital recording cannot measure frequencies above half the sampling rate."));
    m_channels->setToolTip(tr("<b>Channel Recording Format</b><br/>Record in mono or stereo, or in mono from "
                              "the left or right channel."));
    m_inputBitDepth->setToolTip(
        tr("<b>Number of bits per sample</b><br/>16 bit is standard CD quality and fine for analysis. 24 or "
           "32 bit for editing, amplifying or a very high dynamic range."));
    m_channelDisplay->setToolTip(tr("<b>Displayed Channel Format</b><br/>How the recording is displayed: one "
                                    "channel, both channels mixed, or audio and EGG."));
    m_tempFolderControl->setToolTip(tr("Folder for new recordings. Make sure it has enough free space."));
    m_selectTempFolderButton->setToolTip(tr("Click to select the temp folder."));

    // Each call links one pair, so the calls form a chain. To insert a widget, change the second
    // name of one call and the first name of the next, or the chain breaks. Qt passes over hidden
    // widgets when tabbing.
    setTabOrder(m_inputSources, m_firstChannelSelector);
    setTabOrder(m_firstChannelSelector, m_inputVolumeSlider);
    setTabOrder(m_inputVolumeSlider, m_enableASIO);
    setTabOrder(m_enableASIO, m_enableSoftwarePlaythrough);
    setTabOrder(m_enableSoftwarePlaythrough, m_inputSamplingRate);
    setTabOrder(m_inputSamplingRate, m_channels);
    setTabOrder(m_channels, m_inputBitDepth);
    setTabOrder(m_inputBitDepth, m_spacerCombo1);
    setTabOrder(m_spacerCombo1, m_channelDisplay);
    setTabOrder(m_channelDisplay, m_spacerCombo2);
    setTabOrder(m_spacerCombo2, m_tempFolderControl);
    setTabOrder(m_tempFolderControl, m_selectTempFolderButton);

    // currentIndexChanged also fires when code changes the row, and with -1 when a combo is
    // cleared. Item data of row -1 converts to 0, so a refill without a blocker would make the
    // handlers store 0 as if the user had chosen it.
    connect(
        m_inputSources, &QComboBox::currentIndexChanged, this, &RecordingSettingsDialog::onInputSourceChosen);
    connect(m_inputSamplingRate, &QComboBox::currentIndexChanged, this,
        &RecordingSettingsDialog::onSamplingRateChosen);
    connect(
        m_inputBitDepth, &QComboBox::currentIndexChanged, this, &RecordingSettingsDialog::onBitDepthChosen);
    connect(
        m_channels, &QComboBox::currentIndexChanged, this, &RecordingSettingsDialog::onChannelFormatChosen);
    connect(m_channelDisplay, &QComboBox::currentIndexChanged, this,
        &RecordingSettingsDialog::onDisplayModeChosen);
    connect(m_firstChannelSelector, &QComboBox::currentIndexChanged, this,
        &RecordingSettingsDialog::onFirstChannelChosen);
    connect(m_inputVolumeSlider, &QSlider::valueChanged, this, &RecordingSettingsDialog::onVolumeChanged);
    connect(
        m_inputVolumeSlider, &TSYSlider::updateLabel, this, &RecordingSettingsDialog::updateVolumeToolTip);
    connect(m_selectTempFolderButton, &QPushButton::clicked, this, &RecordingSettingsDialog::onBrowse);
    // editingFinished comes on Enter or when the edit loses the focus, so the folder is checked
    // once per edit and not once per key.
    connect(
        m_tempFolderControl, &QLineEdit::editingFinished, this, &RecordingSettingsDialog::onTempFolderEdited);
    // Half-typed text is not applied: only the free space follows the typing.
    connect(m_tempFolderControl, &QLineEdit::textChanged, this, &RecordingSettingsDialog::refreshFreeSpace);
    m_inputVolumeSlider->setRange(0, 100);
}

void RecordingSettingsDialog::fillInputSources()
{
    // Rows follow the order of inputDevices(), and a row number is used as the device index by
    // showSelectedInput and onInputSourceChosen, so nothing may be sorted or left out here. After
    // the refill the first row is current, whatever the engine uses, which is why
    // showSelectedInput has to follow.
    const QSignalBlocker blocker(m_inputSources);
    m_inputSources->clear();
    for (const auto& device : m_deviceOptions->inputDevices())
        m_inputSources->addItem(device->name);
}

// Brings the page in line with the engine's selected device, including the first-channel list and
// the volume, which both depend on that device.
void RecordingSettingsDialog::showSelectedInput()
{
    {
        const QSignalBlocker blocker(m_inputSources);
        m_inputSources->setCurrentIndex(m_deviceOptions->getSelectedInputIndex());
    }
    fillFirstChannels();
    showInputVolume();
}

// Offers the possible start channels of a device with more than two inputs. With 8 inputs and
// stereo the starts run from 0 to 6, shown as "Channels 1-2" to "Channels 7-8"; in mono they run
// from 0 to 7, shown as "Channel 1" to "Channel 8".
void RecordingSettingsDialog::fillFirstChannels()
{
    const QSignalBlocker blocker(m_firstChannelSelector);
    m_firstChannelSelector->clear();
    // The cast gives null for another kind of device, and also when no device is selected. Both
    // count as 0 inputs, which hides the selector.
    const auto* rt = dynamic_cast<const DeviceInfoRtAudio*>(m_deviceOptions->getSelectedInputDeviceInfo());
    const int inputs = rt ? static_cast<int>(rt->record.inputChannels) : 0;
    // With two inputs or fewer the selector stays hidden and empty, and the stored first channel
    // is left as it is.
    const bool shown = inputs > 2;
    m_firstChannelLabel->setVisible(shown);
    m_firstChannelSelector->setVisible(shown);
    if (!shown)
        return;
    // Every channel count other than 2 is treated as a single channel here.
    const int count = m_deviceOptions->getChannelCount() == 2 ? 2 : 1;
    for (int start = 0; start <= inputs - count; ++start) {
        // The text counts channels from 1, the item data from 0. onFirstChannelChosen stores the
        // data.
        const QString text = count == 1 ? tr("Channel %1").arg(start + 1)
                                        : tr("Channels %1-%2").arg(start + 1).arg(start + count);
        m_firstChannelSelector->addItem(text, start);
    }
    // Starts begin at 0 without gaps, so the start channel is also its row. A stored start that no
    // longer fits shows row 0, but the setting itself changes only when a row is chosen.
    const int stored = m_deviceOptions->inputFirstChannel;
    m_firstChannelSelector->setCurrentIndex(stored >= 0 && stored <= inputs - count ? stored : 0);
    fitComboMinimumWidth(m_firstChannelSelector);
}

// Only the formats and the free space are read again. The folder edit is left alone, so text that
// is not yet applied survives.
void RecordingSettingsDialog::readOptions()
{
    refreshFormats();
}

// Rebuilds the three format combos from the valid values in the device settings, then the display
// modes and the free space, which depend on the format.
void RecordingSettingsDialog::refreshFormats()
{
    // Fetched first, because fillDisplayModes below decides by this format which modes to offer.
    m_currentFormat = engine().applyInputFormat(false);
    {
        const QSignalBlocker blocker(m_inputSamplingRate);
        m_inputSamplingRate->clear();
        // These rows carry no item data: the row itself is the index that onSamplingRateChosen
        // passes to setSampleRateIndex. The combo must therefore keep the order of
        // validSampleRates().
        for (int rate : m_deviceOptions->validSampleRates())
            m_inputSamplingRate->addItem(QStringLiteral("%1 Hz").arg(rate));
        m_inputSamplingRate->setCurrentIndex(
            positionOf(m_deviceOptions->validSampleRates(), m_deviceOptions->inputSamplingRate2));
    }
    fitComboMinimumWidth(m_inputSamplingRate);
    {
        const QSignalBlocker blocker(m_channels);
        m_channels->clear();
        // Here the format number travels as item data, because row and number can differ. If the
        // valid formats were 0 and 3, row 1 would carry 3.
        for (int format : m_deviceOptions->validChannelFormats())
            m_channels->addItem(tr("Record %1").arg(channelFormatName(format)), format);
        m_channels->setCurrentIndex(
            positionOf(m_deviceOptions->validChannelFormats(), m_deviceOptions->inputChannelFormat3));
    }
    fitComboMinimumWidth(m_channels);
    {
        const QSignalBlocker blocker(m_inputBitDepth);
        m_inputBitDepth->clear();
        for (int size : m_deviceOptions->validBitDepths())
            m_inputBitDepth->addItem(sampleSizeName(size), size);
        m_inputBitDepth->setCurrentIndex(
            positionOf(m_deviceOptions->validBitDepths(), m_deviceOptions->inputBitDepthType));
    }
    fitComboMinimumWidth(m_inputBitDepth);
    fillDisplayModes();
    refreshFreeSpace();
}

// One channel offers mode 0 alone, more channels offer modes 1 to 3. Without a channel count the
// combo stays empty.
void RecordingSettingsDialog::fillDisplayModes()
{
    const QSignalBlocker blocker(m_channelDisplay);
    m_channelDisplay->clear();
    if (m_currentFormat.channels <= 0)
        return;
    std::vector<int> modes;
    if (m_currentFormat.channels == 1)
        modes = { 0 };
    else
        modes = { 1, 2, 3 };
    for (int mode : modes)
        m_channelDisplay->addItem(displayModeName(mode), mode);
    // Channel formats 2 and 4 select mode 2, formats 3 and 5 select mode 3, and the others mode 1.
    // For format 4 with two channels, findData(2) gives row 1, since rows 0 to 2 hold modes 1 to
    // 3. With one channel mode 1 is not in the list, findData gives -1 and the fallback picks row
    // 0, which is mode 0.
    int current = 1;
    switch (m_currentFormat.channelFormat) {
    case 2:
    case 4:
        current = 2;
        break;
    case 3:
    case 5:
        current = 3;
        break;
    default:
        break;
    }
    const int index = m_channelDisplay->findData(current);
    m_channelDisplay->setCurrentIndex(index >= 0 ? index : 0);
    fitComboMinimumWidth(m_channelDisplay);
}

// Refreshes the formats and then the group for the active document. The two labels read the
// document's own file: at 44100 Hz it still shows that rate after 48000 Hz was chosen for new
// recordings.
void RecordingSettingsDialog::refreshCurrentSettings()
{
    refreshFormats();
    AppEngine& eng = engine();
    FileSession* session = eng.hasActiveSession() ? eng.getActiveSession() : nullptr;
    // A document whose end frame is below 1 is treated like no document: the labels are cleared
    // and the display modes hidden.
    if (session && session->fileManager().getEndFrame() >= 1) {
        FileManager& store = session->fileManager();
        m_currentSamplingRateLabel->setText(tr("%1 Hz").arg(store.getSampleRate()));
        m_channelDisplay->show();
        m_currentSampleSizeLabel->setText(sampleSizeName(static_cast<int>(store.getWaveFormat().bitDepth)));
    } else {
        m_currentSamplingRateLabel->clear();
        m_currentSampleSizeLabel->clear();
        m_channelDisplay->hide();
    }
}

// The argument is not used. refreshCurrentSettings asks the engine for the session and also
// handles having none.
void RecordingSettingsDialog::onActiveSessionChanged(FileSession*)
{
    refreshCurrentSettings();
}

void RecordingSettingsDialog::onFileOpened(FileSession*)
{
    refreshCurrentSettings();
}

// Runs on each change of the folder text and after each format change. The byte rate turns free
// bytes into recording time: 16 bit stereo at 44100 Hz needs 44100 * 2 * 2 = 176400 bytes per
// second.
void RecordingSettingsDialog::refreshFreeSpace()
{
    const QString path = m_tempFolderControl->text();
    const uint32_t rate = engine().applyInputFormat(true).bytesPerSecond();
    // With no folder or a byte rate of 0 there is nothing to work out, and the previous text
    // stays.
    if (path.isEmpty() || rate == 0)
        return;
    m_freeSpaceControl->setText(formatFreeSpaceText(DevicePagesHost::current().availableBytes(path), rate));
}

// Shows the host's volume, or 0 when the host reports that it cannot be set. Signals are blocked
// so that a value just read is not written back.
void RecordingSettingsDialog::showInputVolume()
{
    const DevicePagesHost& host = DevicePagesHost::current();
    {
        const QSignalBlocker blocker(m_inputVolumeSlider);
        // The range comes before the value because a slider clamps its value to the present range.
        // Under Qt's default range of 0 to 99 a volume of 100 would end up as 99.
        m_inputVolumeSlider->setRange(0, 100);
        m_inputVolumeSlider->setValue(host.inputVolumeSettable() ? host.inputVolume() : 0);
    }
    // The blocker also kept back the signals that normally update the tip, so it is updated by
    // hand.
    updateVolumeToolTip();
}

void RecordingSettingsDialog::updateVolumeToolTip()
{
    const int maximum = m_inputVolumeSlider->maximum();
    // The test for a maximum above 0 avoids a division by zero. A value of 37 with a maximum of
    // 100 gives 37.
    const double percent = maximum > 0 ? 100.0 * m_inputVolumeSlider->value() / maximum : 0.0;
    // arg() replaces only the numbered marker. The last percent sign has no digit after it and
    // stays, as in "Recording input volume: 37%".
    const QString text = tr("Recording input volume: %1%").arg(QString::number(percent, 'f', 0));
    m_inputVolumeSlider->setToolTip(text);
    m_inputVolumeSlider->updateValueTip(text);
}

// Choosing the device that is already selected does not switch it again. The handler refills no
// list itself; devicesChanged does that.
void RecordingSettingsDialog::onInputSourceChosen(int index)
{
    if (index != m_deviceOptions->getSelectedInputIndex())
        engine().changeInputDevice(index);
}

void RecordingSettingsDialog::onSamplingRateChosen(int index)
{
    // Both values are read before setSampleRateIndex, which may change the generator rate.
    // Comparing afterwards shows whether the tone generator has to follow, and that matters only
    // while it is the input.
    const bool generator = m_deviceOptions->isSoundGeneratorInput();
    const int generatorRate = m_deviceOptions->waveGeneratorSamplingRate2;
    m_deviceOptions->setSampleRateIndex(index);
    if (generator && m_deviceOptions->waveGeneratorSamplingRate2 != generatorRate)
        engine().applyToneGeneratorSampleRate();
    refreshFreeSpace();
    SetModified();
    m_parent->notifySamplingRateChanged(this);
    engine().requestUpdate(3, false);
}

void RecordingSettingsDialog::onBitDepthChosen(int index)
{
    // The item data holds the number of the sample size, which need not equal the row.
    m_deviceOptions->inputBitDepthType = m_inputBitDepth->itemData(index).toInt();
    refreshFreeSpace();
    SetModified();
}

// The format is stored first, since fillFirstChannels then asks the settings for the channel
// count. The start channels must be rebuilt: with 8 inputs a stored start of 7 fits mono, but
// stereo ends at 6, so the selector falls back to row 0.
void RecordingSettingsDialog::onChannelFormatChosen(int index)
{
    m_deviceOptions->inputChannelFormat3 = m_channels->itemData(index).toInt();
    fillFirstChannels();
    // The channel count changes the bytes per second, so the recording time left changes too.
    refreshFreeSpace();
    SetModified();
}

// Applies to the active document at once, through the host, without waiting for OnOK. Without a
// document the choice has no target and does not mark the page modified.
void RecordingSettingsDialog::onDisplayModeChosen(int index)
{
    if (!engine().hasActiveSession())
        return;
    DevicePagesHost::current().setActiveDisplayMode(m_channelDisplay->itemData(index).toInt());
    SetModified();
}

void RecordingSettingsDialog::onFirstChannelChosen(int index)
{
    m_deviceOptions->inputFirstChannel = m_firstChannelSelector->itemData(index).toInt();
    SetModified();
}

// The comparison with the host's volume avoids setting a value that is already in force.
void RecordingSettingsDialog::onVolumeChanged(int value)
{
    DevicePagesHost& host = DevicePagesHost::current();
    if (host.inputVolumeSettable() && value != host.inputVolume())
        host.setInputVolume(value);
}

void RecordingSettingsDialog::onBrowse()
{
    QString folder = chooseFolder(tr("Select temp folder"), m_tempFolderControl->text());
    // The edit is compared with forward slashes, so a result such as C:\Temp becomes C:/Temp
    // first. A cancelled browser gives an empty text and leaves the edit alone.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty() || folder == m_tempFolderControl->text())
        return;
    m_tempFolderControl->setText(folder);
    // setText does not emit editingFinished, so the check that typing would trigger is called
    // directly.
    onTempFolderEdited();
}

// An emptied edit falls back to the program's temp folder. The folder is not stored here: a
// confirmed one only marks the page modified, and OnOK hands it on.
void RecordingSettingsDialog::onTempFolderEdited()
{
    if (m_tempFolderControl->text().isEmpty())
        m_tempFolderControl->setText(QString::fromStdString(IO::tempFolder()));
    if (tempFolderIsStored())
        return;
    if (confirmTempFolder())
        SetModified();
}

bool RecordingSettingsDialog::tempFolderIsStored() const
{
    return IO::samePath(m_tempFolderControl->text().toStdString(), m_deviceOptions->recordingTempFolder);
}

bool RecordingSettingsDialog::confirmTempFolder()
{
    // The folder already in the settings is accepted without looking at the disk, so no question
    // comes up for it even when it is missing.
    if (tempFolderIsStored())
        return true;
    // The trailing slash is needed by createParentFolder below: in /data/rec/ the part before the
    // last slash is the wanted folder itself, in /data/rec it would be /data.
    const std::string folder
        = IO::withTrailingSlash(IO::absoluteFilePath(m_tempFolderControl->text().toStdString()));
    const QString path = QString::fromStdString(folder);
    // Rewriting the edit moves the cursor and drops the undo history, so it is done only when the
    // text differs.
    if (m_tempFolderControl->text() != path)
        m_tempFolderControl->setText(path);
    // A plain file of that name is not a folder and leads on to the question as well.
    if (QFileInfo(path).isDir())
        return true;
    // After a refusal the edit keeps the path, so the same question returns when the page is left.
    if (!askYesNo(
            tr("The selected temp folder '%1' does not exist.\nWould you like to create it?").arg(path)))
        return false;
    if (IO::createParentFolder(folder.c_str()))
        return true;
    warn(tr("Recording Settings"),
        tr("Could not create the folder '%1'. Please select another folder.").arg(path));
    return false;
}

// Passes the edited settings on through the parent. The folder goes along only if it differs from
// the stored one and exists; otherwise a null pointer is passed in its place.
void RecordingSettingsDialog::OnOK()
{
    if (!isModified())
        return;
    // Only a folder that exists is taken; a missing one waits for the question when the page is left.
    const QString folder = m_tempFolderControl->text();
    // The bytes are kept in a local variable because constData() points into them and must stay
    // valid during the call to the parent.
    const QByteArray utf8 = folder.toUtf8();
    const bool takeFolder = !folder.isEmpty() && !tempFolderIsStored() && QFileInfo(folder).isDir();
    m_parent->applyDeviceOptions(true, takeFolder ? utf8.constData() : nullptr);
    // Read again so that the combos show what the settings hold after they were applied.
    refreshFormats();
    engine().requestUpdate(2, false);
    clearModified();
}

// Returns false when the folder does not exist and was not created, so the caller can keep the
// page open.
bool RecordingSettingsDialog::OnKillActive()
{
    if (tempFolderIsStored())
        return true;
    if (!confirmTempFolder())
        return false;
    // The folder differs from the stored one here. Without the flag OnOK would return early and
    // the new folder would be lost.
    SetModified();
    return true;
}

// Devices are enumerated each time the page is shown, and only then are the lists refilled, so a
// device plugged in meanwhile can appear.
void RecordingSettingsDialog::showEvent(QShowEvent* event)
{
    DevicePagesHost::current().enumerateDevices();
    devicesChanged();
    OptionsPage::showEvent(event);
}

// The steps depend on each other: the device rows come before the selection, and the formats
// follow the selected device. The engine is told last, when the page is up to date.
void RecordingSettingsDialog::devicesChanged()
{
    m_inputVolumeSlider->refreshFromInputVolume();
    fillInputSources();
    showSelectedInput();
    refreshFormats();
    engine().onInputSettingsChanged();
}

void RecordingSettingsDialog::samplingRateChanged()
{
    // A hidden page can skip this, because showEvent refreshes the formats through devicesChanged
    // when it is shown again.
    if (!isVisible())
        return;
    // Signals are not blocked here, so a changed row also runs onSamplingRateChosen. An unchanged
    // row emits nothing, and the refresh below covers that case.
    m_inputSamplingRate->setCurrentIndex(
        positionOf(m_deviceOptions->validSampleRates(), m_deviceOptions->inputSamplingRate2));
    refreshFreeSpace();
    SetModified();
}
