#include "Widgets/Icons/IconTile.h"

#include "Widgets/Icons/ThemedIcons.h"

#include <QDebug>
#include <QImageReader>

#include <algorithm>
#include <map>
#include <memory>

namespace {

struct StripEntry {
    const char* fileName;
    int margin;
};

const StripEntry kStrips[] = {
    { "analysisView@2x.png", 0 },
    { "hiresCalibration@2x.png", 0 },
    { "hiresEdit@2x.png", 0 },
    { "exportIcons@2x.png", 0 },
    { "hiresMainframe@2x.png", 0 },
    { "hiresMarkersWide@2x.png", 0 },
    { "hiresMarkerTypeFilter@2x.png", 0 },
    { "hiresMenuImages@2x.png", 0 },
    { "microphone@2x.png", 0 },
    { "hiresScale@2x.png", 0 },
    { "hiresSliders@2x.png", 0 },
    { "hiresTransportVowelChart@2x.png", 0 },
    { "hiresTransportVideo@2x.png", 0 },
    { "hiresTransportVowelChart@2x.png", 0 },
};

} // namespace

IconTile* getIconTile(int stripId)
{
    connectColorSchemeWatcher();
    static std::map<int, std::unique_ptr<IconTile>> s_tiles;
    std::unique_ptr<IconTile>& tile = s_tiles[stripId];
    if (!tile) {
        tile = std::make_unique<IconTile>();
        if (stripId >= 0 && stripId < static_cast<int>(std::size(kStrips))) {
            tile->fileName = QString::fromLatin1(kStrips[stripId].fileName);
            tile->margin = kStrips[stripId].margin;
        }
    }
    return tile.get();
}

int IconTile::cellCount()
{
    if (cells >= 0 || fileName.isEmpty())
        return std::max(cells, 0);
    ensureIconResources();
    const QString path = QStringLiteral(":/res/light/%1").arg(fileName);
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.height() == 0) {
        // Not kept: the next request reads the header again.
        qWarning() << "IconTile: unable to load icon strip" << path;
        return 0;
    }
    cells = size.width() / size.height();
    return cells;
}

const QPixmap& IconTile::loadStrip(bool dark)
{
    QPixmap& strip = dark ? darkStrip : lightStrip;
    if (!strip.isNull() || fileName.isEmpty())
        return strip;
    ensureIconResources();
    const QString path = QStringLiteral(":/res/%1/%2").arg(dark ? "dark" : "light", fileName);
    strip.load(path);
    if (strip.isNull())
        qWarning() << "IconTile: unable to load icon strip" << path;
    return strip;
}

QIcon IconTile::cellIcon(int cell, bool dark)
{
    const QPixmap& strip = loadStrip(dark);
    if (cell < 0 || strip.isNull())
        return QIcon();
    const int h = strip.height();
    if (h * cell + h > strip.width())
        return QIcon();
    // copy() keeps the strip's device-pixel ratio.
    return QIcon(strip.copy(margin + h * cell, margin, h - 2 * margin, h - 2 * margin));
}
