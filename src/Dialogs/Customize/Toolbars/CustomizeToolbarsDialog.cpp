/*
 * Edits toolbar layouts as one flat list, in which heading items open rows and the items below
 * them carry element ids. applySchema turns a stored layout into that list, and
 * applyCurrentToolbar turns the list back into a table. publish then copies the dialog's layout
 * manager over the global one and has the host rebuild the toolbars. Edits of the list only
 * restart m_applyTimer, so handlers that switch, copy, delete or lock a layout first write what is
 * pending, while the layout it belongs to is still current.
 */
#include "Dialogs/Customize/Toolbars/CustomizeToolbarsDialog.h"

#include "Dialogs/Customize/Schemas/SchemeButtons.h"
#include "Dialogs/Customize/Toolbars/CustomDelegate.h"
#include "Dialogs/Customize/Toolbars/ToolbarEditorHost.h"
#include "Dialogs/Customize/Toolbars/ToolbarElementItems.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/ActionID.h"
#include "Profiles/ActionString.h"
#include "Profiles/SchemaEditorTexts.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tabs/CustomListWidget.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace ToolbarElementItems;

namespace {

// Gives the free functions a tr() in the dialog's translation context, the same one that the
// QT_TRANSLATE_NOOP headings below are marked with.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CustomizeToolbarsDialog)
};

// A heading, kept untranslated, and its commands by name; initElementIds translates the one and
// resolves the others to ids.
struct Group {
    const char* heading;
    std::vector<const char*> commands;
};

