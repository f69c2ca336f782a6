/*
 * Runs a settings page that edits a private copy of the scheme list and publishes it on OK. A
 * change in the grid arrives at OnPropertyChanged, which reads the whole grid into the current
 * scheme, or into a new copy when that scheme is protected, and marks the page modified. The
 * list's controls work on the same private copy. OnOK hands the list to the global manager,
 * applies the current scheme and notifies the program, in that order. The grid's expansion and
 * scroll position are kept apart from the schemes and saved even when nothing was edited.
 */
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsDialog.h"

#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

// Compares what saveToText writes for each, so a difference that the text doesn't hold goes
// unnoticed. Two null schemes count as equal, a null and a real one as different.
bool sameValues(const FontAndColorSchema* a, const FontAndColorSchema* b)
{
    if (!a || !b)
        return a == b;
    std::string first;
    std::string second;
    a->saveToText(first, false);
    b->saveToText(second, false);
    return first == second;
}

// An engine object without an implementation counts as no engine, so callers need to test just one
// pointer before they ask for its options.
AppEngine* runningEngine()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? engine : nullptr;
}

} // namespace

// The order matters: the widgets must exist before the base classes receive them, and the rows
// must exist before their expansion can be restored. The page counts as unmodified once it is
// built, whatever the filling reported.
CustomizeFontsAndColorsDialog::CustomizeFontsAndColorsDialog(QWidget* parent)
    : OptionsPage(parent)
    , SchemaEditorBase(FontAndColorSchema::globalManager())
{
    setShowHidden(true);
    setWindowTitle(QCoreApplication::translate("CustomizeFontsAndColorsDialog", "Fonts and Colors"));
    buildForm();
    SchemaEditorTexts::setProfileLabel(m_profileLabel);
    SchemaEditorTexts::setButtonTexts(m_renameCopyButton, m_deleteButton, m_isReadOnlyCheckBox);
    setComboBox(m_schemeListCombo);
    Controls controls;
    controls.deleteButton = m_deleteButton;
    controls.renameCopyButton = m_renameCopyButton;
    controls.readOnlyCheckBox = m_isReadOnlyCheckBox;
    setControls(controls);
    OptionsPage::setTitleLabel(m_titleLabel);

    m_propertyControl->setClient(this);
    reload(true);
    if (const FontAndColorSchema* current = manager().current())
        m_propertyControl->populate(*current);

    // Connected after the first reload, so that filling the list and setting the check box during
    // construction don't run the handlers as if the user had acted.
    connect(m_deleteButton, &QPushButton::clicked, this, &CustomizeFontsAndColorsDialog::OnBnClickedDeleteScheme);
    connect(m_renameCopyButton, &QPushButton::clicked, this, &CustomizeFontsAndColorsDialog::OnBnClickedSaveScheme);
    connect(m_isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeFontsAndColorsDialog::OnBnClickedReadOnly);
    connect(m_schemeListCombo, &QComboBox::currentIndexChanged, this,
        &CustomizeFontsAndColorsDialog::OnCbnSelchangeScheme);

    restoreGridState();
    clearModified();
    // Set last because applySchema saves the grid's state only from a populated grid. Set earlier,
    // a schema applied during construction could overwrite the stored expansion with that of a
    // grid not yet restored.
    m_propertyControl->setPopulated(true);
}

// The grid is a child widget and is destroyed by the QWidget base, after this class's own part and
// its Client base are gone. Detaching the client first keeps the grid from calling into a
// destroyed object.
CustomizeFontsAndColorsDialog::~CustomizeFontsAndColorsDialog()
{
    m_propertyControl->setClient(nullptr);
}

