/*
 * Builds on the styled combo by storing each row's cells as a string list and measuring them per
 * column. The base class's showPopup() calls the adjustPopupSize() override here, which refills
 * columnWidths each time the list opens.
 */
#include "Widgets/Combos/MediaFormatComboBox.h"

#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/MediaFormatComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStandardItemModel>

#include <algorithm>

MediaFormatComboBox::MediaFormatComboBox(QWidget* parent)
    : FontStyleComboBox(parent)
    , gap(QFontMetrics(font()).horizontalAdvance(QStringLiteral("  ")))
{
    // The base constructor has already installed its own delegate. deleteLater() defers its
    // deletion to the event loop, after the replacement is in place.
    itemDelegate()->deleteLater();
    setItemDelegate(new MediaFormatComboBoxDelegate(this));
}

void MediaFormatComboBox::addFormatItem(const QStringList& columns, const QVariant& userData)
{
    // The item text is the joined cells, while the role keeps them separate for measuring.
    addItem(columns.join(QStringLiteral("   ")), userData);
    setItemData(count() - 1, columns, ComboColumnsRole);
}

void MediaFormatComboBox::addNoteItem(const QString& text, const QVariant& userData)
{
    addItem(text, userData);
    const int row = count() - 1;
    setItemData(row, true, ComboNoteRole);
    QFont italic = font();
    italic.setStyle(QFont::StyleItalic);
    setItemData(row, italic, Qt::FontRole);
}

void MediaFormatComboBox::addHeaderItem(const QStringList& columns)
{
    addFormatItem(columns);
    const int row = count() - 1;
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    setItemData(row, bold, Qt::FontRole);
    // Without flags the row can be neither selected nor enabled, which is what
    // firstSelectableIndex() tests. Only a QStandardItemModel, the default model of a QComboBox,
    // is handled.
    if (auto* standard = qobject_cast<QStandardItemModel*>(model()))
        standard->item(row)->setFlags(Qt::NoItemFlags);
}

int MediaFormatComboBox::firstSelectableIndex() const
{
    for (int i = 0; i < count(); ++i) {
        const Qt::ItemFlags flags = model()->flags(model()->index(i, modelColumn(), rootModelIndex()));
        if (flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled))
            return i;
    }
    // An empty combo or one with only header rows ends here.
    return -1;
}

void MediaFormatComboBox::adjustPopupSize()
{
    columnWidths.clear();
    const QFont normal = font();
    QFont bold = normal;
    bold.setWeight(QFont::Bold);
    const QFontMetrics normalMetrics(normal);
    const QFontMetrics boldMetrics(bold);
    for (int i = 0; i < count(); ++i) {
        // A note spans the table, so its length must not stretch a column.
        if (itemData(i, ComboNoteRole).toBool())
            continue;
        const QVariant rowFont = itemData(i, Qt::FontRole);
        const bool isBold = rowFont.canConvert<QFont>() && rowFont.value<QFont>().weight() > 500;
        const QFontMetrics& metrics = isBold ? boldMetrics : normalMetrics;
        const QStringList columns = itemData(i, ComboColumnsRole).toStringList();
        for (qsizetype k = 0; k < columns.size(); ++k) {
            // Rows may differ in their number of cells, so the list grows to the longest row.
            if (k >= columnWidths.size())
                columnWidths.append(0);
            columnWidths[k] = std::max(
                columnWidths[k], metrics.horizontalAdvance(QStringLiteral(" %1 ").arg(columns[k])));
        }
    }
    // One gap leads and one follows every column: gap 6 with widths 40 and 60 gives 6 + 46 + 66 =
    // 118.
    int total = gap;
    for (int width : columnWidths)
        total += width + gap;
    view()->setMinimumWidth(total);
    // An empty combo still asks for the height of one row, within the free screen space.
    view()->setMinimumHeight(std::min(popupSpace(), std::max(count(), 1) * normalMetrics.height()));
}