// Built on the first call and then shared. The order here is the order in the list of available
// elements.
const std::vector<Group>& actionGroups()
{
    static const std::vector<Group> groups = {
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Transport"),
            { "ID_TOOLS_REWIND_TO_START", "ID_TOOLS_PLAY", "ID_TOOLS_STOPANALYZER", "ID_TOOLS_STARTANALYZER",
                "ID_TOOLS_FORWARD_TO_END", "ID_TOOLS_USE_VIDEO", "ID_TOOLS_LIVE_PREVIEW",
                "ID_TOOLS_LOOPSELECTION" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Display"),
            { "ID_TOOLBAR_ANALYZER_SPECTROGRAM", "ID_TOOLBAR_ANALYZER_SPECTRUM", "ID_TOOLBAR_SCALELINEAR",
                "ID_TOOLBAR_SCALELOG", "ID_SCALEVERTICAL_SPECTRUM", "ID_SCALEHORIZONTAL_SPECTRUM",
                "ID_TOOLBAR_DRAWTEMPERED" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Tools"), { "ID_TOOLS_OPTIONS" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "File"),
            { "ID_FILE_NEW", "ID_FILE_OPEN", "ID_FILE_OPEN_VIDEOLINK", "ID_FILE_SAVE", "ID_FILE_SAVEALL",
                "ID_FILE_SAVESCREENSHOT", "ID_FILE_EXPORTANIMATION" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Edit"),
            { "ID_EDIT_UNDO", "ID_EDIT_REDO", "ID_EDIT_CUT", "ID_EDIT_COPY", "ID_EDIT_PASTE", "ID_EDIT_CLEAR",
                "ID_EDIT_DRAGSELECTS", "ID_EDIT_GENERATESOUND" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "View"),
            { "ID_TOOLS_ZOOMIN", "ID_TOOLS_ZOOMOUT", "ID_TOOLS_ZOOMTOSELECTION", "ID_VIEW_ZOOMOUTFULLY" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Filters / Rulers"),
            { "ID_FREQSCALE_DELETEALLRULERS" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Sliders"),
            { "ID_TOOLS_STARTTONEGENERATOR", "ID_TOOLS_STOPTONEGENERATOR", "ID_TOOLBAR_FIXSLIDERSONSCREEN",
                "ID_USE_TRANSCRIBE_TOOL", "ID_TOOLBAR_SHOW_NOTENAME", "ID_TOOLBAR_SHOW_FREQUENCY",
                "ID_USESHARPACCIDENTAL", "ID_TOOLBAR_DRAW_TRANSPARENT", "ID_TOOLBAR_SNAPTOTEMPERED" } },
        { QT_TRANSLATE_NOOP("CustomizeToolbarsDialog", "Vowel Chart"),
            { "ID_SOUNDGENERATOR_RECORD", "ID_VOWELCHART_ADDNODES", "ID_VOWELCHART_DELETENODE",
                "ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX" } },
    };
    return groups;
}

// Drops the mnemonic marker and the dots of a menu text: "&Open..." becomes "Open". Every
// ampersand and dot goes, not just the trailing ones.
QString actionText(const QAction* action)
{
    QString shown = action->text();
    shown.remove(QLatin1Char('&'));
    shown.remove(QLatin1Char('.'));
    return shown;
}

// The tip arrives untranslated and is translated here. With Qt::NoArrow the button stays blank
// until the caller gives it an icon.
QToolButton* toolButton(const char* name, Qt::ArrowType arrow, const char* tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    if (arrow != Qt::NoArrow)
        button->setArrowType(arrow);
    button->setToolTip(Texts::tr(tip));
    return button;
}

} // namespace

// The order of the steps matters. buildForm creates the widgets that all later steps use, the base
// class gets its combo box and controls before reload works with them, and initElementIds runs
// before reload because fillRow drops every id that is not yet in m_knownIds.
CustomizeToolbarsDialog::CustomizeToolbarsDialog(ToolbarEditorHost& host, QWidget* parent)
    : QDialog(parent)
    , SchemaEditorBase(ToolbarSchema::globalManager())
    , m_host(host)
{
    buildForm();
    enableToolTipWrapping(this);
    initElementIds();
    setComboBox(schemeListCombo);
    Controls controls;
    controls.deleteButton = deleteButton;
    controls.renameCopyButton = renameCopyButton;
    controls.readOnlyCheckBox = isReadOnlyCheckBox;
    setControls(controls);
    reload(true);
    fillAvailableElements();
    initToolbarOptions();
    // Replaces the fixed size from buildForm with the one the filled layout asks for.
    resize(sizeHint());

    // Signals are connected only after the widgets are filled. Otherwise ticking
    // m_floatableCheckbox in initToolbarOptions would call OnToolbarOptionsChanged while the icon
    // size combo is still empty, and its index of -1 would overwrite the stored size.
    m_applyTimer.setSingleShot(true);
    // Each start begins the countdown anew: edits at 0 and 300 ms lead to a single write at 800
    // ms.
    m_applyTimer.setInterval(500);
    connect(&m_applyTimer, &QTimer::timeout, this, &CustomizeToolbarsDialog::applyCurrentToolbar);
    connect(m_addCommand, &QToolButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedAddCommand);
    connect(m_upButton, &QToolButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedMoveUp);
    connect(m_downButton, &QToolButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedMoveDown);
    connect(m_deleteButton, &QToolButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedDeleteCommand);
    connect(schemeListCombo, &QComboBox::currentIndexChanged, this,
        &CustomizeToolbarsDialog::OnCbnSelchangeScheme);
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedSaveScheme);
    connect(deleteButton, &QPushButton::clicked, this, &CustomizeToolbarsDialog::OnBnClickedDeleteScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeToolbarsDialog::OnBnClickedReadOnly);
    connect(m_numberOfRows, &NumericEditWidget::valueChanged, this,
        &CustomizeToolbarsDialog::OnNumberOfRowsChanged);
    // A drop changes the list without passing through a handler of this class, so the list's own
    // signal has to start the timer.
    connect(m_currentCommands, &CustomListWidget::handledDropEvent, this,
        &CustomizeToolbarsDialog::startApplyTimer);
    connect(
        m_floatableCheckbox, &QCheckBox::toggled, this, &CustomizeToolbarsDialog::OnToolbarOptionsChanged);
    connect(m_iconSizeCombo, &QComboBox::currentIndexChanged, this,
        &CustomizeToolbarsDialog::OnToolbarOptionsChanged);
}

CustomizeToolbarsDialog::~CustomizeToolbarsDialog() = default;

// Only creates and arranges the widgets; the constructor fills and connects them afterwards. The
// grid's columns are the available list, the add button, the current list and the profile panel,
// with the toolbar options below across all four.
void CustomizeToolbarsDialog::buildForm()
{
    setObjectName(QStringLiteral("CustomizeToolbarsDialog"));
    setWindowTitle(Texts::tr("Customize Toolbars"));
    resize(1067, 952);
    setSizeGripEnabled(true);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);

    auto* label = new QLabel(Texts::tr("Available Elements:"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0);
    auto* label_2 = new QLabel(Texts::tr("Current Toolbar:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 0, 2);

    m_availableCommands = new CustomListWidget(this);
    m_availableCommands->setObjectName(QStringLiteral("m_availableCommands"));
    m_availableCommands->setMinimumSize(350, 567);
    m_availableCommands->setToolTip(Texts::tr("Drag items from here to the current toolbar."));
    grid->addWidget(m_availableCommands, 1, 0);

    auto* addColumn = new QVBoxLayout;
    addColumn->addStretch();
    m_addCommand = toolButton(
        "m_addCommand", Qt::RightArrow, "Add the selected item to the toolbar, or drag it there.", this);
    addColumn->addWidget(m_addCommand);
    addColumn->addStretch();
    grid->addLayout(addColumn, 1, 1);

    m_currentCommands = new CustomListWidget(this);
    m_currentCommands->setObjectName(QStringLiteral("m_currentCommands"));
    m_currentCommands->setMinimumSize(350, 567);
    m_currentCommands->setToolTip(Texts::tr("Drop items here, or rearrange them with the mouse."));
    grid->addWidget(m_currentCommands, 1, 2);

    profilePanel = new QWidget(this);
    profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* panel = new QVBoxLayout(profilePanel);
    panel->setContentsMargins(12, 0, 0, 0);
    auto* label_3 = new QLabel(QStringLiteral("Profile:"), profilePanel);
    label_3->setObjectName(QStringLiteral("label_3"));
    panel->addWidget(label_3);
    schemeListCombo = new FontStyleComboBox(profilePanel);
    schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    panel->addWidget(schemeListCombo);
    const SchemeButtons schemeButtons = addSchemeButtons(profilePanel, panel);
    renameCopyButton = schemeButtons.renameCopy;
    deleteButton = schemeButtons.remove;
    isReadOnlyCheckBox = schemeButtons.readOnly;
    panel->addSpacing(20);
    auto* rows = new QHBoxLayout;
    auto* label_5 = new QLabel(Texts::tr("Rows:"), profilePanel);
    label_5->setObjectName(QStringLiteral("label_5"));
    rows->addWidget(label_5);
    m_numberOfRows = new NumericEditWidget(profilePanel);
    m_numberOfRows->setObjectName(QStringLiteral("m_numberOfRows"));
    m_numberOfRows->initInteger(1, 8, 2, NumericUnit::None);
    rows->addWidget(m_numberOfRows);
    rows->addStretch();
    panel->addLayout(rows);
    panel->addStretch();
    m_upButton = toolButton("m_upButton", Qt::UpArrow, "Move the item up.", profilePanel);
    panel->addWidget(m_upButton);
    m_downButton = toolButton("m_downButton", Qt::DownArrow, "Move the item down.", profilePanel);
    panel->addWidget(m_downButton);
    m_deleteButton = toolButton("m_deleteButton", Qt::NoArrow, "Delete current item.", profilePanel);
    // The button borrows the icon of the clear command. If the host has no such action, only the
    // tooltip tells what the button does.
    if (QAction* clear = m_host.getAction(ActionID::ID_EDIT_CLEAR))
        m_deleteButton->setIcon(clear->icon());
    panel->addWidget(m_deleteButton);
    panel->addStretch();
    grid->addWidget(profilePanel, 0, 3, 2, 1);

    // The theme's chevrons replace the arrows where it has them.
    for (auto [button, theme] :
        { std::pair { m_upButton, "go-up" }, std::pair { m_downButton, "go-down" } }) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(theme));
        if (!icon.isNull()) {
            // A tool button draws its arrow in preference to its icon, so the arrow type must be
            // cleared for the icon to show.
            button->setArrowType(Qt::NoArrow);
            button->setIcon(icon);
        }
    }

    auto* bottom = new QGridLayout;
    bottom->setContentsMargins(12, 20, bottom->contentsMargins().right(), 12);
    bottom->setVerticalSpacing(10);
    m_floatableCheckbox = new QCheckBox(Texts::tr("Toolbars are floatable"), this);
    m_floatableCheckbox->setObjectName(QStringLiteral("m_floatableCheckbox"));
    m_floatableCheckbox->setToolTip(
        Texts::tr("Toolbars can be detached from the main window or docked at its other edges."));
    bottom->addWidget(m_floatableCheckbox, 0, 0, 1, 2);
    auto* label_4 = new QLabel(Texts::tr("Icon Size:"), this);
    label_4->setObjectName(QStringLiteral("label_4"));
    bottom->addWidget(label_4, 1, 0);
    m_iconSizeCombo = new QComboBox(this);
    m_iconSizeCombo->setObjectName(QStringLiteral("m_iconSizeCombo"));
    m_iconSizeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bottom->addWidget(m_iconSizeCombo, 1, 1);
    grid->addLayout(bottom, 2, 0, 1, 4);

    SchemaEditorTexts::setProfileLabel(label_3);
    SchemaEditorTexts::setButtonTexts(renameCopyButton, deleteButton, isReadOnlyCheckBox);
    setTabOrder(m_availableCommands, m_addCommand);
    setTabOrder(m_addCommand, m_currentCommands);
    setTabOrder(m_currentCommands, schemeListCombo);
}

// Collects the ids that the editor offers. m_controlIds and m_actionIds keep the display order,
// m_knownIds is their union and serves fillRow as a filter, and m_groupHeadings maps the first id
// of a group to the heading shown above it.
void CustomizeToolbarsDialog::initElementIds()
{
    m_controlIds = { ActionID::IDC_INPUTVOLUME, ActionID::IDC_MASTERVOLUME, ActionID::IDC_DYNRANGETOP,
        ActionID::IDC_OUTPUTZOOM, ActionID::IDC_NUMSLIDERS, ActionID::IDC_NOTE_MIN, ActionID::IDC_NOTE_MAX,
        ActionID::IDC_SCALE_MIN, ActionID::IDC_SCALE_MAX, ActionID::IDC_PLAYBACK_SPEED,
        ActionID::ID_TOOLS_SELECTPROFILE, ActionID::Separator, ActionID::Spacer };
    for (const Group& group : actionGroups()) {
        bool first = true;
        for (const char* command : group.commands) {
            const int id = ActionString::toID(command);
            if (id == ActionID::NoCommand)
                continue;
            // The heading goes to the first command that resolves, not to the first one listed. If
            // "ID_TOOLS_REWIND_TO_START" gave NoCommand, "Transport" would be attached to
            // "ID_TOOLS_PLAY"; a group in which nothing resolves gets no heading.
            if (first)
                m_groupHeadings[id] = Texts::tr(group.heading);
            first = false;
            m_actionIds.push_back(id);
        }
    }
    m_knownIds.insert(m_controlIds.begin(), m_controlIds.end());
    m_knownIds.insert(m_actionIds.begin(), m_actionIds.end());
}

// Controls are asked for first, so an id that the host knows both as a control and as an action is
// shown as the control. Only action texts need the cleaning in actionText.
bool CustomizeToolbarsDialog::describe(int id, QString& name, QIcon& icon) const
{
    if (m_host.getToolbarControlInfo(id, name, icon))
        return true;
    if (QAction* action = m_host.getAction(id)) {
        name = actionText(action);
        icon = action->icon();
        return true;
    }
    return false;
}

// Lists the controls, then the actions group by group, leaving out ids for which the host has
// nothing to show. Also sets up delegates and drag and drop for both lists.
void CustomizeToolbarsDialog::fillAvailableElements()
{
    addHeaderItem(m_availableCommands, Texts::tr("Toolbar Controls"), false);
    for (int id : m_controlIds) {
        QString name;
        QIcon icon;
        if (m_host.getToolbarControlInfo(id, name, icon))
            addElementItem(m_availableCommands, icon, name, id, -1, false);
    }
    for (int id : m_actionIds) {
        // The heading is added before the action is looked up, so a group keeps its heading even
        // when the host has no action for its first command.
        auto heading = m_groupHeadings.find(id);
        if (heading != m_groupHeadings.end())
            addHeaderItem(m_availableCommands, heading->second, false);
        if (QAction* action = m_host.getAction(id))
            addElementItem(m_availableCommands, action->icon(), actionText(action), id, -1, false);
    }
    // A view does not own its delegate, so the list is made the parent and deletes it. Each list
    // gets its own, as Qt advises against sharing one between views.
    m_availableCommands->setItemDelegate(new CustomDelegate(m_availableCommands));
    m_currentCommands->setItemDelegate(new CustomDelegate(m_currentCommands));
    m_currentCommands->partnerList = m_availableCommands;
    // With a layout shown, item 0 is its first heading, so the first element added goes to index
    // 1, right below it.
    m_currentCommands->setCurrentRow(0);
    for (CustomListWidget* list : { m_availableCommands, m_currentCommands }) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setDragEnabled(true);
        list->setDropIndicatorShown(true);
    }
    // Nothing can be dropped on the available list. The current list accepts drops, and drags that
    // start in it default to a move, so that rearranging leaves no copy behind.
    m_availableCommands->setDragDropMode(QAbstractItemView::DragOnly);
    m_currentCommands->setDragDropMode(QAbstractItemView::DragDrop);
    m_currentCommands->setDefaultDropAction(Qt::MoveAction);
}

void CustomizeToolbarsDialog::initToolbarOptions()
{
    Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    m_floatableCheckbox->setChecked(options.toolbarsFloatable);
    // The position in the combo box is the value stored in toolbarIconSize, with 2 selecting
    // "Normal", so these entries must not be reordered. Their translations come from another
    // class's context.
    for (const char* size : { "Extra Small", "Small", "Normal", "Large", "Extra Large" })
        m_iconSizeCombo->addItem(QCoreApplication::translate("CustomizeOtherOptionsCtrl", size));
    m_iconSizeCombo->setCurrentIndex(options.toolbarIconSize);
}

// Rebuilds the current list from the layout: a numbered heading for each row, followed by the
// row's elements. Runs for a newly chosen layout and also when applyCurrentToolbar reloads after a
// fork.
void CustomizeToolbarsDialog::applySchema(const ToolbarSchema& layout)
{
    const bool wasBlocked = m_currentCommands->blockSignals(true);
    // clear() destroys the items, so the selection is remembered by id and looked up again in the
    // new list. A selected heading is not restored.
    const int remembered = idOf(m_currentCommands->currentItem());
    m_currentCommands->clear();
    const auto& rows = layout.table.rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        addHeaderItem(m_currentCommands, Texts::tr("Row %1").arg(r + 1), true);
        fillRow(rows[r]);
    }
    // Set after the headings exist, so that OnNumberOfRowsChanged, if it runs from here, counts as
    // many headings as rows and neither adds nor removes one.
    m_numberOfRows->setValue(double(rows.size()));
    if (remembered >= 0 && remembered != kHeading)
        findElementItem(m_currentCommands, remembered, true);
    m_currentCommands->blockSignals(wasBlocked);
    // During applyCurrentToolbar the caller publishes at its end; doing so here as well would
    // rebuild the toolbars twice for one edit.
    if (!m_applying)
        publish();
}

