/*
 * Runs the dialog that lists the generator profiles and lets the user rename, copy, delete,
 * protect, categorize, import and export them. The handlers take the selected names from the tree
 * loader, and those that edit make a profile current in the shared list, check that this worked,
 * and change it there. The tree is then rebuilt from the list and the selection set again by name.
 * Buttons and drops lead to the same import path, which ends in one report for all files.
 */
#include "ToneGenerator/Window/Profiles/ToneGeneratorProfiles.h"

#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"
#include "ToneGenerator/Window/ProfileFiles/SoundGeneratorProfileImporter.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSizeGrip>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const char* const kGeometryGroup = "ToneGeneratorProfiles";

// Gives an empty string when no folder has been stored yet. The value is written by onExport, and
// onImport starts from it too.
QString lastFolder()
{
    return QSettings().value(QStringLiteral("Settings/ProfilePath")).toString();
}

QString fileFilter()
{
    return QStringLiteral("%1 Settings (*.tqxp);;All Files (*.*)").arg(QApplication::applicationDisplayName());
}

// Used for both the drag and the drop, so the two agree on what counts. A local file "A.TQXP"
// passes, a web address ending in .tqxp does not.
bool isProfileFile(const QUrl& url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".tqxp"), Qt::CaseInsensitive);
}

QList<QByteArray> toByteArrays(const std::vector<std::string>& names)
{
    QList<QByteArray> list;
    for (const std::string& name : names)
        list.append(QByteArray::fromStdString(name));
    return list;
}

} // namespace

