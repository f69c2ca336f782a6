/*
 * Shows the hotkey schema as a tree of headings and shortcut rows and edits the grid's own copy of
 * it. SetSchema builds the rows; a new sequence enters through setValue, or a turn of the event
 * loop later through setValueLater, and OnPropertyChanged settles conflicts before telling the
 * client. A key index, twice the entry plus the slot, names a row even after its item is gone. Row
 * values reach the table only in GetSchema; until then the table holds the former sequences, which
 * the conflict check and ClearKey rely on.
 */
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysCtrl.h"

#include "Dialogs/Customize/Shortcuts/KeySequenceItemDelegate.h"
#include "Profiles/SettingsSchema.h"
#include "Settings/Layout/ExpansionState.h"
#include "Widgets/Texts/StringTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2;
// Entries up to this one have fixed display names; higher numbers belong to profiles, whose names
// come from the table.
constexpr int kLastTableEntry = 171;

// Entries that the grid leaves out; 76 and 80 are headings, so their groups go with them.
constexpr std::array<int, 14> kExcluded = { 10, 12, 25, 26, 52, 54, 75, 76, 80, 115, 129, 146, 161, 162 };

bool isExcluded(int entry)
{
    return std::find(kExcluded.begin(), kExcluded.end(), entry) != kExcluded.end();
}

// The sequence of a value, an empty one when it holds none and cannot be converted.
QKeySequence toKeySequence(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QKeySequence>())
        return value.value<QKeySequence>();
    QKeySequence keys;
    if (value.isValid())
        QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<QKeySequence>(), &keys);
    return keys;
}

// Prefers the string table's text and falls back to the source text, so the question is never
// blank. The caller fills its placeholders with the sequence, the row that has it and the row that
// wants it, in that order.
QString conflictText()
{
    QString text = StringTable::stringById(StringTable::TheKeyboardShortcutIsAlready);
    if (text.isEmpty())
        text = QString::fromUtf8(StringTable::sourceText(StringTable::TheKeyboardShortcutIsAlready));
    return text;
}

} // namespace

// Counts nested change handling; the idle work runs when the outermost scope ends.
class CustomizeHotkeysCtrl::HandlingScope {
public:
    explicit HandlingScope(CustomizeHotkeysCtrl& grid)
        : m_grid(grid)
    {
        ++m_grid.m_handlingDepth;
    }
    ~HandlingScope()
    {
        // The depth is back at 0 before the work runs, so a step that calls runWhenIdle is served
        // at once and not queued again.
        if (--m_grid.m_handlingDepth == 0)
            m_grid.runIdleWork();
    }
    // A copy would lower the depth twice for one increase.
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

private:
    CustomizeHotkeysCtrl& m_grid;
};

CustomizeHotkeysCtrl::CustomizeHotkeysCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({ QCoreApplication::translate("CustomizeHotkeysCtrl", "Command"),
        QCoreApplication::translate("CustomizeHotkeysCtrl", "Shortcut") });
    // The columns share the width, as in the other property grids, so that the names show whole.
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setRootIsDecorated(true);
    setItemDelegateForColumn(1, new KeySequenceItemDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed);
    // A single click on the shortcut cell opens its editor; headings have no key index and are
    // left out.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1 && keyIndexOf(item) >= 0)
            editItem(item, 1);
    });
}

CustomizeHotkeysCtrl::~CustomizeHotkeysCtrl() = default;

// Sends an edit asked for on the name column to the shortcut cell beside it, so that names
// themselves are never edited.
bool CustomizeHotkeysCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (index.column() != 0 || !index.isValid())
        return QTreeWidget::edit(index, trigger, event);
    const QModelIndex shortcut = index.siblingAtColumn(1);
    const bool started = QTreeWidget::edit(shortcut, trigger, event);
    // The cell being edited is the current one, for the keyboard and for assistive tools.
    if (started && state() == EditingState)
        selectionModel()->setCurrentIndex(shortcut, QItemSelectionModel::NoUpdate);
    return started;
}

// True for F2, Return or Enter on a shortcut row with no editor open. The keypad flag is masked
// out, so that the keypad's Enter counts as unmodified; during an edit the keys are left to the
// editor.
bool CustomizeHotkeysCtrl::isEditKeyOnKeyRow(const QKeyEvent* event) const
{
    const int key = event->key();
    const bool editKey = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return editKey && modifiers == Qt::NoModifier && state() != EditingState
        && keyIndexOf(currentItem()) >= 0;
}

