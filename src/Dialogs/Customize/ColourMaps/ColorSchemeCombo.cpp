/*
 * Renders preview strips from a private copy of the named map, with one table entry per pixel
 * column. fillPreview() has to succeed before drawStrip(), which paints whatever the scratch table
 * holds. The list rows and the closed box share both methods and the scratch members, so the table
 * is refilled before each strip.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"

#include "Platform/OsVersion/OsVersion.h"
#include "Profiles/SchemaComboRoles.h"
#include "Settings/Colors/ColorTable.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

ColorSchemeCombo::ColorSchemeCombo(QWidget* parent)
    : FontStyleComboBox(parent)
{
}

ColorSchemeCombo::~ColorSchemeCombo() = default;

bool ColorSchemeCombo::fillPreview(const QString& name)
{
    if (!m_schemaList || name.isEmpty())
        return false;
    const auto& maps = m_schemaList->schemas();
    const auto found = maps.find(name.toStdString());
    if (found == maps.end())
        return false;
    m_scratchMap = found->second;
    m_scratchTable.setNumEntries(m_previewWidth, 0);
    m_scratchMap.fillTable(m_scratchTable, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
    return true;
}

void ColorSchemeCombo::drawStrip(QPainter& painter, double left, double top, double height)
{
    const int n = std::min(m_previewWidth, int(m_scratchTable.entries.size()));
    for (int i = 0; i < n; ++i) {
        const uint32_t word = m_scratchTable.entries[size_t(i)];
        painter.fillRect(QRectF(left + i, top, 1.0, height),
            QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF)));
    }
}

void ColorSchemeCombo::drawItemExtras(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!fillPreview(index.data(SchemaComboRoles::EntryName).toString()))
        return;
    const QRect& r = option.rect;
    // right() is the last column inside the row, so the strip leaves that column free, and one
    // pixel above and below: a row 20 high gets a strip 18 high.
    drawStrip(*painter, r.right() - m_previewWidth, r.top() + 1, (r.bottom() - r.top() + 1) - 2);
}

QRectF ColorSchemeCombo::closedPreviewRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool bigSur = OsVersion::isBigSurOrLater();
    const int rightMargin = bigSur ? 26 : 22;
    const int heightReduction = bigSur ? 14 : 13;
    const double topInset = devicePixelRatioF() < 2.0 ? 5.0 : 5.5;
    // With bigSur true, a box 300 wide and 32 high at the origin gets a strip that starts at x =
    // 299 - 150 - 26 = 123 and is 18 high.
    const QRect& r = option.rect;
    return QRectF(double(r.right() - m_previewWidth - rightMargin), r.top() + topInset,
        double(m_previewWidth), double((r.bottom() - r.top() + 1) - heightReduction));
}

void ColorSchemeCombo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame goes first and the label last, so the frame cannot cover the strip and the text
    // stays above it.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    if (fillPreview(itemData(currentIndex(), SchemaComboRoles::EntryName).toString())) {
        const QRectF strip = closedPreviewRect();
        drawStrip(painter, strip.left(), strip.top(), strip.height());
    }
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}
