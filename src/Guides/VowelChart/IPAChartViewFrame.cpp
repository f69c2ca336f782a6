/*
 * Builds the dock around the vowel chart and keeps the editor's working list, the global profile
 * list and the record held by the host in step. Changes come in through adoptGlobalChanges, which
 * compares the global list's text with m_seenList, and go out through publish, which writes the
 * working list back and renews that text. Handlers that alter profiles adopt first and edit
 * afterwards, or a later publish would overwrite what was changed elsewhere. Picking a profile
 * leads through select and applySchema to applySettings, which refills the combo and redraws the
 * chart. The remaining code fits the chart into the background area and passes wheel and menu
 * events on to it.
 */
#include "Guides/VowelChart/IPAChartViewFrame.h"

#include "Core/Xml/XmlElement.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Guides/VowelChart/VowelNode.h"
#include "Profiles/SchemaComboRoles.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLayout>
#include <QPointingDevice>
#include <QStyle>
#include <QStyleOptionDockWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kVowelChartMenu = 13;
// 1200 / ln 2: multiplied by the natural logarithm of a frequency ratio it gives cents, so a
// doubling counts 1200.
constexpr double kCentsPerLn = 1731.2340490667561;

// Goes down to the children before activating the widget's own layout, so that a parent is laid
// out from size hints its children have already renewed.
void activateLayoutsRecursively(QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            activateLayoutsRecursively(childWidget);
    }
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Every profile with its flags, the current name and the hidden names, built-in profiles too.
std::string listText(const IPAChartSchemaList& list)
{
    // The text serves as a fingerprint of the list: two of them are compared instead of the
    // records field by field.
    XmlDocument document(list.elementName());
    XmlElement root = document.root();
    list.writeToElement(root);
    std::vector<std::string> names;
    for (const auto& entry : list.schemas())
        names.push_back(entry.first);
    list.writeSelectedSchemas(root, names);
    return document.toText();
}

// Width of a formant range in the unit its axis is drawn in: plain difference on a linear axis,
// cents on a logarithmic one. 200 to 800 gives 600 linear and 2400 logarithmic.
double span(double minimum, double maximum, bool logarithmic)
{
    if (!logarithmic)
        return maximum - minimum;
    // The negated tests catch NaN as well as zero and negative bounds, for which the logarithm is
    // of no use. If both ranges fall back to this fixed width, their ratio is 1.
    if (!(minimum > 0.0) || !(maximum > 0.0))
        return 120000.0;
    return std::fabs(kCentsPerLn * std::log(maximum / minimum));
}

} // namespace

// Builds view, panel and grid before applySettings runs, because that call already refills the
// panel's combo and lays out the background area. m_seenList starts as the text of the global
// list, so the first adoptGlobalChanges takes nothing again unless the list has changed since.
IPAChartViewFrame::IPAChartViewFrame(QWidget* parent)
    : QDockWidget(parent)
    , SchemaEditorBase(IPAChartSchemaManager::instance())
    , m_seenList(listText(IPAChartSchemaManager::instance()))
{
    m_view = new IPAChartView();
    m_view->setWindowTitle(tr("Vowel Chart"));
    setWindowTitle(tr("Vowel Chart"));
    connect(m_view->stopButton(), &QPushButton::clicked, this, &IPAChartViewFrame::toggleEditing);

    m_content = new QWidget(this);
    m_layout = new QVBoxLayout(m_content);
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The editor base's own combo is parked hidden in the layout; setComboBox below puts the
    // panel's profile list in its place.
    if (QComboBox* own = comboBox()) {
        m_layout->addWidget(own);
        own->hide();
    }
    m_panel = new VowelChartPanel(m_content);
    m_layout->addWidget(m_panel);
    setComboBox(m_panel->m_schemeList);
    connectControls();
    m_layout->setSpacing(4);

    m_backgroundArea = new QWidget(m_content);
    m_backgroundArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_backgroundArea->setAutoFillBackground(true);
    m_backgroundArea->installEventFilter(this);
    QPalette palette = m_backgroundArea->palette();
    palette.setColor(QPalette::Window, ColorTable::getQColor(ColorTable::VowelChartBackground));
    m_backgroundArea->setPalette(palette);
    m_grid = new QGridLayout(m_backgroundArea);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    // Rows and columns 0 and 2 stay empty. Their stretch centres the chart in cell (1, 1), and
    // updateAspectLayout later shifts the stretch between them and the middle.
    for (int i : { 0, 2 }) {
        m_grid->setRowStretch(i, 1);
        m_grid->setColumnStretch(i, 1);
    }
    m_grid->addWidget(m_view, 1, 1);
    m_layout->addWidget(m_backgroundArea, 1);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QComboBox* combo = m_panel->m_schemeList;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setSizePolicy(QSizePolicy::Expanding, combo->sizePolicy().verticalPolicy());

    applySettings();
    setWidget(m_content);
    setObjectName("IPAChartViewFrame");
    VowelChartHost::installed()->connectListsRetranslated(this, [this] { onSchemaListsRetranslated(); });
}