ToneGeneratorProfiles::ToneGeneratorProfiles(
    ToneGeneratorWindowHost& host, ToneGeneratorProfileList& list, QWidget* parent, const std::string& profileName)
    : QDialog(parent)
    , m_host(host)
    , m_list(list)
    , m_profilesTreeView(new QTreeView(this))
    , m_renameCopyButton(new QPushButton(QCoreApplication::translate("SchemaEditorTexts", "Rename / Copy"), this))
    , m_deleteSchemeButton(new QPushButton(QCoreApplication::translate("SchemaEditorTexts", "Delete"), this))
    , m_isReadOnlyCheckbox(new QCheckBox(QCoreApplication::translate("SchemaEditorTexts", "Read-only"), this))
    , m_importFromFileButton(new QPushButton(tr("Import"), this))
    , m_exportToFileButton(new QPushButton(tr("Export"), this))
    , m_msgLabel(new QLabel(this))
    , m_initialProfileName(profileName)
{
    setObjectName(QStringLiteral("ToneGeneratorProfiles"));
    setWindowTitle(tr("Generator Profiles"));
    resize(626, 425);
    m_profilesTreeView->setObjectName(QStringLiteral("m_profilesTreeView"));
    m_renameCopyButton->setObjectName(QStringLiteral("m_renameCopyButton"));
    m_deleteSchemeButton->setObjectName(QStringLiteral("m_deleteSchemeButton"));
    m_isReadOnlyCheckbox->setObjectName(QStringLiteral("m_isReadOnlyCheckbox"));
    m_importFromFileButton->setObjectName(QStringLiteral("m_importFromFileButton"));
    m_exportToFileButton->setObjectName(QStringLiteral("m_exportToFileButton"));
    m_msgLabel->setObjectName(QStringLiteral("m_msgLabel"));
    m_renameCopyButton->setToolTip(QCoreApplication::translate(
        "SchemaEditorTexts", "Rename the current profile, or save a copy under a new name."));
    m_deleteSchemeButton->setToolTip(QCoreApplication::translate("SchemaEditorTexts", "Delete the current profile."));
    m_isReadOnlyCheckbox->setToolTip(QCoreApplication::translate(
        "SchemaEditorTexts", "Make the current profile read-only to prevent it from being modified."));
    m_importFromFileButton->setToolTip(tr("Import profiles from a file."));
    m_exportToFileButton->setToolTip(tr("Export selected profiles to a file."));
    m_importFromFileButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_exportToFileButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("m_helpButtonWin"));
    help->setToolTip(tr("Open the online manual for this dialog."));
    connect(help, &QPushButton::clicked, this, [this] { m_host.showHelp(QStringLiteral("sound-generator-profiles")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_profilesTreeView);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_renameCopyButton);
    row->addWidget(m_deleteSchemeButton);
    row->addWidget(m_isReadOnlyCheckbox);
    row->addStretch();
    row->addWidget(m_importFromFileButton);
    row->addWidget(m_exportToFileButton);
    row->addStretch();
    row->addWidget(m_msgLabel);
    row->addStretch();
    row->addWidget(help);
    layout->addLayout(row);
    setSizeGripEnabled(true);

    setAcceptDrops(true);
    // Several rows can be selected at once, which is why the handlers work on lists of names.
    m_profilesTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeLoader = std::make_unique<SchemaTreeLoader<ToneGeneratorProfileList>>(m_profilesTreeView, &m_list, this);
    reloadTree();
    // Called directly, as the selection signals are not connected until further down and the
    // buttons would otherwise start in the wrong state.
    updateSelectionStatus();

    // Fetched only after the loader has been set up on the view, because QTreeView makes a new
    // selection model whenever it is given a model, and connections to the earlier one would not
    // follow.
    QItemSelectionModel* selection = m_profilesTreeView->selectionModel();
    auto* model = m_treeLoader->model();
    // Connected before updateSelectionStatus: Qt calls slots in the order of their connection, so
    // the model has handled the change by the time the buttons are updated.
    connect(selection, &QItemSelectionModel::selectionChanged, this,
        [model](const QItemSelection& selected, const QItemSelection& deselected) {
            model->onSelectionChanged(selected, deselected);
        });
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { updateSelectionStatus(); });
    // Connected after the first load, so filling the tree in this constructor cannot be taken for
    // an edit by the user.
    connect(model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) { onItemChanged(item); });
    connect(m_renameCopyButton, &QPushButton::clicked, this, [this] { onRenameCopy(); });
    connect(m_deleteSchemeButton, &QPushButton::clicked, this, [this] { onDelete(); });
    // The clicked signal comes from user action and not from setChecked, so code may set the box
    // without changing profiles.
    connect(m_isReadOnlyCheckbox, &QCheckBox::clicked, this, [this] { onReadOnlyClicked(); });
    connect(m_importFromFileButton, &QPushButton::clicked, this, [this] { onImport(); });
    connect(m_exportToFileButton, &QPushButton::clicked, this, [this] { onExport(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Delete), this), &QShortcut::activated, this, [this] { onDelete(); });

    // With nothing stored the byte array is empty, restoreGeometry does nothing, and the size of
    // 626 by 425 set above stays.
    restoreGeometry(QSettings().value(QStringLiteral("%1/geometry").arg(kGeometryGroup)).toByteArray());
}

ToneGeneratorProfiles::~ToneGeneratorProfiles() = default;

// QDialog comes through here for accept, reject and closing the window alike, so the geometry is
// saved in each case, while the dialog is still open.
void ToneGeneratorProfiles::done(int result)
{
    QSettings().setValue(QStringLiteral("%1/geometry").arg(kGeometryGroup), saveGeometry());
    QDialog::done(result);
}

// Selects the profile the dialog was opened with on every call, if there is one. A caller that
// wants another selection must therefore set it after this call, as onRenameCopy and report do.
void ToneGeneratorProfiles::reloadTree()
{
    m_treeLoader->reload();
    if (!m_initialProfileName.empty())
        m_treeLoader->setSelectedSchemaNames({ QByteArray::fromStdString(m_initialProfileName) });
    // The zero timer lets the column be fitted once control is back in the event loop. With the
    // view as context object, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, m_profilesTreeView, [view = m_profilesTreeView] { SchemaTreeLoaderBase::fitNameColumn(view); });
}

void ToneGeneratorProfiles::selectNames(const std::vector<std::string>& names)
{
    m_treeLoader->setSelectedSchemaNames(toByteArrays(names));
}

