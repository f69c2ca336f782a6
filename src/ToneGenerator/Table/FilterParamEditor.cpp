/*
 * Edits a list of filter proxies in a table with one row per proxy, holding a check box and
 * numeric cells, and optionally a last row with a combo box for the filter model. Rows run
 * opposite to the list, so rowOfProxy and proxyOfRow convert between them. Numeric cells carry a
 * getter and a setter, through which the nested delegate writes edits into the proxies before
 * filterParamChanged is emitted. updateTable refreshes cells in place while the row and column
 * counts fit and otherwise has populateTable rebuild them. Bulk changes from the header or context
 * menu end with a single allFilterParamsChanged.
 */
#include "ToneGenerator/Table/FilterParamEditor.h"

#include "Core/Text/LocaleNumberText.h"
#include "ToneGenerator/Table/CustomHeaderView.h"
#include "ToneGenerator/Table/FilterParamEditorDataBase.h"
#include "ToneGenerator/Table/NumericTableItem.h"
#include "ToneGenerator/Table/ResonanceCheckboxProxyStyle.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEnabledColumnWidth = 45;

// This and the following accessors are free functions of one shape, so that a cell can hold them
// as plain function pointers and the delegate needs no switch over columns.
double frequencyOf(const FilterParamProxy& proxy)
{
    return proxy.frequency();
}
double bandwidthOf(const FilterParamProxy& proxy)
{
    return proxy.bandwidth();
}
double gainOf(const FilterParamProxy& proxy)
{
    return proxy.gain();
}
double intensityOf(const FilterParamProxy& proxy)
{
    return proxy.intensity();
}
void setFrequencyOf(const FilterParamProxy& proxy, double value)
{
    proxy.setFrequency(value);
}
void setBandwidthOf(const FilterParamProxy& proxy, double value)
{
    proxy.setBandwidth(value);
}
void setGainOf(const FilterParamProxy& proxy, double value)
{
    proxy.setGain(value);
}
void setIntensityOf(const FilterParamProxy& proxy, double value)
{
    proxy.setIntensity(value);
}

// The tolerance is relative to the smaller magnitude: 1000 and 1000.0000000001 are equal, because
// the difference times 1e12 is about 100. Zero equals nothing but zero.
bool fuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QString rowLabel(int kind)
{
    switch (kind) {
    case FilterParamProxy::FrequencyFilter:
        return QStringLiteral("F");
    case FilterParamProxy::Ruler:
        return QStringLiteral("R");
    default:
        return QStringLiteral("S");
    }
}

} // namespace

FilterParamEditor::NumericDelegate::NumericDelegate(QTableWidget* table, FilterParamEditor* editor)
    : NumericItemDelegate(table)
    , m_table(table)
    , m_editor(editor)
{
}

// Finds the numeric cell behind an index. The result is null while the table is being rebuilt, on
// the model row, which has no proxy, and on cells that hold no numeric item. proxyIndex is written
// only on success, so callers test the item before they use it.
NumericTableItem* FilterParamEditor::NumericDelegate::itemAt(const QModelIndex& index, int* proxyIndex) const
{
    if (!index.isValid() || m_editor->m_populating)
        return nullptr;
    const int proxy = m_editor->proxyOfRow(index.row());
    if (proxy < 0)
        return nullptr;
    auto* item = dynamic_cast<NumericTableItem*>(m_table->item(index.row(), index.column()));
    if (item && proxyIndex)
        *proxyIndex = proxy;
    return item;
}

bool FilterParamEditor::NumericDelegate::editParams(const QModelIndex& index, NumericEditParams& params) const
{
    NumericTableItem* item = itemAt(index, nullptr);
    // Refusing here is what keeps read-only cells, such as the intensity, from being edited.
    if (!item || item->readOnly)
        return false;
    params.minimum = item->minimum;
    params.maximum = item->maximum;
    params.step = item->step;
    params.unit = item->unit;
    params.decimals = item->decimals;
    // The editor starts from the text the cell shows, in the locale's number format, while value()
    // below reads the proxy itself.
    params.value = parseLocaleDouble(item->text());
    return true;
}

