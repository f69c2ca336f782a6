/*
 * Lets the user set up and start a video export from a tool window that exists at most once
 * through showDialog. The constructor copies the host's stored options into m_options, builds
 * empty controls, creates the file-name and frame-rate controllers over them, and then fills the
 * controls. From there on each control writes its change straight into m_options, and the enabled
 * states are derived from that record. storeOptions hands the record back to the host, while
 * doExport takes a copy of it and writes the file through the target's video interface.
 */
#include "Dialogs/Export/Video/ExportVideoDialog.h"

#include "Dialogs/Export/Audio/ExportFileReplacement.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Base/ExportRangeController.h"
#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Dialogs/Export/Video/ExportFrameRateController.h"
#include "Dialogs/Export/Video/VideoExportTarget.h"
#include "Widgets/Controls/SettingsCheckBox.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// Points to the open dialog, or is null. The constructor sets it and the destructor clears it, so
// showDialog can tell whether to reuse a window.
ExportVideoDialog* ExportVideoDialog::s_instance = nullptr;

namespace {

// Selects by the stored value and not by position. When no item carries the value, the current
// selection stays as it is.
void selectData(QComboBox* combo, int value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

ExportVideoDialog::ExportVideoDialog(QWidget* parent)
    : ExportDialogBase(parent)
    , m_folderHistory(QStringLiteral("exportVideoOutputFolder"), 10)
{
    // Loaded before anything is built, because both controllers and populateControls start from
    // m_options. Without a host the record keeps its default values.
    if (ExportHost* host = ExportHost::installed())
        m_options = host->videoExportOptions();
    s_instance = this;
    buildForm();
    // Changing window flags hides a window that is already visible, so this belongs in the
    // constructor, before showDialog calls show.
    setWindowFlags(Qt::Tool);
    // Needs the widgets from buildForm and keeps working on m_options and m_folderHistory, which
    // are members of this dialog.
    m_fileNamesController = new ExportFileNamesController(this, fileWidgets(), &m_options, &m_folderHistory,
        QStringLiteral("mp4"), { "mp4" }, tr("MP4 video (*.mp4)"), tr("video"));
    // Must exist before populateControls, which calls it without a null test.
    m_frameRateController = new ExportFrameRateController(
        this, m_frameRateSource, m_frameRateCustom, m_frameRateCombo, m_sourceFrameRateLabel);
    initExportControls(m_fileNamesController, openDestFolderCheck(),
        QStringLiteral("ExportVideoDialog/OpenDestFolder"), m_keepOpen, QStringLiteral("ExportVideoDialog/KeepOpen"),
        m_exportNow);
    setupHelpButton(m_help, QStringLiteral("ref-io-export-video"));
    startFileNames();
    populateControls();
    initRangeControls();
    m_exportNow->setText(tr("Export Now"));
    followSessionFileNames();
    QLineEdit* fileName = fileNameEdit();
    // Preselects the name up to the last dot, so typing keeps the extension. In "clip.mp4" the dot
    // is at index 4 and "clip" is selected.
    const qsizetype dot = fileName->text().lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        fileName->setSelection(0, int(dot));
        fileName->setFocus();
    }
    // Activating the layout brings the size hint up to date with the filled controls before the
    // height is fixed to it. Controls added after this point would not be counted.
    adjustSize();
    layout()->activate();
    setFixedHeight(sizeHint().height());
    placeWindow();
}

// The test keeps the destruction of one dialog from clearing the pointer to another that was
// created later.
ExportVideoDialog::~ExportVideoDialog()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// Creates and places the controls without values or connections. The combo boxes stay empty here,
// and populateControls fills them once both controllers exist.
void ExportVideoDialog::buildForm()
{
    setObjectName(QStringLiteral("ExportVideoDialog"));
    setWindowTitle(tr("Export Video"));
    resize(560, 486);
    setSizeGripEnabled(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = named(new QVBoxLayout(this), "dialogLayout");
    layout->setContentsMargins(12, 8, 12, 8);

    auto* fileGroup = named(new QGroupBox(tr("Output Video File"), this), "m_outputFileGroupBox");
    auto* fileGrid = new QGridLayout(fileGroup);
    buildFileRows(fileGroup, fileGrid);
    auto* folderOptions = named(new QHBoxLayout, "m_horizontalLayoutOutputFolderOptions");
    folderOptions->setSpacing(20);
    folderOptions->addWidget(useRecordingFolderCheck());
    folderOptions->addWidget(openDestFolderCheck());
    folderOptions->addStretch();
    fileGrid->addLayout(folderOptions, 1, 1);
    layout->addWidget(fileGroup);

    auto* options = named(new QGridLayout, "gridLayout_Options");
    options->setHorizontalSpacing(12);
    options->addWidget(buildRangeGroup(), 0, 0);

    auto* content = named(new QGroupBox(tr("Content"), this), "groupBox_Content");
    auto* contentLayout = new QVBoxLayout(content);
    m_editedRadio = named(new QRadioButton(tr("Edited file (as saved)"), content), "m_contentEditedFileRadio");
    m_editedRadio->setToolTip(tr("Export the edited video exactly as saved: original speed, no playback filters."));
    m_whatYouHearRadio = named(new QRadioButton(tr("What you hear (as played)"), content), "m_contentWhatYouHearRadio");
    m_whatYouHearRadio->setToolTip(
        tr("Export as you hear it, with the current playback speed and filters. The picture stays in sync."));
    // Both radio buttons have the same parent and therefore exclude each other. Moving one into
    // another container would break that.
    contentLayout->addWidget(m_editedRadio);
    contentLayout->addWidget(m_whatYouHearRadio);
    options->addWidget(content, 0, 1);

    auto* video = named(new QGroupBox(tr("Video Settings"), this), "groupBox_VideoSettings");
    auto* videoGrid = new QGridLayout(video);
    videoGrid->setHorizontalSpacing(12);
    videoGrid->setVerticalSpacing(6);
    videoGrid->addWidget(named(new QLabel(tr("Resolution:"), video), "label_Resolution"), 0, 0);
    m_resolutionCombo = named(new QComboBox(video), "m_resolutionCombo");
    m_resolutionCombo->setMinimumWidth(190);
    m_resolutionCombo->setToolTip(
        tr("Output resolution. Presets scale to the target height, keeping the source aspect ratio."));
    videoGrid->addWidget(m_resolutionCombo, 0, 1);
    m_customSizeLabel = named(new QLabel(tr("Custom Size:"), video), "m_customSizeLabel");
    videoGrid->addWidget(m_customSizeLabel, 1, 0);
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_CustomSize");
    sizeRow->setSpacing(6);
    const QString sizeTip = tr("Custom output size. A size whose aspect ratio differs from the source is "
                               "letterboxed (black bars), never stretched.");
    m_customWidth = named(new QSpinBox(video), "m_customWidthSpin");
    // Without its own range a spin box stops at 99, so the range has to be set before the stored
    // size is shown. With the step of 2 the arrows keep an even size even, for example 1920 to
    // 1922, but an odd number can still be typed.
    m_customWidth->setRange(16, 7680);
    m_customWidth->setSingleStep(2);
    m_customWidth->setMaximumWidth(78);
    m_customWidth->setToolTip(sizeTip);
    // Kept as a member, unlike the plain row labels, because updateEnabledStates greys it out
    // together with the size fields.
    m_customTimes = named(new QLabel(QStringLiteral("×"), video), "label_CustomTimes");
    m_customHeight = named(new QSpinBox(video), "m_customHeightSpin");
    m_customHeight->setRange(16, 4320);
    m_customHeight->setSingleStep(2);
    m_customHeight->setMaximumWidth(78);
    m_customHeight->setToolTip(sizeTip);
    m_swapDimensions = named(new QToolButton(video), "m_swapDimensionsButton");
    m_swapDimensions->setToolTip(tr("Swap width and height (for vertical video)"));
    sizeRow->addWidget(m_customWidth);
    sizeRow->addWidget(m_customTimes);
    sizeRow->addWidget(m_customHeight);
    sizeRow->addWidget(m_swapDimensions);
    videoGrid->addLayout(sizeRow, 1, 1);
    videoGrid->addWidget(named(new QLabel(tr("Quality:"), video), "label_Quality"), 2, 0);
    m_qualityCombo = named(new QComboBox(video), "m_qualityCombo");
    m_qualityCombo->setMinimumWidth(190);
    m_qualityCombo->setToolTip(tr("Encoder quality preset. Higher is larger but better looking."));
    videoGrid->addWidget(m_qualityCombo, 2, 1);
    options->addWidget(video, 1, 0);

    auto* rate = named(new QGroupBox(tr("Frame Rate"), this), "m_frameRateGroup");
    auto* rateGrid = new QGridLayout(rate);
    rateGrid->setHorizontalSpacing(12);
    rateGrid->setVerticalSpacing(6);
    rateGrid->setContentsMargins(9, 6, 9, 9);
    // The frame-rate controller listens to this button alone, which works because both rate
    // buttons share the same parent and exclude each other.
    m_frameRateSource = named(new QRadioButton(tr("Same as source:"), rate), "m_framerateSource");
    m_frameRateSource->setToolTip(tr("Keep the source video's own frame rate."));
    m_sourceFrameRateLabel = named(new QLabel(rate), "m_sourceFrameRateLabel");
    m_frameRateCustom = named(new QRadioButton(tr("Custom frame rate:"), rate), "m_framerateCustom");
    m_frameRateCombo = named(new QComboBox(rate), "m_videoFrameRate");
    // Editable so that rates outside the presets can be typed. The controller adds the presets and
    // the validator in setup.
    m_frameRateCombo->setEditable(true);
    m_frameRateCombo->setMinimumWidth(80);
    m_frameRateCombo->setToolTip(
        tr("Output frame rate. Pick a preset or type one, including fractional rates such as 29.97."));
    rateGrid->addWidget(m_frameRateSource, 0, 0);
    rateGrid->addWidget(m_sourceFrameRateLabel, 0, 1);
    rateGrid->addWidget(m_frameRateCustom, 1, 0);
    rateGrid->addWidget(m_frameRateCombo, 1, 1);
    options->addWidget(rate, 1, 1);

    auto* audio = named(new QGroupBox(tr("Audio"), this), "m_audioGroup");
    auto* audioGrid = new QGridLayout(audio);
    audioGrid->setHorizontalSpacing(12);
    audioGrid->setVerticalSpacing(6);
    m_includeAudio = named(new QCheckBox(tr("Include audio track"), audio), "m_includeAudioCheck");
    m_includeAudio->setToolTip(tr("Mux the edited audio into the exported video."));
    audioGrid->addWidget(m_includeAudio, 0, 0, 1, 2);
    m_audioCodecLabel = named(new QLabel(tr("Format:"), audio), "m_audioCodecLabel");
    m_audioCodecCombo = named(new QComboBox(audio), "m_audioCodecCombo");
    m_audioCodecCombo->setMinimumWidth(150);
    m_audioCodecCombo->setToolTip(
        tr("Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file)."));
    audioGrid->addWidget(m_audioCodecLabel, 1, 0);
    audioGrid->addWidget(m_audioCodecCombo, 1, 1);
    m_audioBitrateLabel = named(new QLabel(tr("Bitrate:"), audio), "m_audioBitrateLabel");
    m_audioBitrateCombo = named(new QComboBox(audio), "m_audioBitrateCombo");
    m_audioBitrateCombo->setMinimumWidth(150);
    m_audioBitrateCombo->setToolTip(tr("Bitrate for the muxed AAC audio track (not used for lossless ALAC)."));
    audioGrid->addWidget(m_audioBitrateLabel, 2, 0);
    audioGrid->addWidget(m_audioBitrateCombo, 2, 1);
    options->addWidget(audio, 2, 0);
    layout->addLayout(options);

    auto* buttons = named(new QHBoxLayout, "horizontalLayout_Buttons");
    buttons->setSpacing(12);
    m_keepOpen = named(new SettingsCheckBox(this), "m_keepDialogOpen");
    buttons->addWidget(m_keepOpen);
    buttons->addStretch();
    m_exportNow = named(new QPushButton(tr("Export Now"), this), "m_exportNowButton");
    m_exportNow->setToolTip(tr("Export the video now."));
    m_exportNow->setDefault(true);
    buttons->addWidget(m_exportNow);
    m_help = named(new QPushButton(tr("Help"), this), "m_helpButtonMac");
    m_help->setToolTip(tr("Open the online manual for this dialog."));
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
}

// Shows the stored options first and connects the handlers afterwards. This order, together with
// the signal blockers, keeps the filling from writing back into m_options: adding the first item
// to an empty combo box already selects it and would otherwise count as a choice.
void ExportVideoDialog::populateControls()
{
    {
        const QSignalBlocker block(m_resolutionCombo);
        // The second argument is the number kept in m_options.resolution, and updateEnabledStates
        // compares it with 4 for the custom size. Entries can be reordered or retitled, but their
        // numbers have to stay, or stored options would select something else.
        m_resolutionCombo->addItem(tr("Same as source"), 0);
        m_resolutionCombo->addItem(tr("720p (HD)"), 1);
        m_resolutionCombo->addItem(tr("1080p (Full HD)"), 2);
        m_resolutionCombo->addItem(tr("2160p (4K)"), 3);
        m_resolutionCombo->addItem(tr("Custom…"), 4);
        selectData(m_resolutionCombo, m_options.resolution);
    }
    {
        const QSignalBlocker blockWidth(m_customWidth);
        const QSignalBlocker blockHeight(m_customHeight);
        m_customWidth->setValue(m_options.customSize.cx < 1 ? 1920 : int(m_options.customSize.cx));
        m_customHeight->setValue(m_options.customSize.cy < 1 ? 1080 : int(m_options.customSize.cy));
    }
    // setup adds the presets and the validator, and setFrameRate then shows the stored rate on top
    // of them. Nothing is emitted to m_options, because its handler is connected further down.
    m_frameRateController->setup();
    m_frameRateController->setFrameRate(m_options.frameRate);
    // Works before the content buttons are set, since it reads the content mode from m_options and
    // not from the buttons.
    refreshSourceLabel();
    {
        const QSignalBlocker block(m_qualityCombo);
        ExportRangeController::fillQualityCombo(m_qualityCombo, { 0, 1, 2, 3 });
        selectData(m_qualityCombo, m_options.quality);
    }
    {
        const QSignalBlocker blockCodec(m_audioCodecCombo);
        const QSignalBlocker blockBitrate(m_audioBitrateCombo);
        m_audioCodecCombo->addItem(tr("AAC (lossy)"), 0);
        m_audioCodecCombo->addItem(tr("ALAC (lossless)"), 1);
        selectData(m_audioCodecCombo, m_options.audioCodec);
        // The rate itself is the item data, so the stored number is in kbit/s and does not depend
        // on the position in the list.
        for (int rate : { 96, 128, 160, 192, 256, 320 })
            m_audioBitrateCombo->addItem(tr("%1 kbit/s").arg(rate), rate);
        selectData(m_audioBitrateCombo, m_options.audioBitrateKbps);
    }
    {
        const QSignalBlocker blockAudio(m_includeAudio);
        const QSignalBlocker blockEdited(m_editedRadio);
        const QSignalBlocker blockHeard(m_whatYouHearRadio);
        // Content mode 1 selects the played version, and any other stored value falls back to the
        // edited file.
        m_includeAudio->setChecked(m_options.includeAudio);
        (m_options.contentMode == 1 ? m_whatYouHearRadio : m_editedRadio)->setChecked(true);
    }
    m_swapDimensions->setIcon(createStandaloneThemedIcon(QStringLiteral("swap@2x.png")));
    // Called by hand because the blocked signals above could not trigger it. It uses m_options, so
    // it is right even before the handlers are connected.
    updateEnabledStates();

    // The index is -1 when nothing is selected, and that must not overwrite the option. The option
    // is stored before updateEnabledStates, which reads it from m_options.
    connect(m_resolutionCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_options.resolution = m_resolutionCombo->itemData(index).toInt();
        updateEnabledStates();
    });
    connect(m_qualityCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_options.quality = m_qualityCombo->itemData(index).toInt();
    });
    // A value of 0 means the source's own rate and is stored as it comes.
    connect(m_frameRateController, &ExportFrameRateController::frameRateChanged, this,
        [this](double fps) { m_options.frameRate = fps; });
    // Reads both fields each time, so width and height are stored as a pair whichever of them
    // changed.
    auto storeSize = [this] { m_options.customSize = { m_customWidth->value(), m_customHeight->value() }; };
    connect(m_customWidth, &QSpinBox::valueChanged, this, storeSize);
    connect(m_customHeight, &QSpinBox::valueChanged, this, storeSize);
    // Both values are read before either is written, otherwise the second field would get its own
    // value back. So 1920 × 1080 becomes 1080 × 1920.
    connect(m_swapDimensions, &QToolButton::clicked, this, [this, storeSize] {
        const int width = m_customWidth->value();
        const int height = m_customHeight->value();
        {
            // Blocked so that no intermediate size, such as 1080 × 1080, gets stored between the
            // two assignments.
            const QSignalBlocker blockWidth(m_customWidth);
            const QSignalBlocker blockHeight(m_customHeight);
            m_customWidth->setValue(height);
            m_customHeight->setValue(width);
        }
        // Stores once after the swap. It reads the spin boxes again, so the option matches what
        // they show.
        storeSize();
    });
    connect(m_includeAudio, &QCheckBox::toggled, this, [this](bool on) {
        m_options.includeAudio = on;
        updateEnabledStates();
    });
    // The codec decides whether a bitrate applies, so the enabled states have to follow this
    // choice. The bitrate handler below changes nothing but its own option.
    connect(m_audioCodecCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_options.audioCodec = m_audioCodecCombo->itemData(index).toInt();
        updateEnabledStates();
    });
    connect(m_audioBitrateCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_options.audioBitrateKbps = m_audioBitrateCombo->itemData(index).toInt();
    });
    for (QRadioButton* radio : { m_editedRadio, m_whatYouHearRadio })
        connect(radio, &QRadioButton::toggled, this, [this] {
            // One click toggles both buttons, so this runs twice. It asks for the button's state
            // and ignores which signal came, so the last run leaves the right mode. The label
            // follows because the played version can change the effective frame rate.
            m_options.contentMode = m_whatYouHearRadio->isChecked() ? 1 : 0;
            refreshSourceLabel();
        });
}

