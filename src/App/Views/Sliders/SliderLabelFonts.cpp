/*
 * Builds both label fonts once, sized in scaled pixels, and measures text with them.
 */
#include "App/Views/Sliders/SliderLabelFonts.h"

#include "Core/Ui/CDPI.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

SliderLabelFonts::SliderLabelFonts()
{
    // QFontInfo gives a pixel size even for a font set in points. A size of 13 at scale 1.5 is
    // 19.5 and rounds to 20.
    const int logical = QFontInfo(m_plain).pixelSize();
    m_plain.setPixelSize(std::max(1, int(std::lround(logical * CDPI::uiScaleFactor))));
    m_bold = m_plain;
    m_bold.setBold(true);
}

QSize SliderLabelFonts::textExtent(const QString& text, bool bold) const
{
    const QFontMetrics metrics(font(bold));
    const int margins = int(std::lround(4.0 * CDPI::uiScaleFactor));
    return QSize(metrics.horizontalAdvance(text) + margins, metrics.height());
}