// Creates the widgets and fills the member pointers that the constructor passes on, so it must run
// before setComboBox and setControls. Qt's parent links own everything made here.
void CustomizeFontsAndColorsDialog::buildForm()
{
    setObjectName(QStringLiteral("CustomizeFontsAndColorsCtrlForm"));
    resize(373, 268);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    // Keeps the style's own left margin and drops the other three, so the content lines up with
    // the page's remaining edges.
    const QMargins margins = frameLayout->contentsMargins();
    frameLayout->setContentsMargins(margins.left(), 0, 0, 0);

    auto* titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleRow->setContentsMargins(0, 0, 0, 12);
    m_titleLabel = new QLabel(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Fonts and Colors"), frame);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    titleRow->addWidget(m_titleLabel);
    frameLayout->addLayout(titleRow);

    auto* body = new QHBoxLayout();
    body->setObjectName(QStringLiteral("horizontalLayout"));
    body->setSpacing(12);
    m_propertyControl = new CustomizeFontsAndColorsCtrl(frame);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    // The grid takes the spare width; the panel beside it is sized by fitSidePanel on each resize.
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    body->addWidget(m_propertyControl);

    m_profilePanel = new QWidget(frame);
    m_profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* panelLayout = new QVBoxLayout(m_profilePanel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* controls = new QVBoxLayout();
    controls->setObjectName(QStringLiteral("verticalLayout_2"));
    controls->setSpacing(6);
    m_profileLabel = new QLabel(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Profile:"), m_profilePanel);
    m_profileLabel->setObjectName(QStringLiteral("label"));
    m_schemeListCombo = new FontStyleComboBox(m_profilePanel);
    m_schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    m_renameCopyButton = new QPushButton(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Rename / Copy"), m_profilePanel);
    m_renameCopyButton->setObjectName(QStringLiteral("renameCopyButton"));
    m_deleteButton = new QPushButton(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Delete"), m_profilePanel);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_isReadOnlyCheckBox = new QCheckBox(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Read-only"), m_profilePanel);
    m_isReadOnlyCheckBox->setObjectName(QStringLiteral("isReadOnlyCheckBox"));
    controls->addWidget(m_profileLabel);
    controls->addWidget(m_schemeListCombo);
    controls->addWidget(m_renameCopyButton);
    controls->addWidget(m_deleteButton);
    controls->addWidget(m_isReadOnlyCheckBox);
    panelLayout->addLayout(controls);
    // The stretch takes up the spare height, which keeps the controls together at the top of the
    // panel.
    panelLayout->addStretch();
    body->addWidget(m_profilePanel);
    frameLayout->addLayout(body);
}

void CustomizeFontsAndColorsDialog::resizeEvent(QResizeEvent* event)
{
    OptionsPage::resizeEvent(event);
    fitSidePanel(m_profilePanel);
}

// Looked up afresh on each call, as an engine may start or stop while the page is open. A node
// from the options outlives the page; m_ownNode lasts only as long as the page does.
Options::ExpansionState::Node* CustomizeFontsAndColorsDialog::expansionNode() const
{
    if (AppEngine* engine = runningEngine())
        return &engine->getOptions().expansionState().node(kExpansionNode);
    return &m_ownNode;
}

void CustomizeFontsAndColorsDialog::saveGridState()
{
    m_propertyControl->SaveState(*expansionNode());
}

void CustomizeFontsAndColorsDialog::restoreGridState()
{
    m_propertyControl->RestoreState(*expansionNode());
}

// Writes into the existing rows, which populate must have built. The expansion and scroll position
// go through the node around the update, so switching schemes leaves the user at the same place in
// the grid.
void CustomizeFontsAndColorsDialog::applySchema(const FontAndColorSchema& schema)
{
    if (m_propertyControl->isPopulated())
        saveGridState();
    m_propertyControl->updateValues(schema);
    restoreGridState();
}

// The arguments are ignored: whichever row changed, the whole grid is read back, so the result
// doesn't depend on which row reported.
void CustomizeFontsAndColorsDialog::OnPropertyChanged(QtProperty*, const QVariant&)
{
    FontAndColorSchemaManager& list = manager();
    FontAndColorSchema* current = list.current();
    if (!current)
        return;
    // A copy of the current entry, so that the colours and fonts without rows keep their values.
    FontAndColorSchema edited = *current;
    m_propertyControl->readValues(edited);
    // A default scheme is protected just like a read-only one. The edit then goes under a name
    // derived from the current one, and the protected entry keeps its values.
    if (current->readOnly || current->isDefault) {
        std::string name = list.uniqueName(list.currentName());
        list.addSchema(name, edited, false);
        reload(false);
        // The copy holds the grid's values already; only the controls follow the new entry.
        select(false);
    } else {
        *current = edited;
        current->readOnly = false;
        current->isDefault = false;
    }
    // Reached on both paths, so OnOK also publishes a list that has merely gained a copy.
    SetModified();
}

// Renaming is offered just for an editable scheme, while copying is open to protected ones too.
// Cancelling, having no current scheme, or a name the list refuses leaves the page as it was,
// without a reload.
void CustomizeFontsAndColorsDialog::OnBnClickedSaveScheme()
{
    FontAndColorSchemaManager& list = manager();
    const FontAndColorSchema* current = list.current();
    const bool allowRename = current && !current->readOnly && !current->isDefault;
    const std::vector<std::string>& categories = categoryList();
    SaveSchemaDialog dialog(list.currentName(), std::string(), std::string(), false, allowRename, false, false, this,
        &list, nullptr, &categories, nullptr);
    dialog.setRenaming(false);
    if (dialog.exec() != QDialog::Accepted || !current)
        return;
    if (dialog.saveAction() == SaveSchemaDialog::Copy) {
        std::string name = dialog.name();
        // Taken by value before the list is changed, so the source can't shift while addSchema
        // stores the new entry.
        const FontAndColorSchema copy = *current;
        if (!list.addSchema(name, copy, false))
            return;
    } else if (dialog.saveAction() != SaveSchemaDialog::Rename || !list.renameCurrent(dialog.name())) {
        return;
    }
    reload(true);
}

void CustomizeFontsAndColorsDialog::OnBnClickedDeleteScheme()
{
    deleteCurrent();
}

// The flag belongs to the scheme, so it is changed in the page's list and takes effect elsewhere
// only on OK.
void CustomizeFontsAndColorsDialog::OnBnClickedReadOnly()
{
    FontAndColorSchema* current = manager().current();
    if (!current)
        return;
    // A default scheme stays read-only whatever the box says: with isDefault true and the box
    // cleared, the result is still true and the delete button is disabled.
    current->readOnly = current->isDefault || m_isReadOnlyCheckBox->isChecked();
    m_deleteButton->setEnabled(!current->readOnly);
    reload(true);
    SetModified();
}

void CustomizeFontsAndColorsDialog::OnCbnSelchangeScheme()
{
    select(false);
}

void CustomizeFontsAndColorsDialog::readOptions()
{
    // The colour swatches of the other pages change the current scheme in place; the page takes
    // their edits over, unless an edit of its own waits to be applied, so that its grid shows them
    // and its next edit keeps them.
    const FontAndColorSchemaManager& global = FontAndColorSchema::globalManager();
    if (manager().currentName() == global.currentName()
        && (isModified() || sameValues(manager().current(), global.current())))
        return;
    manager() = global;
    reload(true);
}

// An unmodified page publishes nothing, which spares the program a redraw.
void CustomizeFontsAndColorsDialog::OnOK()
{
    if (isModified()) {
        FontAndColorSchemaManager& global = FontAndColorSchema::globalManager();
        // The list is copied before the scheme is applied, so that current below belongs to the
        // global manager and not to the page.
        global = manager();
        if (const FontAndColorSchema* current = global.current()) {
            AppEngine* engine = runningEngine();
            const ColorTable::ColorTableInstance noLinkedColors(true, false);
            // The linked colours come from the engine's gradient options; without an engine a
            // local table stands in, so the scheme can still be applied.
            current->apply(engine ? engine->getOptions().colorGradient().linkedColors : noLinkedColors);
        }
        // Must follow apply: the listeners and views redraw from the tables that it has just
        // changed.
        CustomizeUIChanges::publish();
    }
    // Opening or closing groups doesn't mark the page modified, so this is saved outside the
    // branch above.
    saveGridState();
    clearModified();
}
