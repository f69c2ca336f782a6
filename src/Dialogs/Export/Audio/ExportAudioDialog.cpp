/*
 * Offers the audio of the active document for export and writes it to the chosen file. The
 * constructor copies the stored options, builds the widgets and hands them, with a pointer to the
 * same m_options, to one controller for the file names and one for the format. The two are linked
 * here: a typed extension selects a format, and a new format sets the extension. The base class
 * runs the export and calls back canExport, storeOptions and doExport in that order. canExport
 * refuses to replace the document's own file with anything but the whole edited recording, which
 * doExport then writes directly.
 */
#include "Dialogs/Export/Audio/ExportAudioDialog.h"

#include "Core/Files/Paths.h"
#include "Dialogs/Export/Audio/AudioCompressionController.h"
#include "Dialogs/Export/Audio/ExportFileReplacement.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Base/ShowRaised.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Widgets/Controls/SettingsCheckBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace {

// One file under two spellings (a link, another path to it): both exist and are the same file.
// Names that differ in letter case only are two files on this system's file systems.
bool isSameFile(const QString& a, const QString& b)
{
    std::error_code error;
    const std::filesystem::path first = std::filesystem::u8path(a.toStdString());
    const std::filesystem::path second = std::filesystem::u8path(b.toStdString());
    // exists() comes first because equivalent() reports an error for missing files. An error here
    // ends as "not the same", as does an empty path.
    return !a.isEmpty() && !b.isEmpty() && std::filesystem::exists(first, error)
        && std::filesystem::exists(second, error) && std::filesystem::equivalent(first, second, error)
        && !error;
}

} // namespace

// Set in the constructor and cleared in the destructor, so that showDialog can raise the existing
// window instead of making another.
ExportAudioDialog* ExportAudioDialog::s_instance = nullptr;

// The order matters: the options are loaded before the controllers read them, buildForm creates
// the widgets the controllers receive, and initExportControls stores the names controller and
// target that startFileNames and initRangeControls use.
ExportAudioDialog::ExportAudioDialog(QWidget* parent)
    : ExportDialogBase(parent)
    , m_folderHistory(QStringLiteral("exportAudioOutputFolder"), 10)
{
    if (ExportHost* host = ExportHost::installed())
        m_options = host->audioExportOptions();
    s_instance = this;
    buildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Tool);

    m_fileNamesController = new ExportFileNamesController(this, fileWidgets(), &m_options, &m_folderHistory,
        Options::AudioExportOptions::extensionOf(m_options.format), { "wav", "flac", "mp3", "ogg", "m4a", "opus" },
        audioFileFilter(), tr("audio"));
    m_compression = new AudioCompressionController(
        this, m_formatCombo, m_qualityLabel, m_qualityCombo, m_qualityLabel2, m_qualityCombo2, &m_options);
    initExportControls(m_fileNamesController, openDestFolderCheck(),
        QStringLiteral("ExportAudioDialog/OpenDestFolder"), m_keepOpen, QStringLiteral("ExportAudioDialog/KeepOpen"),
        m_exportNow);
    setupHelpButton(m_help, QStringLiteral("ref-io-export-audio"));
    startFileNames();
    // The compression controller fills its combos from m_options before formatChanged is connected
    // below, so this setup does not reach onFormatChanged.
    m_compression->init();
    initRangeControls();
    m_exportNow->setText(tr("Export Now"));

    followSessionFileNames();
    // A typed "flac" runs through selectFormatForExtension to the format combo, the record and
    // formatChanged, and ends in onFormatChanged, which sets that extension on the names
    // controller.
    connect(m_fileNamesController, &ExportFileNamesController::extensionTyped, this,
        [this](const QString& extension) { m_compression->selectFormatForExtension(extension); });
    connect(m_compression, &AudioCompressionController::formatChanged, this, &ExportAudioDialog::onFormatChanged);
    // Both buttons are connected, but the handler reads just one of them, so whichever signal
    // arrives, the mode becomes 1 for "as heard" and 0 for "edited".
    for (QRadioButton* radio : { m_editedRadio, m_whatYouHearRadio })
        connect(radio, &QRadioButton::toggled, this,
            [this] { m_options.contentMode = m_whatYouHearRadio->isChecked() ? 1 : 0; });
    (m_options.contentMode == 1 ? m_whatYouHearRadio : m_editedRadio)->setChecked(true);

    QLineEdit* fileName = fileNameEdit();
    // Selects the stem so that typing replaces the name but keeps the extension: in "take.01.wav"
    // the last dot is at 7, which selects "take.01". A dot at 0 or none selects nothing.
    const qsizetype dot = fileName->text().lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        fileName->setSelection(0, int(dot));
    fileName->setFocus();
    // Called once the format rows have been shown or hidden, since their visibility decides the
    // height, and before placeWindow, which uses the size to centre the window.
    fixHeight();
    placeWindow();
}

