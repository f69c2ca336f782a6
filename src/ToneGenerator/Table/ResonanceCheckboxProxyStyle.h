#pragma once

#include <QProxyStyle>
#include <QStaticText>

// The style of a resonance row's check box: in place of the box's text it
// draws the row's label, "fR" with the row number as subscript.
// Threads: main thread only.
class ResonanceCheckboxProxyStyle : public QProxyStyle {
public:
    // row: 1-based.
    explicit ResonanceCheckboxProxyStyle(int row);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    int row() const { return m_row; }
    // The label of a resonance row: "<i>f</i><sub>R%1</sub>".
    static const QStaticText& rowLabel(int row);

private:
    int m_row;
};
