/*
 * Ties the folder and file name fields of an export dialog, with their check boxes and browse
 * buttons, to an ExportFileNames record. The constructor prepares the record and the widget texts;
 * connectWidgets then routes user edits into the record and reports them by signals, while the two
 * update...FromSession methods fill the fields from a document. m_updating marks text that the
 * code sets itself, so that it is not taken for typing, which would clear a check box. Call
 * validate before using outputFilePath, because it creates the folder and normalizes the name. The
 * static save dialog repeats until it gets an acceptable folder or is cancelled.
 */
#include "Dialogs/Export/Base/ExportFileNamesController.h"

#include "Core/Files/Paths.h"
#include "Dialogs/Export/Base/RecentItemList.h"
#include "Platform/AppLocations/AppLocations.h"
#include "Settings/Export/ExportDocument.h"
#include "Settings/Export/ExportFileNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {

// One chooser shared by all controllers, created empty on first use. While it is empty,
// getSaveFileName shows the Qt dialog; setting an empty chooser again brings that back.
ExportFileNamesController::SaveFileChooser& chooserOverride()
{
    static ExportFileNamesController::SaveFileChooser chooser;
    return chooser;
}

QString completeBaseNameOf(const QString& name) { return QFileInfo(name).completeBaseName(); }

// A name that would leave its folder or name a folder.
bool isUnsafeName(const QString& name)
{
    // The ".." test is needed on its own: its complete base name is ".", so the empty-name test in
    // validate would let it pass.
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
        || name == QLatin1String("..");
}

// Holds a flag true for the length of a block, early returns included. The destructor writes
// false, not the former value, so two scopes on the same flag must not be nested.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~UpdatingScope() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

// record and folderHistory are kept as plain pointers and must outlive their use here. record must
// not be null, since it is written at once; folderHistory may be null. No signals are connected
// until connectWidgets runs.
ExportFileNamesController::ExportFileNamesController(QWidget* parent, const Widgets& widgets, ExportFileNames* record,
    RecentItemList* folderHistory, const QString& defaultExtension, const QStringList& allowedExtensions,
    const QString& fileDialogFilter, const QString& noun)
    : QObject(parent)
    , m_widgets(widgets)
    , m_record(record)
    , m_folderHistory(folderHistory)
    , m_allowedExtensions(allowedExtensions)
    , m_fileDialogFilter(fileDialogFilter)
{
    m_record->extension = defaultExtension;
    m_record->knownExtensions = allowedExtensions;
    if (QComboBox* combo = m_widgets.folderCombo) {
        // A fixed minimum of 20 characters sets the width, so a long path cannot stretch the
        // dialog. Eliding in the middle keeps both the start and the last folder of a path
        // readable in the list.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
        combo->view()->setTextElideMode(Qt::ElideMiddle);
    }
    applyTexts(noun);
}

QWidget* ExportFileNamesController::parentWidget() const { return qobject_cast<QWidget*>(parent()); }

// noun is inserted into finished sentences, so it must arrive in the user's language: "audio"
// gives "Folder where the exported audio will be saved."
void ExportFileNamesController::applyTexts(const QString& noun)
{
    if (m_widgets.folderCombo)
        m_widgets.folderCombo->setToolTip(tr("Folder where the exported %1 will be saved.").arg(noun));
    if (m_widgets.selectFolderButton)
        m_widgets.selectFolderButton->setToolTip(tr("Browse for the output folder."));
    if (m_widgets.useRecordingFolderCheck) {
        m_widgets.useRecordingFolderCheck->setText(tr("Use location of current recording"));
        m_widgets.useRecordingFolderCheck->setToolTip(
            tr("Save the %1 in the same folder as the current recording.").arg(noun));
    }
    if (m_widgets.openFolderCheckBox) {
        m_widgets.openFolderCheckBox->setText(tr("Open folder on export"));
        m_widgets.openFolderCheckBox->setToolTip(tr("Open the output folder after exporting."));
    }
    if (m_widgets.fileNameEdit)
        m_widgets.fileNameEdit->setToolTip(tr("Name of the exported %1 file.").arg(noun));
    if (m_widgets.browseFileButton)
        m_widgets.browseFileButton->setToolTip(tr("Browse to choose the output file name and location."));
    if (m_widgets.useRecordingNameCheck) {
        m_widgets.useRecordingNameCheck->setText(tr("Use name of current recording"));
        m_widgets.useRecordingNameCheck->setToolTip(
            tr("Use the name of the current recording for the exported %1.").arg(noun));
    }
}

