/*
 * Turns a folder and a name chosen in a modal form into one absolute project path. The constructor
 * loads the stored options, builds the form, puts a file-name controller over its widgets, fills
 * folder and name, and connects the dialog's own slots last. On Save, onAccepted validates the
 * input, writes options and folder history back, completes the path and asks before replacing a
 * different project. The results are set just before the dialog accepts, and getSaveProjectPath
 * copies them out to its caller.
 */
#include "Dialogs/Export/Project/SaveProjectAsDialog.h"

#include "Core/Files/Paths.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Controls/SettingsCheckBox.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

SaveProjectAsDialog::SaveProjectAsDialog(QWidget* parent, SessionHandle* document)
    : QDialog(parent)
    , m_document(document)
    , m_recentFolders(QStringLiteral("saveProjectOutputFolder"), 10)
{
    // Without a document m_target stays null, and the slots below still pass it on, so a null
    // target is a normal argument here.
    if (document)
        m_target = std::make_unique<SessionExportTarget>(*document);
    // Has to run before the form is filled, because the folder, the name and the source-media
    // choice are taken from m_options.
    if (MediaDialogHost* host = MediaDialogHost::installed())
        m_options = host->projectArchiveExportOptions();
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Copies the widget pointers that buildForm has just set, so building the form must come
    // first. The controller works on the dialog's own widgets and creates none through this
    // struct.
    ExportFileNamesController::Widgets widgets;
    widgets.folderCombo = m_folderCombo;
    widgets.selectFolderButton = m_selectFolder;
    widgets.useRecordingFolderCheck = m_useRecordingFolder;
    widgets.openFolderCheckBox = m_openDestFolder;
    widgets.fileNameEdit = m_fileName;
    widgets.browseFileButton = m_selectFile;
    widgets.useRecordingNameCheck = m_useFilename;
    // The controller is given the addresses of m_options and m_recentFolders, so it works on this
    // dialog's copies. The host sees the changes once onAccepted hands m_options back.
    m_fileNames
        = new ExportFileNamesController(this, widgets, &m_options, &m_recentFolders, QStringLiteral("tqproj"),
            { QStringLiteral("tqproj") }, tr("Tonaspect Project (*.tqproj)"), tr("project"));
    m_fileNames->connectWidgets();
    m_fileNames->loadFolderHistory();
    m_fileNames->updateFolderFromSession(m_target.get());
    m_fileNames->updateFileNameFromSession(m_target.get());
    if (!m_target) {
        // Nothing to follow: the stored folder and name.
        m_folderCombo->setEditText(m_options.exportPath);
        m_fileName->setText(m_options.fileNameWithExtension());
    }

    // The controller is still given this check box, but a save dialog has no use for it on screen.
    // Hiding it here, before the height is fixed below, keeps the size hint right.
    m_openDestFolder->hide();
    {
        // The check box is not tracked while the dialog is open. Its state is read once, in
        // onAccepted.
        const QSignalBlocker block(m_includeSourceMediaCheck);
        m_includeSourceMediaCheck->setChecked(m_options.includeSourceMedia);
    }
    m_includeSourceMediaCheck->setToolTip(
        tr("Copy the source media, such as video clips, into the project, so it "
           "still works if the originals move. The edited audio is always included."));

    // Connected after the first fill above, so signals sent during that fill do not reach these
    // slots and start a second update.
    connect(m_fileNames, &ExportFileNamesController::fileNameChanged, this,
        &SaveProjectAsDialog::onFileNameChanged);
    connect(m_fileNames, &ExportFileNamesController::outputFolderChanged, this,
        &SaveProjectAsDialog::onOutputFolderChanged);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &SaveProjectAsDialog::onAccepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_buttonBox->button(QDialogButtonBox::Save)->setDefault(true);
    DialogHelpButton::addToButtonBox(m_buttonBox, "ref-io-save-project");

    // Preselects the name without its extension, so typing replaces just the name. For
    // "my.song.tqproj" the last dot is at index 7 and "my.song" is selected. Without a dot,
    // neither selection nor focus changes.
    const qsizetype dot = m_fileName->text().lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        m_fileName->setSelection(0, int(dot));
        m_fileName->setFocus(Qt::OtherFocusReason);
    }

    enableToolTipWrapping(this);
    // The height is fixed to what the finished layout asks for, so the user can change just the
    // width. Anything that adds or hides a row must happen before this point.
    adjustSize();
    setFixedHeight(layout()->sizeHint().height());
    applyGoldenRatioWidth(this);
}

