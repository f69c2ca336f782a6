/*
 * Runs the profile manager dialog on a working copy of the profile list. Choosing a row stores the
 * description typed for the old profile, then shows the new one; buttons change the working copy
 * and reload the combo. Saving a profile or closing the dialog publishes the copy and refreshes
 * the shortcuts. Keyboard shortcuts are the exception: they go straight into the live hotkey
 * table. The static import functions also work without a dialog, importing into whichever list
 * they are given or into the published one.
 */
#include "Dialogs/Customize/Profiles/ProfileManagerDlg.h"

#include "Core/Files/Processes.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Dialogs/Customize/Profiles/ProfileFiles.h"
#include "Dialogs/Customize/Profiles/ProfileHost.h"
#include "Dialogs/Customize/Profiles/ProfileImportFileChooser.h"
#include "Dialogs/Customize/Profiles/ProfileParts.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Controls/CheckableItemDelegate.h"
#include "Widgets/Controls/ClickableLabel.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Supplies tr() with the dialog's translation context, also for code outside its member functions.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProfileManagerDlg)
};

// The object name is given as plain text matching the member's name; label and tip arrive already
// translated.
QPushButton* button(const char* name, const QString& label, const QString& tip, QWidget* parent)
{
    auto* made = new QPushButton(label, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setToolTip(tip);
    return made;
}

QLabel* fieldLabel(const char* name, const QString& label, QWidget* parent)
{
    auto* made = new QLabel(label, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// This table is shared by the program and is not part of the working copy, so changes made through
// it do not wait for publishWorkingList.
HotkeyTable::HotkeyTableInstance& liveHotkeys()
{
    return HotkeyTable::HotkeyTableInstance::getInstance();
}

} // namespace

// The order matters: the widgets must exist before they are handed to the editor base, and the
// first fill runs before the signals are connected, so it does not reach this dialog's slots.
ProfileManagerDlg::ProfileManagerDlg(QWidget* parent)
    : ProfileDialogBase(parent)
{
    buildForm();
    SchemaEditorTexts::setButtonTexts(saveSchemeButton, deleteSchemeButton, isReadOnlyCheckbox);
    m_newProfileCombo->setToolTip(profileNameToolTip());
    m_properties->setToolTip(partsToolTip());

    Controls controls;
    controls.renameCopyButton = saveSchemeButton;
    controls.deleteButton = deleteSchemeButton;
    controls.readOnlyCheckBox = isReadOnlyCheckbox;
    controls.categoryComboBox = m_categoryCtrl;
    setControls(controls);
    enableToolTipWrapping(this);
    // These two belong to the form but are not used by the manager, which asks for new names in a
    // separate dialog.
    m_newNameLabel->hide();
    m_newProfileCombo->hide();
    setComboBox(schemeList);
    // Room for three lines of text: a line spacing of 16 pixels gives 3 * 16 + 3 = 51.
    m_descriptionCtrl->setFixedHeight(3 * QFontMetrics(m_descriptionCtrl->font()).lineSpacing() + 3);

    fillPartsList(true);
    reload(true);
    m_profileName->setReadOnly(true);
    connect(m_activateProfileButton, &QPushButton::clicked, this, &ProfileManagerDlg::onActivate);
    connect(m_writeSettingsToProfileButton, &QPushButton::clicked, this, &ProfileManagerDlg::onSaveProfile);
    connect(createSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::onCreateNew);
    connect(m_importFromFileButton, &QPushButton::clicked, this, &ProfileManagerDlg::onImport);
    connect(m_exportToFileButton, &QPushButton::clicked, this, &ProfileManagerDlg::onExport);
    connect(m_clearKeyButton, &QPushButton::clicked, this, &ProfileManagerDlg::onClearKey);
    connect(saveSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedSaveScheme);
    connect(deleteSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::onDelete);
    connect(m_hotkey, &QKeySequenceEdit::editingFinished, this, &ProfileManagerDlg::onShortcut);
    connect(isReadOnlyCheckbox, &QCheckBox::toggled, this, &ProfileManagerDlg::onReadOnly);
    connect(schemeList, &QComboBox::currentIndexChanged, this, &ProfileManagerDlg::OnCbnSelchangeScheme);
    // QDialog emits finished for accepting and rejecting alike, so closing with Escape also keeps
    // the edits.
    connect(this, &QDialog::finished, this, &ProfileManagerDlg::commitChanges);
    CheckableItemDelegate::install(m_properties);
    connect(m_properties, &QListWidget::itemChanged, this, &ProfileManagerDlg::onPartChanged);
    connect(m_checkTypesAll, &ClickableLabel::clicked, this,
        [this] { ProfileParts::setAllChecked(m_properties, true); });
    connect(m_checkTypesNone, &ClickableLabel::clicked, this,
        [this] { ProfileParts::setAllChecked(m_properties, false); });
    // QTextEdit has no signal for the end of editing, so losing the focus is watched for instead.
    m_descriptionCtrl->installEventFilter(this);

    OSXHelpButton::setupWithHelpId(m_helpButtonWin, m_helpButtonMac, "profile-manager");
    adjustSize();
}

// The child widgets are deleted by the QWidget destructor, after the working list is gone.
// Removing the filter here keeps a late focus event from arriving in between.
ProfileManagerDlg::~ProfileManagerDlg()
{
    m_descriptionCtrl->removeEventFilter(this);
}

// Creates the widgets and layouts only; contents and connections follow in the constructor. Each
// widget gets a Qt parent, which deletes it, so the member pointers own nothing.
void ProfileManagerDlg::buildForm()
{
    setObjectName(QStringLiteral("ProfileManagerDlg"));
    setWindowTitle(Texts::tr("Profile Settings"));
    auto* top = new QVBoxLayout(this);
    // The window always takes the layout's preferred size and the user cannot resize it, so the
    // height given to the parts list determines the dialog's height too.
    top->setSizeConstraint(QLayout::SetFixedSize);
    const QMargins margins = top->contentsMargins();
    top->setContentsMargins(margins.left(), 8, margins.right(), 8);

    m_topProfilesPanel = new QWidget(this);
    m_topProfilesPanel->setObjectName(QStringLiteral("m_topProfilesPanel"));
    auto* panel = new QGridLayout(m_topProfilesPanel);
    panel->setContentsMargins(0, 0, 0, 20);
    panel->setHorizontalSpacing(5);
    m_profilesLabel = fieldLabel("m_profilesLabel", Texts::tr("Profiles:"), m_topProfilesPanel);
    panel->addWidget(m_profilesLabel, 0, 0);
    schemeList = new FontStyleComboBox(m_topProfilesPanel);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    schemeList->setToolTip(Texts::tr("Select profile from a list of existing ones."));
    panel->addWidget(schemeList, 0, 1, 1, 3);
    m_activateProfileButton = button("m_activateProfileButton", Texts::tr("Activate"),
        Texts::tr("Apply the selected profile, as selecting it on the toolbar does."), m_topProfilesPanel);
    panel->addWidget(m_activateProfileButton, 0, 4);
    createSchemeButton
        = button("createSchemeButton", Texts::tr("Create New"), Texts::tr("Create new profile."), m_topProfilesPanel);
    panel->addWidget(createSchemeButton, 1, 1);
    saveSchemeButton = button("saveSchemeButton", Texts::tr("Rename / Copy"),
        Texts::tr("Rename the current profile, or save a copy under a new name."), m_topProfilesPanel);
    panel->addWidget(saveSchemeButton, 1, 2);
    deleteSchemeButton
        = button("deleteSchemeButton", Texts::tr("Delete"), Texts::tr("Delete the current profile."), m_topProfilesPanel);
    panel->addWidget(deleteSchemeButton, 1, 3);
    isReadOnlyCheckbox = new QCheckBox(Texts::tr("Read-only"), m_topProfilesPanel);
    isReadOnlyCheckbox->setObjectName(QStringLiteral("isReadOnlyCheckbox"));
    isReadOnlyCheckbox->setToolTip(
        Texts::tr("Make the current profile read-only to prevent it from being modified."));
    panel->addWidget(isReadOnlyCheckbox, 1, 4);
    top->addWidget(m_topProfilesPanel);

    auto* groupBox = new QGroupBox(Texts::tr("Profile Settings"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* content = new QGridLayout(groupBox);
    content->setObjectName(QStringLiteral("contentLayout"));
    content->setHorizontalSpacing(12);
    content->setVerticalSpacing(6);
    m_newNameLabel = fieldLabel("m_newNameLabel", Texts::tr("New Profile Name:"), groupBox);
    content->addWidget(m_newNameLabel, 0, 0);
    m_newProfileCombo = new FontStyleComboBox(groupBox);
    m_newProfileCombo->setObjectName(QStringLiteral("m_newProfileCombo"));
    m_newProfileCombo->setEditable(true);
    content->addWidget(m_newProfileCombo, 0, 1, 1, 2);
    content->addWidget(fieldLabel("m_nameLabel", Texts::tr("Name:"), groupBox), 1, 0);
    m_profileName = new QLineEdit(groupBox);
    m_profileName->setObjectName(QStringLiteral("m_profileName"));
    m_profileName->setToolTip(Texts::tr("Name of the currently selected profile."));
    content->addWidget(m_profileName, 1, 1, 1, 2);
    content->addWidget(fieldLabel("m_categoryLabel", Texts::tr("Category:"), groupBox), 2, 0);
    m_categoryCtrl = new QComboBox(groupBox);
    m_categoryCtrl->setObjectName(QStringLiteral("m_categoryCtrl"));
    m_categoryCtrl->setEditable(true);
    // Pressing Enter in the field leaves the typed category as text and does not add it to the
    // drop-down list.
    m_categoryCtrl->setInsertPolicy(QComboBox::NoInsert);
    m_categoryCtrl->setToolTip(Texts::tr("Enter a category, or keep the default for this profile's settings."));
    content->addWidget(m_categoryCtrl, 2, 1, 1, 2);
    content->addWidget(fieldLabel("m_descriptionLabel", Texts::tr("Description:"), groupBox), 3, 0, Qt::AlignTop);
    m_descriptionCtrl = new QTextEdit(groupBox);
    m_descriptionCtrl->setObjectName(QStringLiteral("m_descriptionCtrl"));
    // Pasted formatting is dropped, in line with storeDescription, which reads plain text only.
    m_descriptionCtrl->setAcceptRichText(false);
    m_descriptionCtrl->setToolTip(Texts::tr("Enter a description for this profile."));
    content->addWidget(m_descriptionCtrl, 3, 1, 1, 2);
    content->addWidget(fieldLabel("m_shortcutLabel", Texts::tr("Shortcut:"), groupBox), 4, 0);
    m_hotkey = new QKeySequenceEdit(groupBox);
    m_hotkey->setObjectName(QStringLiteral("m_hotkey"));
    m_hotkey->setToolTip(Texts::tr("Enter a keyboard shortcut to activate this profile."));
    content->addWidget(m_hotkey, 4, 1);
    m_clearKeyButton
        = button("m_clearKeyButton", Texts::tr("Clear Key"), Texts::tr("Remove the associated keyboard shortcut."), groupBox);
    content->addWidget(m_clearKeyButton, 4, 2);

    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(fieldLabel("label_6", Texts::tr("Content to store:"), groupBox));
    m_importFromFileButton
        = button("m_importFromFileButton", Texts::tr("Import"), Texts::tr("Import a profile from a file."), groupBox);
    fileButtons->addWidget(m_importFromFileButton);
    m_exportToFileButton
        = button("m_exportToFileButton", Texts::tr("Export"), Texts::tr("Export the current profile to a file."), groupBox);
    fileButtons->addWidget(m_exportToFileButton);
    fileButtons->addStretch();
    content->addLayout(fileButtons, 6, 0);
    m_properties = new QListWidget(groupBox);
    m_properties->setObjectName(QStringLiteral("m_properties"));
    m_properties->setAlternatingRowColors(true);
    // Works because fillPartsList makes the list tall enough for all its rows.
    m_properties->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->addWidget(m_properties, 6, 1, 1, 2);

    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(fieldLabel("label_9", Texts::tr("Check:"), groupBox));
    m_checkTypesAll = new ClickableLabel(groupBox);
    m_checkTypesAll->setObjectName(QStringLiteral("m_checkTypesAll"));
    m_checkTypesAll->setText(QStringLiteral("<b>") + Texts::tr("all") + QStringLiteral("</b>"));
    checkRow->addWidget(m_checkTypesAll);
    m_checkTypesNone = new ClickableLabel(groupBox);
    m_checkTypesNone->setObjectName(QStringLiteral("m_checkTypesNone"));
    m_checkTypesNone->setText(QStringLiteral("<b>") + Texts::tr("none") + QStringLiteral("</b>"));
    checkRow->addWidget(m_checkTypesNone);
    checkRow->addStretch();
    content->addLayout(checkRow, 7, 1, 1, 2);

    auto* bottom = new QHBoxLayout;
    m_helpButtonWin = new QPushButton(Texts::tr("Help"), groupBox);
    m_helpButtonWin->setObjectName(QStringLiteral("m_helpButtonWin"));
    bottom->addWidget(m_helpButtonWin);
    m_helpButtonMac = new OSXHelpButton(groupBox);
    m_helpButtonMac->setObjectName(QStringLiteral("m_helpButtonMac"));
    bottom->addWidget(m_helpButtonMac);
    bottom->addStretch();
    m_writeSettingsToProfileButton = button("m_writeSettingsToProfileButton", Texts::tr("Save Profile"),
        Texts::tr("Save the selected application settings into the current profile."), groupBox);
    // Enter triggers this button when no other button takes it.
    m_writeSettingsToProfileButton->setDefault(true);
    bottom->addWidget(m_writeSettingsToProfileButton);
    content->addLayout(bottom, 8, 0, 1, 3);
    top->addWidget(groupBox);
}

// Refills the part rows from the current profile, which may be null. Only the constructor asks for
// resizing; later refills keep the size, so the dialog does not jump when another profile is
// chosen.
void ProfileManagerDlg::fillPartsList(bool resize)
{
    ProfileParts::fill(m_properties, manager().current(), ProfileParts::kManagerParts);
    if (resize && m_properties->count() > 0) {
        const int rowHeight = m_properties->sizeHintForRow(0);
        // For 10 rows of 18 pixels the height is 10 * 18 + 3 = 183. With a column hint of 120 the
        // minimum width is the larger of 1.4 * 120 = 168 and 0.7 * 183 = 128.1, so 168.
        m_properties->setFixedHeight(m_properties->count() * rowHeight + 3);
        m_properties->setMinimumWidth(
            int(std::max(1.4 * m_properties->sizeHintForColumn(0), 0.7 * m_properties->height())));
    }
}

// For this dialog, applying a schema means only showing it in the form. The program's settings
// change in onActivate.
void ProfileManagerDlg::applySchema(const SettingsSchema&)
{
    showProfile();
}

// Loads the form from the working list's current profile. The name and the parts are refreshed
// even without a profile, after which the remaining fields are emptied and disabled.
void ProfileManagerDlg::showProfile()
{
    const SettingsSchema* profile = manager().current();
    m_profileName->setText(QString::fromStdString(manager().currentName()).trimmed());
    fillPartsList(false);
    if (!profile) {
        noSchemaSelected();
        return;
    }
    const QString category = QString::fromStdString(profile->getCategory());
    // The match respects case, so a category "Work" does not select a listed "work". A category
    // that is not listed is shown as typed text.
    const int found = m_categoryCtrl->findText(category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        m_categoryCtrl->setCurrentIndex(found);
    else
        m_categoryCtrl->setEditText(category);
    // A profile with a category of its own keeps it; otherwise onPartChanged lets the shown
    // category follow the checked parts.
    m_categorySetByUser = !profile->category.empty();
    m_descriptionCtrl->setPlainText(QString::fromStdString(profile->description));

    HotkeyTable::HotkeyTableInstance& hotkeys = liveHotkeys();
    // The profile is registered before its slot is looked up. The lookup may still find no slot,
    // and the shortcut field is then left empty.
    hotkeys.registerProfile(manager().currentName());
    const int slot = hotkeys.getProfileHotkeyIndex(manager().currentName());
    // Showing a stored key is not an edit, so the field stays silent while it is filled.
    const bool wasBlocked = m_hotkey->blockSignals(true);
    m_hotkey->setKeySequence(slot == HotkeyTable::NoProfileHotkey ? QKeySequence() : hotkeys.key(slot, 0));
    m_hotkey->blockSignals(wasBlocked);
    enableProfileFields();
}

// A read-only profile can still be activated and exported, but its category, description and parts
// are locked and it cannot be saved into. The read-only box itself is locked for a default
// profile. Without a profile all of these are disabled.
void ProfileManagerDlg::enableProfileFields()
{
    const SettingsSchema* profile = manager().current();
    const bool editable = profile && !profile->readOnly;
    for (QWidget* field : { static_cast<QWidget*>(m_categoryCtrl), static_cast<QWidget*>(m_descriptionCtrl),
             static_cast<QWidget*>(m_properties), static_cast<QWidget*>(m_writeSettingsToProfileButton) })
        field->setEnabled(editable);
    m_exportToFileButton->setEnabled(profile != nullptr);
    m_activateProfileButton->setEnabled(profile != nullptr);
    isReadOnlyCheckbox->setEnabled(profile != nullptr && !profile->isDefault);
}

// With no current profile, enableProfileFields disables the description, and storeDescription then
// returns without writing the emptied text anywhere.
void ProfileManagerDlg::noSchemaSelected()
{
    m_profileName->clear();
    m_descriptionCtrl->clear();
    enableProfileFields();
}

void ProfileManagerDlg::OnCbnSelchangeScheme()
{
    // The description must be stored first: until select runs, the manager's current profile is
    // still the one the text was typed for.
    storeDescription();
    select(false);
}

// Writes each text to both of its fields, so that the pair cannot disagree after a create, rename
// or copy.
void ProfileManagerDlg::setTexts(
    SettingsSchema& profile, const std::string& description, const std::string& category)
{
    profile.description = description;
    profile.descriptionText = description;
    profile.category = category;
    profile.categoryText = category;
}

// Applies the profile as it stands in the working list, including changes not yet published.
// Nothing is published by this.
void ProfileManagerDlg::onActivate()
{
    const SettingsSchema* profile = manager().current();
    if (!profile)
        return;
    // The message is composed before the host runs, so it names the profile that was chosen
    // whatever applying it brings about.
    const QString message = Texts::tr("The settings from the profile \"%1\" were applied.")
                                .arg(QString::fromStdString(manager().currentName()));
    if (ProfileHost* host = ProfileHost::installed())
        host->applySettingsSchema(*profile);
    QMessageBox::information(this, Texts::tr("Profile Applied"), message, QMessageBox::Ok);
}

// Stores the live settings of the checked parts into the current profile. The steps build on each
// other: the mask is set before the host gets the profile to fill, the filled profile is published
// next, and the settings file is written last.
void ProfileManagerDlg::onSaveProfile()
{
    SettingsSchema* profile = manager().current();
    // The button is disabled for read-only profiles, but the slot checks again and does not rely
    // on that.
    if (!profile || profile->readOnly)
        return;
    storeDescription();
    // Parts the list does not show (all user settings, shortcuts, EGG settings) stay included.
    profile->included = ProfileParts::savedMask(
        ProfileParts::checkedMask(m_properties), profile->included, ProfileParts::kManagerParts);
    ProfileHost* host = ProfileHost::installed();
    if (host)
        host->storeSettingsIntoSchema(*profile);
    publishWorkingList();
    if (ShortcutHost* shortcuts = ShortcutHost::installed())
        shortcuts->updateShortcuts();
    // By now the published list contains the updated profile and the shortcuts have been
    // refreshed.
    if (host)
        host->saveSettings();
    // Shows the parts again according to the mask just stored.
    fillPartsList(false);
    QMessageBox::information(this, Texts::tr("Profile Saved"),
        Texts::tr("The current settings were saved into the profile\n\"%1\".")
            .arg(QString::fromStdString(manager().currentName())),
        QMessageBox::Ok);
}

// Creates an empty profile in the working list. It holds no settings until parts are checked and
// Save Profile is used.
void ProfileManagerDlg::onCreateNew()
{
    storeDescription();
    SaveSchemaDialogRunner::Request request;
    // The suggested name is already unique in the working list, so accepting it unchanged causes
    // no clash.
    request.name = uniqueName(Texts::tr("New profile"));
    request.detailsShown = true;
    request.parent = this;
    request.manager = &manager();
    request.categories = categoryList();
    request.title = QCoreApplication::translate("SaveSchemaDialog", "Create New Profile");
    const SaveSchemaDialogRunner::Result answer = SaveSchemaDialogRunner::ask(request);
    if (!answer.accepted)
        return;
    std::string name = answer.name;
    SettingsSchema fresh;
    // No part is included at first, and so none is checked when the profile is shown.
    fresh.included = 0;
    fresh.isVisible = true;
    if (!manager().addSchema(name, fresh, false))
        return;
    // The new entry is current after addSchema, which is how the texts reach it. They are set
    // before the reload, so the combo is filled with the right category and description.
    setTexts(*manager().current(), answer.description, answer.category);
    reload(true);
}

// Renames the current profile or adds a copy of it, depending on the action the dialog returns.
// Both ways end with the affected entry current, so the texts and the reload are shared.
void ProfileManagerDlg::OnBnClickedSaveScheme()
{
    storeDescription();
    const SettingsSchema* current = manager().current();
    if (!current)
        return;
    SaveSchemaDialogRunner::Request request;
    request.name = manager().currentName();
    request.description = current->description;
    request.category = manager().categoryOf(*current);
    // Read-only and default profiles are offered for copying only, as a rename would change the
    // entry itself.
    request.renaming = !current->readOnly && !current->isDefault;
    request.detailsShown = true;
    request.parent = this;
    request.manager = &manager();
    request.categories = categoryList();
    request.title = QCoreApplication::translate("SaveSchemaDialog", "Rename / Copy Profile");
    const SaveSchemaDialogRunner::Result answer = SaveSchemaDialogRunner::ask(request);
    if (!answer.accepted)
        return;
    if (answer.action == SaveSchemaDialogRunner::Action::Copy) {
        std::string name = answer.name;
        // A separate object is passed on, so the source does not lie inside the list while the
        // list is being extended.
        const SettingsSchema copy = *current;
        if (!manager().addSchema(name, copy, false))
            return;
    } else if (answer.action != SaveSchemaDialogRunner::Action::Rename
        || !manager().renameCurrent(answer.name)) {
        // Reached for an action that is neither copy nor rename, and for a rename the manager
        // refuses; the texts stay as they were.
        return;
    }
    setTexts(*manager().current(), answer.description, answer.category);
    reload(true);
}

// Deletes the current profile after a confirmation, and with it the profile's entry in the live
// hotkey table. Read-only and default profiles are left alone.
void ProfileManagerDlg::onDelete()
{
    const SettingsSchema* current = manager().current();
    if (!current || current->readOnly || current->isDefault)
        return;
    // Kept as a copy, because after deletion the manager's current name no longer stands for this
    // profile, while the hotkey table still needs the old name.
    const std::string name = manager().currentName();
    // One click must not lose a profile for good: ask as every other editor does.
    const QMessageBox::StandardButton answer
        = QMessageBox::question(this, QCoreApplication::translate("QObject", "Confirm Deletion"),
            QCoreApplication::translate("QObject", "Delete \"%1\"?").arg(QString::fromStdString(name)),
            QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || !manager().deleteCurrent(true))
        return;
    // Done only once the profile is really gone; a declined or failed deletion keeps its shortcut.
    liveHotkeys().deleteProfile(name);
    HotkeySchema::commitLiveTable();
    reload(true);
}

// Takes over the state of the check box, then reloads the list and brings the enabled state of the
// fields into line.
void ProfileManagerDlg::onReadOnly()
{
    SettingsSchema* current = manager().current();
    if (!current)
        return;
    // A default profile stays read-only even if the box is cleared.
    current->readOnly = isReadOnlyCheckbox->isChecked() || current->isDefault;
    deleteSchemeButton->setEnabled(!current->readOnly);
    reload(true);
    schemaApplied();
    enableProfileFields();
}

bool ProfileManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The text is stored as a side effect only. The event goes on to the base class, so the editor
    // still handles its loss of focus.
    if (watched == m_descriptionCtrl && event->type() == QEvent::FocusOut)
        storeDescription();
    return ProfileDialogBase::eventFilter(watched, event);
}

// Copies the typed description into the current profile of the working list. It is called before
// each step that switches, copies, publishes or exports profiles, since the text may not have lost
// the focus yet. It does nothing for a read-only profile or a disabled field, so displayed text
// cannot overwrite a locked entry.
void ProfileManagerDlg::storeDescription()
{
    SettingsSchema* current = manager().current();
    if (!current || current->readOnly || !m_descriptionCtrl->isEnabled())
        return;
    const std::string typed = m_descriptionCtrl->toPlainText().toStdString();
    current->description = typed;
    current->descriptionText = typed;
}

// Reacts to a change of a part row. The rule about all user settings is applied only when a row
// becomes checked; the default category is worked out afterwards, from the resulting check marks.
void ProfileManagerDlg::onPartChanged(QListWidgetItem* item)
{
    if (item && item->checkState() == Qt::Checked)
        ProfileParts::enforceAllUserSettings(m_properties, item->data(Qt::UserRole).toInt());
    if (!m_categorySetByUser)
        m_categoryCtrl->setEditText(QString::fromStdString(
            SettingsSchema::getDefaultCategoryString(ProfileParts::checkedMask(m_properties))));
}

// Writes the typed key to the profile's slot in the live table and commits it at once, without
// waiting for the dialog to close. A profile without a slot is skipped.
void ProfileManagerDlg::onShortcut()
{
    const int slot = liveHotkeys().getProfileHotkeyIndex(manager().currentName());
    if (slot == HotkeyTable::NoProfileHotkey)
        return;
    const QKeySequence keys = m_hotkey->keySequence();
    // The key is first taken from whatever held it. If Ctrl+1 belongs to another command, that
    // command loses it before this profile gets it; in the reverse order the new assignment would
    // be removed as well. An empty key displaces nothing.
    if (!keys.isEmpty())
        liveHotkeys().removeExistingEntries(keys);
    liveHotkeys().setKey(slot, 0, keys);
    HotkeySchema::commitLiveTable();
}

void ProfileManagerDlg::onClearKey()
{
    m_hotkey->setKeySequence(QKeySequence());
    // Setting the sequence from code does not emit editingFinished, so the slot is called
    // directly. It finds an empty key and clears the entry.
    onShortcut();
}

void ProfileManagerDlg::commitChanges()
{
    // A description still being typed has to be in the working list before that list is copied
    // out.
    storeDescription();
    publishWorkingList();
    if (ShortcutHost* shortcuts = ShortcutHost::installed())
        shortcuts->updateShortcuts();
}

void ProfileManagerDlg::onImport()
{
    const QString path = ProfileImportFileChooser::ask(
        this, Texts::tr("Import File"), SaveSchemaDialog::settingsProfileFileFilter());
    if (path.isEmpty())
        return;
    // The profile goes into the working list and is published with the other changes. The combo is
    // reloaded whatever the outcome, which does no harm after a failure.
    importProfile(path.toStdString(), manager(), true);
    reload(true);
}

// Reads a profile file into the given list and reports whether it was loaded. showMessages governs
// only the success message; a load that throws is logged and shown in either case. A file whose
// tag is already listed also counts as a success, and the message then names the listed profile,
// which has become current.
bool ProfileManagerDlg::importProfile(const std::string& path, SettingsSchemaManager& list, bool showMessages)
{
    // A file that cannot be read at all is no profile file to complain about.
    const QFileInfo file(QString::fromStdString(path));
    // Missing, unreadable and empty files, like folders, end here without a message.
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return false;
    try {
        Profile loaded;
        if (!loaded.loadFromFile(path))
            return false;
        ProfileFiles::addImported(loaded, list, Texts::tr("New profile").toStdString());
        if (showMessages)
            QMessageBox::information(nullptr, Texts::tr("Profile Imported"),
                Texts::tr("Successfully imported the profile\n\"%1\".")
                    .arg(QString::fromStdString(list.currentName())),
                QMessageBox::Ok);
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error loading file: %s: %s", path.c_str(), error.what());
        QMessageBox::information(nullptr, Texts::tr("Import Profile"),
            Texts::tr("The file %1 could not be loaded.").arg(QString::fromStdString(path)), QMessageBox::Ok);
        return false;
    }
}

// Imports straight into the published list, with no dialog involved, and puts the profile in force
// on request. It returns false when there is no published list or the file was not loaded.
bool ProfileManagerDlg::importProfileFile(const std::string& path, bool apply)
{
    SettingsSchemaManager* published = SettingsSchema::publishedManager();
    if (!published || !importProfile(path, *published, false))
        return false;
    // The import has succeeded by this point, so the answer is true even if nothing is applied.
    if (!apply || !published->current())
        return true;
    if (ProfileHost* host = ProfileHost::installed())
        host->applySettingsSchema(*published->current());
    QMessageBox::information(nullptr, Texts::tr("Profile Applied"),
        Texts::tr("The settings from the profile \"%1\" were applied.")
            .arg(QString::fromStdString(published->currentName())),
        QMessageBox::Ok);
    return true;
}

// Writes the current profile to a file chosen by the user. Read-only profiles can be exported too;
// for the others, the typed description is stored first so that the file contains it.
void ProfileManagerDlg::onExport()
{
    SettingsSchema* profile = manager().current();
    if (!profile)
        return;
    storeDescription();
    const QString path = SchemaExportFileChooser::ask(
        this, Texts::tr("Export File"), QString(), SaveSchemaDialog::settingsProfileFileFilter());
    if (path.isEmpty())
        return;
    try {
        // This updates the document inside the working list's own entry, and saveToFile then
        // writes that document.
        ProfileFiles::prepareExport(*profile, manager().currentName());
        profile->profile.saveToFile(path.toStdString());
        if (Options::KalventGraphOptions::global().showExportedFilesInExplorer)
            IO::revealInFinder(path);
        const QString message = Texts::tr("The profile \"%1\" was written to the file\n\"%2\".")
                                    .arg(QString::fromStdString(manager().currentName()), path);
        logMessageQString(message);
        QMessageBox::information(this, Texts::tr("Profile Exported"), message, QMessageBox::Ok);
    } catch (const NMException& error) {
        // A failed export is reported with the exception's own text, and the dialog stays open for
        // another try.
        QMessageBox::warning(
            this, Texts::tr("Export Profile"), QString::fromStdString(error.message), QMessageBox::Ok);
    }
}