ExportAudioDialog::~ExportAudioDialog()
{
    // Hiding moves the focus off the fields, whose editingFinished reaches the controllers and
    // m_options: it must happen while they live, not in ~QWidget.
    hide();
    // Clears the pointer just when it is this dialog's, so a later instance that has registered
    // itself stays known.
    if (s_instance == this)
        s_instance = nullptr;
}

// Creates and lays out the widgets without connecting them. Entries and current values come later
// from the controllers, so it must run before they are constructed.
void ExportAudioDialog::buildForm()
{
    setObjectName(QStringLiteral("ExportAudioDialog"));
    setWindowTitle(tr("Export Audio"));
    resize(520, 370);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizeGripEnabled(true);
    auto* layout = named(new QVBoxLayout(this), "dialogLayout");
    layout->setContentsMargins(12, 8, 12, 8);

    auto* fileGroup = named(new QGroupBox(tr("Output Audio File"), this), "m_outputFileGroupBox");
    auto* fileGrid = new QGridLayout(fileGroup);
    // Creates the two check boxes added below but leaves them out of the grid. It fills rows 0, 3
    // and 4, which keeps rows 1 and 2 free for them.
    buildFileRows(fileGroup, fileGrid);
    fileGrid->addWidget(useRecordingFolderCheck(), 1, 1);
    fileGrid->addWidget(openDestFolderCheck(), 2, 1);
    layout->addWidget(fileGroup);

    layout->addWidget(buildRangeGroup());

    auto* contentGroup = named(new QGroupBox(tr("Content"), this), "groupBox_Content");
    auto* contentLayout = new QVBoxLayout(contentGroup);
    m_editedRadio = named(new QRadioButton(tr("Edited file (as saved)"), contentGroup), "m_contentEditedFileRadio");
    m_editedRadio->setToolTip(tr("Export the edited recording exactly as the Save command writes it: original "
                                 "speed, no playback filters."));
    m_whatYouHearRadio
        = named(new QRadioButton(tr("What you hear (as played)"), contentGroup), "m_contentWhatYouHearRadio");
    m_whatYouHearRadio->setToolTip(tr("Export the audio as you hear it, with the current playback speed and filters."));
    contentLayout->addWidget(m_editedRadio);
    contentLayout->addWidget(m_whatYouHearRadio);
    layout->addWidget(contentGroup);

    auto* formatGroup = named(new QGroupBox(tr("Format"), this), "groupBox_Compression");
    auto* formatGrid = new QGridLayout(formatGroup);
    formatGrid->addWidget(named(new QLabel(tr("Format:"), formatGroup), "label_Format"), 0, 0);
    m_formatCombo = named(new QComboBox(formatGroup), "m_formatCombo");
    m_formatCombo->setToolTip(tr("Audio file format to export."));
    m_formatCombo->setMinimumWidth(160);
    formatGrid->addWidget(m_formatCombo, 0, 1);
    // The captions of this row and the next are starting texts.
    // AudioCompressionController::rebuildOptions sets them for the format, and shows the second
    // row for FLAC alone.
    m_qualityLabel = named(new QLabel(tr("Quality:"), formatGroup), "m_qualityLabel");
    m_qualityCombo = named(new QComboBox(formatGroup), "m_qualityCombo");
    m_qualityCombo->setMinimumWidth(160);
    formatGrid->addWidget(m_qualityLabel, 1, 0);
    formatGrid->addWidget(m_qualityCombo, 1, 1);
    m_qualityLabel2 = named(new QLabel(tr("Compression:"), formatGroup), "m_qualityLabel2");
    m_qualityCombo2 = named(new QComboBox(formatGroup), "m_qualityCombo2");
    m_qualityCombo2->setMinimumWidth(160);
    formatGrid->addWidget(m_qualityLabel2, 2, 0);
    formatGrid->addWidget(m_qualityCombo2, 2, 1);
    layout->addWidget(formatGroup);

    auto* buttons = new QHBoxLayout;
    m_help = named(new QPushButton(tr("Help"), this), "m_helpButtonMac");
    buttons->addWidget(m_help);
    m_keepOpen = named(new SettingsCheckBox(this), "m_keepDialogOpen");
    buttons->addWidget(m_keepOpen);
    buttons->addStretch();
    m_exportNow = named(new QPushButton(tr("Export Now"), this), "m_exportNowButton");
    m_exportNow->setToolTip(tr("Export the audio now."));
    m_exportNow->setDefault(true);
    buttons->addWidget(m_exportNow);
    layout->addLayout(buttons);
}

