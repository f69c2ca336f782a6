/*
 * Lets the user pick, edit, hide and delete voice-range profiles in manager(), a working copy that
 * reaches the global table only in OnOK. Choosing a profile leads to onSchemaSelected, which fills
 * the grid; an edit in the grid comes back through OnPropertyChanged, is stored in the current
 * profile and is shown again. The range buttons instead change the grid's own data and call
 * storeGridData. m_structureChanged links these paths: it must be set before the grid is refilled
 * whenever the set of rows may differ, so that the grid is rebuilt and not merely updated.
 */
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"

#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/Ranges/CustomizeAmbitusDataCtrl.h"
#include "Platform/ThemeIcons/SymbolIcon.h"
#include "Profiles/SchemaComboRoles.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// One node serves all profiles, so the rows left open in one are also opened in the next.
const char* const kExpansionNode = "AmbitusData";

Options::ExpansionState& expansionState()
{
    return Options::KalventGraphOptions::global().expansionState();
}

// A QToolButton with an icon shows no text by default, so the text is repeated as the tooltip.
// Without an icon the button falls back to the text.
QToolButton* rangeButton(const QString& text, const char* symbol, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    const QIcon icon = symbolIcon(QString::fromLatin1(symbol));
    if (!icon.isNull())
        button->setIcon(icon);
    return button;
}

// Two buttons side by side in the middle of a row.
QHBoxLayout* centredButtonPair(int topMargin, QWidget* first, QWidget* second)
{
    // Created without a parent; the addLayout call that receives it takes ownership.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, topMargin, 0, 6);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

} // namespace

// The order matters: the form has to exist before its widgets are handed to the base class, and
// the signals are connected after the first fill and clearModified, so that filling the controls
// does not run the slots and mark the page as modified.
CustomizeAmbitusViewDialog::CustomizeAmbitusViewDialog(QWidget* parent)
    : OptionsPage(parent)
    , SchemaEditorBase(AmbitusDataTable::instance())
{
    setShowHidden(true);
    buildForm();

    SchemaEditorTexts::setProfileLabel(label);
    SchemaEditorTexts::setButtonTexts(renameCopyButton, deleteButton, isReadOnlyCheckBox);
    Controls controls;
    controls.deleteButton = deleteButton;
    controls.renameCopyButton = renameCopyButton;
    controls.readOnlyCheckBox = isReadOnlyCheckBox;
    setControls(controls);
    setComboBox(schemeListCombo);
    setTitleLabel(m_titleLabel);
    m_propertyControl->setClient(this);

    // SetData is called explicitly because UpdateData can only write to rows that an earlier
    // SetData has built.
    reload(true);
    if (const Options::AmbitusData* current = manager().current())
        m_propertyControl->SetData(*current, manager().currentName());
    restoreExpansion();
    removeButton->setEnabled(false);
    moveUpButton->setEnabled(false);
    moveDownButton->setEnabled(false);
    m_hideCategoryLabel->hide();
    clearModified();

    connect(deleteButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedDeleteScheme);
    connect(
        renameCopyButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedSaveScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeAmbitusViewDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, &QComboBox::currentIndexChanged, this,
        &CustomizeAmbitusViewDialog::OnCbnSelchangeScheme);
    connect(addButton, &QToolButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedAdd);
    connect(removeButton, &QToolButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedRemove);
    connect(moveUpButton, &QToolButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedMoveup);
    connect(moveDownButton, &QToolButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedMovedown);
    connect(isVisibleCheckBox, &QCheckBox::toggled, this, &CustomizeAmbitusViewDialog::OnBnClickedVisible);
    // Set last, because onSchemaSelected saves the expansion state of a populated grid; during the
    // first fill that would overwrite the stored state before it was restored.
    m_propertyControl->setPopulated(true);
}

CustomizeAmbitusViewDialog::~CustomizeAmbitusViewDialog()
{
    // The grid is a child widget and outlives this destructor body, so it must not call back into
    // a dialog that is already half destroyed.
    m_propertyControl->setClient(nullptr);
}