// Sets the buttons, the label and m_selectedProfileName from the tree's selection. The name is
// filled only for exactly one selected profile and is empty otherwise. The flags of a profile are
// looked at only in that case too; with two or more selected, Delete and Read-only are enabled
// whatever the flags are.
void ToneGeneratorProfiles::updateSelectionStatus()
{
    const QList<QByteArray> names = m_treeLoader->selectedSchemaNames();
    m_selectedProfileName.clear();
    bool deletable = !names.isEmpty();
    bool readOnlyEditable = !names.isEmpty();
    if (names.size() == 1) {
        m_selectedProfileName = names.front().toStdString();
        m_msgLabel->setText(tr("Selected: \"%1\"").arg(QString::fromUtf8(names.front())));
        auto found = m_list.schemas().find(m_selectedProfileName);
        if (found != m_list.schemas().end()) {
            // A default profile allows neither action. A read-only one that is not a default can
            // have its flag cleared but cannot be deleted until then.
            readOnlyEditable = !found->second.isDefault;
            deletable = !found->second.isDefault && !found->second.readOnly;
        }
    } else if (names.size() > 1) {
        m_msgLabel->setText(tr("%1 items selected").arg(names.size()));
    } else {
        m_msgLabel->setText(tr("No items selected"));
    }
    m_renameCopyButton->setEnabled(names.size() == 1);
    m_deleteSchemeButton->setEnabled(deletable);
    m_isReadOnlyCheckbox->setEnabled(readOnlyEditable);
    m_exportToFileButton->setEnabled(!names.isEmpty());
}

// Carries an edit made in a tree cell over to the list. The item's text is already new here, while
// its name role still holds the name the profile is listed under. When "Rain" is typed over
// "Wind", the role gives "Wind" to find the profile and the text gives "Rain" as its new name.
void ToneGeneratorProfiles::onItemChanged(QStandardItem* item)
{
    const std::string name = item->data(SchemaTreeLoaderBase::SchemaNameRole).toString().toStdString();
    m_list.setCurrentName(name);
    // Reading the name back shows whether the list really switched; without this test the edit
    // could land on another profile. Category rows stand for no profile and are left alone.
    if (m_list.currentName() != name || item->data(SchemaTreeLoaderBase::IsCategoryRole).toBool())
        return;
    const QString text = item->text();
    if (item->column() == 0) {
        m_list.renameCurrent(text.toStdString());
        QStandardItemModel* model = m_treeLoader->model();
        // Both setText and setData make the model emit itemChanged, which would call this method
        // again from within itself. The earlier blocking state is put back afterwards.
        const bool wasBlocked = model->blockSignals(true);
        const QString current = QString::fromStdString(m_list.currentName());
        // The list has the last word on the name. If it did not take the typed one as it stands,
        // the cell shows the name the list holds.
        if (current != text)
            item->setText(current);
        // The role has to follow the rename, since the next edit of this item looks the profile up
        // by it.
        item->setData(current, SchemaTreeLoaderBase::SchemaNameRole);
        model->blockSignals(wasBlocked);
    } else if (item->column() == 1) {
        Options::ToneGeneratorOptions* current = m_list.current();
        current->description = text.toStdString();
        // The description and its source copy are kept equal here, as they are after the rename
        // dialog.
        current->sourceDescription = current->description;
    }
}