// Defaulted here and not in the header, because there SessionExportTarget is only declared and the
// unique_ptr needs the complete type to delete it.
SaveProjectAsDialog::~SaveProjectAsDialog() = default;

// Creates the widgets and places them, but connects nothing and reads no options. The constructor
// relies on every member widget being set when this returns.
void SaveProjectAsDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveProjectAsDialog"));
    setWindowTitle(tr("Save Project As"));
    resize(520, 290);
    setSizeGripEnabled(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Passing the dialog to the layout installs it as the dialog's layout, which the constructor
    // later asks for its size hint.
    auto* layout = named(new QVBoxLayout(this), "dialogLayout");
    layout->setContentsMargins(12, 8, 12, 8);

    auto* fileGroup = named(new QGroupBox(tr("Project File"), this), "m_outputFileGroupBox");
    auto* fileLayout = named(new QVBoxLayout(fileGroup), "verticalLayout_OutputFile");
    fileLayout->setSpacing(0);
    fileLayout->setContentsMargins(9, 6, 9, 9);
    auto* grid = named(new QGridLayout, "gridLayout_OutputFile");
    grid->setSpacing(5);
    fileLayout->addLayout(grid);
    fileLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    grid->addWidget(named(new QLabel(tr("Output Folder:"), fileGroup), "label_OutputFolder"), 0, 0);
    m_folderCombo = named(new QComboBox(fileGroup), "m_outputFolderControl");
    m_folderCombo->setEditable(true);
    grid->addWidget(m_folderCombo, 0, 1);
    m_selectFolder = named(new QPushButton(QStringLiteral("…"), fileGroup), "m_selectOutputFolderControl");
    m_selectFolder->setMaximumWidth(30);
    grid->addWidget(m_selectFolder, 0, 2);

    auto* folderOptions = named(new QHBoxLayout, "m_horizontalLayoutOutputFolderOptions");
    folderOptions->setSpacing(20);
    m_useRecordingFolder = named(new QCheckBox(fileGroup), "m_useRecordingFolderControl");
    m_openDestFolder = named(new SettingsCheckBox(fileGroup), "m_openDestFolder");
    folderOptions->addWidget(m_useRecordingFolder);
    folderOptions->addWidget(m_openDestFolder);
    folderOptions->addStretch();
    // Row 1, starting in the field column and spanning two columns, so the options line up with
    // the folder field and reach under the browse button.
    grid->addLayout(folderOptions, 1, 1, 1, 2);
    grid->addItem(new QSpacerItem(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);

    grid->addWidget(named(new QLabel(tr("File Name:"), fileGroup), "label_FileName"), 3, 0);
    m_fileName = named(new QLineEdit(fileGroup), "m_fileNameCtrl");
    grid->addWidget(m_fileName, 3, 1);
    m_selectFile = named(new QPushButton(QStringLiteral("…"), fileGroup), "m_selectFilenameControl");
    m_selectFile->setMaximumWidth(30);
    grid->addWidget(m_selectFile, 3, 2);
    m_useFilename = named(new QCheckBox(fileGroup), "m_useFilenameControl");
    grid->addWidget(m_useFilename, 4, 1, 1, 2);
    layout->addWidget(fileGroup);

    auto* mediaGroup = named(new QGroupBox(tr("Source Media"), this), "groupBox_SourceMedia");
    auto* mediaLayout = named(new QVBoxLayout(mediaGroup), "verticalLayout_SourceMedia");
    mediaLayout->setSpacing(0);
    mediaLayout->setContentsMargins(9, 6, 9, 9);
    auto* mediaGrid = named(new QGridLayout, "gridLayout_SourceMedia");
    mediaGrid->setHorizontalSpacing(12);
    mediaGrid->setVerticalSpacing(6);
    mediaLayout->addLayout(mediaGrid);
    m_includeSourceMediaCheck
        = named(new QCheckBox(QStringLiteral("Include source media (self-contained project)"), mediaGroup),
            "m_includeSourceMediaCheck");
    m_includeSourceMediaCheck->setText(tr("Include source media (self-contained project)"));
    mediaGrid->addWidget(m_includeSourceMediaCheck, 0, 0);
    mediaGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    layout->addWidget(mediaGroup);

    auto* buttons = named(new QHBoxLayout, "horizontalLayout_Buttons");
    m_buttonBox
        = named(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this), "buttonBox");
    buttons->addWidget(m_buttonBox);
    layout->addLayout(buttons);

    // Each call starts from the widget that ended the previous one, so the calls form a single
    // chain and their order matters. A new control has to be linked in at its place in the form.
    setTabOrder(m_folderCombo, m_selectFolder);
    setTabOrder(m_selectFolder, m_useRecordingFolder);
    setTabOrder(m_useRecordingFolder, m_openDestFolder);
    setTabOrder(m_openDestFolder, m_fileName);
    setTabOrder(m_fileName, m_selectFile);
    setTabOrder(m_selectFile, m_useFilename);
    setTabOrder(m_useFilename, m_includeSourceMediaCheck);
}