void CustomizeAmbitusViewDialog::buildForm()
{
    setObjectName(QStringLiteral("CustomizeAmbitusViewDialog"));
    setWindowTitle(tr("Fundamental Ranges"));
    resize(667, 463);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 12);
    m_titleLabel = new QLabel(tr("Fundamental Ranges"), frame);
    titleRow->addWidget(m_titleLabel);
    frameLayout->addLayout(titleRow);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    frameLayout->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    // Shares the left column with the grid. OnCbnSelchangeScheme shows one and hides the other,
    // depending on whether a category header or a profile is chosen.
    m_hideCategoryLabel = new QLabel(
        tr("Uncheck \"Show in list\" to hide this category from the list on the Staff View."), frame);
    m_hideCategoryLabel->setWordWrap(true);
    m_propertyControl = new CustomizeAmbitusDataCtrl(frame);
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    left->addWidget(m_hideCategoryLabel);
    left->addWidget(m_propertyControl, 1);
    body->addLayout(left, 1);

    profilePanel = new QWidget(frame);
    auto* panel = new QVBoxLayout(profilePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(6);
    label = new QLabel(tr("Profile:"), profilePanel);
    schemeListCombo = new FontStyleComboBox(profilePanel);
    renameCopyButton = new QPushButton(tr("Rename / Copy"), profilePanel);
    deleteButton = new QPushButton(tr("Delete"), profilePanel);
    isReadOnlyCheckBox = new QCheckBox(tr("Read-only"), profilePanel);
    isVisibleCheckBox = new QCheckBox(tr("Show in list"), profilePanel);
    for (QWidget* widget : std::initializer_list<QWidget*> {
             label, schemeListCombo, renameCopyButton, deleteButton, isReadOnlyCheckBox, isVisibleCheckBox })
        panel->addWidget(widget);
    panel->addStretch(1);

    groupBox = new QGroupBox(tr("Range"), profilePanel);
    auto* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setContentsMargins(6, 0, 6, 0);
    addButton = rangeButton(tr("Add"), "plus", groupBox);
    removeButton = rangeButton(tr("Remove"), "minus", groupBox);
    groupLayout->addLayout(centredButtonPair(8, addButton, removeButton));
    moveUpButton = rangeButton(tr("Move Up"), "chevron.up", groupBox);
    moveDownButton = rangeButton(tr("Move Down"), "chevron.down", groupBox);
    groupLayout->addLayout(centredButtonPair(0, moveUpButton, moveDownButton));
    panel->addWidget(groupBox);
    panel->addStretch(1);
    body->addWidget(profilePanel);
}

void CustomizeAmbitusViewDialog::resizeEvent(QResizeEvent* event)
{
    OptionsPage::resizeEvent(event);
    fitSidePanel(profilePanel);
}

// While both sides have the same current profile, the working copy and its unapplied edits are
// kept. Otherwise the whole copy is replaced, and the grid must be rebuilt because the other
// profile may have different rows.
void CustomizeAmbitusViewDialog::readOptions()
{
    const AmbitusDataSchemaManager& global = AmbitusDataTable::instance();
    if (global.currentName() == manager().currentName())
        return;
    manager() = global;
    m_structureChanged = true;
    reload(true);
}

void CustomizeAmbitusViewDialog::saveExpansion()
{
    m_propertyControl->SaveState(expansionState().node(kExpansionNode));
}

void CustomizeAmbitusViewDialog::restoreExpansion()
{
    m_propertyControl->RestoreState(expansionState().find(kExpansionNode));
}

// A rebuild deletes the rows along with their open or closed state, so that state is saved before
// and restored after. The flag is cleared at the end, which makes the next call a plain value
// update unless a caller sets it again.
void CustomizeAmbitusViewDialog::onSchemaSelected(const Options::AmbitusData& preset)
{
    if (m_propertyControl->isPopulated())
        saveExpansion();
    if (m_structureChanged)
        m_propertyControl->SetData(preset, manager().currentName());
    else
        m_propertyControl->UpdateData(preset);
    restoreExpansion();
    isVisibleCheckBox->setChecked(!manager().hiddenNames().contains(manager().currentName()));
    m_structureChanged = false;
}

void CustomizeAmbitusViewDialog::OnCbnSelchangeScheme()
{
    const int row = schemeListCombo->currentIndex();
    // A category header is no profile: the controls that act on one are disabled, and the check
    // box then stands for the category, looked up by its shown text. A row of -1, an empty
    // selection, skips this branch.
    if (row >= 0 && schemeListCombo->itemData(row, SchemaComboRoles::CategoryHeader).toBool()) {
        for (QWidget* widget : std::initializer_list<QWidget*> { addButton, removeButton, moveUpButton,
                 moveDownButton, isReadOnlyCheckBox, renameCopyButton })
            widget->setEnabled(false);
        m_propertyControl->hide();
        m_hideCategoryLabel->show();
        isVisibleCheckBox->setChecked(
            !manager().hiddenNames().contains(schemeListCombo->itemText(row).toStdString()));
        return;
    }
    m_propertyControl->show();
    m_hideCategoryLabel->hide();
    addButton->setEnabled(true);
    renameCopyButton->setEnabled(true);
    // Another profile can have another number of ranges or other types, so its rows cannot be
    // reused.
    m_structureChanged = true;
    select(false);
}