// Appends the row's elements, leaving out unknown ids, ids that the host cannot describe, and
// repeated separators. The layout itself stays as it is here, but the next applyCurrentToolbar
// stores what the list shows, without the skipped elements.
void CustomizeToolbarsDialog::fillRow(const ToolbarTable::Row& row)
{
    // Elements that are skipped do not reset this flag. Separator, unknown id, Separator, Play
    // therefore shows one separator and Play, while a visible spacer between two separators keeps
    // both.
    bool afterSeparator = false;
    for (const ToolbarElement& element : row) {
        const int id = element.code();
        if (!m_knownIds.contains(id))
            continue;
        if (id == ActionID::Separator && afterSeparator)
            continue;
        QString name;
        QIcon icon;
        const bool shown = describe(id, name, icon);
        if (shown)
            addElementItem(m_currentCommands, icon, name, id, -1, false);
        if (id == ActionID::Separator)
            afterSeparator = true;
        else if (shown)
            afterSeparator = false;
    }
}

// The whole manager is copied, not just the current layout. The copy must come before the rebuild,
// because the host builds the toolbars from the global manager.
void CustomizeToolbarsDialog::publish()
{
    ToolbarSchema::globalManager() = manager();
    m_host.rebuildToolbars();
}

// Reads the list from top to bottom into a new table, stores it in the current layout or in a copy
// of it, and publishes. Without a current layout nothing is stored, but the manager is still
// published.
void CustomizeToolbarsDialog::applyCurrentToolbar()
{
    // When called directly rather than by the timeout, this keeps the timer from writing the same
    // edit again.
    m_applyTimer.stop();
    m_applying = true;
    ToolbarTable table;
    table.rows.resize(1);
    // Starts at -1 because row 0 exists already: the first heading only raises this to 0, and each
    // later one opens a row. Heading, A, B, heading, C gives {A, B} and {C}. An element dropped
    // above the first heading also goes into row 0, and headings with nothing below them give
    // empty rows.
    int headings = -1;
    size_t filling = 0;
    for (int i = 0; i < m_currentCommands->count(); ++i) {
        const int id = idOf(m_currentCommands->item(i));
        if (id == kHeading) {
            ++headings;
            if (headings >= 1) {
                table.rows.resize(size_t(headings) + 1);
                filling = size_t(headings);
            }
        } else {
            table.rows[filling].emplace_back(id);
        }
    }
    ToolbarSchemaManager& list = manager();
    if (ToolbarSchema* current = list.current()) {
        // Such a layout keeps its own table, and the edit goes into a new entry under a unique
        // name. reload then shows that entry, with m_applying holding back the publish in
        // applySchema until the one below.
        if (current->readOnly || current->isDefault) {
            ToolbarSchema copy = *current;
            copy.table = table;
            std::string name = list.uniqueName(list.currentName());
            list.addSchema(name, copy, false);
            reload(true);
        } else {
            current->table = table;
        }
    }
    publish();
    m_applying = false;
}

