#pragma once

#include <QProxyStyle>

// Draws a button's text in the application's normal button text colour in
// every state (a default or disabled button keeps its usual text colour).
class CustomButtonStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
