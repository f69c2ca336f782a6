#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// One icon strip: a row of square cells, as tall as the strip, in a light and
// a dark variant (":/res/light/<file>", ":/res/dark/<file>"). Records are made
// on first request by getIconTile and live until the process ends; each
// variant is decoded on first need and kept (a strip that failed to load is
// tried again on the next request). The cell count comes from the light
// file's header, so that checking a cell decodes no variant that is not shown.
//
// Threads: main thread only (prefetchIconStrips decodes on pool threads and hands the images over
// through futures).
struct IconTile {
    QString fileName; // empty when the id is not in the strip table
    int margin = 0; // pixels cut off every side of a cell
    QPixmap lightStrip;
    QPixmap darkStrip;
    int cells = -1; // the light file's cell count once read

    // Width divided by height of the light strip; 0 when its header cannot be read.
    int cellCount();
    // The variant's strip, loaded if needed; null when it cannot be loaded
    // (logged as "IconTile: unable to load icon strip").
    const QPixmap& loadStrip(bool dark);
    // One cell of the variant as an icon; null for a bad cell or strip.
    QIcon cellIcon(int cell, bool dark);
};

// Decodes every strip of one variant on the global thread pool, so that the first requests find
// them decoded while the main thread builds the windows; a request that comes before its decode
// has ended waits for it. A strip whose decode failed is loaded by the request as before.
void prefetchIconStrips(bool dark);
// Drops the decodes that no request has taken (the strips the first picture did not show), so
// that their memory goes back; a later request decodes its strip itself.
void dropPrefetchedIconStrips();

// The record of a strip id, made on first request; the pointer stays valid
// for the life of the process. An id outside the table gives a record without
// a file name, whose icons are all null.
IconTile* getIconTile(int stripId);
