/*
 * Collects texts and lane headers in device pixels and converts them to property maps in logical
 * coordinates. Records are appended first, then converted, and stay until they are cleared, so
 * converting twice without a clear yields the same records again. A list number also selects the
 * text style of its entries. The joined cursor read-outs are kept apart from the records and
 * outlive a clear.
 */
#include "Rhi/Overlay/OverlayRecords.h"

#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Panes/RhiChildWindow.h"

#include <QStringList>

OverlayRecords::OverlayRecords() = default;

void OverlayRecords::setTextStyle(int list, const OverlayTextStyle& style)
{
    if (list >= 0 && list < kListCount)
        m_textStyles[size_t(list)] = style;
}

OverlayTextStyle OverlayRecords::textStyle(int index) const
{
    if (index < 0 || index >= kListCount)
        return OverlayTextStyle();
    return m_textStyles[size_t(index)];
}

// Stores the view pointer without owning it. If clipRect is empty, the conversion calls the view,
// so it must still exist then.
void OverlayRecords::addTextRecord(int list, QPoint position, const QString& text, RhiChildWindow* view,
    bool fitToClip, int paneIndex, const QRect& clipRect)
{
    if (list < 0 || list >= kListCount)
        return;
    m_textRecords[size_t(list)].push_back({ position, text, view, fitToClip, paneIndex, clipRect });
}

void OverlayRecords::addLaneHeaderRecord(const LaneHeaderRecord& record)
{
    m_laneHeaderRecords.push_back(record);
}

// Text styles and the last pane read-outs are kept on purpose: the read-outs must survive frames
// that bring none.
void OverlayRecords::clear()
{
    for (auto& list : m_textRecords)
        list.clear();
    m_laneHeaderRecords.clear();
}

// The 1 is added because QRect edges are inclusive: left 10 and right 29 at ratio 2 give x 5 and
// width 10. The ratio must not be 0; the conversions here replace a non-positive one by 1.
QRectF OverlayRecords::toLogical(const QRect& rect, double r)
{
    return QRectF(rect.left() / r, rect.top() / r, (rect.right() - rect.left() + 1) / r,
        (rect.bottom() - rect.top() + 1) / r);
}

QVariantMap OverlayRecords::makeTextOverlayEntry(int style, const QRectF& clipRect, const QRectF& holeRect,
    int layout, const QPointF& position, const QString& text) const
{
    const OverlayTextStyle s = textStyle(style);
    return QVariantMap {
        { QStringLiteral("clipRect"), clipRect },
        { QStringLiteral("holeRect"), holeRect },
        { QStringLiteral("layout"), layout },
        { QStringLiteral("position"), position },
        { QStringLiteral("text"), text },
        { QStringLiteral("color"), s.color },
        { QStringLiteral("background"), s.background },
        { QStringLiteral("fontSize"), s.fontSize },
        { QStringLiteral("fontFace"), s.fontFace },
        { QStringLiteral("bold"), s.bold },
    };
}

QVariantList OverlayRecords::textOverlayEntries(const Frame& frame)
{
    const double r = frame.devicePixelRatio > 0.0 ? frame.devicePixelRatio : 1.0;
    const std::vector<OverlayTextRecord>& readOuts = m_textRecords[0];
    // One read-out record of either pane rebuilds both texts, so a pane with no record or only
    // empty ones loses its text. With no records at all, both keep their previous text.
    if (!readOuts.empty()) {
        for (int pane = 0; pane < 2; ++pane) {
            QStringList texts;
            // An empty read-out is a view's word that it shows none this frame.
            for (const OverlayTextRecord& record : readOuts)
                if (record.paneIndex == pane && !record.text.isEmpty())
                    texts << record.text;
            m_paneTexts[size_t(pane)] = texts.join(QLatin1Char('\n'));
        }
    }

    QVariantList items;
    for (int pane = 0; pane < 2; ++pane) {
        const size_t p = size_t(pane);
        // These conditions only hold the entry back; the stored text remains and shows again once
        // they are met.
        if (frame.cursorInfoOn && !frame.paneVideoMaximized[p] && !frame.paneRects[p].isEmpty()
            && !m_paneTexts[p].isEmpty())
            items << makeTextOverlayEntry(0, toLogical(frame.paneRects[p], r), frame.holes[p],
                TextOverlayModel::BottomLeft, QPointF(0, 0), m_paneTexts[p]);
    }

    // Already logical, so unlike the other two clip sources it is not divided by the ratio.
    const QRectF window(0, 0, frame.windowSize.width(), frame.windowSize.height());
    for (int list = 1; list < kListCount; ++list) {
        for (const OverlayTextRecord& record : m_textRecords[size_t(list)]) {
            const bool hasClip = !record.clipRect.isEmpty();
            // The record's own clip wins over its view's outer rectangle, and the whole window is
            // the last resort.
            const QRectF clip = hasClip ? toLogical(record.clipRect, r)
                : record.view           ? toLogical(record.view->outerRect(), r)
                                        : window;
            // Fitting needs a real clip rectangle; a record that falls back to the window is drawn
            // from its baseline even if it asked to be fitted.
            const int layout = (hasClip || record.view) && record.fitToClip ? TextOverlayModel::FitToClip
                                                                            : TextOverlayModel::Baseline;
            // Only list 1 keeps clear of the floating video, and the pane test also guards the
            // two-element array.
            const QRectF hole = list == 1 && (record.paneIndex == 0 || record.paneIndex == 1)
                ? frame.holes[size_t(record.paneIndex)]
                : QRectF();
            // The division is done in doubles, so device position (100, 41) at ratio 2 becomes
            // (50, 20.5) without rounding.
            items << makeTextOverlayEntry(list, clip, hole, layout,
                QPointF(record.position.x() / r, record.position.y() / r), record.text);
        }
    }
    return items;
}

std::array<QVariantList, 2> OverlayRecords::laneHeaderEntries(double devicePixelRatio) const
{
    const double r = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    std::array<QVariantList, 2> lanes;
    for (const LaneHeaderRecord& record : m_laneHeaderRecords) {
        // The result has just two slots, so any other pane index must be skipped before it is used
        // as an index.
        if (record.paneIndex != 0 && record.paneIndex != 1)
            continue;
        lanes[size_t(record.paneIndex)] << QVariantMap {
            { QStringLiteral("labelRect"), toLogical(record.labelRect, r) },
            { QStringLiteral("badgeRect"), toLogical(record.badgeRect, r) },
            { QStringLiteral("offsetRect"), toLogical(record.offsetRect, r) },
            { QStringLiteral("hasLabel"), record.hasLabel },
            { QStringLiteral("hasBadge"), record.hasBadge },
            { QStringLiteral("labelText"), record.labelText },
            { QStringLiteral("isActive"), record.isActive },
            { QStringLiteral("hasOffset"), record.hasOffset },
            { QStringLiteral("offsetText"), record.offsetText },
        };
    }
    return lanes;
}