// Derives the states from m_options and not from the widgets, so a handler has to store its value
// before calling this. It is safe to repeat, since it changes no option.
void ExportVideoDialog::updateEnabledStates()
{
    const bool custom = m_options.resolution == 4;
    for (QWidget* widget : std::initializer_list<QWidget*> {
             m_customSizeLabel, m_customWidth, m_customTimes, m_customHeight, m_swapDimensions })
        widget->setEnabled(custom);
    m_audioCodecLabel->setEnabled(m_options.includeAudio);
    m_audioCodecCombo->setEnabled(m_options.includeAudio);
    // The bitrate applies to codec 0, AAC. With ALAC, or with the audio track switched off, both
    // bitrate controls are greyed out but keep their selection.
    const bool bitrate = m_options.includeAudio && m_options.audioCodec == 0;
    m_audioBitrateLabel->setEnabled(bitrate);
    m_audioBitrateCombo->setEnabled(bitrate);
}

// Collects what the label needs from the host, the target and the content mode. The guard covers a
// call that comes before the constructor has created the controller.
void ExportVideoDialog::refreshSourceLabel()
{
    if (!m_frameRateController)
        return;
    ExportHost* host = ExportHost::installed();
    // The host is asked for a video interface just when there is a target, and the result may be
    // null for a document without one.
    VideoExportTarget* video = host && target() ? host->videoTargetFor(target()) : nullptr;
    // The playback speed counts for the played version alone. The edited file is exported at its
    // original speed, so the label then shows the plain source rate.
    const double speed = m_options.contentMode == 1 && host ? host->playbackSpeed() : 1.0;
    // A missing video interface is passed on as rate 0, which the controller shows as "(no source
    // video)", the same text as for no document.
    m_frameRateController->updateSourceLabel(target() != nullptr, video ? video->videoFrameRate() : 0.0, speed);
}

