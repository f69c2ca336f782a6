#pragma once

// What the views hand to the graph window during the pane step instead of
// drawing it: texts (three lists; list 0 holds the cursor read-outs) and the
// lane headers of the wave views. At the end of the frame they become the
// entries of the text overlay model and of the two lane header models.
//
// Threads: filled on the render thread during synchronisation while the
// main thread is blocked; converted at the end of that synchronisation;
// reset on the main thread.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <vector>

class RhiChildWindow;

struct OverlayTextStyle {
    QColor color { Qt::white };
    // Transparent: no box behind the text.
    QColor background { Qt::transparent };
    double fontSize = 12.0;
    // Empty: the scene's default family.
    QString fontFace;
    bool bold = false;
};

struct OverlayTextRecord {
    // Window device pixels: where the first baseline starts (layout 1).
    QPoint position;
    QString text;
    RhiChildWindow* view = nullptr;
    // Centred and shrunk into the clip rectangle (layout 0).
    bool fitToClip = false;
    int paneIndex = 0;
    // Window device pixels; empty when not given.
    QRect clipRect;
};

struct LaneHeaderRecord {
    QRect labelRect;
    QRect badgeRect;
    QRect offsetRect;
    bool hasLabel = false;
    bool hasBadge = false;
    QString labelText;
    bool isActive = false;
    bool hasOffset = false;
    QString offsetText;
    int paneIndex = 0;
};

class OverlayRecords {
public:
    static constexpr int kListCount = 3;

    // What the text conversion needs of the window this frame.
    struct Frame {
        double devicePixelRatio = 1.0;
        // Logical window size.
        QSizeF windowSize;
        // Pane rectangles in device pixels; empty when unknown.
        std::array<QRect, 2> paneRects;
        // Floating video rectangles to keep clear, logical; empty for none.
        std::array<QRectF, 2> holes;
        std::array<bool, 2> paneVideoMaximized { false, false };
        bool cursorInfoOn = false;
    };

    OverlayRecords();

    void setTextStyle(int list, const OverlayTextStyle& style);
    // The style of a list, or the default style outside the table.
    OverlayTextStyle textStyle(int index) const;

    // Appends to list 0, 1 or 2; other lists are ignored.
    void addTextRecord(int list, QPoint position, const QString& text, RhiChildWindow* view, bool fitToClip,
        int paneIndex, const QRect& clipRect);
    void addLaneHeaderRecord(const LaneHeaderRecord& record);
    // Three empty text lists and no lane header records.
    void clear();

    // The text overlay entries: the read-outs of pane 0 and 1, then lists 1 and 2.
    QVariantList textOverlayEntries(const Frame& frame);
    // Lane entries of pane 0 and pane 1; other panes are ignored.
    std::array<QVariantList, 2> laneHeaderEntries(double devicePixelRatio) const;

    QVariantMap makeTextOverlayEntry(int style, const QRectF& clipRect, const QRectF& holeRect, int layout,
        const QPointF& position, const QString& text) const;
    // (x1 / r, y1 / r, (x2 - x1 + 1) / r, (y2 - y1 + 1) / r).
    static QRectF toLogical(const QRect& rect, double devicePixelRatio);

    const std::vector<OverlayTextRecord>& textRecords(int list) const { return m_textRecords[size_t(list)]; }
    const std::vector<LaneHeaderRecord>& laneHeaderRecords() const { return m_laneHeaderRecords; }
    const QString& paneText(int pane) const { return m_paneTexts[size_t(pane)]; }

private:
    std::array<OverlayTextStyle, kListCount> m_textStyles;
    std::array<std::vector<OverlayTextRecord>, kListCount> m_textRecords;
    std::vector<LaneHeaderRecord> m_laneHeaderRecords;
    // The last cursor read-outs; kept while a frame brings none.
    std::array<QString, 2> m_paneTexts;
};