void CustomizeToolbarsDialog::flushPendingEdit()
{
    // The check is more than a shortcut: applyCurrentToolbar forks a read-only layout even if the
    // list is unchanged, so it must not run without a pending edit.
    if (m_applyTimer.isActive())
        applyCurrentToolbar();
}

// Accepting, rejecting and closing the window all end in QDialog::done, so this override covers
// them. The result is not looked at: a rejected dialog keeps its edits too.
void CustomizeToolbarsDialog::done(int result)
{
    // An edit made just before closing is written, not dropped with the timer.
    flushPendingEdit();
    QDialog::done(result);
}

void CustomizeToolbarsDialog::OnBnClickedAddCommand()
{
    QListWidgetItem* chosen = m_availableCommands->currentItem();
    const int id = idOf(chosen);
    if (!chosen || id == kHeading || id < 0)
        return;
    // An element found in the current list is not added a second time, and no write is scheduled.
    if (findElementItem(m_currentCommands, id, true))
        return;
    // The new element goes right after the current item, for example to index 4 when item 3 is
    // current. Without a current item it goes to index 1, below the first heading.
    const int row = m_currentCommands->currentRow();
    addElementItem(m_currentCommands, chosen->icon(), chosen->text(), id, row < 0 ? 1 : row + 1, true);

    // Moves on to the next element, passing over headings, so that repeated clicks add one element
    // after another. Past the last one the selection is cleared with -1.
    int next = m_availableCommands->currentRow() + 1;
    while (next < m_availableCommands->count() && idOf(m_availableCommands->item(next)) == kHeading)
        ++next;
    m_availableCommands->setCurrentRow(next < m_availableCommands->count() ? next : -1);
    startApplyTimer();
}

