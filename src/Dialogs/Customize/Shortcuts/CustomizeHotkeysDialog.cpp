/*
 * Connects the shortcut grid with a working list of hotkey sets and copies that list back to the
 * global one on OK. The constructor builds the form, hands the controls to the shared editor base
 * and fills the grid. After that, a key edit enters through OnPropertyChanged, which writes into
 * the current set or forks a protected one, while a change of set reaches the grid through
 * applySchema. Both paths go through the grid's own idle queue when rows have to be rebuilt. The
 * modified mark decides whether OnOK writes anything back, but the grid's expansion flags are
 * stored regardless of it.
 */
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"

#include "Dialogs/Customize/Schemas/SchemeButtons.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the free-standing code and buildForm a tr() whose translation context is
// CustomizeHotkeysDialog.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CustomizeHotkeysDialog)
};

// The option set's expansion state; a private one while no engine runs.
Options::ExpansionState& expansionState()
{
    if (AppEngine* engine = AppEngine::current())
        return engine->getOptions().expansionState();
    // Lives until the program ends and is shared by every page created without an engine, so
    // expansion flags still carry over from one page to the next.
    static Options::ExpansionState fallback;
    return fallback;
}

// The theme's icon replaces the text; without one the button keeps its text.
void setToolButtonThemeIcon(QToolButton* button, const char* themeName)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(themeName));
    // setIcon leaves the text in place; a tool button's default style shows the icon alone when it
    // has one.
    if (!icon.isNull())
        button->setIcon(icon);
}

} // namespace

// The order matters. buildForm must come first because the member pointers are null until then,
// and the base needs its combo and controls before reload. The signals are connected only after
// the first fill, so that filling the controls does not run the click and selection handlers.
CustomizeHotkeysDialog::CustomizeHotkeysDialog(QWidget* parent)
    : OptionsPage(parent)
    , SchemaEditorBase(HotkeySchema::globalManager())
{
    buildForm();
    SchemaEditorTexts::setProfileLabel(label);
    SchemaEditorTexts::setButtonTexts(renameCopyButton, deleteButton, isReadOnlyCheckBox);
    setToolButtonThemeIcon(addKeyButton, "list-add");
    setToolButtonThemeIcon(clearKeyButton, "list-remove");

    setComboBox(schemeListCombo);
    Controls controls;
    controls.deleteButton = deleteButton;
    controls.renameCopyButton = renameCopyButton;
    controls.readOnlyCheckBox = isReadOnlyCheckBox;
    setControls(controls);
    setTitleLabel(m_titleLabel);
    m_propertyControl->setClient(this);

    reload(true);
    m_propertyControl->RestoreState(expansionState(), kStateNode);
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedSaveScheme);
    connect(deleteButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedDeleteScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeHotkeysDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, &QComboBox::currentIndexChanged, this,
        &CustomizeHotkeysDialog::OnCbnSelchangeScheme);
    connect(clearKeyButton, &QToolButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedClearhotkey);
    connect(addKeyButton, &QToolButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedAddKey);
    // Drops any modified mark left by the first fill; otherwise OnOK would write the list back
    // without an edit by the user.
    clearModified();
    // Set last: while it is false, applySchema skips saving, so the still empty grid cannot
    // overwrite the stored expansion flags.
    m_propertyControl->m_populated = true;
}

// The grid is a child widget and is deleted only by the QWidget base, after this class's part is
// gone. Detaching the client here keeps the grid from calling into a page that no longer exists.
CustomizeHotkeysDialog::~CustomizeHotkeysDialog()
{
    m_propertyControl->setClient(nullptr);
}

