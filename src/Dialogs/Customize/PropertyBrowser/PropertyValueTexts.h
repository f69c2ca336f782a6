#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The value texts and 16-by-16 icons of colour and font rows, shared by the
// property manager and the colour editor.
namespace PropertyValueTexts {

// " r, g, b " or, with alpha, " r, g, b, a ".
QString colorText(const QColor& color, bool withAlpha);
// Filled with the colour; a translucent colour gets an opaque centre square.
QPixmap colorSwatch(const QColor& color);
// " family, points ".
QString fontText(const QFont& font);
// A capital "A" in the font at 13 points, in the palette's text colour.
QIcon fontIcon(const QFont& font);

} // namespace PropertyValueTexts
