/*
 * Supplies the lane headers' data and style, and measures header text. Font and colours are copied
 * from the tables on construction and on each applyStyle, so a later table change reaches the
 * properties only through another call. Text measuring instead reads the font table every time and
 * shares one cache among all instances.
 */
#include "Rhi/Overlay/LaneHeaderModel.h"

#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

struct WidthCache {
    QMutex mutex;
    QHash<QString, double> widths;
};

WidthCache& widthCache()
{
    // A local static is initialised once even when several threads make the first call together.
    static WidthCache cache;
    return cache;
}

} // namespace

LaneHeaderModel::LaneHeaderModel(QObject* parent)
    : QObject(parent)
{
    applyStyle();
}

QFont LaneHeaderModel::laneFont()
{
    const FontData& entry = FontTable::getFont(FontTable::LabelHarmonics);
    QFont font(QString::fromStdString(entry.face));
    // The size is cut to whole points, and a size below 1 is raised to 1 because QFont needs a
    // positive point size.
    font.setPointSize(std::max(1, int(entry.size)));
    font.setWeight(entry.bold ? QFont::Bold : QFont::Normal);
    return font;
}

void LaneHeaderModel::applyStyle()
{
    const QFont font = laneFont();
    m_fontSize = font.pointSize();
    m_fontFace = font.family();
    m_bold = font.weight() > 500;
    m_labelColor = ColorTable::getQColor(ColorTable::ScaleTicks);
    // An invalid label colour stays invalid here; building from its components would give a
    // translucent black.
    m_mutedColor = m_labelColor.isValid()
        ? QColor(m_labelColor.red(), m_labelColor.green(), m_labelColor.blue(), 110)
        : QColor();
    m_accentColor = ColorTable::getQColor(ColorTable::WaveViewRMS);
    emit changed();
}

void LaneHeaderModel::setLanes(const QVariantList& lanes)
{
    if (lanes == m_lanes)
        return;
    m_lanes = lanes;
    emit changed();
}

double LaneHeaderModel::textWidth(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    const QFont font = laneFont();
    // The font is part of the key, so widths measured in an earlier lane font are not returned
    // after a font change.
    const QString key = font.key() + QLatin1Char('\n') + text;
    WidthCache& cache = widthCache();
    QMutexLocker locker(&cache.mutex);
    const auto found = cache.widths.constFind(key);
    if (found != cache.widths.constEnd())
        return found.value();
    // At 257 entries a new text empties the cache and becomes its only entry, so the count never
    // passes the limit.
    if (cache.widths.size() >= kCacheLimit)
        cache.widths.clear();
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    cache.widths.insert(key, width);
    return width;
}

int LaneHeaderModel::cachedWidthCount()
{
    WidthCache& cache = widthCache();
    QMutexLocker locker(&cache.mutex);
    return int(cache.widths.size());
}
