/*
 * Paints page list rows from the delegate's own item vector, using the model index only for its
 * row number. Each paint derives the colours from the current palette, fills the row, draws its
 * two edge lines and then adds the icon and title. Width measuring and painting share the same
 * font weight and text offset, so a change to one must be matched in the other.
 */
#include "Dialogs/Options/Selector/OptionsSelectorDelegate.h"

#include "Dialogs/Options/Selector/IconCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kRowHeight = 37;

// Clamping keeps each channel valid: 250 shifted by 10 gives 255, and 5 shifted by -9 gives 0.
QColor shifted(const QColor& base, int delta)
{
    auto channel = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

} // namespace

OptionsSelectorDelegate::Colors OptionsSelectorDelegate::colorsFor(const QColor& window)
{
    if (window.lightness() > 127)
        return { QColor(40, 46, 59), QColor(50, 56, 69), QColor(63, 68, 80), QColor(50, 55, 67),
            QColor(31, 37, 48) };
    return { shifted(window, 0), shifted(window, 10), shifted(window, 23), shifted(window, 9),
        shifted(window, -9) };
}

OptionsSelectorDelegate::OptionsSelectorDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

int OptionsSelectorDelegate::preferredWidth(const QWidget* widget) const
{
    // Measured in the semi-bold weight that paint uses; the regular weight would give too small a
    // width for the titles.
    QFont font = widget->font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const OptionsSelectorItem& item : m_items)
        widest = std::max(widest, metrics.horizontalAdvance(item.title));
    // Titles start at x = 45, so 60 leaves 15 pixels to the right of the widest one.
    return widest + 60;
}

QSize OptionsSelectorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.decorationSize.width(), kRowHeight };
}

void OptionsSelectorDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Colors colors = colorsFor(option.palette.color(QPalette::Window));
    QFont font = option.font;
    font.setWeight(QFont::DemiBold);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect& rect = option.rect;

    painter->save();
    painter->fillRect(rect,
        selected                                       ? colors.selected
            : (option.state & QStyle::State_MouseOver) ? colors.hover
                                                       : colors.background);
    painter->setPen(colors.upperEdge);
    painter->drawLine(0, rect.top(), rect.width(), rect.top());
    painter->setPen(colors.lowerEdge);
    painter->drawLine(0, rect.bottom(), rect.width(), rect.bottom());

    const int row = index.row();
    // A row without an item keeps its background and edge lines but gets no icon or title.
    if (row >= 0 && row < static_cast<int>(m_items.size())) {
        const OptionsSelectorItem& item = m_items[static_cast<size_t>(row)];
        const QPixmap& icon = IconCache::getInstance().getPixmap(
            selected ? item.selectedIconPath : item.iconPath, QSize(22, 22));
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // A missing icon leaves its space empty, and the title stays at the same offset.
        if (!icon.isNull())
            painter->drawPixmap(QRect(12, rect.top() + 9, 22, 22), icon);
        painter->setFont(font);
        painter->setPen(selected ? QColor(Qt::white) : QColor(203, 208, 217));
        painter->drawText(QRect(QPoint(45, rect.top() + 1), QPoint(rect.right(), rect.bottom() - 1)),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.title);
    }
    painter->restore();
}
