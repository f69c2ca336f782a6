/*
 * Answers repeat requests for an icon from a map keyed by path, width and height, so an image is
 * loaded and scaled just once per size.
 */
#include "Dialogs/Options/Selector/IconCache.h"

#include <QImage>

#include <cmath>

IconCache& IconCache::getInstance()
{
    static IconCache cache;
    return cache;
}

const QPixmap& IconCache::getPixmap(const QString& path, QSize size)
{
    const QString key = QStringLiteral("%1@%2@%3").arg(path).arg(size.width()).arg(size.height());
    if (auto it = m_pixmaps.find(key); it != m_pixmaps.end())
        return it->second;
    ++m_loads;
    QImage image(path);
    QPixmap pixmap;
    if (!image.isNull()) {
        // With a ratio of 2, a 22 by 22 request makes 44 by 44 pixels that still paint as 22 by
        // 22.
        const double ratio = image.devicePixelRatio();
        const QSize scaled(static_cast<int>(std::lround(size.width() * ratio)),
            static_cast<int>(std::lround(size.height() * ratio)));
        QImage result = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.setDevicePixelRatio(ratio);
        pixmap = QPixmap::fromImage(result);
    }
    // A failed load is stored as well, so a bad path is not read again.
    return m_pixmaps.emplace(key, pixmap).first->second;
}
