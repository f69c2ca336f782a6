/*
 * Lets the user export the application window or chosen views as an image or, in a second mode, as
 * a video. The choices live in one options record, taken from the image host. Clicks on the area
 * controls, list changes and target changes lead to updateAreaAndSize, which copies the controls
 * into the record before it measures the area. An export checks the input, stores the options,
 * then hides or closes the dialog around the host's work. A view resize is requested and then
 * followed by a timer, which may ask again.
 */
#include "Dialogs/Export/Image/ExportImageDialog.h"

#include "Dialogs/Export/Base/ExportDialogBase.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Base/ExportHotkeyDialog.h"
#include "Dialogs/Export/Base/ExportRangeController.h"
#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Image/ImageExportHost.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/Image/ImageFormatController.h"
#include "Dialogs/Export/Image/SetWindowSizeDialog.h"
#include "Dialogs/Export/Video/ExportFrameRateController.h"
#include "Dialogs/Export/Video/VideoExportTarget.h"
#include "Profiles/HotkeyTable.h"
#include "Widgets/Controls/CheckableItemDelegate.h"
#include "Widgets/Controls/ClickableLabel.h"
#include "Widgets/Controls/SettingsCheckBox.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Windows/WindowOpacityScope.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Set by the constructor and cleared by the destructor, so that showDialog can reuse the open
// dialog and can test the pointer again right after deleting a dialog of the other mode.
ExportImageDialog* s_instance = nullptr;

constexpr int imageExportCommand = HotkeyTable::kScreenshotHotkey;
// The same bit as in the "Vowel Chart" row below (29). The two must change together, or the
// highlight would follow another view.
constexpr uint32_t vowelChartBit = 1u << 29;
constexpr int separatorMark = -1;

// Rows in order; the separator stands before "Entire Analyzer Area".
constexpr std::array<ExportImageDialog::ViewRow, 12> viewRows { {
    { 13, "Spectrogram", 24 },
    { 14, "Spectrum", 25 },
    { 17, "Scales", 26 },
    { 3, "Timeline", 3 },
    { 7, "Waveform", 7 },
    { 0, "Piano", 0 },
    { 1, "Staff View", 1 },
    { 12, "Video", 11 },
    { 20, "Color Legend", 28 },
    { separatorMark, nullptr, 0 },
    { 8, "Entire Analyzer Area", 8 },
    { 19, "Vowel Chart", 29 },
} };

int roundHalfAway(double value) { return int(std::lround(value)); }

// Shows the text in the read-only field, which is made wide enough for all of it.
void showWholeText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    // The style works out the frame from this option, so it has to describe the field as it is
    // painted. A field without a frame needs a line width of 0, or room for a frame would be
    // added.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth
        = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    // With a text advance of 70 pixels and no text margins, the contents come to 70 + 4 + 1 = 75
    // pixels, to which the style adds the frame. A shorter text lowers the minimum width again.
    const QFontMetrics metrics(field->font());
    const QMargins margins = field->textMargins();
    // The field's own margin of 2 pixels on each side, and the cursor's pixel.
    const int textWidth = metrics.horizontalAdvance(text) + margins.left() + margins.right() + 2 * 2 + 1;
    field->setMinimumWidth(
        field->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, metrics.height()), field)
            .width());
}

ImageExportHost* imageHost() { return ImageExportHost::installed(); }
ExportHost* exportHost() { return ExportHost::installed(); }

// Used when no image host is installed, so that m_record is never null. Being static, it keeps the
// choices from one dialog to the next until the program ends.
Options::ImageExportOptions& fallbackRecord()
{
    static Options::ImageExportOptions record;
    return record;
}

} // namespace