// The options belong to the dialog and stay the same for another target. The source rate does not,
// so its label is refreshed.
void ExportVideoDialog::targetChanged() { refreshSourceLabel(); }

// Returns null when there is no host or no active target, even if a dialog is already open.
// Otherwise it returns the visible dialog, either the existing one or a new one.
ExportVideoDialog* ExportVideoDialog::showDialog()
{
    ExportHost* host = ExportHost::installed();
    if (!host || !host->activeTarget())
        return nullptr;
    if (s_instance) {
        // showNormal brings back a minimized window, and activating and raising it puts it in
        // front of the others with the keyboard focus.
        s_instance->show();
        s_instance->showNormal();
        s_instance->activateWindow();
        s_instance->raise();
        return s_instance;
    }
    // The constructor registers the new dialog in s_instance, so nothing has to be stored here.
    // The main window becomes its parent and deletes it at the latest with itself.
    auto* dialog = new ExportVideoDialog(host->mainWindow());
    dialog->show();
    return dialog;
}

QString ExportVideoDialog::missingFolderMessage() const { return tr("Please specify a folder for exporting video."); }

// Hands over the whole record at once, including the settings the handlers have collected. Without
// a host the changes last as long as the dialog.
void ExportVideoDialog::storeOptions()
{
    if (ExportHost* host = ExportHost::installed())
        host->setVideoExportOptions(m_options);
}

