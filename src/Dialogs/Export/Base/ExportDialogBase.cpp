/*
 * Holds what the export dialogs share: the file name rows, the range group, the link to the
 * document's target and the export run itself. A subclass builds its widgets, calls
 * initExportControls, then startFileNames and initRangeControls, which depend on the pointers
 * stored by the first. Session events change or drop m_target, while m_listenedTarget records
 * where this dialog is registered as a range listener. exportNow checks, stores the options and
 * calls the subclass's doExport, which can use writeExportFile for progress and error messages.
 */
#include "Dialogs/Export/Base/ExportDialogBase.h"

#include "Core/Files/FailureReasons.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Base/ExportRangeController.h"
#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Profiles/HotkeyTable.h"
#include "Rhi/Window/RhiRenderPause.h"
#include "Settings/Export/ExportFileNames.h"
#include "Widgets/Controls/SettingsCheckBox.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

ExportDialogBase::ExportDialogBase(QWidget* parent)
    : ModelessDialog(parent)
{
    // Closing destroys the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Unregisters from the target so that it keeps no pointer to a destroyed dialog. While the host is
// shutting down, the target is left alone.
ExportDialogBase::~ExportDialogBase()
{
    ExportHost* host = ExportHost::installed();
    const bool shuttingDown = host && host->isShuttingDown();
    if (!shuttingDown && m_rangeController && m_listenedTarget)
        m_listenedTarget->removeRangeListener(this);
}

void ExportDialogBase::setupKeepOpenCheckBox(SettingsCheckBox* box, const QString& key)
{
    if (!box)
        return;
    box->setText(tr("Keep dialog open"));
    box->setToolTip(tr("Keep this dialog open after exporting so you can export again."));
    box->bind(key, false);
}

void ExportDialogBase::setShortcutButtonText(QAbstractButton* button, int command)
{
    const QString keys = QString::fromStdString(HotkeyTable::getHotkeyString(command));
    button->setText(tr("Export with Keyboard Shortcut (%1)").arg(keys.isEmpty() ? noShortcutText() : keys));
}

QString ExportDialogBase::noShortcutText() { return tr("none"); }

// Tells the user and returns false when the command has no shortcut. The message needs a %1 for
// the command's display name.
bool ExportDialogBase::checkShortcutAssigned(QWidget* parent, int command, const QString& message)
{
    if (!HotkeyTable::getHotkey(command).isEmpty())
        return true;
    QMessageBox::warning(parent, tr("No Keyboard Shortcut Set"), message.arg(HotkeyTable::getHotkeyDisplayName(command)),
        QMessageBox::Ok);
    return false;
}

// Must come before startFileNames and initRangeControls, which use m_fileNames and m_target. The
// check boxes and the button may be null, and are then skipped.
void ExportDialogBase::initExportControls(ExportFileNamesController* fileNames, SettingsCheckBox* openFolderCheck,
    const QString& openFolderKey, SettingsCheckBox* keepOpenCheck, const QString& keepOpenKey,
    QAbstractButton* exportButton)
{
    m_fileNames = fileNames;
    m_openFolderCheck = openFolderCheck;
    m_keepOpenCheck = keepOpenCheck;
    m_exportButton = exportButton;
    if (ExportHost* host = ExportHost::installed())
        m_target = host->activeTarget();
    if (openFolderCheck)
        openFolderCheck->bind(openFolderKey, true);
    setupKeepOpenCheckBox(keepOpenCheck, keepOpenKey);
    if (exportButton)
        connect(exportButton, &QAbstractButton::clicked, this, &ExportDialogBase::exportNow);
}

void ExportDialogBase::setupHelpButton(QAbstractButton* helpButton, const QString& helpId)
{
    m_helpId = helpId;
    // Reads m_helpId at the time of the click, so the id current at that moment is opened.
    if (helpButton)
        connect(helpButton, &QAbstractButton::clicked, this, [this] { DialogHelpButton::openHelp(m_helpId, this); });
}

// Fills grid rows 0, 3 and 4. The two check boxes for the recording folder and for opening the
// folder are created here but placed by the subclass, which has rows 1 and 2 for them.
void ExportDialogBase::buildFileRows(QGroupBox* group, QGridLayout* grid)
{
    grid->addWidget(named(new QLabel(tr("Output Folder:"), group), "label_OutputFolder"), 0, 0);
    m_outputFolder = named(new QComboBox(group), "m_outputFolderControl");
    m_outputFolder->setEditable(true);
    grid->addWidget(m_outputFolder, 0, 1);
    m_selectFolder = named(new QPushButton(QStringLiteral("…"), group), "m_selectOutputFolderControl");
    m_selectFolder->setMaximumWidth(30);
    grid->addWidget(m_selectFolder, 0, 2);
    m_useRecordingFolder = named(new QCheckBox(group), "m_useRecordingFolderControl");
    m_openDestFolder = named(new SettingsCheckBox(group), "m_openDestFolder");
    grid->addWidget(named(new QLabel(tr("File Name:"), group), "label_FileName"), 3, 0);
    m_fileName = named(new QLineEdit(group), "m_fileNameCtrl");
    grid->addWidget(m_fileName, 3, 1);
    m_selectFileName = named(new QPushButton(QStringLiteral("…"), group), "m_selectFilenameControl");
    m_selectFileName->setMaximumWidth(30);
    grid->addWidget(m_selectFileName, 3, 2);
    m_useFileName = named(new QCheckBox(group), "m_useFilenameControl");
    grid->addWidget(m_useFileName, 4, 1);
}

ExportFileNamesController::Widgets ExportDialogBase::fileWidgets() const
{
    // Matched by position, so the order must follow the fields of the Widgets type. The pointers
    // are set by buildFileRows, which has to run first.
    return { m_outputFolder, m_selectFolder, m_useRecordingFolder, m_openDestFolder, m_fileName, m_selectFileName,
        m_useFileName };
}

void ExportDialogBase::startFileNames()
{
    m_fileNames->connectWidgets();
    m_fileNames->loadFolderHistory();
    m_fileNames->updateFolderFromSession(m_target);
    m_fileNames->updateFileNameFromSession(m_target);
}

// The handlers read m_target when the signal arrives, so they follow a later change of target
// without being connected again. A false argument leaves the text alone.
void ExportDialogBase::followSessionFileNames()
{
    connect(m_fileNames, &ExportFileNamesController::fileNameChanged, this, [this](bool update) {
        if (update)
            m_fileNames->updateFileNameFromSession(m_target);
    });
    connect(m_fileNames, &ExportFileNamesController::outputFolderChanged, this, [this](bool update) {
        if (update)
            m_fileNames->updateFolderFromSession(m_target);
    });
}

// Buttons and labels get no text here; they are handed to ExportRangeController by
// initRangeControls. The caller adds the returned group to its layout.
QGroupBox* ExportDialogBase::buildRangeGroup()
{
    m_rangeGroup = named(new QGroupBox(this), "m_rangeGroup");
    auto* rangeGrid = new QGridLayout(m_rangeGroup);
    m_rangeButtons = new QButtonGroup(this);
    m_rangeButtons->setObjectName(QStringLiteral("m_rangeButtonGroup"));
    m_selectedRange = named(new QRadioButton(m_rangeGroup), "m_selectedRange");
    m_visibleRange = named(new QRadioButton(m_rangeGroup), "m_visibleRange");
    m_entireRange = named(new QRadioButton(m_rangeGroup), "m_entireRange");
    m_selectedRangeLabel = named(new QLabel(m_rangeGroup), "m_selectedRangeLabel");
    m_visibleRangeLabel = named(new QLabel(m_rangeGroup), "m_visibleRangeLabel");
    m_entireRangeLabel = named(new QLabel(m_rangeGroup), "m_entireRangeLabel");
    rangeGrid->addWidget(m_selectedRange, 0, 0);
    rangeGrid->addWidget(m_selectedRangeLabel, 0, 1);
    rangeGrid->addWidget(m_visibleRange, 1, 0);
    rangeGrid->addWidget(m_visibleRangeLabel, 1, 1);
    rangeGrid->addWidget(m_entireRange, 2, 0);
    rangeGrid->addWidget(m_entireRangeLabel, 2, 1);
    return m_rangeGroup;
}

void ExportDialogBase::initRangeControls()
{
    // On a repeated call this drops the old registration. Clearing the pointer matters, because
    // listenTo returns early for a target it believes it already listens to.
    if (m_rangeController && m_listenedTarget) {
        m_listenedTarget->removeRangeListener(this);
        m_listenedTarget = nullptr;
    }
    // Created without a parent because the unique_ptr owns it; a Qt parent would be a second
    // owner.
    m_rangeController = std::make_unique<ExportRangeController>(nullptr,
        ExportRangeController::Widgets { m_rangeGroup, m_selectedRange, m_visibleRange, m_entireRange, m_rangeButtons,
            m_selectedRangeLabel, m_visibleRangeLabel, m_entireRangeLabel });
    m_rangeController->connectButtons();
    connect(m_rangeController.get(), &ExportRangeController::rangeChanged, this,
        [this](int range) { setExportTimeRange(range); });
    m_rangeRefreshTimer.setSingleShot(true);
    m_rangeRefreshTimer.setInterval(50);
    // The timer outlives the controller it refreshes, so a second call would connect it twice
    // without Qt::UniqueConnection.
    connect(&m_rangeRefreshTimer, &QTimer::timeout, this, &ExportDialogBase::refreshRangeLabels, Qt::UniqueConnection);
    listenTo(m_target);
    refreshRangeLabels();
}

// A stored geometry wins. Otherwise the window is centred on the next pass of the event loop, and
// not at all if the dialog is gone by then.
void ExportDialogBase::placeWindow()
{
    applyGoldenRatioWidth(this);
    if (restoreWindowGeometry(this))
        return;
    QTimer::singleShot(0, this, [this] {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        // The right edge is inclusive: for an area from 0 to 1919 and a width of 520, x is 959 -
        // 259 = 700, which leaves 700 pixels on both sides.
        move((area.left() + area.right()) / 2 - (width() - 1) / 2, (area.top() + area.bottom()) / 2 - (height() - 1) / 2);
    });
}

// An empty range means the whole recording. Choice 2, the entire range, gives it directly, and so
// does a missing controller or target.
FrameRange ExportDialogBase::exportFrameRange() const
{
    if (!m_rangeController || !m_target)
        return {};
    const int choice = exportTimeRange();
    if (choice == 2)
        return {};
    return ExportFileNames::exportFrameRange(choice, m_target);
}

// Calls write on this thread and returns whether it succeeded. errorText needs a %1 for the path.
// A cancelled export returns false without a message.
bool ExportDialogBase::writeExportFile(
    const QString& path, const std::function<bool(FileProgressDialog&)>& write, const QString& errorText)
{
    bool written = false;
    bool cancelled = false;
    QString reason;
    {
        // The inner block ends the progress window, the render pause and the wait cursor before a
        // message box can open. The results are copied out first, because they die with the
        // progress object.
        FileProgressDialog progress(FileProgressDialog::SaveFile, this, true);
        RhiRenderPause pause;
        progress.setFileName(path);
        WaitCursor wait;
        written = write(progress);
        cancelled = progress.isCancelled();
        reason = progress.failureReason();
    }
    // A finished file counts as success even if cancelling was asked for, since the cancel flag is
    // looked at after this.
    if (written) {
        if (openFolderOnExport()) {
            if (ExportHost* host = ExportHost::installed())
                host->revealFile(path);
        }
        return true;
    }
    if (!cancelled)
        QMessageBox::warning(this, tr("Export Error"), IO::withReason(errorText.arg(path), reason), QMessageBox::Ok);
    return false;
}

bool ExportDialogBase::openFolderOnExport() const { return m_openFolderCheck && m_openFolderCheck->isChecked(); }

// Moves the registration from the old target to the new one, so the dialog is on one target at a
// time. Null just ends the listening.
void ExportDialogBase::listenTo(ExportTarget* target)
{
    if (m_listenedTarget == target)
        return;
    if (m_listenedTarget)
        m_listenedTarget->removeRangeListener(this);
    m_listenedTarget = target;
    if (m_listenedTarget)
        m_listenedTarget->addRangeListener(this);
}

void ExportDialogBase::refreshRangeLabels()
{
    if (m_rangeController && m_target)
        m_rangeController->update(m_target, exportTimeRange());
}

// A null target keeps the folder, name and labels as they are but stops the listening.
// targetChanged comes last, when the base already holds the new target.
void ExportDialogBase::setTarget(ExportTarget* target)
{
    if (target == m_target)
        return;
    m_target = target;
    if (target && m_fileNames) {
        m_fileNames->updateFolderFromSession(target);
        m_fileNames->updateFileNameFromSession(target);
    }
    if (m_rangeController) {
        listenTo(target);
        if (target)
            refreshRangeLabels();
    }
    targetChanged();
}

// Lets go of the target while it still exists, so that no later refresh or destructor call reaches
// it. It does not call targetChanged or touch the labels.
void ExportDialogBase::targetClosing(ExportTarget* target)
{
    if (!target)
        return;
    if (target == m_listenedTarget && m_rangeController) {
        m_listenedTarget->removeRangeListener(this);
        m_listenedTarget = nullptr;
    }
    if (target == m_target)
        m_target = nullptr;
}

static ExportTarget* targetOf(FileSession* session)
{
    ExportHost* host = ExportHost::installed();
    return host && session ? host->targetFor(session) : nullptr;
}

void ExportDialogBase::onActiveSessionChanged(FileSession* session) { setTarget(targetOf(session)); }

void ExportDialogBase::onSessionClosing(FileSession* session) { targetClosing(targetOf(session)); }

void ExportDialogBase::onSelectionChanged(FileSession*) { refreshRangeLabels(); }

void ExportDialogBase::onChannelRolesChanged(FileSession* session)
{
    // setTarget returns early for an unchanged target. Clearing it first makes the names and
    // labels refresh even when the session still maps to the same one.
    m_target = nullptr;
    setTarget(targetOf(session));
}

void ExportDialogBase::onDataModified(FileSession*) { refreshRangeLabels(); }

void ExportDialogBase::freqViewRangeChanged(const FrameRange&, const TimeRange&)
{
    // start() restarts a running timer, so a burst of view changes 10 ms apart leads to one
    // refresh, 50 ms after the last of them.
    if (m_rangeController)
        m_rangeRefreshTimer.start();
}

// The file names go into the options first, since storeOptions may pass the whole set to the host,
// as ExportAudioDialog does.
void ExportDialogBase::storeAll()
{
    if (m_fileNames)
        m_fileNames->storeToOptions();
    storeOptions();
    if (m_fileNames)
        m_fileNames->addFolderToHistory();
    if (ExportHost* host = ExportHost::installed())
        host->setShowExportedFilesInExplorer(openFolderOnExport());
}

// Steps from validation to the replace question can stop the export, and the dialog then stays
// open with storeAll not yet run.
void ExportDialogBase::exportNow()
{
    if (!m_fileNames)
        return;
    if (!m_fileNames->validate(missingFolderMessage()))
        return;
    if (!canExport())
        return;
    const QString path = m_fileNames->outputFilePath();
    if (QFileInfo::exists(path)) {
        const auto answer = QMessageBox::question(this, tr("Confirm Export"),
            tr("The file \"%1\" already exists.\nDo you want to replace it?").arg(QDir::fromNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    // Stored before writing, so the choices are kept even when the export fails or is cancelled.
    storeAll();
    // Closes after a successful export unless the user asked to keep it open. A dialog without
    // that check box closes.
    if (doExport() && (!m_keepOpenCheck || !m_keepOpenCheck->isChecked()))
        accept();
}

void ExportDialogBase::enterEvent(QEnterEvent* event)
{
    setUICursor(0);
    ModelessDialog::enterEvent(event);
}

void ExportDialogBase::closeEvent(QCloseEvent* event)
{
    // Keeps the choices when the window is closed without exporting.
    storeAll();
    ModelessDialog::closeEvent(event);
}

void ExportDialogBase::done(int result)
{
    // accept() and reject() both end here, so the geometry is saved either way, before the base
    // hides the window. placeWindow restores it next time.
    saveWindowGeometry(this);
    ModelessDialog::done(result);
}
