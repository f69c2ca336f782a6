#pragma once

// One declared tag and one sample of the sample catalogue.

#include <QString>
#include <QStringList>

#include <cstdint>

struct SampleCatalogTag {
    QString id;
    // Localised; the id when the file gives no label.
    QString label;
};

struct SampleCatalogEntry {
    QString id;
    // One letter: "A", "V", "E", "P", "R", "G".
    QString type;
    QStringList tags;
    // Localised; the file name when the file gives none.
    QString title;
    QString description;
    // Plain file name, relative to the download base and to the sample folder.
    QString url;
    int64_t bytes = 0;
    // 64 lower-case hexadecimal digits.
    QString sha256;
    // Plain file name of a companion audio file, or empty.
    QString audioSibling;
    QString format;
    double durationSec = 0.0;
    QString minAppVersion;
};