double FilterParamEditor::NumericDelegate::value(const QModelIndex& index) const
{
    int proxy = -1;
    NumericTableItem* item = itemAt(index, &proxy);
    return item ? item->getter(m_editor->m_model->proxyAt(proxy)) : 0.0;
}

void FilterParamEditor::NumericDelegate::setValue(QAbstractItemModel*, const QModelIndex& index, double v) const
{
    int proxy = -1;
    NumericTableItem* item = itemAt(index, &proxy);
    if (!item)
        return;
    // The proxy and the cell text are changed together. No signal is sent from here;
    // commitAndCloseEditor compares the values and decides on that.
    item->setter(m_editor->m_model->proxyAt(proxy), v);
    item->setValue(v);
}

void FilterParamEditor::NumericDelegate::editorCreated(NumericEditWidget* editor, const QModelIndex& index) const
{
    int proxy = -1;
    if (!itemAt(index, &proxy))
        return;
    // commitAndCloseEditor needs this index later to find the cell whose value it compares.
    m_editing = index;
    const int row = index.row();
    const int column = index.column();
    // Each change in the open editor goes to the proxy at once, so listeners follow the typing
    // before the edit is committed. The row and column are captured rather than the item or proxy,
    // and both are looked up anew each time, since they may have gone by then.
    QObject::connect(editor, &NumericEditWidget::valueChanged, m_editor, [this, row, column](double v) {
        const int proxyIndex = m_editor->proxyOfRow(row);
        auto* item = dynamic_cast<NumericTableItem*>(m_table->item(row, column));
        if (proxyIndex < 0 || !item)
            return;
        item->setter(m_editor->m_model->proxyAt(proxyIndex), v);
        emit m_editor->filterParamChanged(proxyIndex);
    });
}

void FilterParamEditor::NumericDelegate::commitAndCloseEditor()
{
    int proxy = -1;
    NumericTableItem* item = openEditor() ? itemAt(m_editing, &proxy) : nullptr;
    // With no open editor or no numeric cell there is nothing to compare, so the base class just
    // does its part and no signal follows.
    if (!item) {
        NumericItemDelegate::commitAndCloseEditor();
        return;
    }
    // Live changes have already been written and signalled by the lambda in editorCreated.
    // Comparing the proxy around the base call therefore signals only what the commit itself
    // altered: after typing 500, both values are 500 and listeners are not told twice.
    const double before = item->getter(m_editor->m_model->proxyAt(proxy));
    NumericItemDelegate::commitAndCloseEditor();
    const double after = item->getter(m_editor->m_model->proxyAt(proxy));
    m_editing = QPersistentModelIndex();
    if (!fuzzyEqual(before, after))
        emit m_editor->filterParamChanged(proxy);
}

bool FilterParamEditor::NumericDelegate::handleNavigationKey(QKeyEvent* event)
{
    const bool command = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Plain arrows are declined and stay with the editor; with Ctrl they move between cells.
    if (arrow && !command)
        return false;
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return false;
    // The model row below the proxies is left out of the navigation.
    const int lastRow = m_editor->m_model->proxyCount() - 1;
    // Column 0 holds check boxes and the last column is the read-only intensity, so the keys move
    // within columns 1 to 3 of five, or stay in column 1 of three.
    const int lastColumn = m_table->columnCount() - 2;
    int row = current.row();
    int column = current.column();
    // Shift+Tab may arrive as Backtab or as Tab with the Shift modifier, so both are accepted.
    const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (back) {
        if (column > 1) {
            --column;
        } else if (row > 0) {
            --row;
            column = lastColumn;
        }
    } else if (key == Qt::Key_Tab) {
        // Tab runs on to the first editable cell of the next row: from column 3 of row 0 it goes
        // to column 1 of row 1. In the very last cell the position stays put and the same cell is
        // opened again.
        if (column < lastColumn) {
            ++column;
        } else if (row < lastRow) {
            ++row;
            column = 1;
        }
    } else if (key == Qt::Key_Left) {
        column = std::max(column - 1, 1);
    } else if (key == Qt::Key_Right) {
        column = std::min(column + 1, lastColumn);
    } else if (key == Qt::Key_Up) {
        row = std::max(row - 1, 0);
    } else if (key == Qt::Key_Down) {
        row = std::min(row + 1, lastRow);
    } else {
        return false;
    }
    // The commit has to come before the move, because opening the next editor overwrites
    // m_editing, by which the old cell is found.
    commitAndCloseEditor();
    const QModelIndex next = m_table->model()->index(row, column);
    m_table->setCurrentIndex(next);
    m_table->scrollTo(next);
    m_table->edit(next);
    return true;
}