void ExportFileNamesController::connectWidgets()
{
    QComboBox* combo = m_widgets.folderCombo;
    QLineEdit* nameEdit = m_widgets.fileNameEdit;
    if (combo && combo->lineEdit()) {
        // Typing a folder means the recording's folder is no longer wanted, so the box and the
        // record flag go off together. The path itself waits for editingFinished, which avoids
        // storing half-typed folders.
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (m_updating)
                return;
            if (m_widgets.useRecordingFolderCheck) {
                const QSignalBlocker block(m_widgets.useRecordingFolderCheck);
                m_widgets.useRecordingFolderCheck->setChecked(false);
            }
            m_record->useRecordingFolder = false;
        });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            m_record->setExportPath(m_widgets.folderCombo->currentText());
            emit outputFolderChanged(false);
        });
    }
    if (nameEdit) {
        connect(nameEdit, &QLineEdit::textChanged, this, [this] {
            if (m_updating)
                return;
            if (m_widgets.useRecordingNameCheck) {
                const QSignalBlocker block(m_widgets.useRecordingNameCheck);
                m_widgets.useRecordingNameCheck->setChecked(false);
            }
            m_record->useRecordingFilename = false;
        });
        connect(nameEdit, &QLineEdit::editingFinished, this, [this] {
            // With the box checked the field shows the recording's name, and normalizing would
            // store that as the user's own base name.
            if (!m_widgets.useRecordingNameCheck || !m_widgets.useRecordingNameCheck->isChecked())
                normalizeNameField();
            emit fileNameChanged(false);
            checkTypedExtension(m_widgets.fileNameEdit->text());
        });
    }
    if (m_widgets.selectFolderButton)
        connect(m_widgets.selectFolderButton, &QAbstractButton::clicked, this, &ExportFileNamesController::chooseFolder);
    if (m_widgets.browseFileButton)
        connect(m_widgets.browseFileButton, &QAbstractButton::clicked, this, &ExportFileNamesController::chooseFile);
    if (QCheckBox* box = m_widgets.useRecordingNameCheck) {
        connect(box, &QCheckBox::clicked, this, [this](bool checked) {
            // The typed name is saved before the recording's name takes its place in the field, so
            // the record can still supply it when the box is unchecked.
            if (checked && m_widgets.fileNameEdit) {
                m_record->setBaseName(m_widgets.fileNameEdit->text());
                checkTypedExtension(m_record->fileNameWithExtension());
            }
            m_record->useRecordingFilename = checked;
            // True is sent from the check boxes, where the field does not show the new choice yet.
            // The other places send false, since the field already holds its text.
            emit fileNameChanged(true);
        });
        // setChecked does not emit clicked, so loading the stored state does not run the handler
        // above.
        box->setChecked(m_record->useRecordingFilename);
    }
    if (QCheckBox* box = m_widgets.useRecordingFolderCheck) {
        connect(box, &QCheckBox::clicked, this, [this](bool checked) {
            m_record->useRecordingFolder = checked;
            emit outputFolderChanged(true);
        });
        box->setChecked(m_record->useRecordingFolder);
    }
}

// Appends the stored folders without clearing the list, so a second call would add them again. The
// edit text is saved and put back because adding the first item to an empty combo box selects it
// and replaces the text.
void ExportFileNamesController::loadFolderHistory()
{
    if (!m_folderHistory || !m_widgets.folderCombo)
        return;
    const UpdatingScope scope(m_updating);
    const QSignalBlocker block(m_widgets.folderCombo);
    const QString current = m_widgets.folderCombo->currentText();
    for (const QString& folder : m_folderHistory->load()) {
        m_widgets.folderCombo->addItem(folder);
        m_widgets.folderCombo->setItemData(m_widgets.folderCombo->count() - 1, folder, Qt::ToolTipRole);
    }
    m_widgets.folderCombo->setEditText(current);
}