// Works on exactly one profile: asks for a name, description and category, then either renames the
// profile or adds a copy, and writes the details into whichever is current afterwards. A cancelled
// dialog or a refusal by the list leaves the details untouched.
void ToneGeneratorProfiles::onRenameCopy()
{
    const QList<QByteArray> names = m_treeLoader->selectedSchemaNames();
    if (names.size() != 1)
        return;
    m_list.setCurrentName(names.front().toStdString());
    Options::ToneGeneratorOptions* current = m_list.current();
    if (!current)
        return;

    SaveSchemaDialogRunner::Request request;
    request.name = m_list.currentName();
    request.description = current->description;
    request.category = current->category.empty()
        ? QCoreApplication::translate("QObject", "uncategorized").toStdString()
        : current->category;
    request.detailsShown = true;
    request.parent = this;
    request.manager = &m_list;
    for (const QString& category : m_treeLoader->categories())
        request.categories.push_back(category.toStdString());
    // A read-only or default profile is not open to renaming, so the request offers it for copying
    // only.
    request.renaming = !current->readOnly && !current->isDefault;
    request.title = QCoreApplication::translate("SaveSchemaDialog", "Rename / Copy Profile");
    const SaveSchemaDialogRunner::Result answer = SaveSchemaDialogRunner::ask(request);
    if (!answer.accepted)
        return;

    // The permission is tested again with the answer. A rename answer for a protected profile
    // would go to the copy branch and leave the original as it is.
    if (answer.action == SaveSchemaDialogRunner::Action::Rename && request.renaming) {
        if (!m_list.renameCurrent(answer.name))
            return;
    } else {
        // Copied by value first, so that the data being added does not refer to an entry of the
        // list while the list changes.
        const Options::ToneGeneratorOptions copy = *current;
        std::string name = answer.name;
        if (!m_list.addSchema(name, copy, false))
            return;
    }
    // Fetched again because the earlier pointer belongs to the original profile, while after a
    // copy the new one is meant.
    Options::ToneGeneratorOptions* result = m_list.current();
    result->description = answer.description;
    result->sourceDescription = answer.description;
    result->category = answer.category;
    result->sourceCategory = answer.category;
    reloadTree();
    // Must come after reloadTree, which selects the initial profile.
    selectNames({ m_list.currentName() });
}