// The steps build on each other: the widgets come before the controllers that take them, the
// format controller before the file name controller that needs its extensions and filter, and the
// frame rate controller before applyMode, which uses it. The list and the area buttons are
// connected after loadControls, so that filling the form starts no update through them.
ExportImageDialog::ExportImageDialog(QWidget* parent, bool videoMode)
    : ModelessDialog(parent)
    , m_videoMode(videoMode)
{
    m_record = imageHost() ? &imageHost()->imageOptions() : &fallbackRecord();
    if (ExportHost* host = exportHost())
        m_target = host->activeTarget();
    s_instance = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ExportImageDialog"));
    buildForm();
    applyTexts();

    m_openDestFolder->bind(QStringLiteral("ExportImageDialog/OpenDestFolder"), true);
    ExportDialogBase::setupKeepOpenCheckBox(m_keepOpen, QStringLiteral("ExportImageDialog/KeepOpen"));

    m_formatController = std::make_unique<ImageFormatController>(
        this, m_formatCombo, m_qualityLabel, m_qualityCombo, m_record);
    m_formatController->init();

    ExportFileNamesController::Widgets widgets;
    widgets.folderCombo = m_outputFolder;
    widgets.selectFolderButton = m_selectFolder;
    widgets.useRecordingFolderCheck = m_useRecordingFolder;
    widgets.openFolderCheckBox = m_openDestFolder;
    widgets.fileNameEdit = m_fileName;
    widgets.browseFileButton = m_selectFileName;
    widgets.useRecordingNameCheck = m_useFileName;
    // Video exports keep their folder and name in videoOutput, apart from the image names, which
    // are the base part of the record itself. The cast gives both branches of the conditional one
    // pointer type.
    ExportFileNames* names = m_videoMode ? &m_record->videoOutput : static_cast<ExportFileNames*>(m_record);
    m_fileNames = std::make_unique<ExportFileNamesController>(this, widgets, names,
        m_videoMode ? &m_videoFolderHistory : &m_imageFolderHistory,
        Options::ImageExportOptions::extensionForFormat(m_record->imageFormat),
        m_formatController->allowedExtensions(), m_formatController->fileDialogFilter(),
        m_videoMode ? tr("video") : tr("image"));

    ExportRangeController::fillQualityCombo(m_videoQuality, { 0, 1, 2, 3 });
    ExportRangeController::selectNearestData(m_videoQuality, m_record->videoQuality);

    ExportRangeController::Widgets range;
    range.groupBox = m_rangeGroup;
    range.selectedRadio = m_selectedRange;
    range.visibleRadio = m_visibleRange;
    range.entireRadio = m_entireRange;
    range.buttonGroup = m_rangeButtons;
    range.selectedLabel = m_selectedRangeLabel;
    range.visibleLabel = m_visibleRangeLabel;
    range.entireLabel = m_entireRangeLabel;
    m_rangeController = std::make_unique<ExportRangeController>(this, range);
    m_rangeController->connectButtons();

    // freqViewRangeChanged restarts this timer on each change, so a scroll or zoom refreshes the
    // range once, 50 ms after its last step.
    m_rangeRefreshTimer.setSingleShot(true);
    m_rangeRefreshTimer.setInterval(50);
    connect(&m_rangeRefreshTimer, &QTimer::timeout, this, &ExportImageDialog::refreshVideoRange);
    // Repeats until stopped: onSetSizeClicked starts it to follow a view resize, and
    // stopResizeTracking ends it.
    m_resizeTimer.setInterval(150);
    connect(&m_resizeTimer, &QTimer::timeout, this, &ExportImageDialog::onResizeTimer);

    setListenedTarget(m_target);
    // The file name controller was created with the image format's extension in both modes. This
    // call switches it to mp4 for video, before loadControls fills in the name.
    updateFileTypes();
    loadControls();

    ExportDialogBase::setShortcutButtonText(m_exportWithHotkey, imageExportCommand);
    connect(m_help, &QPushButton::clicked, this, [this] {
        DialogHelpButton::openHelp(
            m_videoMode ? QStringLiteral("ref-io-export-view-video") : QStringLiteral("ref-io-export-image"), this);
    });
    setWindowFlags(windowFlags() | Qt::Tool);

    m_frameRateController = std::make_unique<ExportFrameRateController>(
        this, m_frameRateSource, m_frameRateCustom, m_frameRateCombo, m_sourceFrameRateLabel);
    m_frameRateController->setup();
    m_frameRateController->setFrameRate(m_record->videoFrameRate);

    // Shows and hides groups, which changes the height that loadControls has already fixed;
    // applyMode therefore ends by fixing it again.
    applyMode();

    connect(m_exportNow, &QPushButton::clicked, this, &ExportImageDialog::onExportNowClicked);
    connect(m_viewList, &QListWidget::itemChanged, this, &ExportImageDialog::onViewItemChanged);
    // A click that changes a check mark can emit both signals and run the slot twice. The second
    // run finds the new bits already in the record and opens no view again. A click that changes
    // no mark still switches to the selected views mode.
    connect(m_viewList, &QListWidget::itemClicked, this, &ExportImageDialog::onViewItemChanged);
    // These connections use clicked, which setChecked does not emit, so the setChecked calls in
    // loadControls and onViewItemChanged do not lead back here. The casts give the list one
    // element type.
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(m_exportEntireWindow),
             static_cast<QAbstractButton*>(m_exportSelectedViews), static_cast<QAbstractButton*>(m_includeMenu) })
        connect(button, &QAbstractButton::clicked, this, &ExportImageDialog::updateAreaAndSize);
    connect(m_exportWithHotkey, &QPushButton::clicked, this, &ExportImageDialog::onShortcutButtonClicked);
    connect(m_setSize, &QPushButton::clicked, this, &ExportImageDialog::onSetSizeClicked);
    connect(m_checkAll, &ClickableLabel::clicked, this, &ExportImageDialog::onCheckAllClicked);
    connect(m_checkNone, &ClickableLabel::clicked, this, &ExportImageDialog::onCheckNoneClicked);
    connect(m_fileNames.get(), &ExportFileNamesController::fileNameChanged, this, [this](bool request) {
        if (request)
            m_fileNames->updateFileNameFromSession(currentTarget());
    });
    connect(m_fileNames.get(), &ExportFileNamesController::outputFolderChanged, this, [this](bool request) {
        if (request)
            m_fileNames->updateFolderFromSession(currentTarget());
    });
    // This connection and the next form a pair: a typed extension selects the matching image
    // format, and a chosen format rewrites the extension. In video mode typed text leaves the
    // image format alone.
    connect(m_fileNames.get(), &ExportFileNamesController::extensionTyped, this, [this](const QString& extension) {
        if (!m_videoMode && m_formatController->selectFormatForExtension(extension))
            relayout();
    });
    connect(m_formatController.get(), &ImageFormatController::formatChanged, this, [this](int format) {
        m_fileNames->setExtension(Options::ImageExportOptions::extensionForFormat(format));
        relayout();
    });
    // The chosen range goes into the record at once, which is why storeOptions does not write it.
    connect(m_rangeController.get(), &ExportRangeController::rangeChanged, this,
        [this] { m_record->videoRange = m_rangeController->currentRange(); });
    if (ImageExportHost* host = imageHost())
        host->watchAreaChanges(this, [this] { updateAreaAndSize(); });
}

ExportImageDialog::~ExportImageDialog()
{
    s_instance = nullptr;
    ExportHost* host = exportHost();
    // While the host shuts down, the target and the image host are left alone. Otherwise, and also
    // when there is no export host, the listener must be removed, or the target would go on
    // calling a deleted dialog.
    if (!host || !host->isShuttingDown()) {
        if (m_listenedTarget)
            m_listenedTarget->removeRangeListener(this);
        if (ImageExportHost* image = imageHost()) {
            image->setVowelChartHighlight(false);
            image->hideExportOverlay();
        }
    }
}

ExportImageDialog* ExportImageDialog::instance() { return s_instance; }

// A dialog of the other mode is deleted, not converted. Its destructor clears s_instance, so the
// second test then fails and a new dialog is built. A dialog of the same mode is updated and
// brought to the front; showNormal also restores it if it was minimised.
void ExportImageDialog::showDialog(bool videoMode)
{
    if (s_instance && s_instance->m_videoMode != videoMode)
        delete s_instance;
    if (s_instance) {
        ExportImageDialog* dialog = s_instance;
        dialog->updateFileTypes();
        if (ExportTarget* target = dialog->currentTarget())
            dialog->m_fileNames->updateFileNameFromSession(target);
        dialog->applyMode();
        dialog->setWindowOpacity(1.0);
        dialog->show();
        dialog->showNormal();
        dialog->activateWindow();
        dialog->raise();
    } else {
        ExportHost* host = exportHost();
        auto* dialog = new ExportImageDialog(host ? host->mainWindow() : nullptr, videoMode);
        dialog->show();
    }
    // The area is measured from the event loop, after the window has been shown. The dialog may be
    // closed and deleted before that happens, hence the QPointer both as the timer's context and
    // inside the lambda.
    QPointer<ExportImageDialog> shown = s_instance;
    QTimer::singleShot(0, shown, [shown] {
        if (shown)
            shown->updateAreaAndSize();
    });
}