IPAChartViewFrame::~IPAChartViewFrame() = default;

// Needs the view and the panel to exist. The view's signals are what bring mouse edits back here:
// a dragged vowel ends in storeEditedVowels.
void IPAChartViewFrame::connectControls()
{
    connect(m_panel->m_schemeList, &QComboBox::activated, this, &IPAChartViewFrame::onProfileActivated,
        Qt::UniqueConnection);
    connect(m_view, &IPAChartView::toolbarStatusChanged, m_panel, &VowelChartPanel::updateToolbarStatus,
        Qt::UniqueConnection);
    connect(m_view, &IPAChartView::modifiedVowelPositionByMouse, this, &IPAChartViewFrame::storeEditedVowels);
    connect(m_view, &IPAChartView::aspectLockChanged, this, &IPAChartViewFrame::updateAspectLayout);
    Controls buttons;
    buttons.deleteButton = m_panel->m_deleteSchemeButton;
    buttons.renameCopyButton = m_panel->m_saveSchemeButton;
    buttons.readOnlyCheckBox = m_panel->m_isReadOnlyCheckBox;
    setControls(buttons);
    connect(m_panel->m_deleteSchemeButton, &QPushButton::clicked, this, &IPAChartViewFrame::OnBnClickedDeleteScheme);
    connect(m_panel->m_saveSchemeButton, &QPushButton::clicked, this, &IPAChartViewFrame::OnBnClickedSaveScheme);
    connect(m_panel->m_isReadOnlyCheckBox, &QCheckBox::toggled, this, &IPAChartViewFrame::OnBnClickedReadOnly);
}

void IPAChartViewFrame::reload(bool notify)
{
    // The base refills without notifying, whatever the caller asked for: selection has to wait
    // until the command rows are in place, since onProfileActivated finds them by counting from
    // the end.
    SchemaEditorBase::reload(false);
    QComboBox* combo = comboBox();
    if (!combo)
        return;
    {
        // Keeps the combo silent while rows are added, so that no slot reacts to a half-filled
        // list.
        const QSignalBlocker blocker(combo);
        for (const QString& text :
            { QCoreApplication::translate("QObject", "Edit Vowel Chart"),
                QCoreApplication::translate("MainWindow_Actions", "Reset Zoom") }) {
            combo->addItem(text);
            const int row = combo->count() - 1;
            // Background and text colour are set together, so the command rows stay readable
            // whatever the palette's text colour is.
            combo->setItemData(row, QColor(200, 200, 200), Qt::BackgroundRole);
            combo->setItemData(row, QColor(Qt::black), Qt::ForegroundRole);
        }
    }
    if (notify)
        select(false);
}

void IPAChartViewFrame::itemAdded(int row, const std::string&, const IPAChartData& record)
{
    if (!record.description.empty())
        comboBox()->setItemData(row, QString::fromStdString(record.description), SchemaComboRoles::Description);
}

void IPAChartViewFrame::publish()
{
    // The cast limits the assignment to the list part of the global manager. The fingerprint is
    // renewed right after, or the frame would take its own write for a foreign change.
    static_cast<IPAChartSchemaList&>(IPAChartSchemaManager::instance()) = manager();
    m_seenList = listText(manager());
}

// While the fingerprint matches, the working copy stays as it is, including edits not yet
// published. Once it differs, the working copy is replaced as a whole, so callers must adopt
// before they edit and fetch record pointers again afterwards.
bool IPAChartViewFrame::adoptGlobalChanges(const std::string& keep)
{
    const IPAChartSchemaList& global = IPAChartSchemaManager::instance();
    std::string text = listText(global);
    if (text == m_seenList)
        return false;
    manager() = global;
    m_seenList = std::move(text);
    // Set before the refill, so that the combo is built around the profile to be kept.
    if (!keep.empty())
        manager().setCurrentName(keep);
    reload(false);
    return true;
}

std::string IPAChartViewFrame::profileNameAt(int row) const
{
    QComboBox* combo = comboBox();
    // An index of -1 (no current row) gives an empty name, which adoptGlobalChanges takes as
    // nothing to keep. The command rows carry no entry name and give an empty one too.
    if (!combo || row < 0 || row >= combo->count())
        return {};
    if (combo->itemData(row, SchemaComboRoles::NotSelectable).toBool())
        ++row;
    return combo->itemData(row, SchemaComboRoles::EntryName).toString().toStdString();
}