void ExportFileNamesController::updateFolderFromSession(const ExportDocument* document)
{
    if (!document || !m_widgets.folderCombo)
        return;
    // Both guards are needed: the blocker silences the combo box, but its line edit is a separate
    // object whose textChanged still fires and is stopped by m_updating.
    const UpdatingScope scope(m_updating);
    const QSignalBlocker block(m_widgets.folderCombo);
    const bool useRecording = m_widgets.useRecordingFolderCheck && m_widgets.useRecordingFolderCheck->isChecked();
    m_widgets.folderCombo->setEditText(
        ExportFileNames::exportFolderForDocument(document, m_record->exportPath, useRecording));
}

// Changes the field and leaves the record as it is. A null document keeps the present text.
void ExportFileNamesController::updateFileNameFromSession(const ExportDocument* document)
{
    if (!document || !m_widgets.fileNameEdit)
        return;
    const UpdatingScope scope(m_updating);
    const QSignalBlocker block(m_widgets.fileNameEdit);
    const bool useRecording = m_widgets.useRecordingNameCheck && m_widgets.useRecordingNameCheck->isChecked();
    m_widgets.fileNameEdit->setText(ExportFileNames::exportFileNameForDocument(
        document, m_record->fileNameWithExtension(), useRecording, m_record->effectiveExtension()));
}

void ExportFileNamesController::warn(const QString& title, const QString& text) const
{
    QMessageBox::warning(parentWidget(), title, text, QMessageBox::Ok);
}

bool ExportFileNamesController::validate(const QString& missingFolderMessage)
{
    const QString folder = m_widgets.folderCombo ? m_widgets.folderCombo->currentText().trimmed() : QString();
    if (folder.isEmpty()) {
        warn(tr("Invalid Location"), missingFolderMessage);
        return false;
    }
    // Refused folders are caught before mkpath, so that nothing is created inside them.
    if (AppLocations::isProtected(folder) || IO::isInApplicationFolders(folder)) {
        warn(tr("Invalid Location"),
            tr("Invalid target folder. Please choose a folder in your Documents or another location."));
        return false;
    }
    // The result of mkpath is not needed, because the checks on the folder that follow also cover
    // a failed creation.
    QDir().mkpath(folder);
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir() || !info.isWritable()) {
        warn(tr("Invalid Location"), tr("The output folder cannot be created or is not writable:\n%1").arg(folder));
        return false;
    }
    const QString name = m_widgets.fileNameEdit ? m_widgets.fileNameEdit->text() : QString();
    if (isUnsafeName(name)) {
        warn(tr("Invalid File Name"), tr("The file name must not contain \"/\", \"\\\" or name a folder (\".\", \"..\")."));
        return false;
    }
    // A bare extension counts as no name: ".wav" has an empty complete base name, while "a.b.wav"
    // gives "a.b".
    if (completeBaseNameOf(name).isEmpty()) {
        warn(tr("Invalid File Name"), tr("Please specify a file name."));
        return false;
    }
    normalizeNameField();
    return true;
}

// Passes the field text through the record and shows what comes back. The blocker matters because
// validate also calls this with the recording-name box checked, and m_updating is not set here:
// textChanged would clear that box.
void ExportFileNamesController::normalizeNameField()
{
    if (!m_widgets.fileNameEdit)
        return;
    m_record->setBaseName(m_widgets.fileNameEdit->text());
    const QString normalized = m_record->fileNameWithExtension();
    if (normalized != m_widgets.fileNameEdit->text()) {
        const QSignalBlocker block(m_widgets.fileNameEdit);
        m_widgets.fileNameEdit->setText(normalized);
    }
}

