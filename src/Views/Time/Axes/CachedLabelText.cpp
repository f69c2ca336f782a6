/*
 * Measures a label in its font and lays it out once as static text, so that later drawing can
 * reuse the layout.
 */
#include "Views/Time/Axes/CachedLabelText.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTransform>

void CachedLabelText::prepare(const QString& labelText, const QFont& font)
{
    text = labelText;
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    width = bounds.right() - bounds.left() + 1;
    height = bounds.bottom() - bounds.top() + 1;

    QTextLayout layout(text, font, nullptr);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        // Far wider than any label, so the line doesn't wrap.
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0.0, 0.0));
        layout.endLayout();
        lineAscent = line.ascent();
    } else {
        layout.endLayout();
        lineAscent = QFontMetricsF(font).ascent();
    }

    staticText.setText(text);
    staticText.setTextFormat(Qt::PlainText);
    staticText.setPerformanceHint(QStaticText::AggressiveCaching);
    // Prepared for an untransformed painter; under another scale or rotation Qt has to lay the
    // text out again.
    staticText.prepare(QTransform(), font);
}