FilterParamEditor::FilterParamEditor(
    FilterParamEditorDataBase* model, QTableWidget* table, int modelType, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_table(table)
    , m_modelType(modelType)
    , m_hasModelRow(modelType != kNoModelRow)
    , m_delegate(new NumericDelegate(table, this))
{
    // This comes before the header settings below, since it may replace the table's horizontal
    // header, and settings made on the old one would be lost. Five columns are a starting point;
    // updateTable changes to three if the model calls for it.
    setupColumns(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(10);
    m_table->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
        | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    updateTable(modelType);
    configureColumns(true);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &FilterParamEditor::showContextMenu);
    m_table->installEventFilter(this);
}

FilterParamEditor::~FilterParamEditor()
{
    // The table keeps its check boxes a little longer than the styles they use.
    if (m_table) {
        // setStyle does not take ownership, so the boxes merely point at the styles in m_rowStyles
        // and have to let go before those are destroyed. The model's count is read here, which
        // means the model must outlive the editor.
        m_table->removeEventFilter(this);
        for (int i = 0; i < m_model->proxyCount() && i < int(m_rowStyles.size()); ++i) {
            if (QCheckBox* box = enabledBox(i))
                box->setStyle(nullptr);
        }
    }
}

bool FilterParamEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Header texts are stored as already translated strings, so a language change has to set them
    // again. The event is not consumed and still reaches the table.
    if (watched == m_table && event->type() == QEvent::LanguageChange)
        updateHeaderLabels();
    return QObject::eventFilter(watched, event);
}

// Null until setupColumns has installed the custom header, which is how that method knows whether
// it still has to.
CustomHeaderView* FilterParamEditor::header() const
{
    return qobject_cast<CustomHeaderView*>(m_table->horizontalHeader());
}

// The list is shown from the bottom up: of four proxies, proxy 0 is in row 3 and proxy 3 in row 0.
// An index out of range gives -1.
int FilterParamEditor::rowOfProxy(int proxyIndex) const
{
    const int count = m_model->proxyCount();
    return proxyIndex >= 0 && proxyIndex < count ? count - 1 - proxyIndex : -1;
}

// The inverse of rowOfProxy. The model row has the row number count, so it gives -1, and callers
// use that to tell it from the filter rows.
int FilterParamEditor::proxyOfRow(int row) const
{
    const int count = m_model->proxyCount();
    return row >= 0 && row < count ? count - 1 - row : -1;
}

