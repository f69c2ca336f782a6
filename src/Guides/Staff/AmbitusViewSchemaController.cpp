/*
 * Keeps three things in step: the global table of voice-range sets, the editor's own copy of it
 * with a combo box, and the list the toolbar model shows. refresh() carries data from the table
 * through the combo box to the model. A choice in the toolbar comes back through selectPreset(),
 * and applySchema() writes the copy to the table and makes the set active. The slider bypasses the
 * table and goes straight to the graph options, while its value tip follows the model's signals.
 */
#include "Guides/Staff/AmbitusViewSchemaController.h"

#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Profiles/AmbitusDataTable.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QToolTip>

#include <cmath>

AmbitusViewSchemaController::AmbitusViewSchemaController(StaffToolbarModel* model)
    : QObject(model)
    , SchemaEditorBase(AmbitusDataTable::instance())
    , m_model(model)
{
    connect(model, &StaffToolbarModel::presetSelected, this, &AmbitusViewSchemaController::selectPreset);
    connect(model, &StaffToolbarModel::transparencyRequested, this,
        &AmbitusViewSchemaController::setTransparency);
    // The table may have changed while the toolbar was idle, so the list is brought up to date
    // when the pointer comes over it, not when it leaves.
    connect(model, &StaffToolbarModel::hoveredChanged, this, [this] {
        if (m_model->hovered())
            refresh();
    });
    connect(model, &StaffToolbarModel::toolbarEntered, this, [this] {
        if (GuideViewSession* shown = session())
            shown->setUICursor(0);
    });
    connect(model, &StaffToolbarModel::placementChanged, this, &AmbitusViewSchemaController::updateValueTip);
    connect(model, &StaffToolbarModel::sliderChanged, this, &AmbitusViewSchemaController::updateValueTip);
    connect(
        model, &StaffToolbarModel::valueTipAnchorChanged, this, &AmbitusViewSchemaController::updateValueTip);
    connect(model, &StaffToolbarModel::draggingChanged, this, &AmbitusViewSchemaController::updateValueTip);
    refresh();
}

AmbitusViewSchemaController::~AmbitusViewSchemaController()
{
    // The tip is a child of the main window and not of this object. If the window went first, the
    // QPointer is already null and the delete does nothing.
    delete m_tip.data();
}

GuideViewSession* AmbitusViewSchemaController::session() const
{
    // A staff view lives no longer than its session.
    auto* view = qobject_cast<AmbitusView*>(m_model->view());
    return view ? view->session() : nullptr;
}

void AmbitusViewSchemaController::selectPreset(int row)
{
    QComboBox* combo = comboBox();
    if (!combo || row < 0 || row >= combo->count() || !session())
        return;
    // The row is one of the list the toolbar shows, which may be older than the global table (a
    // profile or another window may have changed it since): the entry is chosen by name in a
    // fresh copy, so that applying it writes back nothing stale.
    if (combo->itemData(row, SchemaComboRoles::NotSelectable).toBool() && row + 1 < combo->count())
        ++row;
    // A row that cannot be selected has given way to the one below it by now: a click on such a
    // row 3 reads the name stored in row 4.
    const QString name = combo->itemData(row, SchemaComboRoles::EntryName).toString();
    if (name.isEmpty())
        return;
    // The reload may move or drop rows, so the row number means nothing after this call; only the
    // name read before it carries over.
    refresh();
    const int fresh = combo->findData(name, SchemaComboRoles::EntryName);
    // The set may have left the table since the toolbar's list was built; the choice then lapses,
    // and the toolbar already has the fresh list.
    if (fresh < 0)
        return;
    combo->setCurrentIndex(fresh);
    select(true);
    // Hands the model the new current row, and the slider visibility that belongs to the newly
    // active set.
    refresh();
}

void AmbitusViewSchemaController::setTransparency(int value)
{
    GuideViewSession* shown = session();
    if (!shown)
        return;
    Options::KalventGraphOptions::global().ambitusViewTransparency = value;
    // Only the value changes here; the slider's visibility and height are read from the model and
    // passed back as they are.
    m_model->setSlider(value, m_model->sliderVisible(), m_model->sliderHeight());
    shown->repaintStaffViews();
}

void AmbitusViewSchemaController::applySchema(const Options::AmbitusData& record)
{
    // The cast limits the assignment to the manager part of the table. This is the opposite
    // direction to refresh(), which is why selectPreset() refreshes before it selects: an old copy
    // would overwrite newer changes here.
    static_cast<Manager&>(AmbitusDataTable::instance()) = manager();
    Options::AmbitusData& active = Options::AmbitusData::active();
    // The manager's copy was just replaced: take the record from the global table.
    const Options::AmbitusData* chosen = AmbitusDataTable::instance().current();
    // The record passed in serves only when the table has no current set.
    const Options::AmbitusData& source = chosen ? *chosen : record;
    if (&source != &active)
        active = source;
    // With no session the set still becomes the active one; just the notice and the update are
    // left out.
    if (GuideViewSession* shown = session()) {
        shown->notifyCustomUIChanged();
        shown->requestUpdate(3);
    }
}