// Every widget gets a parent and every layout an owner, so Qt deletes them all with the page; the
// member pointers are plain references.
void CustomizeHotkeysDialog::buildForm()
{
    setObjectName(QStringLiteral("CustomizeHotkeysDialog"));
    resize(478, 377);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(Texts::tr("Keyboard Shortcuts"));

    auto* verticalLayout_7 = new QVBoxLayout(this);
    verticalLayout_7->setSpacing(0);
    verticalLayout_7->setContentsMargins(0, 0, 0, 0);
    auto* frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Raised);
    verticalLayout_7->addWidget(frame_2);

    auto* verticalLayout_14 = new QVBoxLayout(frame_2);
    verticalLayout_14->setSpacing(0);
    // Keeps the style's left margin while the other three become 0, so it has to be read before
    // the margins are set.
    const int left = verticalLayout_14->contentsMargins().left();
    verticalLayout_14->setContentsMargins(left, 0, 0, 0);

    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 12);
    m_titleLabel = new QLabel(Texts::tr("Keyboard Shortcuts"), frame_2);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    horizontalLayout_2->addWidget(m_titleLabel);
    verticalLayout_14->addLayout(horizontalLayout_2);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(12);
    m_propertyControl = new CustomizeHotkeysCtrl(frame_2);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(m_propertyControl);

    profilePanel = new QWidget(frame_2);
    profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* verticalLayout_3 = new QVBoxLayout(profilePanel);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_6 = new QVBoxLayout;
    verticalLayout_6->setSpacing(0);
    verticalLayout_3->addLayout(verticalLayout_6);

    auto* verticalLayout_5 = new QVBoxLayout;
    verticalLayout_5->setSpacing(6);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(0);
    label = new QLabel(QStringLiteral("Profile:"), profilePanel);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    schemeListCombo = new FontStyleComboBox(profilePanel);
    schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    verticalLayout->addWidget(schemeListCombo);
    verticalLayout_5->addLayout(verticalLayout);
    const SchemeButtons schemeButtons = addSchemeButtons(profilePanel, verticalLayout_5);
    renameCopyButton = schemeButtons.renameCopy;
    deleteButton = schemeButtons.remove;
    isReadOnlyCheckBox = schemeButtons.readOnly;
    verticalLayout_5->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    verticalLayout_6->addLayout(verticalLayout_5);

    groupBox = new QGroupBox(Texts::tr("Keyboard Shortcut"), profilePanel);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* verticalLayout_4 = new QVBoxLayout(groupBox);
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(6, 0, 6, 0);
    auto* keyButtonsLayout = new QHBoxLayout;
    keyButtonsLayout->setObjectName(QStringLiteral("keyButtonsLayout"));
    keyButtonsLayout->setSpacing(6);
    const QMargins margins = keyButtonsLayout->contentsMargins();
    keyButtonsLayout->setContentsMargins(margins.left(), 8, margins.right(), 6);
    // This stretch and the one after the second button share the spare width, which centres the
    // two buttons.
    keyButtonsLayout->addStretch();
    addKeyButton = new QToolButton(groupBox);
    addKeyButton->setObjectName(QStringLiteral("addKeyButton"));
    addKeyButton->setText(Texts::tr("Add Key"));
    addKeyButton->setToolTip(Texts::tr("Add Key"));
    keyButtonsLayout->addWidget(addKeyButton);
    clearKeyButton = new QToolButton(groupBox);
    clearKeyButton->setObjectName(QStringLiteral("clearKeyButton"));
    clearKeyButton->setText(Texts::tr("Clear Key"));
    clearKeyButton->setToolTip(Texts::tr("Clear Key"));
    keyButtonsLayout->addWidget(clearKeyButton);
    keyButtonsLayout->addStretch();
    verticalLayout_4->addLayout(keyButtonsLayout);
    verticalLayout_6->addWidget(groupBox);
    // The expanding spacer takes the surplus height, so the controls stay at the top of the panel.
    verticalLayout_6->addSpacerItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));

    horizontalLayout->addWidget(profilePanel);
    verticalLayout_14->addLayout(horizontalLayout);
}

void CustomizeHotkeysDialog::resizeEvent(QResizeEvent* event)
{
    OptionsPage::resizeEvent(event);
    fitSidePanel(profilePanel);
}

