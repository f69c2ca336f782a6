#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <map>

// Icon images scaled to a size, kept for the whole run so that painting a row
// never scales an image.
//
// Threads: main thread only.
class IconCache {
public:
    static IconCache& getInstance();

    // The image at path, scaled (ignoring its aspect ratio) to size times its
    // device pixel ratio; a null pixmap when the image cannot be loaded.
    const QPixmap& getPixmap(const QString& path, QSize size);
    // How many images were loaded and scaled so far.
    int loads() const { return m_loads; }

private:
    IconCache() = default;
    std::map<QString, QPixmap> m_pixmaps;
    int m_loads = 0;
};
