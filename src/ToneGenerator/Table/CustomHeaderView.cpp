/*
 * Paints a table header and turns mouse presses into check box toggles or sort requests. Texts are
 * stored by logical section, and both painting and size hints read them, falling back to the base
 * class for a section without a title. A press updates the stored check or sort state first and
 * then emits the signal, so a slot that asks the header sees the new state. The header does not
 * sort anything itself; it draws the triangle and leaves the work to whoever receives the signal.
 */
#include "ToneGenerator/Table/CustomHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

CustomHeaderView::CustomHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    // Registering the type lets sortByColumn carry its order through a queued connection too.
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
}

void CustomHeaderView::setSectionTexts(int section, const QString& title, const QString& unit)
{
    m_texts[section] = { title, unit };
    updateSection(section);
}

QString CustomHeaderView::sectionTitle(int section) const
{
    const auto it = m_texts.find(section);
    return it == m_texts.end() ? QString() : it->second.title;
}

QFont CustomHeaderView::unitFont() const
{
    QFont smaller = font();
    // A font set in pixels reports a point size of -1 and is left as it is, and the test also
    // keeps the result above zero, which setPointSizeF requires.
    if (smaller.pointSizeF() > 1.0)
        smaller.setPointSizeF(smaller.pointSizeF() - 1.0);
    return smaller;
}

QRect CustomHeaderView::checkBoxRect(const QRect& rect) const
{
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Centres the style's indicator in the rectangle: a box 15 wide in a section 45 wide starts 15
    // pixels from the left. Painting and hit testing both use this, so the clickable area matches
    // the drawn box.
    return QRect(rect.left() + (rect.width() - box.width()) / 2, rect.top() + (rect.height() - box.height()) / 2,
        box.width(), box.height());
}

void CustomHeaderView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int along = int(std::lround(orientation() == Qt::Horizontal ? at.x() : at.y()));
    const int section = logicalIndexAt(along);
    // A press beside the box in section 0, or outside all sections, where logicalIndexAt gives -1,
    // goes on to the base class.
    if (section == 0) {
        const QRect sectionRect(sectionViewportPosition(0), 0, sectionSize(0), height());
        if (checkBoxRect(sectionRect).contains(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))))) {
            m_masterChecked = !m_masterChecked;
            emit masterCheckboxClicked(m_masterChecked);
            updateSection(0);
            return;
        }
    } else if (section >= 1) {
        // Pressing the sorted section again reverses the order, while another section starts
        // ascending.
        if (section == m_sortColumn) {
            m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        } else {
            m_sortColumn = section;
            m_sortOrder = Qt::AscendingOrder;
        }
        emit sortByColumn(section, m_sortOrder);
        // The whole viewport is repainted because the triangle may have to vanish from one section
        // and appear in another.
        viewport()->update();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void CustomHeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so without this a quick pair of clicks
    // would toggle or reverse just once.
    mousePressEvent(event);
}

void CustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const auto texts = m_texts.find(logicalIndex);
    if (logicalIndex == 0) {
        QStyleOptionButton option;
        option.rect = checkBoxRect(rect);
        option.state = QStyle::State_Enabled | (m_masterChecked ? QStyle::State_On : QStyle::State_Off);
        style()->drawControl(QStyle::CE_CheckBox, &option, painter, this);
    } else if (texts != m_texts.end() && !texts->second.title.isEmpty()) {
        const QFont titleFont = font();
        const QFont smaller = unitFont();
        const int h1 = QFontMetrics(titleFont).height();
        const int h2 = QFontMetrics(smaller).height();
        // Both lines plus a one-pixel gap are centred vertically. With a height of 40, h1 16 and
        // h2 14, spare is 8 and top is 4: the title takes rows 4 to 19 and the unit rows 21 to 34.
        const int spare = rect.height() - h1 - h2 - 2;
        const int top = rect.top() + spare / 2;
        const bool sorted = logicalIndex == m_sortColumn;
        // The wider margin of a sorted section keeps the text clear of the triangle, which reaches
        // 13 pixels in from the right edge.
        const int right = rect.right() - (sorted ? 16 : 4);
        const int left = rect.left() + 4;
        painter->setPen(palette().text().color());
        painter->setFont(titleFont);
        painter->drawText(QRect(QPoint(left, top), QPoint(right, top + h1 - 1)), Qt::AlignCenter, texts->second.title);
        if (!texts->second.unit.isEmpty()) {
            painter->setFont(smaller);
            painter->drawText(QRect(QPoint(left, top + h1 + 1), QPoint(right, top + h1 + h2)),
                Qt::AlignRight | Qt::AlignVCenter, texts->second.unit);
        }
        if (sorted)
            drawSortIndicator(painter, rect, m_sortOrder);
    } else {
        // The base class must get the painter in its original state, and the early return keeps
        // restore from running twice for one save.
        painter->restore();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->restore();
}

QSize CustomHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const auto texts = m_texts.find(logicalIndex);
    if (texts == m_texts.end() || texts->second.title.isEmpty())
        return size;
    const QFontMetrics titleMetrics(font());
    const QFontMetrics unitMetrics(unitFont());
    // The wider of the two lines decides the width, since they are drawn one above the other.
    size.setWidth(std::max(titleMetrics.horizontalAdvance(texts->second.title),
                      unitMetrics.horizontalAdvance(texts->second.unit))
        + 16);
    // Painting reserves the two line heights plus 2, so the 6 here leaves a spare of 4, which is 2
    // pixels above the title.
    size.setHeight(titleMetrics.height() + unitMetrics.height() + 6);
    return size;
}

void CustomHeaderView::drawSortIndicator(QPainter* painter, const QRect& rect, Qt::SortOrder order) const
{
    const int right = rect.right();
    const int middle = (rect.top() + rect.bottom()) / 2;
    QPolygon triangle;
    // Ascending points up. With right 100 and middle 20 the tip is at (90, 17) and the base runs
    // from (87, 23) to (93, 23); descending mirrors this about the middle.
    if (order == Qt::AscendingOrder)
        triangle << QPoint(right - 10, middle - 3) << QPoint(right - 13, middle + 3) << QPoint(right - 7, middle + 3);
    else
        triangle << QPoint(right - 10, middle + 3) << QPoint(right - 13, middle - 3) << QPoint(right - 7, middle - 3);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().text());
    painter->drawPolygon(triangle);
}