bool CustomizeHotkeysCtrl::event(QEvent* event)
{
    // Taken before the window's shortcuts see the key.
    if (event->type() == QEvent::ShortcutOverride && isEditKeyOnKeyRow(static_cast<QKeyEvent*>(event))) {
        // An accepted ShortcutOverride makes Qt deliver the key as a normal key press, which
        // keyPressEvent then turns into an edit.
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void CustomizeHotkeysCtrl::keyPressEvent(QKeyEvent* event)
{
    if (isEditKeyOnKeyRow(event)) {
        // Which of these keys the base class takes as its edit key depends on the platform, so the
        // edit is started here for each of them.
        edit(currentIndex(), EditKeyPressed, event);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CustomizeHotkeysCtrl::clearRows()
{
    // The lists hold raw item pointers, so they are emptied before clear() deletes the items.
    // Pending edits stay, since they name rows by key index.
    m_bindings.clear();
    m_propertyIds.clear();
    m_propertyByKey.clear();
    m_propertyOrder.clear();
    // Numbering starts afresh, so that the same schema gives its rows the same order numbers and a
    // saved expansion state still fits.
    m_nextOrder = 0;
    clear();
}

// Rebuilds all rows from the schema. While m_updating is set, OnPropertyChanged returns at once,
// so the client hears nothing of the rebuild; the former value is put back at the end because
// calls can nest.
void CustomizeHotkeysCtrl::SetSchema(const HotkeySchema& schema)
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    setUpdatesEnabled(false);
    clearRows();
    // The grid may be rebuilt from its own schema, in which case there is nothing to copy.
    if (&schema != &m_schema)
        m_schema = schema;

    const HotkeyTable::HotkeyTableInstance& table = m_schema.table;
    QTreeWidgetItem* group = nullptr;
    bool skipGroup = false;
    for (int entry = 0; entry <= kLastTableEntry; ++entry) {
        // A heading opens a new group, or has the entries up to the next heading skipped when it
        // is excluded itself.
        if (table.isHeading(entry)) {
            skipGroup = isExcluded(entry);
            if (!skipGroup)
                group = AddGroup(HotkeyTable::getHotkeyDisplayName(entry));
            continue;
        }
        if (skipGroup || isExcluded(entry) || !group)
            continue;
        // The first slot gets a row even when it is empty, so that each command can be given a
        // key; the second slot gets one only when it is in use.
        AddKeyRow(group, entry, 0, nullptr, QString());
        if (!table.key(entry, 1).isEmpty())
            AddKeyRow(group, entry, 1, nullptr, QString());
    }
    // The profiles have no heading of their own and follow in the last group added.
    if (group)
        AddProfileRows(group);
    expandAll();
    setUpdatesEnabled(true);
    m_updating = wasUpdating;
}

// Writes the rows into the grid's table and then hands out the whole schema. Key index 11 is entry
// 5, slot 1. Slots without a row keep what the table has for them.
void CustomizeHotkeysCtrl::GetSchema(HotkeySchema& schema)
{
    for (const Binding& binding : m_bindings)
        m_schema.table.setKey(binding.keyIndex / 2, binding.keyIndex % 2, value(binding.row));
    schema = m_schema;
}

QTreeWidgetItem* CustomizeHotkeysCtrl::AddGroup(const QString& name)
{
    auto* group = new QTreeWidgetItem(this, { name });
    group->setFirstColumnSpanned(true);
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QFont font = group->font(0);
    font.setBold(true);
    group->setFont(0, font);
    group->setExpanded(true);
    // Headings get an order number, for the expansion state, but no property id, which is how
    // keyIndexOf tells them from shortcut rows.
    RegisterProperty(group);
    return group;
}

void CustomizeHotkeysCtrl::RegisterProperty(QTreeWidgetItem* row)
{
    m_propertyOrder.insert(row, m_nextOrder++);
}

// Adds a row for one slot, 0 or 1, of an entry, directly behind the given row when that is in the
// group, else at the end. It fills the row from the table through writeValue, so no change is
// reported. An empty label is replaced by the entry's own name.
QTreeWidgetItem* CustomizeHotkeysCtrl::AddKeyRow(
    QTreeWidgetItem* group, int entry, int which, QTreeWidgetItem* after, const QString& label)
{
    if (which != 0 && which != 1)
        return nullptr;
    QString text = label;
    if (text.isEmpty()) {
        if (entry <= kLastTableEntry)
            text = HotkeyTable::getHotkeyDisplayName(entry);
        else
            text = QString::fromStdString(m_schema.table.getProfileName(entry));
    }
    auto* row = new QTreeWidgetItem({ text });
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    if (after && group->indexOfChild(after) >= 0)
        group->insertChild(group->indexOfChild(after) + 1, row);
    else
        group->addChild(row);

    const int keyIndex = 2 * entry + which;
    const QKeySequence& keys = m_schema.table.key(entry, which);
    // When two rows hold the same sequence, the one added later takes the place in this index.
    if (!keys.isEmpty())
        m_propertyByKey.insert(keys.toString(QKeySequence::PortableText), row);
    writeValue(row, keys);
    m_bindings.push_back({ row, keyIndex });
    // The low 16 bits mark a shortcut row and the high bits hold the key index: entry 5, slot 1
    // gives 11 << 16 with the mark. The mark must therefore fit in 16 bits.
    const int id = kKeyRowMark | (keyIndex << 16);
    m_propertyIds.insert(row, id);
    row->setData(0, kIdRole, id);
    RegisterProperty(row);
    return row;
}

void CustomizeHotkeysCtrl::AddProfileRows(QTreeWidgetItem* group)
{
    const SettingsSchemaManager* profiles = SettingsSchema::publishedManager();
    if (!profiles)
        return;
    HotkeyTable::HotkeyTableInstance& table = m_schema.table;
    int count = 0;
    for (const auto& entry : profiles->schemas()) {
        // Each profile counts towards the limit, including one that gets no slot below.
        if (count++ == kMaxProfileRows)
            break;
        const std::string& name = entry.first;
        // Registered first, so that a profile new to the table can be given a slot before the slot
        // is looked up.
        table.registerProfile(name);
        const int slot = table.getProfileHotkeyIndex(name);
        if (slot == HotkeyTable::NoProfileHotkey)
            continue;
        const QString label = QString::fromStdString(name);
        AddKeyRow(group, slot, 0, nullptr, label);
        if (!table.key(slot, 1).isEmpty())
            AddKeyRow(group, slot, 1, nullptr, label);
    }
}

QKeySequence CustomizeHotkeysCtrl::value(const QTreeWidgetItem* row) const
{
    return row ? toKeySequence(row->data(1, kValueRole)) : QKeySequence();
}

void CustomizeHotkeysCtrl::writeValue(QTreeWidgetItem* row, const QKeySequence& keys)
{
    // The data role holds the sequence the code works with; the text is only its native spelling
    // for display.
    row->setData(1, kValueRole, QVariant::fromValue(keys));
    row->setText(1, keys.toString(QKeySequence::NativeText));
}

// Changes a row as an edit does, with the conflict question and the client's notice. An equal
// sequence is ignored, so the client hears of real changes only.
void CustomizeHotkeysCtrl::setValue(QTreeWidgetItem* row, const QKeySequence& keys)
{
    if (keyIndexOf(row) < 0 || value(row) == keys)
        return;
    HandlingScope scope(*this);
    // The row is written before the change is handled; a refused conflict puts the table's
    // sequence back.
    writeValue(row, keys);
    OnPropertyChanged(row, QVariant::fromValue(keys));
}

// Keeps the edit for the next event-loop turn, under its key index because the row may be rebuilt
// by then. A second edit of the same slot replaces the first.
void CustomizeHotkeysCtrl::setValueLater(QTreeWidgetItem* row, const QKeySequence& keys)
{
    const int keyIndex = keyIndexOf(row);
    if (keyIndex < 0)
        return;
    const auto pending = std::find_if(m_pendingEdits.begin(), m_pendingEdits.end(),
        [keyIndex](const PendingEdit& edit) { return edit.keyIndex == keyIndex; });
    if (pending != m_pendingEdits.end()) {
        pending->keys = keys;
        return;
    }
    m_pendingEdits.push_back({ keyIndex, keys });
    // Only the first edit in the list posts the call; later ones join it.
    if (m_pendingEdits.size() == 1)
        QMetaObject::invokeMethod(this, &CustomizeHotkeysCtrl::applyPendingEdits, Qt::QueuedConnection);
}

void CustomizeHotkeysCtrl::applyPendingEdits()
{
    std::vector<PendingEdit> edits;
    // Emptied before the edits run: the conflict question spins an event loop, and an edit
    // arriving then must start a new list and post its own call.
    edits.swap(m_pendingEdits);
    for (const PendingEdit& edit : edits) {
        // A row that went meanwhile (Clear Key) takes nothing.
        if (QTreeWidgetItem* row = keyRow(edit.keyIndex))
            setValue(row, edit.keys);
    }
}

// Handles a row's new sequence: when another row has it, the user decides who keeps it, and then
// the client is told. On Yes the other row is cleared through setValue, which brings a notice of
// its own; on No the client hears nothing.
void CustomizeHotkeysCtrl::OnPropertyChanged(QTreeWidgetItem* row, const QVariant& newValue)
{
    if (m_updating)
        return;
    HandlingScope scope(*this);
    // Portable text read back as native text: the form the table stores and compares.
    const QKeySequence keys(
        toKeySequence(newValue).toString(QKeySequence::PortableText), QKeySequence::NativeText);
    const QString text = keys.toString(QKeySequence::PortableText);
    const int keyIndex = keyIndexOf(row);

    if (!keys.isEmpty()) {
        QTreeWidgetItem* other = m_propertyByKey.value(text, nullptr);
        const int otherIndex = other && other != row ? keyIndexOf(other) : -1;
        // Index entries are not removed when a row changes its sequence, so a hit counts only if
        // the table still gives the sequence to that other row.
        if (otherIndex >= 0 && m_schema.table.key(otherIndex / 2, otherIndex % 2) == keys) {
            const QMessageBox::StandardButton answer = QMessageBox::question(this, QString(),
                conflictText().arg(text, other->text(0), row->text(0)), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::NoButton);
            // The question ran an event loop: the rows are looked up again, never kept across it.
            row = keyRow(keyIndex);
            other = keyRow(otherIndex);
            if (!row)
                return;
            if (answer == QMessageBox::Yes) {
                if (other)
                    setValue(other, QKeySequence());
            } else {
                // The row keeps the sequence it had; the table never saw the typed one.
                const bool wasUpdating = m_updating;
                m_updating = true;
                writeValue(row, m_schema.table.key(keyIndex / 2, keyIndex % 2));
                m_updating = wasUpdating;
                return;
            }
        }
        // The row takes over the sequence in the index, replacing any former holder.
        m_propertyByKey.insert(text, row);
    }
    if (!m_updating && m_client)
        m_client->OnPropertyChanged(row, newValue);
}

QTreeWidgetItem* CustomizeHotkeysCtrl::keyRow(int keyIndex) const
{
    for (const Binding& binding : m_bindings) {
        if (binding.keyIndex == keyIndex)
            return binding.row;
    }
    return nullptr;
}

// Undoes the id made in AddKeyRow and answers -1 for headings, unknown rows and null, whose id is
// 0.
int CustomizeHotkeysCtrl::keyIndexOf(const QTreeWidgetItem* row) const
{
    const int id = GetPropertyId(row);
    return (id & 0xFFFF) == kKeyRowMark ? id >> 16 : -1;
}

int CustomizeHotkeysCtrl::GetPropertyId(const QTreeWidgetItem* row) const
{
    return row ? m_propertyIds.value(row, 0) : 0;
}

int CustomizeHotkeysCtrl::GetPropertyOrder(const QTreeWidgetItem* row) const
{
    return m_propertyOrder.value(row, -1);
}

// Finds the group through the entry's first binding and then walks its children, so the rows come
// in display order; a row from AddKey stands last in m_bindings wherever it is shown. All rows of
// an entry must share one group.
std::vector<QTreeWidgetItem*> CustomizeHotkeysCtrl::rowsOfEntry(int entry) const
{
    std::vector<QTreeWidgetItem*> rows;
    const QTreeWidgetItem* group = nullptr;
    for (const Binding& binding : m_bindings) {
        if (binding.keyIndex / 2 == entry) {
            group = binding.row->parent();
            break;
        }
    }
    if (!group)
        return rows;
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* child = group->child(i);
        if (keyIndexOf(child) >= 0 && keyIndexOf(child) / 2 == entry)
            rows.push_back(child);
    }
    return rows;
}

// Adds an empty row for the current entry's free slot, right behind the current row. It does
// nothing when the entry already shows an empty row or has no slot left.
void CustomizeHotkeysCtrl::AddKey()
{
    QTreeWidgetItem* current = currentItem();
    const int keyIndex = keyIndexOf(current);
    if (keyIndex < 0)
        return;
    HandlingScope scope(*this);
    const int entry = keyIndex / 2;
    QTreeWidgetItem* group = current->parent();
    if (!group)
        return;
    for (QTreeWidgetItem* row : rowsOfEntry(entry)) {
        if (value(row).isEmpty())
            return;
    }
    const int which = m_schema.table.findFirstFreeIndex(entry);
    if (which < 0)
        return;
    QString label;
    // Profile rows pass on their shown name; for other entries the empty label lets AddKeyRow look
    // the name up.
    if (entry > kLastTableEntry)
        label = current->text(0);
    AddKeyRow(group, entry, which, current, label);
}

// Clears the current row and, if that leaves the entry with two empty rows, removes the lower one.
// Clearing slot 0 while slot 1 is empty leaves a single empty row.
void CustomizeHotkeysCtrl::ClearKey()
{
    QTreeWidgetItem* current = currentItem();
    const int keyIndex = keyIndexOf(current);
    if (keyIndex < 0)
        return;
    // Stays open to the end, so that a rebuild the client hands to runWhenIdle cannot delete the
    // rows still in use here.
    HandlingScope scope(*this);
    const int entry = keyIndex / 2;
    setValue(current, QKeySequence());

    QTreeWidgetItem* group = current->parent();
    if (!group)
        return;
    int empties = 0;
    for (QTreeWidgetItem* row : rowsOfEntry(entry)) {
        const int index = keyIndexOf(row);
        // Asks the table and not the row: GetSchema writes only existing rows, so a row may go
        // only when the table already has its slot empty.
        if (!m_schema.table.key(index / 2, index % 2).isEmpty())
            continue;
        if (++empties == 2) {
            removeKeyRow(row);
            return;
        }
    }
}

void CustomizeHotkeysCtrl::removeKeyRow(QTreeWidgetItem* row)
{
    m_bindings.erase(std::remove_if(m_bindings.begin(), m_bindings.end(),
                         [row](const Binding& binding) { return binding.row == row; }),
        m_bindings.end());
    m_propertyIds.remove(row);
    m_propertyOrder.remove(row);
    // The key index must never lead to a deleted row.
    for (auto it = m_propertyByKey.begin(); it != m_propertyByKey.end();) {
        if (it.value() == row)
            it = m_propertyByKey.erase(it);
        else
            ++it;
    }
    // Deleting the item also takes it out of the tree, so this comes after the last lookup by its
    // pointer.
    delete row;
}

// Stores the expansion flags under the order numbers, not the names, so they fit only a grid whose
// rows are registered in the same order.
void CustomizeHotkeysCtrl::SaveState(Options::ExpansionState& state, const std::string& nodeName) const
{
    Options::ExpansionState::Node& node = state.node(nodeName);
    for (auto it = m_propertyOrder.constBegin(); it != m_propertyOrder.constEnd(); ++it)
        node.setValue(it.value(), it.key()->isExpanded() ? 1 : 0);
    node.scrollPos = verticalScrollBar()->value();
}

void CustomizeHotkeysCtrl::RestoreState(Options::ExpansionState& state, const std::string& nodeName)
{
    const Options::ExpansionState::Node& node = state.node(nodeName);
    for (auto it = m_propertyOrder.constBegin(); it != m_propertyOrder.constEnd(); ++it) {
        auto* row = const_cast<QTreeWidgetItem*>(it.key());
        if (row->childCount() == 0)
            continue;
        // A negative value leaves the row as it is.
        const int flag = node.getValue(it.value());
        if (flag >= 0)
            row->setExpanded(flag != 0);
    }
    const int scrollPos = node.scrollPos;
    // The scroll range is known only after the next layout pass.
    QTimer::singleShot(0, this, [this, scrollPos] { verticalScrollBar()->setValue(scrollPos); });
}

// Runs the work at once, or after the outermost change handling when one is under way. Work that
// rebuilds the rows belongs here, since the handling code still holds row pointers.
void CustomizeHotkeysCtrl::runWhenIdle(std::function<void()> work)
{
    if (m_handlingDepth > 0) {
        m_idleWork.push_back(std::move(work));
        return;
    }
    work();
}

void CustomizeHotkeysCtrl::runIdleWork()
{
    std::vector<std::function<void()>> work;
    // Swapped out first, so that a step which opens and closes a handling scope cannot run the
    // same work again or change the list being walked.
    work.swap(m_idleWork);
    for (auto& step : work)
        step();
}