// A field whose box is checked shows the recording's folder or name, so it is not stored; the
// user's own choice stays in the record for later.
void ExportFileNamesController::storeToOptions()
{
    const bool useFolder = m_widgets.useRecordingFolderCheck && m_widgets.useRecordingFolderCheck->isChecked();
    const bool useName = m_widgets.useRecordingNameCheck && m_widgets.useRecordingNameCheck->isChecked();
    m_record->useRecordingFolder = useFolder;
    m_record->useRecordingFilename = useName;
    if (!useFolder && m_widgets.folderCombo)
        m_record->setExportPath(m_widgets.folderCombo->currentText());
    if (!useName && m_widgets.fileNameEdit)
        m_record->setBaseName(m_widgets.fileNameEdit->text());
}

void ExportFileNamesController::addFolderToHistory()
{
    if (m_folderHistory && m_widgets.folderCombo)
        m_folderHistory->add(QDir::fromNativeSeparators(m_widgets.folderCombo->currentText()));
}

QString ExportFileNamesController::outputFilePath() const
{
    const QString folder = m_widgets.folderCombo ? m_widgets.folderCombo->currentText() : QString();
    const QString name = m_widgets.fileNameEdit ? m_widgets.fileNameEdit->text() : QString();
    // QDir::filePath returns an absolute name unchanged and ignores the folder, which is one
    // reason validate refuses separators in the name.
    return IO::absoluteFilePath(QDir(folder).filePath(name));
}

// Leaves the shown name alone and emits nothing; setExtension is the call that rewrites the field.
void ExportFileNamesController::setFileTypes(
    const QString& defaultExtension, const QStringList& allowedExtensions, const QString& filter)
{
    m_allowedExtensions = allowedExtensions;
    m_fileDialogFilter = filter;
    m_record->extension = defaultExtension;
    m_record->knownExtensions = allowedExtensions;
}

void ExportFileNamesController::setExtension(const QString& extension)
{
    m_record->extension = extension;
    QString fieldText;
    if (m_widgets.fileNameEdit) {
        const UpdatingScope scope(m_updating);
        const QSignalBlocker block(m_widgets.fileNameEdit);
        fieldText = replaceExtension(extension, m_widgets.fileNameEdit->text());
        m_widgets.fileNameEdit->setText(fieldText);
    }
    // With the box checked, the field holds the recording's name, so the record's own stored name
    // gets the new extension instead. Otherwise the field text just built is stored.
    const bool useName = m_widgets.useRecordingNameCheck && m_widgets.useRecordingNameCheck->isChecked();
    m_record->setBaseName(useName ? replaceExtension(extension, m_record->fileNameWithExtension()) : fieldText);
    emit fileNameChanged(false);
}

// Swaps the part after the last dot and keeps any folder prefix. For "takes/b.take.wav" and
// "flac", base is "b.take" and cut is 5, giving "takes/b.take.flac". Without a separator cut is -1
// and the prefix is empty. A name with no base, such as ".wav", comes back unchanged.
QString ExportFileNamesController::replaceExtension(const QString& extension, const QString& name)
{
    const QString base = completeBaseNameOf(name);
    if (base.isEmpty())
        return name;
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.left(cut + 1) + base + QLatin1Char('.') + extension;
}

// Reports the suffix without comparing it with the allowed extensions; that decision is left to
// the receiver of the signal.
void ExportFileNamesController::checkTypedExtension(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty())
        emit extensionTyped(suffix);
}

QString ExportFileNamesController::filterForSuffix(const QString& filter, const QString& suffix)
{
    if (suffix.isEmpty())
        return {};
    // The closing bracket keeps "*.aif" from matching "*.aiff". It also means that a pattern is
    // found only when it stands last in its entry: "WAV (*.wav)" matches the suffix "wav".
    const QString needle = QStringLiteral("*.") + suffix.toLower() + QLatin1Char(')');
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        if (entry.contains(needle, Qt::CaseInsensitive))
            return entry;
    }
    return {};
}