void ToneGeneratorProfiles::onDelete()
{
    const QList<QByteArray> names = m_treeLoader->selectedSchemaNames();
    if (names.isEmpty())
        return;
    const QString title = tr("Confirm Deletion");
    if (names.size() > 1) {
        if (QMessageBox::question(this, title, tr("Delete selected %1 profiles?").arg(names.size()),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // The names were collected before the loop, so deleting a profile does not disturb the
        // walk.
        for (const QByteArray& name : names) {
            m_list.setCurrentName(name.toStdString());
            // Without this comparison a name the list did not switch to would lead to the deletion
            // of whichever profile happened to be current.
            if (m_list.currentName() == name.toStdString())
                m_list.deleteCurrent(false);
        }
        reloadTree();
        updateSelectionStatus();
        return;
    }
    if (QMessageBox::question(this, title, tr("Delete \"%1\"?").arg(QString::fromUtf8(names.front())),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_list.setCurrentName(names.front().toStdString());
    // The tree is rebuilt only if the list reports the deletion as done; otherwise rows and
    // selection stay as they are.
    if (m_list.currentName() == names.front().toStdString() && m_list.deleteCurrent(false))
        reloadTree();
    updateSelectionStatus();
}

// Gives the state of the check box to the selected profiles, passing over defaults. With three
// selected and one of them a default, two are changed.
void ToneGeneratorProfiles::onReadOnlyClicked()
{
    const QList<QByteArray> names = m_treeLoader->selectedSchemaNames();
    if (names.isEmpty())
        return;
    // The loop moves the list's current profile along, so the name is kept here and set again once
    // the tree has been reloaded.
    const std::string remembered = m_list.currentName();
    const bool readOnly = m_isReadOnlyCheckbox->isChecked();
    for (const QByteArray& name : names) {
        m_list.setCurrentName(name.toStdString());
        Options::ToneGeneratorOptions* current = m_list.current();
        if (current && m_list.currentName() == name.toStdString() && !current->isDefault)
            current->readOnly = readOnly;
    }
    reloadTree();
    m_list.setCurrentName(remembered);
    // Selects the same rows again after the rebuild, so the user can go on working with them.
    m_treeLoader->setSelectedSchemaNames(names);
}

// Moves the named profiles to a category, leaving out read-only ones and names the list does not
// switch to. The list is changed at once, the tree later.
void ToneGeneratorProfiles::schemasDropped(const QList<QByteArray>& names, const QString& category)
{
    if (names.isEmpty())
        return;
    for (const QByteArray& name : names) {
        m_list.setCurrentName(name.toStdString());
        Options::ToneGeneratorOptions* current = m_list.current();
        if (current && m_list.currentName() == name.toStdString() && !current->readOnly) {
            current->category = category.toStdString();
            current->sourceCategory = current->category;
        }
    }
    // The rebuild waits for the event loop, so the tree items stay in place until the caller has
    // returned. The names are captured by copy because the reference may be gone by then. The
    // loader is called directly instead of reloadTree, so the initial profile is not selected in
    // between.
    QTimer::singleShot(0, this, [this, names] {
        m_treeLoader->reload();
        SchemaTreeLoaderBase::fitNameColumn(m_profilesTreeView);
        m_treeLoader->setSelectedSchemaNames(names);
    });
}

void ToneGeneratorProfiles::onExport()
{
    const QList<QByteArray> selected = m_treeLoader->selectedSchemaNames();
    if (selected.isEmpty())
        return;
    const QString path = m_host.exportFileName(this, tr("Export File"), lastFolder(), fileFilter());
    if (path.isEmpty())
        return;
    try {
        // Stored before the file is written, so the folder is remembered even if the export then
        // fails.
        QSettings().setValue(QStringLiteral("Settings/ProfilePath"), QFileInfo(path).absolutePath());
        std::vector<std::string> names;
        for (const QByteArray& name : selected)
            names.push_back(name.toStdString());
        // The names go out in the order the selection gave them. An NMException thrown from here
        // skips the steps below and ends in the warning box.
        SaveSelectedSchemaItems(m_list, names).saveProfileFile(path);
        if (m_host.mainOptions().showExportedFilesInExplorer)
            m_host.revealFile(path);
        logMessageQString(QStringLiteral("The profiles were written to the file\n\"%1\".").arg(path));
    } catch (const NMException& error) {
        QMessageBox::warning(this, tr("Export Profiles"), QString::fromStdString(error.message), QMessageBox::Ok);
    }
}

void ToneGeneratorProfiles::onImport()
{
    QString folder = lastFolder();
    // Falls back to the documents folder when nothing is stored or the stored folder no longer
    // exists, for example after it was deleted.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, tr("Import File"), folder, fileFilter());
    if (path.isEmpty())
        return;
    importFiles({ path });
}

// One result gathers the counts, names and error lines of all paths, so dropping three files
// brings up at most one message. A file that fails to load does not keep the following ones from
// being read.
void ToneGeneratorProfiles::importFiles(const QStringList& paths)
{
    ProfileImportResult result;
    SoundGeneratorProfileImporter importer(m_list);
    for (const QString& path : paths)
        importer.importFile(path, result);
    report(result);
}

// Shows the outcome, and stays silent when it is plain success. Three imported with none skipped
// and no errors just selects the three new rows; nothing at all gives the message about an invalid
// or empty file; two skipped or one error brings up the full report.
void ToneGeneratorProfiles::report(const ProfileImportResult& result)
{
    if (result.imported > 0) {
        reloadTree();
        // Selecting by the stored names also finds profiles that were given another name on import
        // because theirs was taken.
        selectNames(result.importedNames);
    }
    if (result.skipped == 0 && result.errors.isEmpty()) {
        if (result.imported == 0) {
            reloadTree();
            QMessageBox::information(this, tr("Profile Import"),
                tr("No profiles were imported. The file may have been invalid or empty."), QMessageBox::Ok);
        }
        return;
    }
    QMessageBox::information(this, tr("Profile Import"), importReportText(result), QMessageBox::Ok);
}

void ToneGeneratorProfiles::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            // One profile file among the dragged items is enough to accept the drag; dropEvent
            // sorts out the rest.
            if (isProfileFile(url)) {
                event->acceptProposedAction();
                return;
            }
        }
    }
    event->ignore();
}

void ToneGeneratorProfiles::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (isProfileFile(url))
            paths << url.toLocalFile();
    }
    // Dropping a.tqxp together with b.txt imports the first and passes over the second. With no
    // profile file left the drop is refused.
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    // Accepted before the import starts, because the import can end in a modal message box that
    // holds this method up until it is closed.
    event->acceptProposedAction();
    importFiles(paths);
}
