/*
 * Turns strip ids into cached records and cuts icons out of their images. A strip may be decoded
 * ahead on pool threads; loadStrip then takes the image from the shared map of futures, waits for
 * it if necessary, or loads the file itself. The map is touched only by the calling thread, while
 * the workers see just their own promise and path, so it needs no lock. Counting cells reads the
 * light image's header and leaves the pixmaps alone.
 */
#include "Widgets/Icons/IconTile.h"

#include "Widgets/Icons/ThemedIcons.h"

#include <QDebug>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <future>
#include <map>
#include <memory>

namespace {

struct StripEntry {
    const char* fileName;
    int margin;
};

// The position in this table is the strip id, so the order must stay. Ids 11 and 13 name the same
// image but get separate records.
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

QString stripPath(bool dark, const QString& fileName)
{
    return QStringLiteral(":/res/%1/%2").arg(dark ? "dark" : "light", fileName);
}

// Decodes started by prefetchIconStrips and not yet taken, by resource path.
std::map<QString, std::future<QImage>>& prefetched()
{
    static std::map<QString, std::future<QImage>> s_prefetched;
    return s_prefetched;
}

} // namespace

void prefetchIconStrips(bool dark)
{
    ensureIconResources();
    for (const StripEntry& entry : kStrips) {
        const QString path = stripPath(dark, QString::fromLatin1(entry.fileName));
        // Skips a decode that is already waiting, which also covers a file name listed twice in
        // the table.
        if (prefetched().count(path))
            continue;
        // A promise cannot be copied, so sharing it keeps the task copyable. It also keeps the
        // promise alive until the worker has set its value, even if the map entry is dropped
        // first.
        auto promise = std::make_shared<std::promise<QImage>>();
        prefetched().emplace(path, promise->get_future());
        QThreadPool::globalInstance()->start([promise, path] {
            // The reader gives "@2x" files their device-pixel ratio; the pixmap takes the
            // premultiplied image as it is, with no conversion on the main thread.
            QImage image = QImageReader(path).read();
            if (!image.isNull())
                image.convertTo(QImage::Format_ARGB32_Premultiplied);
            promise->set_value(std::move(image));
        });
    }
}

void dropPrefetchedIconStrips()
{
    // A future made from a promise does not block when destroyed: decodes still running finish on
    // the pool, and their images are then freed.
    prefetched().clear();
}

IconTile* getIconTile(int stripId)
{
    connectColorSchemeWatcher();
    static std::map<int, std::unique_ptr<IconTile>> s_tiles;
    // Indexing inserts an empty pointer for a new id, which the next lines fill; the record stays
    // at its address as the map grows.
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
    // A strip 640 wide and 40 high has 16 cells; a remainder narrower than a cell is not counted.
    cells = size.width() / size.height();
    return cells;
}

const QPixmap& IconTile::loadStrip(bool dark)
{
    QPixmap& strip = dark ? darkStrip : lightStrip;
    if (!strip.isNull() || fileName.isEmpty())
        return strip;
    ensureIconResources();
    const QString path = stripPath(dark, fileName);
    // Decodes of the other variant are no longer wanted once this one is asked for.
    const QString other = stripPath(!dark, QString());
    // The empty file name leaves just the folder, so this removes each waiting entry of the other
    // variant.
    std::erase_if(prefetched(), [&other](const auto& entry) { return entry.first.startsWith(other); });
    const auto pending = prefetched().find(path);
    if (pending != prefetched().end()) {
        // Blocks until the worker has finished. A future gives its value only once, so the entry
        // is erased straight after.
        QImage image = pending->second.get();
        prefetched().erase(pending);
        if (!image.isNull())
            strip = QPixmap::fromImage(std::move(image));
    }
    // Reached with a null strip when nothing was prefetched, the decode failed, or another record
    // took the image.
    if (strip.isNull())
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
    // The cell must fit whole: in a strip 640 wide and 40 high, cell 15 ends at 640 and passes,
    // while cell 16 would need 680.
    if (h * cell + h > strip.width())
        return QIcon();
    // copy() keeps the strip's device-pixel ratio.
    return QIcon(strip.copy(margin + h * cell, margin, h - 2 * margin, h - 2 * margin));
}