void AmbitusViewSchemaController::itemAdded(int row, const std::string&, const Options::AmbitusData& record)
{
    // The display description takes precedence, and the plain one stands in when it is empty. With
    // both empty the row gets no description, which entryOf() turns into an empty string.
    const std::string& text
        = record.displayDescription.empty() ? record.description : record.displayDescription;
    if (!text.empty() && comboBox())
        comboBox()->setItemData(row, QString::fromStdString(text), SchemaComboRoles::Description);
}

// Needs an existing combo box, which refresh() checks before it asks for any row.
QVariantMap AmbitusViewSchemaController::entryOf(int row) const
{
    QComboBox* combo = comboBox();
    QVariantMap entry;
    const QVariant fontData = combo->itemData(row, Qt::FontRole);
    // resolve() fills the attributes that the row's font leaves unset from the combo box's font,
    // so a row that sets only italic keeps the usual family and size.
    const QFont font = fontData.isValid() ? fontData.value<QFont>().resolve(combo->font()) : combo->font();
    entry.insert(QStringLiteral("text"), combo->itemText(row));
    entry.insert(
        QStringLiteral("description"), combo->itemData(row, SchemaComboRoles::Description).toString());
    // A weight of 600 counts as bold, 500 does not.
    entry.insert(QStringLiteral("bold"), font.weight() > 500);
    entry.insert(QStringLiteral("italic"), font.style() != QFont::StyleNormal);
    entry.insert(
        QStringLiteral("selectable"), !combo->itemData(row, SchemaComboRoles::NotSelectable).toBool());
    const QVariant background = combo->itemData(row, Qt::BackgroundRole);
    QColor backgroundColor = Qt::transparent;
    if (background.canConvert<QBrush>() && background.isValid())
        backgroundColor = background.value<QBrush>().color();
    entry.insert(QStringLiteral("background"), backgroundColor);
    const QVariant foreground = combo->itemData(row, Qt::ForegroundRole);
    // A row without a colour of its own takes the text colour of the active palette group, so it
    // looks the same when the window loses focus.
    const QColor foregroundColor = foreground.isValid()
        ? foreground.value<QBrush>().color()
        : combo->view()->palette().color(QPalette::Active, QPalette::Text);
    entry.insert(QStringLiteral("foreground"), foregroundColor);
    return entry;
}

void AmbitusViewSchemaController::refresh()
{
    manager() = static_cast<const Manager&>(AmbitusDataTable::instance());
    reload(false);
    QComboBox* combo = comboBox();
    if (!combo)
        return;
    QFont bold = combo->font();
    bold.setWeight(QFont::Bold);
    const QPalette palette = combo->view()->palette();

    QVariantList list;
    int nameWidth = 0;
    int descriptionWidth = 0;
    for (int row = 0; row < combo->count(); ++row) {
        const QVariantMap entry = entryOf(row);
        list.append(entry);
        const QFont font = entry.value(QStringLiteral("bold")).toBool() ? bold : combo->font();
        // Bold rows are measured in bold, since they are wider than the same text in the normal
        // font and would not fit otherwise.
        nameWidth = std::max(nameWidth, QFontMetrics(font).horizontalAdvance(entry.value("text").toString()));
        descriptionWidth = std::max(descriptionWidth,
            QFontMetrics(combo->font()).horizontalAdvance(entry.value("description").toString()));
    }
    const int current = combo->currentIndex();
    const QString text = current >= 0 ? combo->itemText(current).trimmed() : QString();
    const int padding = QFontMetrics(combo->font()).horizontalAdvance(QLatin1Char('M'));
    // With names up to 80 pixels, descriptions up to 120 and an M of 10, the two widths are 90 and
    // 80 + 10 + 120 + 10 = 220.
    m_model->setPresets(list, current, text, nameWidth + padding,
        nameWidth + padding + descriptionWidth + padding, QFontMetrics(combo->font()).height());
    m_model->setStyle(combo->font(), palette);
    // The slider is visible only if the active set displays note lines.
    m_model->setSlider(Options::KalventGraphOptions::global().ambitusViewTransparency,
        Options::AmbitusData::active().displayNoteLines, 0);
}

QString AmbitusViewSchemaController::tipText(int value)
{
    // 128 gives 50.2 and so 50%; 255 gives 100%.
    return tr("Transparency: %1%").arg(int(std::round(value * 100.0 / 255.0)));
}

void AmbitusViewSchemaController::updateValueTip()
{
    GuideViewSession* shown = session();
    if (shown && m_model->dragging() && m_model->available()) {
        // The label is made on the first drag and then reused. Without a main window nothing is
        // made, and the next signal tries again.
        if (!m_tip) {
            QWidget* parent = shown->mainWindowWidget();
            if (!parent)
                return;
            m_tip = new QLabel(parent, Qt::ToolTip);
            m_tip->setPalette(QToolTip::palette());
            m_tip->setFont(QToolTip::font());
        }
        m_tip->setText(tipText(m_model->transparency()));
        // The size has to follow the new text before the move, which uses width and height.
        m_tip->adjustSize();
        const QPointF anchor = shown->mapToGlobal(m_model->valueTipAnchor());
        const QPoint p(int(std::round(anchor.x())), int(std::round(anchor.y())));
        // Centres the tip over the anchor with its lower edge on it: at x 400 a tip 90 wide starts
        // at 355.
        m_tip->move(p.x() - m_tip->width() / 2, p.y() - m_tip->height());
        m_tip->show();
    } else if (m_tip) {
        m_tip->hide();
    }
}