// Moves the current item by one place, with by being -1 or 1. An element that passes a heading
// changes rows. Headings after the first can move too, which shifts the border between rows:
// moving the second heading up in heading, A, B, heading, C puts B into the second row.
void CustomizeToolbarsDialog::moveCurrent(int by)
{
    const int row = m_currentCommands->currentRow();
    const int target = row + by;
    // Keeps the first heading at index 0. Moving up needs row 2 or more, so the target is at least
    // 1; moving down excludes row 0 and the last item. With 5 items, row 4 cannot go down, since
    // its target would be 5.
    const bool movable = by < 0 ? row >= 2 : row >= 1 && target < m_currentCommands->count();
    if (movable) {
        // Taking the item out first makes target its final index in the list. Selecting it again
        // lets the next click move the same item.
        QListWidgetItem* item = m_currentCommands->takeItem(row);
        m_currentCommands->insertItem(target, item);
        m_currentCommands->setCurrentItem(item);
    }
    renumberRows();
    startApplyTimer();
}

void CustomizeToolbarsDialog::OnBnClickedMoveUp()
{
    moveCurrent(-1);
}

void CustomizeToolbarsDialog::OnBnClickedMoveDown()
{
    moveCurrent(1);
}

// Numbers the headings by position, the way applyCurrentToolbar counts rows. After one heading has
// passed another, "Row 1", "Row 3", "Row 2" reads 1, 2, 3 again.
void CustomizeToolbarsDialog::renumberRows()
{
    int number = 0;
    for (int i = 0; i < m_currentCommands->count(); ++i) {
        QListWidgetItem* item = m_currentCommands->item(i);
        if (idOf(item) == kHeading)
            item->setText(Texts::tr("Row %1").arg(++number));
    }
}

