/*
 * Saves the application's settings under a profile name that is picked or typed, with a choice of
 * the parts it includes. m_staged holds the profile being put together: applySchema copies the
 * current profile into it, and saveProfile writes it over a writable profile of the entered name
 * or adds it as a new one. Both buttons go through saveProfile, which publishes the working list,
 * updates the shortcuts and saves the settings, in that order. Only the write button also stores
 * the live settings in the profile; the advanced button sets m_advanced before closing.
 */
#include "Dialogs/Customize/Profiles/SaveProfileDialog.h"

#include "Dialogs/Customize/Profiles/ProfileHost.h"
#include "Dialogs/Customize/Profiles/ProfileParts.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Widgets/Controls/CheckableItemDelegate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SaveProfileDialog)
};

// One bit for each overridable part: a count of 4 would give binary 1111, which is 15.
constexpr int64_t kAllParts = (int64_t(1) << SettingsSchema::NumOverridableProperties) - 1;

} // namespace

SaveProfileDialog::SaveProfileDialog(QWidget* parent)
    : ProfileDialogBase(parent)
{
    buildForm();
    schemeList->setToolTip(profileNameToolTip());
    m_properties->setToolTip(partsToolTip());
    setComboBox(schemeList);

    // The list is loaded before the handlers are connected, so filling the widgets does not run
    // them.
    reload(true);
    connect(schemeList, &QComboBox::activated, this, &SaveProfileDialog::OnCbnSelchangeScheme);
    CheckableItemDelegate::install(m_properties);
    connect(m_properties, &QListWidget::itemChanged, this, &SaveProfileDialog::OnNMClickProperties);
    connect(
        schemeList->lineEdit(), &QLineEdit::textChanged, this, &SaveProfileDialog::ensureProfileNameNotEmpty);
    connect(
        buttonBox, &QDialogButtonBox::accepted, this, &SaveProfileDialog::OnBnClickedWriteSettingsToProfile);
    connect(m_advancedButton, &QPushButton::clicked, this, &SaveProfileDialog::OnBnClickedAdvanced);
    trimProfileName();
    // Follows reload, so the suggested new name replaces whatever name the loading left in the
    // field.
    setNameText(defaultName());
    // Replaces any mask staged so far, so that all listed parts start checked.
    m_staged.included = kAllParts;
    fillPartsList();

    if (QPushButton* save = buttonBox->button(QDialogButtonBox::Save))
        save->setText(Texts::tr("Write application settings to profile"));
    OSXHelpButton::addToButtonBox(buttonBox, "profile-manager");
    adjustSize();
}

SaveProfileDialog::~SaveProfileDialog() = default;

void SaveProfileDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveProfileDialog"));
    setWindowTitle(Texts::tr("Save Profile"));
    resize(505, 472);
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);

    label = new QLabel(Texts::tr("Profile Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    top->addWidget(label);
    schemeList = new FontStyleComboBox(this);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    schemeList->setEditable(true);
    // Without this, pressing Enter in the editable box would add the typed text as a row that has
    // no profile behind it.
    schemeList->setInsertPolicy(QComboBox::NoInsert);
    top->addWidget(schemeList);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    groupBox = new QGroupBox(Texts::tr("Profile Settings"), frame);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(groupBox);
    label_6 = new QLabel(Texts::tr("Types of settings to store in this profile:"), groupBox);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setWordWrap(true);
    grid->addWidget(label_6, 0, 0, 2, 1, Qt::AlignTop);
    m_properties = new QListWidget(groupBox);
    m_properties->setObjectName(QStringLiteral("m_properties"));
    grid->addWidget(m_properties, 0, 1);
    m_advancedButton = new QPushButton(Texts::tr("Advanced Profile Settings…"), groupBox);
    m_advancedButton->setObjectName(QStringLiteral("m_advancedButton"));
    m_advancedButton->setToolTip(Texts::tr("Edit and save a profile with a more advanced interface."));
    grid->addWidget(m_advancedButton, 1, 1, Qt::AlignRight);
    frameLayout->addWidget(groupBox);
    top->addWidget(frame);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    top->addWidget(buttonBox);
}

QString SaveProfileDialog::nameText() const
{
    return schemeList->lineEdit()->text();
}

void SaveProfileDialog::setNameText(const QString& name)
{
    QLineEdit* edit = schemeList->lineEdit();
    // ensureProfileNameNotEmpty listens to textChanged and itself calls this method, so an
    // unblocked setText would re-enter it.
    const bool wasBlocked = edit->blockSignals(true);
    edit->setText(name);
    edit->blockSignals(wasBlocked);
}

QString SaveProfileDialog::defaultName() const
{
    return QString::fromStdString(uniqueName(Texts::tr("User Profile")));
}

void SaveProfileDialog::fillPartsList()
{
    ProfileParts::fill(m_properties, &m_staged, ProfileParts::kSaveDialogParts);
}

// Takes the manager's current profile, not the argument; with no current profile the staged
// content stays as it was. The mask is also kept apart in m_takenIncluded, because saveProfile
// needs it for the parts that have no row here.
void SaveProfileDialog::applySchema(const SettingsSchema&)
{
    if (const SettingsSchema* current = manager().current()) {
        m_staged = *current;
        m_takenIncluded = current->included;
    }
    fillPartsList();
}

void SaveProfileDialog::trimProfileName()
{
    const QString name = nameText();
    const QString trimmed = name.trimmed();
    if (trimmed != name)
        setNameText(trimmed);
}

// Text of spaces alone counts as empty, so deleting the last character at once brings back a
// default name.
void SaveProfileDialog::ensureProfileNameNotEmpty(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        setNameText(defaultName());
}

void SaveProfileDialog::OnCbnSelchangeScheme()
{
    trimProfileName();
    const std::string name = nameText().toStdString();
    auto it = manager().schemas().find(name);
    // A save cannot overwrite a read-only profile, so a unique name is offered already at this
    // point. The content still comes from the chosen profile, and saving then adds a new one.
    if (it != manager().schemas().end() && it->second.readOnly) {
        const std::string unique = manager().uniqueName(name);
        if (unique != name)
            setNameText(QString::fromStdString(unique));
    }
    // Lets saveProfile carry the chosen profile's unlisted parts into a new profile.
    m_chosenFromList = true;
    // Choosing the row that is current already takes that profile again too.
    select(true);
}

void SaveProfileDialog::OnNMClickProperties(QListWidgetItem* item)
{
    // Only checking a part can break the exclusion, so unchecking needs no work.
    if (item && item->checkState() == Qt::Checked)
        ProfileParts::enforceAllUserSettings(m_properties, item->data(Qt::UserRole).toInt());
}

// Overwrites a writable profile of that name, or adds a new one when the name is free or belongs
// to a read-only profile. Returns false only when settings are to be stored and there is no
// current profile; nothing has been published by then.
bool SaveProfileDialog::saveProfile(bool storeSettings)
{
    const int64_t checked = ProfileParts::checkedMask(m_properties);
    std::string name = nameText().toStdString();
    SettingsSchemaManager& list = manager();

    auto existing = list.schemas().find(name);
    if (existing != list.schemas().end() && !existing->second.readOnly) {
        // Read before the staged copy below overwrites the target's own mask.
        const int64_t previous = existing->second.included;
        list.setCurrentName(name);
        SettingsSchema* target = list.current();
        *target = m_staged;
        target->included = ProfileParts::savedMask(checked, previous, ProfileParts::kSaveDialogParts);
        // The staged copy may come from a read-only or default profile. Its flags must not pass to
        // this one, or the next save under this name would take the other branch.
        target->readOnly = false;
        target->isDefault = false;
    } else {
        if (existing != list.schemas().end()) {
            const std::string unique = list.uniqueName(name);
            QMessageBox::information(this, Texts::tr("Profile Name Conflict"),
                Texts::tr("A read-only profile named \"%1\" already exists. Your profile will be saved as \"%2\".")
                    .arg(QString::fromStdString(name), QString::fromStdString(unique)),
                QMessageBox::Ok);
            name = unique;
        }
        SettingsSchema added = m_staged;
        // If the profile taken from the list included Toolbars, which has no row here, the new one
        // includes it too. With a name that was only typed, previous is 0 and the mask is just the
        // checked rows.
        added.included = ProfileParts::savedMask(
            checked, m_chosenFromList ? m_takenIncluded : 0, ProfileParts::kSaveDialogParts);
        list.addSchema(name, added, false);
    }
    // The staged mask follows what was saved, unlisted parts included, so a later refill of the
    // rows shows the stored choice.
    m_staged.included = list.current() ? list.current()->included : checked;

    ProfileHost* host = ProfileHost::installed();
    if (storeSettings) {
        if (!list.current())
            return false;
        // Runs before publishing, so the published list already holds the live settings. Without a
        // host this step is skipped and the profile keeps its staged content.
        if (host)
            host->storeSettingsIntoSchema(*list.current());
    }
    publishWorkingList();
    // A new profile takes its profile key before the settings are written, so that they keep it.
    if (ShortcutHost* shortcuts = ShortcutHost::installed())
        shortcuts->updateShortcuts();
    if (host)
        host->saveSettings();
    return true;
}

void SaveProfileDialog::OnBnClickedWriteSettingsToProfile()
{
    // On failure the dialog stays open and no success message appears.
    if (!saveProfile(true))
        return;
    fillPartsList();
    QMessageBox::information(this, Texts::tr("Profile Saved"),
        Texts::tr("The current application settings were saved into the profile\n\"%1\".")
            .arg(QString::fromStdString(manager().currentName())),
        QMessageBox::Ok);
    accept();
}

void SaveProfileDialog::OnBnClickedAdvanced()
{
    // The profile is saved with its staged content, without taking in the live settings.
    if (!saveProfile(false))
        return;
    // Set before accept, so the flag is already in place when the dialog finishes.
    m_advanced = true;
    accept();
}
