#include "Profiles/FontData.h"

#include "Core/CDPI.h"

#include <QFont>
#include <QFontMetrics>

FontData FontData::fromPoints(std::string face, bool bold, double points)
{
    return FontData { std::move(face), points * kPointFactor, bold };
}

void FontData::createFont(const FontData& spec, QFont& font, bool applyScale, double factor)
{
    font = QFont();
    font.setFamily(QString::fromStdString(spec.face));
    double size = spec.size * factor;
    if (applyScale)
        size *= CDPI::uiScaleFactor;
    font.setPointSizeF(size);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
}

void FontData::createFont(const FontData& spec, QFont& font)
{
    createFont(spec, font, false, 1.0);
}

QFont FontData::createScaledFont(const FontData& spec)
{
    QFont font;
    createFont(spec, font, true, 1.0);
    return font;
}

int FontData::getTMHeight(const FontData& spec)
{
    return getTMHeight(createScaledFont(spec));
}

int FontData::getTMHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

void FontData::createSizedFont(const FontData& spec, QFont& font, double height)
{
    font = QFont();
    font.setFamily(QString::fromStdString(spec.face));
    font.setPointSizeF(height);
    int points = int(height);
    while (QFontMetrics(font).height() > height && points >= 2) {
        --points;
        font.setPointSize(points);
    }
}