void CustomizeToolbarsDialog::OnBnClickedDeleteCommand()
{
    QListWidgetItem* item = m_currentCommands->currentItem();
    const int id = idOf(item);
    // Headings are not deleted here; their number follows the row count field.
    if (!item || id == kHeading || id < 0)
        return;
    // takeItem hands ownership to the caller, so the item has to be deleted here.
    delete m_currentCommands->takeItem(m_currentCommands->row(item));
    startApplyTimer();
}

int CustomizeToolbarsDialog::headingCount() const
{
    int count = 0;
    for (int i = 0; i < m_currentCommands->count(); ++i)
        count += idOf(m_currentCommands->item(i)) == kHeading;
    return count;
}

// Brings the number of headings to the chosen row count. New ones are added with the next numbers,
// so going from 2 to 4 adds "Row 3" and "Row 4". Removing takes headings only, and the elements of
// a removed row join the row above.
void CustomizeToolbarsDialog::OnNumberOfRowsChanged(double value)
{
    const int target = int(std::lround(value));
    int count = headingCount();
    while (count < target)
        addHeaderItem(m_currentCommands, Texts::tr("Row %1").arg(++count), true);
    // Going from the end keeps the indexes still to be visited valid after a removal, and stopping
    // before 0 spares the first heading. With target 1, heading, A, heading, B, heading loses
    // items 4 and 2 and becomes heading, A, B.
    for (int i = m_currentCommands->count() - 1; i > 0 && count > target; --i) {
        if (idOf(m_currentCommands->item(i)) == kHeading) {
            delete m_currentCommands->takeItem(i);
            --count;
        }
    }
    // The new row count is an edit of the layout like any other.
    startApplyTimer();
}