QCheckBox* FilterParamEditor::enabledBox(int proxyIndex) const
{
    const int row = rowOfProxy(proxyIndex);
    QWidget* cell = row >= 0 ? m_table->cellWidget(row, EnabledColumn) : nullptr;
    // The cell widget is a container around the box, so the box has to be searched for inside it.
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

bool FilterParamEditor::wantsFiveColumns() const
{
    // Otherwise the table has three columns: check box, frequency and intensity.
    return m_model->hasFilterParams() || m_model->hasFrequencyFilters();
}

void FilterParamEditor::setupColumns(bool five)
{
    if (!header()) {
        auto* custom = new CustomHeaderView(Qt::Horizontal, m_table);
        m_table->setHorizontalHeader(custom);
        connect(custom, &CustomHeaderView::masterCheckboxClicked, this, &FilterParamEditor::onMasterCheckboxClicked);
        connect(custom, &CustomHeaderView::sortByColumn, this, &FilterParamEditor::onSortByColumn);
    }
    const int n = five ? 5 : 3;
    if (m_table->columnCount() != n) {
        m_table->setColumnCount(n);
        // Column 0 gets no numeric delegate because it holds check box widgets.
        for (int column = 1; column < n; ++column)
            m_table->setItemDelegateForColumn(column, m_delegate);
        // The labels depend on the column count, so they follow each change of it.
        updateHeaderLabels();
    }
}

void FilterParamEditor::updateHeaderLabels()
{
    CustomHeaderView* custom = header();
    if (!custom)
        return;
    // The empty title leaves section 0 to the master check box and to the base class's size hint.
    custom->setSectionTexts(0, QString(), QString());
    custom->setSectionTexts(FrequencyColumn, tr("Frequency"), QStringLiteral("(Hz)"));
    if (m_table->columnCount() == 5) {
        custom->setSectionTexts(BandwidthColumn, tr("Bandwidth"), QStringLiteral("(Hz)"));
        custom->setSectionTexts(GainColumn, tr("Gain"), QString());
        custom->setSectionTexts(IntensityColumn, tr("Intensity"), QStringLiteral("(dB)"));
    } else {
        // In the three-column layout the intensity moves up to section 2, so its usual column
        // constant does not apply.
        custom->setSectionTexts(2, tr("Intensity"), QStringLiteral("(dB)"));
    }
}

void FilterParamEditor::configureColumns(bool five)
{
    QHeaderView* sections = m_table->horizontalHeader();
    // The content widths are taken first, because the gain column is then fixed and keeps the
    // width it got here.
    m_table->resizeColumnsToContents();
    sections->setSectionResizeMode(0, QHeaderView::Fixed);
    sections->setSectionResizeMode(FrequencyColumn, QHeaderView::Stretch);
    if (five) {
        sections->setSectionResizeMode(BandwidthColumn, QHeaderView::Stretch);
        sections->setSectionResizeMode(GainColumn, QHeaderView::Fixed);
    }
    // The last column is the intensity in both layouts.
    sections->setSectionResizeMode(m_table->columnCount() - 1, QHeaderView::Stretch);
    m_table->setColumnWidth(0, enabledColumnWidth());
    if (m_autoMinimumWidth)
        m_table->setMinimumWidth(std::max(minimumTableWidth(), m_minimumWidth));
}

// 45 pixels, or as wide as a row's check box cell needs where the style's font is wider, so that
// the drawn label "fR12" shows whole.
int FilterParamEditor::enabledColumnWidth() const
{
    int width = kEnabledColumnWidth;
    // The model row is passed over: its widget also sits in column 0 but spans the whole table,
    // and its width would blow up this narrow column.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (proxyOfRow(row) >= 0)
            if (const QWidget* cell = m_table->cellWidget(row, EnabledColumn))
                width = std::max(width, cell->sizeHint().width());
    return width;
}

// Stretched columns share the remaining width equally, so each is counted at the widest header
// hint among them. With fixed columns of 45 and 50, three stretched ones of at most 80, a frame of
// 1 and a scroll bar of 15, the result is 95 + 240 + 2 + 15 = 352.
int FilterParamEditor::minimumTableWidth() const
{
    const QHeaderView* sections = m_table->horizontalHeader();
    int fixed = 0;
    int stretchCount = 0;
    int widestStretch = 0;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (sections->sectionResizeMode(column) == QHeaderView::Stretch) {
            ++stretchCount;
            widestStretch = std::max(widestStretch, m_table->horizontalHeader()->sectionSizeHint(column));
        } else {
            fixed += m_table->columnWidth(column);
        }
    }
    int width = fixed + stretchCount * widestStretch + 2 * m_table->frameWidth();
    // The scroll bar is counted even while hidden, so that its appearance does not squeeze the
    // columns.
    if (const QScrollBar* bar = m_table->verticalScrollBar())
        width += bar->sizeHint().width();
    return width;
}