// Publishing comes first: the adoptGlobalChanges inside applySettings then finds its own list and
// does not replace it. The record must reach the host before applySettings redraws the chart.
void IPAChartViewFrame::applySchema(const IPAChartData& record)
{
    publish();
    VowelChartHost::installed()->chartData() = record;
    applySettings();
}

void IPAChartViewFrame::applySettings()
{
    adoptGlobalChanges();
    // May select a profile and so come back here through applySchema. That ends because a row is
    // applied only when it changed.
    reload(true);
    m_view->applySettings();
    updateAspectLayout();
}

// Tells profiles from commands by position: with 7 rows, 0 to 4 are profiles or categories, 5
// toggles editing and 6 resets the zoom.
void IPAChartViewFrame::onProfileActivated(int index)
{
    const int count = comboBox()->count();
    if (index < count - 2) {
        // The row belongs to the list as shown; a list changed meanwhile is taken again first,
        // and the profile found in it by name, so that publishing it loses nothing.
        const std::string name = profileNameAt(index);
        if (adoptGlobalChanges()) {
            const int row = comboBox()->findData(QString::fromStdString(name), SchemaComboRoles::EntryName);
            // The profile is gone from the new list. Nothing is applied, and the combo already
            // shows the refilled rows.
            if (name.empty() || row < 0)
                return;
            const QSignalBlocker blocker(comboBox());
            comboBox()->setCurrentIndex(row);
        }
        // The draggable nodes belong to the old profile. They are removed before the switch and
        // built again from the host's chart data after it; otherwise the next drag would store old
        // vowels into the new profile.
        if (m_view->isEditingVowels()) {
            m_view->stopEditingVowels();
            select(false);
            m_view->startEditingVowels();
        } else {
            select(false);
        }
    } else if (index == count - 2) {
        toggleEditing();
        applySettings();
    } else if (index == count - 1) {
        m_view->resetZoom();
        applySettings();
    }
}

void IPAChartViewFrame::toggleEditing()
{
    if (!m_view->isEditingVowels())
        m_view->startEditingVowels();
    else
        m_view->stopEditingVowels();
    // Asks the view for its state after the switch instead of assuming it, then lays out at once
    // so that the bar's change takes effect without waiting for the event loop.
    m_panel->setProfileBarVisible(m_view->isEditingVowels());
    activateLayoutsRecursively(m_content);
}

// Runs for each reported move of a vowel during a drag. It rebuilds the whole record from the
// nodes, taking over the descriptive texts, which the nodes do not hold.
void IPAChartViewFrame::storeEditedVowels()
{
    adoptGlobalChanges(profileNameAt(comboBox()->currentIndex()));
    IPAChartData edited;
    if (const IPAChartData* current = manager().current()) {
        edited.description = current->description;
        edited.category = current->category;
        edited.untranslatedDescription = current->untranslatedDescription;
        edited.untranslatedCategory = current->untranslatedCategory;
    }
    for (Node* node : m_view->vowelNodes()) {
        // Nodes of other kinds are passed over.
        if (auto* vowel = dynamic_cast<VowelNode*>(node))
            edited.vowels.push_back({ vowel->symbol(), vowel->f1(), vowel->f2() });
    }

    // Read-only and built-in profiles are never written to: the edit goes into a new entry under a
    // free name. The pointer is not used after addSchema, which may move the records.
    IPAChartData* current = manager().current();
    if (!current || current->readOnly || current->isDefault) {
        std::string name = manager().uniqueName(manager().currentName());
        manager().addSchema(name, edited, false);
        reload(true);
    } else {
        *current = edited;
    }
    // Set after the list work, because reload may apply a record of its own; the host ends up with
    // the vowels as dragged in both branches.
    VowelChartHost::installed()->chartData() = edited;
    publish();
}

void IPAChartViewFrame::OnBnClickedReadOnly()
{
    adoptGlobalChanges(profileNameAt(comboBox()->currentIndex()));
    IPAChartData* current = manager().current();
    if (!current)
        return;
    // A built-in profile stays read-only even when the box is cleared.
    current->readOnly = m_panel->m_isReadOnlyCheckBox->isChecked() || current->isDefault;
    m_panel->m_deleteSchemeButton->setEnabled(!current->readOnly);
    reload(true);
}

// Adopting with the shown row's name makes sure that the profile the user sees is the one deleted,
// even if the global list has changed in the meantime.
void IPAChartViewFrame::OnBnClickedDeleteScheme()
{
    adoptGlobalChanges(profileNameAt(comboBox()->currentIndex()));
    deleteCurrent();
}

void IPAChartViewFrame::OnBnClickedSaveScheme()
{
    adoptGlobalChanges(profileNameAt(comboBox()->currentIndex()));
    renameOrCopy();
}

void IPAChartViewFrame::onSchemaListsRetranslated()
{
    adoptGlobalChanges();
    // Works on the working copy, hence the adoption before it. The refill does not select, since a
    // new language changes names and not the chosen profile.
    manager().retranslateNames();
    reload(false);
    m_view->applySettings();
}