void CustomizeAmbitusViewDialog::OnBnClickedSaveScheme()
{
    renameOrCopy();
}

void CustomizeAmbitusViewDialog::OnBnClickedDeleteScheme()
{
    // Set before the deletion, because the profile shown afterwards is a different one.
    m_structureChanged = true;
    deleteCurrent();
}

void CustomizeAmbitusViewDialog::OnBnClickedReadOnly()
{
    Options::AmbitusData* current = manager().current();
    if (!current)
        return;
    // A default profile stays read-only even when the box is cleared, and so its delete button
    // stays disabled.
    current->readOnly = isReadOnlyCheckBox->isChecked() || current->isDefault;
    deleteButton->setEnabled(!current->readOnly);
    reload(true);
    SetModified();
}

void CustomizeAmbitusViewDialog::OnBnClickedVisible()
{
    const int row = schemeListCombo->currentIndex();
    if (row < 0)
        return;
    // A row without an entry name is stored under its shown text, the same key
    // OnCbnSelchangeScheme looks up for a category header.
    std::string name = schemeListCombo->itemData(row, SchemaComboRoles::EntryName).toString().toStdString();
    if (name.empty())
        name = schemeListCombo->itemText(row).toStdString();
    // A name is moved between the two sets, never left in both, so an explicit choice to show it
    // replaces an earlier one to hide it.
    if (isVisibleCheckBox->isChecked()) {
        manager().hiddenNames().erase(name);
        manager().unhiddenNames().insert(name);
    } else {
        manager().hiddenNames().insert(name);
        manager().unhiddenNames().erase(name);
    }
    SetModified();
}

// Must directly follow a change to the grid's range list. Adding or erasing an element can leave
// the bindings pointing at moved or freed ranges, so the rows have to be rebuilt, not read or
// updated, and the flag forces that if the reload gets to onSchemaSelected.
void CustomizeAmbitusViewDialog::storeGridData()
{
    m_structureChanged = true;
    const Options::AmbitusData data = m_propertyControl->data();
    if (manager().storeInCurrent(data))
        reload(true);
    else if (const Options::AmbitusData* current = manager().current())
        m_propertyControl->SetData(*current, manager().currentName());
    m_structureChanged = false;
}

void CustomizeAmbitusViewDialog::OnBnClickedAdd()
{
    if (!manager().current())
        return;
    Options::AmbitusData::Range range(std::string(), 0, -1, 0.0, 0.1, 0.9, 1.0);
    m_propertyControl->data().ranges.push_back(range);
    storeGridData();
    // Fetched after the rebuild, since the earlier rows are gone. The last name row belongs to the
    // range just appended, and selecting it lets the user name it at once.
    const QList<QtProperty*>& names = m_propertyControl->nameRows();
    if (!names.isEmpty()) {
        const QList<QtBrowserItem*> shown = m_propertyControl->items(names.last());
        if (!shown.isEmpty())
            m_propertyControl->setCurrentItem(shown.first());
    }
    SetModified();
}

// Only a range's heading row counts; a row inside the range gives -1. The membership test is
// needed because ids overlap: the colour row of range 0 has id 1, which would otherwise pass for
// range 1.
int CustomizeAmbitusViewDialog::currentRangeIndex() const
{
    QtBrowserItem* item = m_propertyControl->currentItem();
    QtProperty* property = item ? item->property() : nullptr;
    if (!property || !m_propertyControl->rangeGroups().contains(property))
        return -1;
    return m_propertyControl->GetPropertyId(property);
}

// Selects the first top-level row, then the heading of the range, so something is selected even if
// no range is left. The index is capped: after the last of three ranges is removed, index 2
// becomes 1, the new last one.
void CustomizeAmbitusViewDialog::selectRange(int index)
{
    const QList<QtBrowserItem*> top = m_propertyControl->topLevelItems();
    if (!top.isEmpty())
        m_propertyControl->setCurrentItem(top.first());
    const QList<QtProperty*>& groups = m_propertyControl->rangeGroups();
    if (groups.isEmpty())
        return;
    const QList<QtBrowserItem*> shown
        = m_propertyControl->items(groups[std::min(index, int(groups.size()) - 1)]);
    if (!shown.isEmpty())
        m_propertyControl->setCurrentItem(shown.first());
}

void CustomizeAmbitusViewDialog::OnBnClickedRemove()
{
    // Read before the rebuild, which replaces the rows and the selection. That one range remains
    // is ensured by OnSelectionChanged, which enables the button only for two or more.
    const int index = currentRangeIndex();
    std::vector<Options::AmbitusData::Range>& ranges = m_propertyControl->data().ranges;
    if (index < 0 || index >= int(ranges.size()))
        return;
    ranges.erase(ranges.begin() + index);
    storeGridData();
    selectRange(index);
    SetModified();
}