void FilterParamEditor::setAutoMinimumWidth(bool on)
{
    m_autoMinimumWidth = on;
    // The table's present minimum becomes a floor for the computed width. A later call can raise
    // this floor but not lower it, and switching off leaves the table's minimum as it stands.
    m_minimumWidth = std::max(m_minimumWidth, m_table->minimumWidth());
    if (on)
        m_table->setMinimumWidth(std::max(minimumTableWidth(), m_minimumWidth));
}

void FilterParamEditor::updateTable(int modelType)
{
    // Without a model row the type stays at the value given to the constructor.
    if (m_hasModelRow)
        m_modelType = modelType;
    const QSignalBlocker blocker(m_table);
    const int count = m_model->proxyCount();
    // There is one style per proxy, so the set is remade when the count changes.
    if (int(m_rowStyles.size()) != count) {
        // The check boxes may still use the old styles until the table is rebuilt.
        for (int i = 0; i < m_table->rowCount(); ++i) {
            QWidget* cell = m_table->cellWidget(i, EnabledColumn);
            if (QCheckBox* box = cell ? cell->findChild<QCheckBox*>() : nullptr)
                box->setStyle(nullptr);
        }
        m_rowStyles.clear();
        // Styles are numbered from 1 in list order: proxy 0, the lowest filter row, gets number 1.
        for (int i = 0; i < count; ++i)
            m_rowStyles.push_back(std::make_unique<ResonanceCheckboxProxyStyle>(i + 1));
    }
    // The cells can be reused only if the shape still fits: four proxies with a model row need 5
    // rows, and the model decides between 5 and 3 columns.
    if (m_table->rowCount() != (m_hasModelRow ? 1 : 0) + count
        || m_table->columnCount() != (wantsFiveColumns() ? 5 : 3)) {
        populateTable();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const FilterParamProxy& proxy = m_model->proxyAt(i);
        const int row = rowOfProxy(i);
        if (QCheckBox* box = enabledBox(i)) {
            // Without the blocker, setChecked would fire toggled, which writes back to the proxy
            // and reports a change the user did not make.
            const QSignalBlocker boxBlocker(box);
            box->setChecked(proxy.isEnabled());
        }
        for (int column = 1; column < m_table->columnCount(); ++column) {
            if (auto* item = dynamic_cast<NumericTableItem*>(m_table->item(row, column)))
                item->setValue(item->getter(proxy));
        }
    }
}

void FilterParamEditor::populateTable()
{
    // An open editor must be closed before m_populating is set, since from then on itemAt returns
    // null and the pending value would be dropped.
    m_delegate->commitAndCloseEditor();
    m_populating = true;
    // The last row may be the old model row, which spans all columns. The span is reset so that it
    // does not linger on a row that will hold filter cells.
    if (m_table->rowCount() > 0)
        m_table->setSpan(m_table->rowCount() - 1, 0, 1, 1);
    const bool five = wantsFiveColumns();
    if (m_table->columnCount() != (five ? 5 : 3))
        setupColumns(five);
    const int count = m_model->proxyCount();
    // Going through zero rows deletes the old items and cell widgets, so none of them survives
    // into the new rows.
    m_table->setRowCount(0);
    m_table->setRowCount((m_hasModelRow ? 1 : 0) + count);
    const int intensityColumn = five ? IntensityColumn : 2;
    for (int i = 0; i < count; ++i) {
        const FilterParamProxy& proxy = m_model->proxyAt(i);
        // The same reversal as in rowOfProxy.
        const int row = count - 1 - i;
        m_table->setCellWidget(row, EnabledColumn, makeEnabledCell(proxy.isEnabled(), i));
        addNumericItem(row, FrequencyColumn, frequencyOf, setFrequencyOf, 1, 1, false, proxy.frequency(), 0.0,
            20000.0, 1.0);
        if (five) {
            addNumericItem(row, BandwidthColumn, bandwidthOf, setBandwidthOf, 1, 1, false, proxy.bandwidth(), 0.0,
                1000.0, 1.0);
            addNumericItem(row, GainColumn, gainOf, setGainOf, 0, 2, false, proxy.gain(), 0.0, 10.0, 0.1);
        }
        // The intensity is present in both layouts and is the one cell made read-only; its limits
        // therefore never reach an editor.
        addNumericItem(row, intensityColumn, intensityOf, setIntensityOf, 3, 1, true, proxy.intensity(), -200.0,
            100.0, 0.1);
    }
    // With no proxies the model row stays empty and gets no combo box. Otherwise the table scrolls
    // to its end, where proxy 0 is shown.
    if (count > 0) {
        m_table->scrollToBottom();
        if (m_hasModelRow)
            addModelRow();
    }
    // Columns are measured after the cells exist, because their widths come from the contents.
    configureColumns(five);
    m_populating = false;
}