// With the lock on, the outer cells get the stretch and the chart keeps its computed size in the
// middle; with it off, the middle cell takes the whole area.
void IPAChartViewFrame::updateAspectLayout()
{
    if (!m_backgroundArea)
        return;
    const Options::KalventGraphOptions& options = VowelChartHost::installed()->options();
    const int lock = options.vowelChartLockAspectRatio ? 1 : 0;
    for (int i : { 0, 2 }) {
        m_grid->setRowStretch(i, lock);
        m_grid->setColumnStretch(i, lock);
    }
    m_grid->setRowStretch(1, 1 - lock);
    m_grid->setColumnStretch(1, 1 - lock);
    if (lock) {
        const QRect area = m_backgroundArea->contentsRect();
        const int w = area.width();
        const int h = area.height();
        // No usable area yet: the earlier sizes stay, and the division by h below is avoided. The
        // dock's show and resize events call this again.
        if (w < 1 || h < 1)
            return;
        const double f1Span = span(options.vowelChartF1Min, options.vowelChartF1Max, options.vowelChartIsLog);
        const double f2Span = span(options.vowelChartF2Min, options.vowelChartF2Max, options.vowelChartIsLog);
        // Width over height, as F1 runs horizontally and F2 vertically. An empty or reversed
        // linear range gives a square instead of a zero or negative size.
        const double aspect = std::min(f1Span, f2Span) > 0.0 ? f1Span / f2Span : 1.0;
        // The larger rectangle of that ratio that fits. Spans of 800 and 2000 give 0.4: an area of
        // 600 x 500 is limited by height and gives 200 x 500, one of 100 x 500 by width and gives
        // 100 x 250.
        const QSize size = double(w) / h > aspect ? QSize(int(std::round(aspect * h)), h)
                                                  : QSize(w, int(std::round(w / aspect)));
        m_view->setMaximumSize(size);
        // Without a minimum the dock can still be made smaller than the size just computed.
        m_view->setMinimumSize(0, 0);
        m_view->setStoredSizeHint(size);
        m_view->updateGeometry();
    } else {
        m_view->setMinimumSize(0, 0);
        m_view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_view->setStoredSizeHint(QSize(-1, -1));
        m_view->updateGeometry();
        m_backgroundArea->updateGeometry();
    }
}

bool IPAChartViewFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_backgroundArea)
        return QDockWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPointF point = m_view->mapFromGlobal(wheel->globalPosition()).toPoint();
        // Outside the chart the zoom is centred on the chart's middle, so turning the wheel over
        // the margins works too.
        if (!m_view->rect().contains(point.toPoint()))
            point = QPointF((m_view->width() - 1) / 2, (m_view->height() - 1) / 2);
        // A plain wheel zooms, while scrolling with phases, as touchpads report it, pans by
        // pixels. The y sign is turned because panBy counts upwards as positive. Phase events
        // without a pixel delta are just consumed.
        if (wheel->phase() == Qt::NoScrollPhase)
            m_view->wheelZoomAt(point, wheel->angleDelta().y(), wheel->modifiers());
        else if (!wheel->pixelDelta().isNull())
            m_view->panBy(wheel->pixelDelta().x(), -wheel->pixelDelta().y());
        wheel->accept();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        VowelChartHost& host = *VowelChartHost::installed();
        // The volume control has to be in the menu before it pops up.
        if (QMenu* menu = host.contextMenu(kVowelChartMenu))
            m_view->addVolumeControlToMenu(menu);
        host.popupContextMenu(kVowelChartMenu, menuEvent->globalPos(), m_view);
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void IPAChartViewFrame::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    updateAspectLayout();
}

void IPAChartViewFrame::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Profiles may have changed while the dock was hidden.
    adoptGlobalChanges();
    updateAspectLayout();
    emit onChangeVisibility(true);
}

void IPAChartViewFrame::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    emit onChangeVisibility(false);
}

void IPAChartViewFrame::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Vowel Chart"));
        m_view->setWindowTitle(tr("Vowel Chart"));
    }
    if (event->type() == QEvent::PaletteChange)
        remakeTitleButtonIcons();
}

void IPAChartViewFrame::remakeTitleButtonIcons()
{
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        { "qt_dockwidget_floatbutton", QStyle::SP_TitleBarNormalButton },
        { "qt_dockwidget_closebutton", QStyle::SP_TitleBarCloseButton },
    };
    for (const auto& [name, pixmap] : buttons) {
        // These are the object names Qt gives its title bar buttons. A button that is not found is
        // skipped, and the search stays at direct children so that docks nested in the content
        // keep theirs.
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            button->setIcon(style()->standardIcon(pixmap, &option, this));
    }
}