// Writes straight into the option set, not into the working list, so expansion flags saved on a
// change of set remain even if the page is never applied.
void CustomizeHotkeysDialog::saveGridState()
{
    m_propertyControl->SaveState(expansionState(), kStateNode);
}

void CustomizeHotkeysDialog::applySchema(const HotkeySchema&)
{
    // A fork made while the grid handles a row's change must not delete that row under the
    // handling: the grid runs this once the handling has returned, and the set shown is the
    // current one then, with every edit of that handling.
    m_propertyControl->runWhenIdle([this] {
        // Read when the work runs, not when it is queued: a fork may have changed the current set
        // in between, which is also why the parameter is ignored. Without a current set the grid
        // keeps its rows.
        const HotkeySchema* current = manager().current();
        if (!current)
            return;
        // SetSchema replaces the rows and their expansion with them, so the flags are saved before
        // it and restored after it.
        if (m_propertyControl->m_populated)
            saveGridState();
        m_propertyControl->SetSchema(*current);
        m_propertyControl->RestoreState(expansionState(), kStateNode);
    });
}

// The mark makes OnOK copy the working list back.
void CustomizeHotkeysDialog::schemaApplied()
{
    SetModified();
}

// Takes the whole set from the grid instead of the one row passed in, because settling a conflict
// can change a second row as well.
void CustomizeHotkeysDialog::OnPropertyChanged(QTreeWidgetItem*, const QVariant&)
{
    HotkeySchema edited;
    m_propertyControl->GetSchema(edited);
    HotkeySchemaManager& list = manager();
    HotkeySchema* current = list.current();
    if (!current)
        return;
    // A read-only or default set is never written. The edit goes into a new entry under a unique
    // name, added with the edit already in it, and the reload then shows the list with that entry.
    if (current->readOnly || current->isDefault) {
        std::string name = list.uniqueName(list.currentName());
        list.addSchema(name, edited, false);
        reload(true);
    } else {
        *current = edited;
        // The assignment replaces the flags too. This branch is reached only when both were false,
        // so they are put back to false and the set stays editable.
        current->readOnly = false;
        current->isDefault = false;
    }
    SetModified();
}

void CustomizeHotkeysDialog::OnBnClickedReadOnly()
{
    HotkeySchema* current = manager().current();
    if (current) {
        // A default set stays read-only whatever the box says: with the box cleared, false || true
        // is still true, and Delete stays disabled.
        current->readOnly = isReadOnlyCheckBox->isChecked() || current->isDefault;
        deleteButton->setEnabled(!current->readOnly);
    }
    reload(true);
    schemaApplied();
}

void CustomizeHotkeysDialog::OnBnClickedSaveScheme()
{
    // Entries of this kind have no description or category to edit.
    renameOrCopy(false);
}

void CustomizeHotkeysDialog::OnBnClickedDeleteScheme()
{
    deleteCurrent();
}

void CustomizeHotkeysDialog::OnCbnSelchangeScheme()
{
    select(false);
}

void CustomizeHotkeysDialog::OnBnClickedClearhotkey()
{
    m_propertyControl->ClearKey();
}

void CustomizeHotkeysDialog::OnBnClickedAddKey()
{
    m_propertyControl->AddKey();
}

// Waiting commits go first because applying one runs OnPropertyChanged, which sets the modified
// mark tested next; in the other order, a key typed just before OK would miss the copy.
void CustomizeHotkeysDialog::OnOK()
{
    m_propertyControl->applyPendingEdits();
    if (isModified()) {
        // The global list must hold the edits before installCurrent, which takes no argument and
        // so cannot see the page's working list. The host updates its shortcuts last, from the
        // installed table.
        HotkeySchema::globalManager() = manager();
        HotkeySchema::installCurrent();
        if (ShortcutHost* host = ShortcutHost::installed())
            host->updateShortcuts();
    }
    saveGridState();
    // A second OnOK without a further edit then skips the copy and the shortcut update.
    clearModified();
}
