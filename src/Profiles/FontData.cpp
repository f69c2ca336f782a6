/*
 * Turns a font description into a QFont and measures the pixel height of fonts. The createFont
 * overloads and createScaledFont share one calculation of the size, while createSizedFont ignores
 * the stored size and searches for one that fits a height.
 */
#include "Profiles/FontData.h"

#include "Core/Ui/CDPI.h"

#include <QFont>
#include <QFontMetrics>

FontData FontData::fromPoints(std::string face, bool bold, double points)
{
    // For example, 9 points are stored as 12.
    return FontData { std::move(face), points * kPointFactor, bold };
}

void FontData::createFont(const FontData& fontData, QFont& font, bool applyScale, double factor)
{
    font = QFont();
    font.setFamily(QString::fromStdString(fontData.face));
    double size = fontData.size * factor;
    if (applyScale)
        size *= CDPI::uiScaleFactor;
    // For example, size 12 with factor 1.5 and a scale of 2 gives 36 points.
    font.setPointSizeF(size);
    font.setWeight(fontData.bold ? QFont::Bold : QFont::Normal);
}

void FontData::createFont(const FontData& fontData, QFont& font)
{
    createFont(fontData, font, false, 1.0);
}

QFont FontData::createScaledFont(const FontData& fontData)
{
    QFont font;
    createFont(fontData, font, true, 1.0);
    return font;
}

int FontData::getTMHeight(const FontData& fontData)
{
    return getTMHeight(createScaledFont(fontData));
}

int FontData::getTMHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

void FontData::createSizedFont(const FontData& fontData, QFont& font, double height)
{
    font = QFont();
    font.setFamily(QString::fromStdString(fontData.face));
    font.setPointSizeF(height);
    int points = int(height);
    // Height 20 tries 20 points, then 19, 18 and so on until the pixel height fits; the last size
    // tried is 1, even if that is still too high.
    while (QFontMetrics(font).height() > height && points >= 2) {
        --points;
        font.setPointSize(points);
    }
}
