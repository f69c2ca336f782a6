/*
 * Gives a label link behaviour: hovering sets the shared application cursor and underlines the
 * font, leaving undoes both, and a press emits the signal.
 */
#include "Widgets/Controls/ClickableLabel.h"

#include "Widgets/Cursors/UICursor.h"

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
}

void ClickableLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void ClickableLabel::enterEvent(QEnterEvent*)
{
    setUICursor(10);
    setHoverUnderline(true);
}

void ClickableLabel::leaveEvent(QEvent*)
{
    // The cursor set on entering is application-wide, so it must be given back here.
    setUICursor(0);
    if (font().underline())
        setHoverUnderline(false);
}

void ClickableLabel::setHoverUnderline(bool underline)
{
    QFont changed = font();
    // Avoids a font change, and the relayout it brings, when nothing differs.
    if (changed.underline() == underline)
        return;
    changed.setUnderline(underline);
    setFont(changed);
}