// Creates the widgets and layouts but loads no values. Labels that are kept in no member get their
// text here, because applyTexts could not reach them. The member widgets must all be created here,
// as applyTexts and loadControls use them without a null check.
void ExportImageDialog::buildForm()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(12, 8, 12, 8);
    auto* row = new QHBoxLayout;
    top->addLayout(row);

    m_areaGroup = new QGroupBox(this);
    m_areaGroup->setObjectName(QStringLiteral("groupBox_ExportArea"));
    auto* area = new QVBoxLayout(m_areaGroup);
    auto* entireRow = new QHBoxLayout;
    m_exportEntireWindow = new QRadioButton(m_areaGroup);
    m_exportEntireWindow->setObjectName(QStringLiteral("m_exportEntireWindowControl"));
    m_includeMenu = new QCheckBox(m_areaGroup);
    m_includeMenu->setObjectName(QStringLiteral("m_includeMenu"));
    entireRow->addWidget(m_exportEntireWindow);
    entireRow->addWidget(m_includeMenu);
    entireRow->addStretch();
    area->addLayout(entireRow);
    m_exportSelectedViews = new QRadioButton(m_areaGroup);
    m_exportSelectedViews->setObjectName(QStringLiteral("m_exportSelectedViewsControl"));
    area->addWidget(m_exportSelectedViews);
    m_viewList = new QListWidget(m_areaGroup);
    m_viewList->setObjectName(QStringLiteral("m_exportAreasControl"));
    m_viewList->setAlternatingRowColors(true);
    m_viewList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckableItemDelegate::install(m_viewList);
    area->addWidget(m_viewList);
    auto* checkRow = new QHBoxLayout;
    auto* checkLabel = new QLabel(tr("Check:"), m_areaGroup);
    checkLabel->setObjectName(QStringLiteral("label_4"));
    m_checkAll = new ClickableLabel(m_areaGroup);
    m_checkAll->setObjectName(QStringLiteral("m_checkAllLabel"));
    m_checkNone = new ClickableLabel(m_areaGroup);
    m_checkNone->setObjectName(QStringLiteral("m_checkNoneLabel"));
    for (ClickableLabel* label : { m_checkAll, m_checkNone }) {
        QFont font = label->font();
        font.setWeight(QFont::Bold);
        label->setFont(font);
    }
    checkRow->addWidget(checkLabel);
    checkRow->addWidget(m_checkAll);
    checkRow->addWidget(m_checkNone);
    checkRow->addStretch();
    area->addLayout(checkRow);
    auto* sizeRow = new QHBoxLayout;
    auto* sizeLabel = new QLabel(tr("Image Size:"), m_areaGroup);
    sizeLabel->setObjectName(QStringLiteral("label"));
    m_sizeField = new QLineEdit(m_areaGroup);
    m_sizeField->setObjectName(QStringLiteral("m_originalSizeControl"));
    m_sizeField->setReadOnly(true);
    m_setSize = new QPushButton(m_areaGroup);
    m_setSize->setObjectName(QStringLiteral("m_setSizeControl"));
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_sizeField);
    sizeRow->addWidget(m_setSize);
    area->addLayout(sizeRow);
    row->addWidget(m_areaGroup);

    m_outputGroup = new QGroupBox(this);
    m_outputGroup->setObjectName(QStringLiteral("groupBox_OutputFiles"));
    auto* output = new QGridLayout(m_outputGroup);
    auto* folderLabel = new QLabel(tr("Output Folder:"), m_outputGroup);
    folderLabel->setObjectName(QStringLiteral("label_2"));
    m_outputFolder = new QComboBox(m_outputGroup);
    m_outputFolder->setObjectName(QStringLiteral("m_outputFolderControl"));
    m_outputFolder->setEditable(true);
    m_selectFolder = new QPushButton(QStringLiteral("…"), m_outputGroup);
    m_selectFolder->setObjectName(QStringLiteral("m_selectOutputFolderControl"));
    m_selectFolder->setMaximumWidth(30);
    output->addWidget(folderLabel, 0, 0);
    output->addWidget(m_outputFolder, 0, 1);
    output->addWidget(m_selectFolder, 0, 2);
    auto* folderChecks = new QHBoxLayout;
    m_useRecordingFolder = new QCheckBox(m_outputGroup);
    m_useRecordingFolder->setObjectName(QStringLiteral("m_useRecordingFolderControl"));
    m_openDestFolder = new SettingsCheckBox(m_outputGroup);
    m_openDestFolder->setObjectName(QStringLiteral("m_openDestFolder"));
    folderChecks->addWidget(m_useRecordingFolder);
    folderChecks->addWidget(m_openDestFolder);
    output->addLayout(folderChecks, 1, 1, 1, 2);
    auto* nameLabel = new QLabel(tr("File Name:"), m_outputGroup);
    nameLabel->setObjectName(QStringLiteral("label_3"));
    m_fileName = new QLineEdit(m_outputGroup);
    m_fileName->setObjectName(QStringLiteral("m_imageNameCtrl"));
    m_selectFileName = new QPushButton(QStringLiteral("…"), m_outputGroup);
    m_selectFileName->setObjectName(QStringLiteral("m_selectFilenameControl"));
    m_selectFileName->setMaximumWidth(30);
    output->addWidget(nameLabel, 2, 0);
    output->addWidget(m_fileName, 2, 1);
    output->addWidget(m_selectFileName, 2, 2);
    m_useFileName = new QCheckBox(m_outputGroup);
    m_useFileName->setObjectName(QStringLiteral("m_useFilenameControl"));
    output->addWidget(m_useFileName, 3, 1, 1, 2);

    // One two-by-two grid serves both modes: time range and frame rate above, video settings and
    // image format below. applyMode shows the first three for video and the last one for images.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(12);
    groups->setVerticalSpacing(20);
    groups->setContentsMargins(20, 0, 0, 0);
    m_rangeGroup = new QGroupBox(m_outputGroup);
    m_rangeGroup->setObjectName(QStringLiteral("m_videoRangeGroup"));
    auto* rangeGrid = new QGridLayout(m_rangeGroup);
    m_rangeButtons = new QButtonGroup(m_rangeGroup);
    m_rangeButtons->setObjectName(QStringLiteral("m_videoRangeButtonGroup"));
    // Holds the addresses of the members, so that one loop can create and store the three pairs.
    // The row index also becomes the button's id in the group: 0 for the selected range, 1 for the
    // visible one and 2 for the entire recording.
    const std::array<std::pair<QRadioButton**, QLabel**>, 3> rangeRows { {
        { &m_selectedRange, &m_selectedRangeLabel },
        { &m_visibleRange, &m_visibleRangeLabel },
        { &m_entireRange, &m_entireRangeLabel },
    } };
    const char* radioNames[3] = { "m_videoSelectedRange", "m_videoVisibleRange", "m_videoEntireRange" };
    for (int i = 0; i < 3; ++i) {
        *rangeRows[size_t(i)].first = new QRadioButton(m_rangeGroup);
        (*rangeRows[size_t(i)].first)->setObjectName(QString::fromLatin1(radioNames[i]));
        *rangeRows[size_t(i)].second = new QLabel(m_rangeGroup);
        (*rangeRows[size_t(i)].second)->setObjectName(QString::fromLatin1(radioNames[i]) + QStringLiteral("Label"));
        m_rangeButtons->addButton(*rangeRows[size_t(i)].first, i);
        rangeGrid->addWidget(*rangeRows[size_t(i)].first, i, 0);
        rangeGrid->addWidget(*rangeRows[size_t(i)].second, i, 1);
    }
    groups->addWidget(m_rangeGroup, 0, 0);

    m_frameRateGroup = new QGroupBox(m_outputGroup);
    m_frameRateGroup->setObjectName(QStringLiteral("m_videoFrameRateGroup"));
    auto* rateGrid = new QGridLayout(m_frameRateGroup);
    m_frameRateSource = new QRadioButton(m_frameRateGroup);
    m_frameRateSource->setObjectName(QStringLiteral("m_framerateSource"));
    m_sourceFrameRateLabel = new QLabel(m_frameRateGroup);
    m_sourceFrameRateLabel->setObjectName(QStringLiteral("m_sourceFrameRateLabel"));
    m_frameRateCustom = new QRadioButton(m_frameRateGroup);
    m_frameRateCustom->setObjectName(QStringLiteral("m_framerateCustom"));
    m_frameRateCombo = new QComboBox(m_frameRateGroup);
    m_frameRateCombo->setObjectName(QStringLiteral("m_videoFrameRate"));
    m_frameRateCombo->setEditable(true);
    m_frameRateCombo->setMinimumWidth(80);
    rateGrid->addWidget(m_frameRateSource, 0, 0);
    rateGrid->addWidget(m_sourceFrameRateLabel, 0, 1);
    rateGrid->addWidget(m_frameRateCustom, 1, 0);
    rateGrid->addWidget(m_frameRateCombo, 1, 1);
    groups->addWidget(m_frameRateGroup, 0, 1);

    m_videoSettingsGroup = new QGroupBox(m_outputGroup);
    m_videoSettingsGroup->setObjectName(QStringLiteral("m_videoSettingsGroup"));
    auto* videoRow = new QHBoxLayout(m_videoSettingsGroup);
    auto* videoQualityLabel = new QLabel(tr("Quality:"), m_videoSettingsGroup);
    videoQualityLabel->setObjectName(QStringLiteral("label_VideoQuality"));
    m_videoQuality = new QComboBox(m_videoSettingsGroup);
    m_videoQuality->setObjectName(QStringLiteral("m_videoQualityCombo"));
    videoRow->addWidget(videoQualityLabel);
    videoRow->addWidget(m_videoQuality);
    groups->addWidget(m_videoSettingsGroup, 1, 0);

    m_formatGroup = new QGroupBox(m_outputGroup);
    m_formatGroup->setObjectName(QStringLiteral("m_imageFormatGroup"));
    auto* formatRow = new QHBoxLayout(m_formatGroup);
    auto* formatLabel = new QLabel(tr("Format:"), m_formatGroup);
    formatLabel->setObjectName(QStringLiteral("label_ImageFormat"));
    m_formatCombo = new QComboBox(m_formatGroup);
    m_formatCombo->setObjectName(QStringLiteral("m_imageFormatCombo"));
    m_qualityLabel = new QLabel(tr("Quality:"), m_formatGroup);
    m_qualityLabel->setObjectName(QStringLiteral("m_imageQualityLabel"));
    m_qualityCombo = new QComboBox(m_formatGroup);
    m_qualityCombo->setObjectName(QStringLiteral("m_imageQualityCombo"));
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_formatCombo);
    formatRow->addWidget(m_qualityLabel);
    formatRow->addWidget(m_qualityCombo);
    groups->addWidget(m_formatGroup, 1, 1);
    output->addLayout(groups, 4, 0, 1, 3);
    row->addWidget(m_outputGroup);

    auto* bottom = new QHBoxLayout;
    m_keepOpen = new SettingsCheckBox(this);
    m_keepOpen->setObjectName(QStringLiteral("m_keepDialogOpen"));
    m_exportNow = new QPushButton(this);
    m_exportNow->setObjectName(QStringLiteral("m_exportNowButton"));
    m_exportNow->setDefault(true);
    m_exportWithHotkey = new QPushButton(this);
    m_exportWithHotkey->setObjectName(QStringLiteral("m_exportWithHotkeyButton"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("m_helpButtonWin"));
    bottom->addWidget(m_keepOpen);
    bottom->addStretch();
    bottom->addWidget(m_exportNow);
    bottom->addWidget(m_exportWithHotkey);
    bottom->addWidget(m_help);
    top->addLayout(bottom);
}