void FilterParamEditor::addNumericItem(int row, int column, double (*getter)(const FilterParamProxy&),
    void (*setter)(const FilterParamProxy&, double), int unit, int decimals, bool readOnly, double value,
    double minimum, double maximum, double step)
{
    auto* item = new NumericTableItem(getter, setter, minimum, maximum, step, unit, decimals, readOnly);
    item->setValue(value);
    item->setData(Qt::UserRole, QVariant());
    // The table takes ownership of the item and deletes any it replaces.
    m_table->setItem(row, column, item);
}

QWidget* FilterParamEditor::makeEnabledCell(bool checked, int proxyIndex)
{
    const FilterParamProxy& proxy = m_model->proxyAt(proxyIndex);
    auto* box = new QCheckBox;
    // The state is set before toggled is connected, so building a cell reports no change.
    box->setChecked(checked);
    if (proxy.kind == FilterParamProxy::FilterParameter) {
        // The text is the same for each row of this kind; the number of the row is known only to
        // its style.
        box->setText(QStringLiteral("FR99"));
        if (proxyIndex < int(m_rowStyles.size()))
            box->setStyle(m_rowStyles[size_t(proxyIndex)].get());
    } else {
        box->setText(rowLabel(proxy.kind));
    }
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    layout->setSpacing(0);
    // Side margins are half the style's usual ones and there are none above and below, because the
    // rows are very low.
    const int margin = cell->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2;
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->addWidget(box, 0, Qt::AlignCenter);
    cell->setFixedHeight(m_table->verticalHeader()->defaultSectionSize());
    // The index is captured instead of the proxy, which sorting can move within its vector. A sort
    // rebuilds the cells, so box and index match again, and the bounds check covers a list that
    // has become shorter.
    connect(box, &QCheckBox::toggled, this, [this, proxyIndex](bool on) {
        if (proxyIndex >= m_model->proxyCount())
            return;
        m_model->proxyAt(proxyIndex).setEnabled(on);
        emit filterParamChanged(proxyIndex);
    });
    return cell;
}

void FilterParamEditor::addModelRow()
{
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(tr("Model:"), container));
    auto* combo = new QComboBox(container);
    combo->addItem(tr("Fant"), 0);
    combo->addItem(tr("BiQuad"), 1);
    combo->addItem(tr("Cos"), 2);
    combo->addItem(tr("Lorentz"), 3);
    // findData gives -1 for a type that is not in the list, and the first entry is chosen then.
    // This precedes the connection, so the initial choice is not reported as a change.
    combo->setCurrentIndex(std::max(combo->findData(m_modelType), 0));
    // The signal carries the entry's data, numbered like the model type, not its position.
    // m_modelType itself follows through updateTable.
    connect(combo, &QComboBox::currentIndexChanged, this,
        [this, combo](int index) { emit filterModelChanged(combo->itemData(index).toInt()); });
    layout->addWidget(combo);
    layout->addStretch();
    m_modelCombo = combo;
    const int last = m_table->rowCount() - 1;
    // The row spans the whole width; populateTable undoes this before the next rebuild.
    m_table->setSpan(last, 0, 1, m_table->columnCount());
    m_table->setCellWidget(last, 0, container);
}