// Checks the document, then its video, and gives up with a message and false before any file is
// touched. After that the result is whatever writeExportFile reports.
bool ExportVideoDialog::doExport()
{
    ExportHost* host = ExportHost::installed();
    ExportTarget* document = target();
    if (!document) {
        QMessageBox::warning(this, tr("Export Video"), tr("There is no open recording to export."), QMessageBox::Ok);
        return false;
    }
    // A missing host, a target without a video interface and an interface without a video all end
    // in the same message.
    VideoExportTarget* video = host ? host->videoTargetFor(document) : nullptr;
    if (!video || !video->hasVideo()) {
        QMessageBox::warning(this, tr("Export Video"), tr("This session has no video to export."), QMessageBox::Ok);
        return false;
    }
    // Forward slashes are Qt's internal form, and the same string is used for both the outer and
    // the inner call below.
    const QString path = QDir::fromNativeSeparators(m_fileNamesController->outputFilePath());
    // Range and options are fixed here, before the export starts. The options are a copy, so a
    // control changed while the progress window is up does not alter the running export.
    const FrameRange range = exportFrameRange();
    const Options::VideoExportOptions options = m_options;
    // The outer callback supplies the progress dialog, and the inner one supplies the file that
    // exportVideo has to write, which need not be the final path. Both capture local variables by
    // reference, so they must have finished when this method returns and must not be kept for
    // later.
    return writeExportFile(path, [&](FileProgressDialog& progress) {
        return ExportFileReplacement::writeThroughTemporary(
            path, [&](const std::string& file) { return video->exportVideo(file, &progress, options, range); },
            &progress);
    }, tr("There was an error exporting the video: %1"));
}