// Runs once, after buildForm. The window title set here is replaced by applyMode, which also gives
// the export button and the output group their texts for the mode. The shortcut button gets its
// text from setShortcutButtonText in the constructor.
void ExportImageDialog::applyTexts()
{
    setWindowTitle(tr("Export Image"));
    m_areaGroup->setTitle(tr("Export Area"));
    m_exportEntireWindow->setText(tr("Entire window"));
    m_exportEntireWindow->setToolTip(tr("Export the whole application window."));
    m_includeMenu->setText(tr("With menu"));
    m_includeMenu->setToolTip(tr("Include the menu bar in the export."));
    m_exportSelectedViews->setText(tr("Selected views:"));
    m_exportSelectedViews->setToolTip(tr("Export only the views selected in the list below."));
    m_viewList->setToolTip(tr("Select which views are included in the export."));
    m_checkAll->setText(tr("all"));
    m_checkAll->setToolTip(tr("Select all views."));
    m_checkNone->setText(tr("none"));
    m_checkNone->setToolTip(tr("Deselect all views."));
    m_sizeField->setToolTip(tr("Size in pixels of the area that will be exported."));
    m_setSize->setText(tr("Set Size…"));
    m_setSize->setToolTip(tr("Resize the window or selected views to an exact pixel size."));
    m_useRecordingFolder->setText(tr("Use location of current recording"));
    m_openDestFolder->setText(tr("Open folder on export"));
    m_useFileName->setText(tr("Use name of current recording"));
    m_rangeGroup->setTitle(tr("Exported Time Range"));
    m_selectedRange->setText(tr("Selected range:"));
    m_visibleRange->setText(tr("Visible range:"));
    m_entireRange->setText(tr("Entire recording:"));
    m_frameRateGroup->setTitle(tr("Frame Rate"));
    m_frameRateSource->setText(tr("Same as source:"));
    m_frameRateCustom->setText(tr("Custom frame rate:"));
    m_videoSettingsGroup->setTitle(tr("Video Settings"));
    // Looked up in the context of ExportVideoDialog, so that the translation for that dialog
    // serves here too; tr would search this class's own context.
    m_videoQuality->setToolTip(QCoreApplication::translate(
        "ExportVideoDialog", "Encoder quality preset. Higher is larger but better looking."));
    m_formatGroup->setTitle(tr("Format"));
    m_formatCombo->setToolTip(
        tr("File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller."));
    m_qualityCombo->setToolTip(tr("Compression quality. Higher is larger but sharper."));
    m_exportNow->setToolTip(m_videoMode ? tr("Export the video now.") : tr("Export the image now."));
    m_exportWithHotkey->setToolTip(
        tr("Set up a keyboard shortcut that exports an image without opening this dialog."));
    m_help->setText(tr("Help"));
}