// The height is fixed, so it has to be worked out again whenever a row appears or disappears.
// Activating the layout first makes sizeHint() count the widgets now visible.
void ExportAudioDialog::fixHeight()
{
    if (layout())
        layout()->activate();
    setFixedHeight(sizeHint().height());
}

ExportAudioDialog* ExportAudioDialog::showDialog()
{
    ExportHost* host = ExportHost::installed();
    if (!host || !host->activeTarget())
        return nullptr;
    if (s_instance) {
        showRaised(s_instance);
        return s_instance;
    }
    // The dialog deletes itself on close, so callers must not hold on to the returned pointer
    // without guarding it.
    auto* dialog = new ExportAudioDialog(host->mainWindow());
    dialog->show();
    return dialog;
}

// Joins one entry per distinct extension in the form Qt file dialogs take, such as "WAV
// (*.wav);;FLAC (*.flac)". Formats 0 to 6 are those of AudioCompressionController, and those
// sharing an extension give one entry.
QString ExportAudioDialog::audioFileFilter()
{
    QStringList entries;
    QStringList seen;
    for (int format = 0; format <= 6; ++format) {
        const QString ext = Options::AudioExportOptions::extensionOf(format);
        if (seen.contains(ext))
            continue;
        seen << ext;
        entries << QStringLiteral("%1 (*.%2)").arg(ext.toUpper(), ext);
    }
    return entries.join(QStringLiteral(";;"));
}

// Height follows the format because the compression row is shown for FLAC and hidden for the
// others.
void ExportAudioDialog::onFormatChanged(int format)
{
    m_fileNamesController->setExtension(Options::AudioExportOptions::extensionOf(format));
    fixHeight();
}

QString ExportAudioDialog::missingFolderMessage() const { return tr("Please specify a folder for exporting audio."); }

// Called from the base's storeAll after the names controller has written its fields into
// m_options, so the host receives both together.
void ExportAudioDialog::storeOptions()
{
    if (ExportHost* host = ExportHost::installed())
        host->setAudioExportOptions(m_options);
}

// Runs before the question about replacing an existing file. True lets the export go on. A missing
// document passes too, because doExport reports that itself.
bool ExportAudioDialog::canExport()
{
    ExportTarget* document = target();
    // An empty range stands for the entire recording. Edited and entire is the document's Save, so
    // it may replace its own file; a selected part or an "as heard" export may not.
    if (!document || (m_options.contentMode == 0 && exportFrameRange().isEmpty()))
        return true;
    const QString path = m_fileNamesController->outputFilePath();
    const QString own = QString::fromStdString(document->filePath());
    if (!own.isEmpty() && QFileInfo::exists(path)
        && isSameFile(path, own)) {
        const QString name = QFileInfo(path).fileName();
        const QString text = m_options.contentMode == 1
            ? tr("\"%1\" is open in this session and cannot be replaced by the \"What you hear\" export.\n"
                 "Choose a different file name.")
            : tr("\"%1\" is open in this session and cannot be replaced by a partial export.\n"
                 "Choose a different file name.");
        QMessageBox::warning(this, tr("Export Audio"), text.arg(name), QMessageBox::Ok);
        return false;
    }
    return true;
}

// False keeps the dialog open, as exportNow closes it on success alone.
bool ExportAudioDialog::doExport()
{
    ExportTarget* document = target();
    if (!document) {
        QMessageBox::warning(this, tr("Export Audio"), tr("There is no open recording to export."), QMessageBox::Ok);
        return false;
    }
    const QString path = QDir::fromNativeSeparators(m_fileNamesController->outputFilePath());
    // Range and options are read once, before writing starts, so the choice between Save and a
    // temporary file rests on the same values that are passed to the document.
    const FrameRange range = exportFrameRange();
    const Options::AudioExportOptions options = m_options;
    const bool asHeard = options.contentMode == 1;
    // writeExportFile calls the function before it returns, so capturing these locals by reference
    // is valid.
    return writeExportFile(path, [&](FileProgressDialog& progress) {
        auto write = [&](const std::string& file) {
            return asHeard ? document->exportAsHeard(file, &progress, options, range)
                           : document->exportEdited(file, &progress, options, range);
        };
        // The whole edited recording over its own file is the document's Save, which replaces the
        // file as the document's store requires; everything else goes through a temporary file.
        const std::string own = document->filePath();
        const bool isSave = !asHeard && range.isEmpty() && !own.empty()
            && isSameFile(path, QString::fromStdString(own));
        return isSave ? write(path.toStdString()) : ExportFileReplacement::writeThroughTemporary(path, write, &progress);
    }, tr("There was an error exporting the audio: %1"));
}