// Both output arguments are written after a confirmed save and stay untouched on cancel, so the
// caller may pass in values it wants to keep.
bool SaveProjectAsDialog::getSaveProjectPath(
    QWidget* parent, SessionHandle* document, QString& projectPath, bool& includeSourceMedia)
{
    SaveProjectAsDialog dialog(parent, document);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    projectPath = dialog.m_projectPath;
    includeSourceMedia = dialog.m_includeSourceMedia;
    return true;
}

// The flag tells whether the name should be derived from the session again. When it is false, the
// text in the field stands.
void SaveProjectAsDialog::onFileNameChanged(bool requestFilenameUpdate)
{
    if (requestFilenameUpdate)
        m_fileNames->updateFileNameFromSession(m_target.get());
}

void SaveProjectAsDialog::onOutputFolderChanged(bool requestFolderUpdate)
{
    if (requestFolderUpdate)
        m_fileNames->updateFolderFromSession(m_target.get());
}

// Options and folder history are stored before the replace question. Answering No therefore keeps
// the dialog open for another name, with the choices made so far already remembered.
void SaveProjectAsDialog::onAccepted()
{
    if (!m_fileNames->validate(tr("Please specify a folder for saving the project.")))
        return;
    m_fileNames->storeToOptions();
    m_options.includeSourceMedia = m_includeSourceMediaCheck->isChecked();
    if (MediaDialogHost* host = MediaDialogHost::installed())
        host->setProjectArchiveExportOptions(m_options);
    m_fileNames->addFolderToHistory();

    // Joins folder and name with exactly one kind of separator. The folder " D:\Work " and the
    // name "Song" give "D:/Work/Song", which the next step completes to "D:/Work/Song.tqproj".
    QString path = IO::absoluteFilePath(
        IO::withTrailingSlash(IO::toForwardSlashes(m_folderCombo->currentText().trimmed()))
        + m_fileName->text());
    // The comparison ignores case, so "Song.TQPROJ" stays as typed. Another extension is kept as
    // part of the name: "Song.wav" becomes "Song.wav.tqproj".
    if (!path.endsWith(QLatin1String(".tqproj"), Qt::CaseInsensitive))
        path += QLatin1String(".tqproj");

    // This is true for folders as well as for files, which matters because a project is a folder.
    if (QFileInfo::exists(path)) {
        // Saving a project onto itself needs no question. Canonical paths resolve links and
        // relative parts, so two spellings of one place compare equal. They are empty for a path
        // that does not exist, and the isEmpty test stops two empty results from counting as a
        // match.
        const bool ownProject = m_document && m_document->isProject()
            && !QFileInfo(path).canonicalFilePath().isEmpty()
            && QFileInfo(path).canonicalFilePath()
                == QFileInfo(m_document->windowFilePath()).canonicalFilePath();
        if (!ownProject) {
            const auto answer = QMessageBox::question(this, tr("Save Project As"),
                tr("The project \"%1\" already exists.\nDo you want to replace it?")
                    .arg(IO::toForwardSlashes(path)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            if (answer != QMessageBox::Yes)
                return;
        }
    }
    // Set after the last way out of this method, so a refused replacement never leaves a result
    // behind.
    m_projectPath = path;
    m_includeSourceMedia = m_includeSourceMediaCheck->isChecked();
    accept();
}