// A sourceMode other than 1 selects the entire window. The radio buttons, the menu box and the
// list must be filled before updateAreaAndSize runs, because it writes the controls back into the
// record and would otherwise replace the stored choice with that of an empty form.
void ExportImageDialog::loadControls()
{
    m_viewList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (m_record->sourceMode == 1 ? m_exportSelectedViews : m_exportEntireWindow)->setChecked(true);
    m_includeMenu->setChecked(m_record->includeMenu);
    fillViewList(m_record->sourceWindows);
    m_fileNames->connectWidgets();
    m_fileNames->loadFolderHistory();
    m_fileNames->updateFolderFromSession(currentTarget());
    m_fileNames->updateFileNameFromSession(currentTarget());
    updateAreaAndSize();
    // Selects the name without its extension, ready to be typed over: in "take.1.png" the last dot
    // is at index 6, so "take.1" is selected. A name without a dot gets neither selection nor
    // focus.
    const QString name = m_fileName->text();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        m_fileName->setSelection(0, dot);
        m_fileName->setFocus(Qt::OtherFocusReason);
    }
    // When no geometry is restored, the dialog is centred from the event loop, after the size has
    // been set below and by the rest of the constructor. With a free area of 1920 x 1040 at the
    // origin and a dialog of 800 x 500, the centres (959, 519) and (399, 249) give the position
    // (560, 270).
    if (!restoreWindowGeometry(this))
        QTimer::singleShot(0, this, [this] {
            if (QScreen* screen = this->screen())
                move(screen->availableGeometry().center() - rect().center());
        });
    adjustSize();
    setFixedHeight(layout()->sizeHint().height());
}

void ExportImageDialog::fillViewList(uint32_t bits)
{
    // Adding items and setting their check marks can emit itemChanged. If that reached
    // onViewItemChanged, the half-filled list would be stored as the user's choice.
    QSignalBlocker blocker(m_viewList);
    m_viewList->clear();
    int viewRowsCount = 0;
    int separators = 0;
    for (const ViewRow& row : viewRows) {
        if (row.viewId == separatorMark) {
            ++separators;
            // Two items make one separator, so the alternating row colours carry on across it: the
            // views before and after it stand in rows 8 and 11, one even and one odd. Without
            // flags the items are not checkable, which is how the loops over the list know to skip
            // them.
            for (int i = 0; i < 2; ++i) {
                auto* item = new QListWidgetItem(m_viewList);
                item->setFlags(Qt::NoItemFlags);
                item->setSizeHint(QSize(0, 2));
                auto* line = new QFrame(m_viewList);
                line->setFrameShape(QFrame::HLine);
                line->setFrameShadow(QFrame::Sunken);
                m_viewList->setItemWidget(item, line);
            }
            continue;
        }
        ++viewRowsCount;
        ImageExportHost* host = imageHost();
        // The host's name for the view comes first. Without a host, or when it returns an empty
        // name, the name from the table is translated instead.
        const QString name = host ? host->viewName(row.viewId) : QString();
        auto* item = new QListWidgetItem(name.isEmpty() ? tr(row.name) : name, m_viewList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A row's bit and its view id are different numbers: the first row has view id 13 and bit
        // 24, so its mask is 0x01000000. The mask is kept under UserRole for the record, and the
        // id under UserRole + 1 for calls to the host.
        item->setCheckState((bits & (1u << row.bit)) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, 1u << row.bit);
        item->setData(Qt::UserRole + 1, row.viewId);
    }
    // The scroll bar is off, so the height has to follow the number of rows. Row 0 is a view and
    // stands for the others: with a hint of 19 pixels, 11 views and one separator give 11 * 20 + 2
    // = 222.
    const int rowHeight = m_viewList->sizeHintForRow(0) + 1;
    m_viewList->setFixedHeight(viewRowsCount * rowHeight + 2 * separators);
}

// Joins the masks of the checked rows: bits 24 and 0 give 0x01000001. With nothing checked the
// result is 0, which canExport refuses in the selected views mode.
uint32_t ExportImageDialog::checkedViewMask() const
{
    uint32_t mask = 0;
    for (int i = 0; i < m_viewList->count(); ++i) {
        const QListWidgetItem* item = m_viewList->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            mask |= item->data(Qt::UserRole).toUInt();
    }
    return mask;
}

// Fits the form to the mode and the current target. It uses the frame rate controller, so that
// must exist already. relayout comes last because the visible groups and the texts decide the
// height.
void ExportImageDialog::applyMode()
{
    m_frameRateGroup->setVisible(m_videoMode);
    m_rangeGroup->setVisible(m_videoMode);
    m_videoSettingsGroup->setVisible(m_videoMode);
    m_formatGroup->setVisible(!m_videoMode);
    m_exportWithHotkey->setVisible(!m_videoMode);
    ExportTarget* target = currentTarget();
    ExportHost* host = exportHost();
    // No host, no target, no video target, or a video target without video: each of these leads to
    // a source frame rate of 0.0 in the call below.
    VideoExportTarget* video = (host && target) ? host->videoTargetFor(target) : nullptr;
    m_frameRateController->updateSourceLabel(
        target != nullptr, video && video->hasVideo() ? video->videoFrameRate() : 0.0, 1.0);
    if (m_videoMode && target)
        refreshVideoRange();
    setWindowTitle(m_videoMode ? tr("Export View as Video") : tr("Export Image"));
    m_exportNow->setText(m_videoMode ? tr("Export Video") : tr("Export Now"));
    m_outputGroup->setTitle(m_videoMode ? tr("Output Video File") : tr("Output Image File"));
    relayout();
}

// Because the height is fixed, the dialog would not grow or shrink by itself when groups appear or
// vanish. activate makes the layout take in the pending changes before its size hint is read.
void ExportImageDialog::relayout()
{
    layout()->activate();
    setFixedHeight(layout()->sizeHint().height());
}

// Does nothing until the file name controller exists. Video offers mp4 alone; images use the
// extension of the stored format with the format controller's list and filter.
void ExportImageDialog::updateFileTypes()
{
    if (!m_fileNames)
        return;
    if (m_videoMode)
        m_fileNames->setFileTypes(QStringLiteral("mp4"), { QStringLiteral("mp4") }, tr("MP4 Video (*.mp4)"));
    else
        m_fileNames->setFileTypes(Options::ImageExportOptions::extensionForFormat(m_record->imageFormat),
            m_formatController->allowedExtensions(), m_formatController->fileDialogFilter());
}

// Makes the record match the area controls, so that the other methods can read the record alone.
// The mask is stored in entire window mode too, so the checked views survive a switch between the
// modes.
void ExportImageDialog::storeAreaChoice()
{
    m_record->sourceMode = m_exportEntireWindow->isChecked() ? 0 : 1;
    m_record->sourceWindows = checkedViewMask();
    m_record->includeMenu = m_includeMenu->isChecked();
}

// Brings the record, the measured size and the size field into line with the controls. Without a
// host, or in selected views mode when the host has no views, the size stays at (-1, -1) and the
// field keeps its last text.
void ExportImageDialog::updateAreaAndSize()
{
    storeAreaChoice();
    m_areaSize = QSize(-1, -1);
    ImageExportHost* host = imageHost();
    if (!host)
        return;
    if (m_record->sourceMode == 0) {
        const QSize frame = host->windowFrameSize(m_record->includeMenu);
        const double ratio = host->devicePixelRatio();
        // The frame is multiplied by the pixel ratio to get the exported pixels: 1280 x 721 at a
        // ratio of 1.5 gives 1920 x 1081.5, which is rounded to 1920 x 1082.
        m_areaSize = QSize(roundHalfAway(frame.width() * ratio), roundHalfAway(frame.height() * ratio));
        showWholeText(m_sizeField, tr("%1 x %2").arg(m_areaSize.width()).arg(m_areaSize.height()));
        host->clearExportArea();
        host->setVowelChartHighlight(false);
        return;
    }
    if (!host->hasViews())
        return;
    m_exportArea = host->exportArea(m_record->sourceWindows, true);
    m_areaSize = m_exportArea.size();
    showWholeText(m_sizeField,
        m_exportArea.isEmpty() ? tr("empty")
                               : tr("%1 x %2").arg(m_areaSize.width()).arg(m_areaSize.height()));
    // Set on each measurement of the views, so that unchecking the chart's row also takes the
    // highlight away.
    host->setVowelChartHighlight((m_record->sourceWindows & vowelChartBit) != 0);
}

// One checked action is enough for a view that has several. A view without actions counts as
// shown, as does every view when no image host is installed, because there is nothing to switch it
// on with.
bool ExportImageDialog::viewShown(int viewId) const
{
    ImageExportHost* host = imageHost();
    const QList<QAction*> actions = host ? host->viewActions(viewId) : QList<QAction*>();
    if (actions.isEmpty())
        return true;
    for (const QAction* action : actions)
        if (action->isChecked())
            return true;
    return false;
}

// Opens the views whose rows have just been checked. It recognises them by comparing the list with
// the record, which still holds the mask from before the change, so it must run before
// updateAreaAndSize stores the new one.
void ExportImageDialog::showCheckedViews()
{
    ImageExportHost* host = imageHost();
    if (!host)
        return;
    host->refreshActionStates();
    bool shownAny = false;
    for (int i = 0; i < m_viewList->count(); ++i) {
        const QListWidgetItem* item = m_viewList->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable) || item->checkState() != Qt::Checked)
            continue;
        if (m_record->sourceWindows & item->data(Qt::UserRole).toUInt())
            continue;
        const QList<QAction*> actions = host->viewActions(item->data(Qt::UserRole + 1).toInt());
        // A view already shown is left alone, since triggering its checked action could switch it
        // off again. The other views are opened through their first action, provided that it is
        // enabled.
        if (actions.isEmpty() || viewShown(item->data(Qt::UserRole + 1).toInt()) || !actions.first()->isEnabled())
            continue;
        actions.first()->trigger();
        shownAny = true;
    }
    // A view that has just been opened may cover the dialog.
    if (shownAny)
        raise();
}