// Serves both option widgets, so it stores both values whichever one changed. Unlike layout edits,
// these take effect at once, without the timer.
void CustomizeToolbarsDialog::OnToolbarOptionsChanged()
{
    Options::KalventGraphOptions& options = AppEngine::current()->getOptions();
    options.toolbarsFloatable = m_floatableCheckbox->isChecked();
    options.toolbarIconSize = m_iconSizeCombo->currentIndex();
    options.notifyOptionsChanged(nullptr);
    m_host.rebuildToolbars();
}

// The combo box already shows the new choice when this runs, while the manager's current layout is
// still the one in the list. That is why a pending edit can still reach the right layout before
// select switches over.
void CustomizeToolbarsDialog::OnCbnSelchangeScheme()
{
    if (m_applyTimer.isActive()) {
        // The shown layout's pending edit goes into it before the chosen one is shown.
        const QString chosen = schemeListCombo->currentData(SchemaComboRoles::EntryName).toString();
        // Applying may fork a read-only layout and reload the combo box, which changes its
        // selection and perhaps its row numbers. The choice is therefore found again by name, and
        // blocked signals keep this handler from being entered again meanwhile.
        const bool wasBlocked = schemeListCombo->blockSignals(true);
        applyCurrentToolbar();
        const int row = schemeListCombo->findData(chosen, SchemaComboRoles::EntryName);
        if (row >= 0)
            schemeListCombo->setCurrentIndex(row);
        schemeListCombo->blockSignals(wasBlocked);
    }
    select(false);
}

void CustomizeToolbarsDialog::OnBnClickedSaveScheme()
{
    // The copy must include the latest edits, which may still be only in the list.
    flushPendingEdit();
    // Entries of this kind have no description or category to edit.
    renameOrCopy(false);
}

void CustomizeToolbarsDialog::OnBnClickedDeleteScheme()
{
    // A timer left running would fire after the deletion and write the list into whichever layout
    // is current by then.
    flushPendingEdit();
    deleteCurrent();
}

void CustomizeToolbarsDialog::OnBnClickedReadOnly()
{
    // Must come before the flag changes: once the layout is read-only, applyCurrentToolbar would
    // put the pending edit into a fork instead of the layout itself. The current entry is fetched
    // afterwards, as the flush may have replaced it.
    flushPendingEdit();
    ToolbarSchema* current = manager().current();
    if (current) {
        // A default layout stays read-only whatever the check box says, and so cannot be deleted
        // with the button.
        current->readOnly = isReadOnlyCheckBox->isChecked() || current->isDefault;
        deleteButton->setEnabled(!current->readOnly);
    }
    reload(true);
    schemaApplied();
}