void FilterParamEditor::onMasterCheckboxClicked(bool checked)
{
    {
        // The blockers end with this block, before the signal below. With the boxes silent,
        // listeners get one notice for the whole list instead of one per row.
        const QSignalBlocker blocker(m_table);
        for (int i = 0; i < m_model->proxyCount(); ++i) {
            m_model->proxyAt(i).setEnabled(checked);
            if (QCheckBox* box = enabledBox(i)) {
                const QSignalBlocker boxBlocker(box);
                box->setChecked(checked);
            }
        }
    }
    emit allFilterParamsChanged();
}

void FilterParamEditor::onSortByColumn(int column, Qt::SortOrder order)
{
    // The header reports its own section number, and in the three-column layout section 2 shows
    // the intensity, so it is translated before the value is picked.
    if (m_table->columnCount() == 3 && column == 2)
        column = IntensityColumn;
    auto valueOf = [column](const FilterParamProxy& proxy) {
        switch (column) {
        case FrequencyColumn:
            return proxy.frequency();
        case BandwidthColumn:
            return proxy.bandwidth();
        case GainColumn:
            return proxy.gain();
        case IntensityColumn:
            return proxy.intensity();
        default:
            return 0.0;
        }
    };
    std::vector<FilterParamProxy>& proxies = m_model->proxies();
    // This reorders the model's own list, not just the view. Rows with equal values keep their
    // order, and descending swaps the operands so that the comparison stays strict. As rows are
    // reversed, ascending 500, 1500, 2500 puts 500 in the lowest filter row.
    std::stable_sort(proxies.begin(), proxies.end(), [&](const FilterParamProxy& a, const FilterParamProxy& b) {
        return order == Qt::AscendingOrder ? valueOf(a) < valueOf(b) : valueOf(b) < valueOf(a);
    });
    // A full rebuild is needed: the counts are unchanged, so updateTable would refresh values in
    // place and leave the check box labels of the former order.
    populateTable();
    emit allFilterParamsChanged();
}

void FilterParamEditor::scrollToProxy(int proxyIndex)
{
    const int row = rowOfProxy(proxyIndex);
    // An index outside the list is ignored.
    if (row >= 0)
        m_table->scrollTo(m_table->model()->index(row, EnabledColumn));
}

void FilterParamEditor::resetBandwidths()
{
    // The reset covers the whole list, whatever the kind of each proxy or whether it is enabled.
    // The proxies are written first, then updateTable brings the cells in line, and one signal
    // covers them all.
    for (int i = 0; i < m_model->proxyCount(); ++i)
        m_model->proxyAt(i).setBandwidth(100.0);
    updateTable(m_modelType);
    emit allFilterParamsChanged();
}

void FilterParamEditor::resetGains()
{
    // Works like resetBandwidths, with 1.0 as the gain.
    for (int i = 0; i < m_model->proxyCount(); ++i)
        m_model->proxyAt(i).setGain(1.0);
    updateTable(m_modelType);
    emit allFilterParamsChanged();
}

void FilterParamEditor::showContextMenu(const QPoint& position)
{
    QMenu menu(tr("Filter Parameters"), m_table);
    menu.setTitle(tr("Filter Parameters"));
    QAction* bandwidths = menu.addAction(tr("Reset Bandwidths"));
    QAction* gains = menu.addAction(tr("Reset Gains"));
    // The position is relative to the viewport, not to the table with its header, so it is mapped
    // from there. exec waits for the choice and returns null when the menu is dismissed, which
    // matches neither action.
    QAction* chosen = menu.exec(m_table->viewport()->mapToGlobal(position));
    if (chosen == bandwidths)
        resetBandwidths();
    else if (chosen == gains)
        resetGains();
}