// Touching the list implies the selected views mode, so the radio button is switched first;
// updateAreaAndSize then stores that mode together with the new mask.
void ExportImageDialog::onViewItemChanged()
{
    m_exportSelectedViews->setChecked(true);
    showCheckedViews();
    updateAreaAndSize();
}

// Checks the views that are shown now and leaves the rows of hidden ones as they are, so that one
// click does not open every view.
void ExportImageDialog::onCheckAllClicked()
{
    if (ImageExportHost* host = imageHost())
        host->refreshActionStates();
    {
        // With the signals blocked, onViewItemChanged runs once after the loop and not once for
        // each changed row.
        QSignalBlocker blocker(m_viewList);
        for (int i = 0; i < m_viewList->count(); ++i) {
            QListWidgetItem* item = m_viewList->item(i);
            if ((item->flags() & Qt::ItemIsUserCheckable) && viewShown(item->data(Qt::UserRole + 1).toInt()))
                item->setCheckState(Qt::Checked);
        }
    }
    onViewItemChanged();
}

// Ends in selected views mode with a mask of 0, so an export is refused until a row is checked or
// the entire window is chosen.
void ExportImageDialog::onCheckNoneClicked()
{
    {
        QSignalBlocker blocker(m_viewList);
        for (int i = 0; i < m_viewList->count(); ++i) {
            QListWidgetItem* item = m_viewList->item(i);
            if (item->flags() & Qt::ItemIsUserCheckable)
                item->setCheckState(Qt::Unchecked);
        }
    }
    onViewItemChanged();
}

