#pragma once

// The update feed: an RSS 2.0 document with the update framework's namespace,
// one item per release with its enclosure (the download), the release's build
// number and display version, and the Ed25519 signature of the download.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

struct AppcastItem {
    QString title;
    // The build number ("sparkle:version"), compared as an integer.
    QString version;
    QString displayVersionString;
    QString fileURL;
    int64_t contentLength = 0;
    QByteArray edSignature; // base64
};

struct Appcast {
    QList<AppcastItem> items;
    QString error; // empty when the document parsed

    static Appcast parse(const QByteArray& xml);
    // The item of the highest build above currentBuild with a download, or null.
    const AppcastItem* bestUpdate(int currentBuild) const;
};