// Swaps the selected range with its neighbour. Moves past either end do nothing: index 0 with
// offset -1 gives target -1. Selecting the target afterwards keeps the moved range selected, so
// repeated clicks carry it further.
void CustomizeAmbitusViewDialog::moveRange(int offset)
{
    const int index = currentRangeIndex();
    std::vector<Options::AmbitusData::Range>& ranges = m_propertyControl->data().ranges;
    const int target = index + offset;
    if (index < 0 || ranges.size() < 2 || target < 0 || target >= int(ranges.size()))
        return;
    std::swap(ranges[size_t(index)], ranges[size_t(target)]);
    storeGridData();
    selectRange(target);
    SetModified();
}

void CustomizeAmbitusViewDialog::OnBnClickedMoveup()
{
    moveRange(-1);
}

void CustomizeAmbitusViewDialog::OnBnClickedMovedown()
{
    moveRange(1);
}

void CustomizeAmbitusViewDialog::OnRebuildPropertyControl()
{
    // The argument is ignored, as the handler asks the grid for its current item; after a rebuild
    // this brings the buttons in line with the new rows.
    OnSelectionChanged(nullptr);
}

void CustomizeAmbitusViewDialog::OnSelectionChanged(QtProperty*)
{
    QtBrowserItem* item = m_propertyControl->currentItem();
    if (!item || !item->property()) {
        removeButton->setEnabled(false);
        moveUpButton->setEnabled(false);
        moveDownButton->setEnabled(false);
        return;
    }
    addButton->setEnabled(true);
    const int index = currentRangeIndex();
    const int count = int(m_propertyControl->data().ranges.size());
    // Of three ranges, the first can be removed or moved down, the middle one also up, and the
    // last removed or moved up. A single range can be neither removed nor moved.
    const bool several = index >= 0 && count >= 2;
    removeButton->setEnabled(several);
    moveUpButton->setEnabled(several && index >= 1);
    moveDownButton->setEnabled(several && index < count - 1);
}

void CustomizeAmbitusViewDialog::OnPropertyChanged(QtProperty* property, const QVariant&)
{
    // The mask finds rows whose value decides which other rows exist: the range type, -65528, and
    // the colour type of range 2, 131080, both give 8, while that range's colour, 131073, gives 1.
    if (m_propertyControl->HasPropertyId(property)
        && (m_propertyControl->GetPropertyId(property) & 0xFFFF) == CustomizeAmbitusDataCtrl::kStructureKind)
        m_structureChanged = true;
    Options::AmbitusData data = m_propertyControl->data();
    m_propertyControl->GetData(data);
    const bool copied = manager().storeInCurrent(data);
    if (m_structureChanged) {
        // A rebuild deletes every row, the edited one and its open editor too:
        // it waits until the editor's change has returned.
        m_copyPending = m_copyPending || copied;
        if (!m_displayPending) {
            m_displayPending = true;
            QTimer::singleShot(0, this, &CustomizeAmbitusViewDialog::showPending);
        }
    } else if (copied) {
        reload(true);
    } else if (const Options::AmbitusData* current = manager().current()) {
        // Without a structural change this only rewrites values and keeps the rows, so it can run
        // at once inside the editor's change.
        onSchemaSelected(*current);
    }
    SetModified();
}

void CustomizeAmbitusViewDialog::showPending()
{
    // Both pending flags are cleared before the work starts, so a change made during the rebuild
    // can queue another one.
    if (!std::exchange(m_displayPending, false))
        return;
    // Set again because storeGridData or onSchemaSelected may have cleared it between the edit and
    // this call.
    m_structureChanged = true;
    if (std::exchange(m_copyPending, false))
        reload(true);
    else if (const Options::AmbitusData* current = manager().current())
        onSchemaSelected(*current);
}

void CustomizeAmbitusViewDialog::OnOK()
{
    if (isModified()) {
        // Assigned through the manager type, so just that part of the global table is replaced.
        // The active set is refreshed next, and publish comes last so that whoever reacts to it
        // finds both up to date.
        static_cast<AmbitusDataSchemaManager&>(AmbitusDataTable::instance()) = manager();
        if (const Options::AmbitusData* current = AmbitusDataTable::instance().current())
            Options::AmbitusData::active() = *current;
        CustomizeUIChanges::publish();
    }
    saveExpansion();
    clearModified();
}

void CustomizeAmbitusViewDialog::OnCancel()
{
    // The edits were never written to the global table, so nothing there needs undoing; which rows
    // are open is remembered even on cancel.
    saveExpansion();
}