void ExportImageDialog::onSetSizeClicked()
{
    // The size dialog starts from m_areaSize, and the comparison below relies on it, so it is
    // measured anew first.
    updateAreaAndSize();
    ImageExportHost* host = imageHost();
    const double d = host ? host->devicePixelRatio() : 1.0;
    const double rounded = std::round(d);
    // A whole ratio above 1 becomes the step: at 2.0 one logical pixel covers two device pixels,
    // so the step is 2. At 1.0, or at a fraction such as 1.5, it is 1.
    const int step = (d > 1.0 && qFuzzyCompare(d, rounded)) ? int(rounded) : 1;
    SetWindowSizeDialog dialog(this, m_areaSize, step, *m_record);
    if (dialog.exec() != QDialog::Accepted || !host)
        return;
    const QSize requested = dialog.requestedSize();
    // The area already has this size. A resize still being followed is dropped, so that its timer
    // cannot change the window afterwards.
    if (requested == m_areaSize) {
        stopResizeTracking();
        return;
    }
    if (m_record->sourceMode == 0) {
        // The reverse of the conversion in updateAreaAndSize: 1920 x 1080 at a ratio of 1.5 asks
        // for a frame of 1280 x 720. A ratio of zero or less cannot be divided by, so the request
        // then passes unchanged.
        QSize frame = requested;
        if (d > 0.0)
            frame = QSize(roundHalfAway(requested.width() / d), roundHalfAway(requested.height() / d));
        host->setWindowFrameSize(frame, m_record->includeMenu);
        return;
    }
    // The size of the views follows from the window's layout, so the result has to be checked
    // later, by the timer. The empty last area makes the first real measurement count as a change,
    // and the stored mask lets onResizeTimer notice that other views have been chosen.
    if (requestViewResize(requested.width(), requested.height())) {
        m_resizeTarget = requested;
        m_resizeViewMask = m_record->sourceWindows;
        m_lastMeasuredArea = QRect();
        m_stableTicks = 0;
        m_resizeAttempts = 0;
        m_resizeTicksLeft = 40;
        m_resizeTimer.start();
    }
}

// Turns a size for the chosen views, in exported pixels, into a size for the main window. True
// means that a resize was requested, not that the size was reached; false means that there was
// nothing to resize.
bool ExportImageDialog::requestViewResize(int width, int height)
{
    ImageExportHost* host = imageHost();
    if (!host || !host->hasViews())
        return false;
    const QRect area = host->exportArea(m_record->sourceWindows, false);
    if (area.isEmpty())
        return false;
    const QSize window = host->mainWindowSize();
    QSize size;
    if (!host->solveWindowSizeForViews(m_record->sourceWindows, QSize(width, height), window, size)) {
        double d = host->devicePixelRatio();
        if (d <= 0.0)
            d = 1.0;
        // Without a solution from the host, the window changes by the difference between the
        // wanted and the present area. With a window of 1400 x 900, an area of 1000 x 600, a
        // request for 1200 x 700 and a ratio of 2, this gives 1400 + 600 - 500 = 1500 by 900 + 350
        // - 300 = 950.
        size = QSize(window.width() + roundHalfAway(width / d) - roundHalfAway(area.width() / d),
            window.height() + roundHalfAway(height / d) - roundHalfAway(area.height() / d));
    }
    host->resizeMainWindow(size);
    return true;
}

// Stopping the timer is not enough: the invalid target size also tells onResizeTimer that there is
// nothing to follow.
void ExportImageDialog::stopResizeTracking()
{
    m_resizeTimer.stop();
    m_resizeTarget = QSize(-1, -1);
}

// Waits until the area of the views holds still and then compares it with the target. In the
// simplest run the first tick records the area, the second finds it unchanged and only counts, and
// the third compares, 450 ms after the start. Another mode or another choice of views ends the
// tracking, since the target size no longer applies to it.
void ExportImageDialog::onResizeTimer()
{
    ImageExportHost* host = imageHost();
    if (!m_resizeTarget.isValid() || !host || !host->hasViews() || m_record->sourceMode != 1
        || m_record->sourceWindows != m_resizeViewMask) {
        stopResizeTracking();
        return;
    }
    // Limits the whole process, as a retry does not reset this count: with 40 ticks of 150 ms it
    // ends after about 6 seconds at the latest, the last tick doing nothing but stop.
    if (m_resizeTicksLeft-- <= 1) {
        stopResizeTracking();
        return;
    }
    const QRect area = host->exportArea(m_record->sourceWindows, false);
    if (area != m_lastMeasuredArea) {
        m_lastMeasuredArea = area;
        m_stableTicks = 0;
        return;
    }
    if (m_stableTicks++ == 0)
        return;
    const double d = host->devicePixelRatio();
    // The window is sized in logical pixels, so the views cannot hit each device pixel size
    // exactly. The tolerance is the ratio rounded up: 1 pixel at 1.0 and 2 pixels at 1.5 or 2.0.
    const int tolerance = std::max(int(std::lround(std::ceil(d))), 1);
    if (std::abs(area.width() - m_resizeTarget.width()) <= tolerance
        && std::abs(area.height() - m_resizeTarget.height()) <= tolerance) {
        stopResizeTracking();
        updateAreaAndSize();
        return;
    }
    // Allows two more requests after the first, each starting from the size just reached. The
    // cleared measurements make the new area settle again before it is compared. After that the
    // window stays as it is.
    if (m_resizeAttempts < 2) {
        ++m_resizeAttempts;
        m_stableTicks = 0;
        m_lastMeasuredArea = QRect();
        if (!requestViewResize(m_resizeTarget.width(), m_resizeTarget.height()))
            stopResizeTracking();
        return;
    }
    stopResizeTracking();
}

// Passing false leads to the hotkey dialog and not to a capture.
void ExportImageDialog::onShortcutButtonClicked()
{
    if (!ExportDialogBase::checkShortcutAssigned(this, imageExportCommand,
            tr("No keyboard shortcut is set for the image export.\nSet one under Settings > Keyboard Shortcuts > %1.")))
        return;
    exportImage(false);
}

void ExportImageDialog::onExportNowClicked() { exportImage(true); }

// Checks the file names first and the area second. The controls are stored before the area test so
// that it sees the present choice; the entire window needs no checked view.
bool ExportImageDialog::canExport()
{
    if (!m_fileNames->validate(tr("Please specify a folder for exporting images.")))
        return false;
    storeAreaChoice();
    if (m_record->sourceMode == 1 && m_record->sourceWindows == 0) {
        QMessageBox::warning(this, tr("Export Image"), tr("Please select a window area to be exported."));
        return false;
    }
    return true;
}