void ExportFileNamesController::chooseFolder()
{
    const QString current = m_widgets.folderCombo ? m_widgets.folderCombo->currentText() : QString();
    const QString start = ExportFileNames::getUsableExportFolder(current, QString());
    const QString chosen
        = QFileDialog::getExistingDirectory(parentWidget(), tr("Select Folder"), start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty() || chosen == current)
        return;
    {
        // The scope ends before the signal below, because a receiver may call
        // updateFolderFromSession, which sets and clears the same flag.
        const UpdatingScope scope(m_updating);
        m_widgets.folderCombo->setEditText(QDir::fromNativeSeparators(chosen));
    }
    m_record->setExportPath(chosen);
    m_record->useRecordingFolder = false;
    if (m_widgets.useRecordingFolderCheck) {
        const QSignalBlocker block(m_widgets.useRecordingFolderCheck);
        m_widgets.useRecordingFolderCheck->setChecked(false);
    }
    emit outputFolderChanged(false);
}

void ExportFileNamesController::chooseFile()
{
    const QString folder = m_widgets.folderCombo ? m_widgets.folderCombo->currentText() : QString();
    const QString name = m_widgets.fileNameEdit ? m_widgets.fileNameEdit->text() : QString();
    const QString proposed = name.isEmpty() ? folder : QDir(folder).filePath(name);
    QString selected = filterForSuffix(m_fileDialogFilter, QFileInfo(proposed).suffix());
    // Overwriting is not confirmed here, since the question is part of the "Export Now" sequence
    // and would otherwise be asked twice.
    const QString path = getSaveFileName(
        parentWidget(), tr("Save As"), proposed, m_fileDialogFilter, &selected, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    {
        const UpdatingScope scope(m_updating);
        if (m_widgets.fileNameEdit)
            m_widgets.fileNameEdit->setText(chosen.fileName());
        if (m_widgets.folderCombo)
            m_widgets.folderCombo->setEditText(QDir::fromNativeSeparators(chosen.absolutePath()));
    }
    // A path picked by hand replaces both the recording's name and its folder, so both boxes go
    // off.
    for (QCheckBox* box : { m_widgets.useRecordingNameCheck, m_widgets.useRecordingFolderCheck }) {
        if (box) {
            const QSignalBlocker block(box);
            box->setChecked(false);
        }
    }
    m_record->setBaseName(chosen.fileName());
    m_record->setExportPath(chosen.absolutePath());
    m_record->useRecordingFilename = false;
    m_record->useRecordingFolder = false;
    // Signals go out only after fields, boxes and record agree, so a receiver of the first one
    // already sees the new folder too.
    emit fileNameChanged(false);
    emit outputFolderChanged(false);
    checkTypedExtension(m_record->fileNameWithExtension());
}

void ExportFileNamesController::setSaveFileChooserForTesting(SaveFileChooser chooser)
{
    chooserOverride() = std::move(chooser);
}

QString ExportFileNamesController::getSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    QString start = startPath;
    if (start.isEmpty()) {
        start = ExportFileNames::getUsableExportFolder(QString(), QString());
    } else {
        // A trailing separator marks a folder even if it does not exist yet.
        const bool isDir = start.endsWith(QLatin1Char('/')) || start.endsWith(QLatin1Char('\\'))
            || QFileInfo(start).isDir();
        QString folder = isDir ? start : QFileInfo(start).path();
        // A bare name such as "take.wav" has the path ".", which stands for no folder at all.
        // Cleared, it lets getUsableExportFolder pick one, and the file name is then joined to it.
        if (folder == QLatin1String("."))
            folder.clear();
        const QString usable = ExportFileNames::getUsableExportFolder(folder, QString());
        if (usable != folder)
            start = isDir ? usable : QDir(usable).filePath(QFileInfo(start).fileName());
    }
    for (;;) {
        const QString chosen = chooserOverride()
            ? chooserOverride()(parent, caption, start, filter, selectedFilter, options)
            : QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter, options);
        if (chosen.isEmpty())
            return {};
        const QString folder = QFileInfo(chosen).absolutePath();
        if (!AppLocations::isProtected(folder) && !IO::isInApplicationFolders(folder))
            return chosen;
        QMessageBox::warning(parent, tr("Invalid Location"),
            tr("Please choose another location, such as your Documents folder."), QMessageBox::Ok);
        // The next round opens in a usable folder but keeps the name the user entered.
        start = QDir(ExportFileNames::getUsableExportFolder(QString(), QString())).filePath(QFileInfo(chosen).fileName());
    }
}