// With now set, this captures; otherwise it stores the options and shows the hotkey dialog.
// Closing deletes the dialog, so the mode and the keep-open choice are copied first, and the code
// after leave() works with these copies and the host pointers, not with members.
void ExportImageDialog::exportImage(bool now)
{
    if (!canExport())
        return;
    storeOptions();
    ExportHost* exports = exportHost();
    ImageExportHost* host = imageHost();
    if (!exports || !host)
        return;
    const bool keepOpen = m_keepOpen->isChecked();
    const bool videoMode = m_videoMode;
    // Becomes null if the dialog is deleted while events are processed or the export runs; the
    // last branch then skips accept().
    QPointer<ExportImageDialog> self = this;
    // Kept open: hidden during the capture and shown again; else closed (and deleted).
    auto leave = [&] {
        if (keepOpen)
            hide();
        else
            accept();
    };
    auto comeBack = [&] {
        if (keepOpen)
            showDialog(videoMode);
    };

    if (!now) {
        // Empty when the command has no key; a fixed text takes its place in the dialog.
        const QString keys = QString::fromStdString(HotkeyTable::getHotkeyString(imageExportCommand));
        ExportHotkeyDialog confirm(
            parentWidget(), keys.isEmpty() ? ExportDialogBase::noShortcutText() : keys, m_record->captureCursor);
        confirm.exec();
        m_record->captureCursor = confirm.captureCursor();
        if (!keepOpen)
            accept();
        return;
    }
    // The dialog leaves first, and processEvents gives its hiding a chance to take effect before
    // the host starts on the video.
    if (m_record->exportVideo) {
        leave();
        QCoreApplication::processEvents();
        host->exportViewVideo();
        comeBack();
        return;
    }
    // Both marks have to go before the capture, or they could end up in the picture. If the dialog
    // stays open, the measurement started by showDialog sets the highlight again where it is due.
    host->hideExportOverlay();
    host->setVowelChartHighlight(false);
    if (m_record->sourceMode == 0) {
        {
            // Tool windows may lie over the main window, so the visible modeless dialogs are
            // hidden through this scope. The block ends it before comeBack, so that the full
            // opacity set by showDialog comes after the scope's own clean-up.
            WindowOpacityScope opacities;
            for (ModelessDialog* dialog : ModelessDialog::openDialogs())
                if (dialog->isVisible())
                    opacities.hide(dialog);
            leave();
            QCoreApplication::processEvents();
            host->exportImage(false);
        }
        comeBack();
        return;
    }
    // Selected views are captured while the dialog is still open. Processing events first lets the
    // views repaint without the overlay and the highlight.
    QCoreApplication::processEvents();
    host->exportImage(false);
    if (keepOpen)
        showDialog(videoMode);
    else if (self)
        accept();
}

// Called on export and on close. Without a host, during its shutdown or with no active target it
// returns at once, and the output names, the folder history and the video settings keep their
// earlier state.
void ExportImageDialog::storeOptions()
{
    ExportHost* host = exportHost();
    if (!host || host->isShuttingDown() || !host->activeTarget())
        return;
    storeAreaChoice();
    m_record->exportVideo = m_videoMode;
    // An image export leaves the video settings in the record untouched.
    if (m_videoMode) {
        m_record->videoFrameRate = m_frameRateController->frameRate();
        m_record->videoQuality = m_videoQuality->currentData(Qt::UserRole).toInt();
        m_record->videoResolution = 0;
    }
    m_fileNames->storeToOptions();
    m_fileNames->addFolderToHistory();
    host->setShowExportedFilesInExplorer(m_openDestFolder->isChecked());
}

ExportTarget* ExportImageDialog::currentTarget() const { return m_target; }

// Does nothing in image mode or without a target, so the callbacks can call it without checks of
// their own.
void ExportImageDialog::refreshVideoRange()
{
    if (m_videoMode && m_rangeController && m_target)
        m_rangeController->update(m_target, m_record->videoRange);
}

// Keeps the dialog registered with one target at most. The early return avoids registering twice
// with the same target; null only removes the old registration.
void ExportImageDialog::setListenedTarget(ExportTarget* target)
{
    if (target == m_listenedTarget)
        return;
    if (m_listenedTarget)
        m_listenedTarget->removeRangeListener(this);
    m_listenedTarget = target;
    if (m_listenedTarget)
        m_listenedTarget->addRangeListener(this);
}

// Moves the whole form to another target. A resize in progress was measured on the old one and is
// dropped. m_target has to be set before refreshVideoRange, which reads it.
void ExportImageDialog::followTarget(ExportTarget* target)
{
    stopResizeTracking();
    m_target = target;
    updateAreaAndSize();
    m_fileNames->updateFolderFromSession(target);
    m_fileNames->updateFileNameFromSession(target);
    setListenedTarget(target);
    refreshVideoRange();
    ExportHost* host = exportHost();
    VideoExportTarget* video = (host && target) ? host->videoTargetFor(target) : nullptr;
    m_frameRateController->updateSourceLabel(
        target != nullptr, video && video->hasVideo() ? video->videoFrameRate() : 0.0, 1.0);
}

// Lets go of the closing session's target so that no pointer to it is kept. The two pointers are
// compared separately because they can differ: onChannelRolesChanged clears m_target while the
// listener stays registered.
void ExportImageDialog::onSessionClosing(FileSession* session)
{
    ExportHost* host = exportHost();
    ExportTarget* target = host ? host->targetFor(session) : nullptr;
    if (target && target == m_listenedTarget) {
        m_listenedTarget->removeRangeListener(this);
        m_listenedTarget = nullptr;
    }
    if (target == m_target)
        m_target = nullptr;
    stopResizeTracking();
}

// A null session, or one without a target, leaves the form on its present target. The same target
// again is ignored, so that no names are filled in anew.
void ExportImageDialog::onActiveSessionChanged(FileSession* session)
{
    ExportHost* host = exportHost();
    ExportTarget* target = (host && session) ? host->targetFor(session) : nullptr;
    if (!target || target == m_target)
        return;
    followTarget(target);
}

void ExportImageDialog::onFileOpened(FileSession* session)
{
    stopResizeTracking();
    ExportHost* host = exportHost();
    if (ExportTarget* target = (host && session) ? host->targetFor(session) : nullptr)
        m_target = target;
    updateAreaAndSize();
}

// Clearing m_target gets past the same-target test in onActiveSessionChanged, so names, range and
// source frame rate are read again although the document is the same. If the session has no
// target, m_target stays null.
void ExportImageDialog::onChannelRolesChanged(FileSession* session)
{
    m_target = nullptr;
    onActiveSessionChanged(session);
}

// Refreshes at once, while changes of the visible range, which can come in quick succession, go
// through the timer.
void ExportImageDialog::onSelectionChanged(FileSession*) { refreshVideoRange(); }

void ExportImageDialog::onDataModified(FileSession*) { refreshVideoRange(); }

void ExportImageDialog::freqViewRangeChanged(const FrameRange&, const TimeRange&)
{
    if (m_videoMode)
        m_rangeRefreshTimer.start();
}

void ExportImageDialog::enterEvent(QEnterEvent* event)
{
    setUICursor(0);
    ModelessDialog::enterEvent(event);
}

// The options are stored before the base class handles the event, because closing can delete the
// dialog.
void ExportImageDialog::closeEvent(QCloseEvent* event)
{
    storeOptions();
    ModelessDialog::closeEvent(event);
}

// accept() and reject() both pass through here, so the geometry is saved either way, before the
// base class ends the dialog; loadControls restores it next time.
void ExportImageDialog::done(int result)
{
    saveWindowGeometry(this);
    ModelessDialog::done(result);
}
