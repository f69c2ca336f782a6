#pragma once

#include <string>

// The time text of data-export file names. The audio-file subsystem installs one built on its
// frame-number formatter (ExportDataOptions::setTimeFormatter); main thread.
class DataExportTimeFormatter {
public:
    virtual ~DataExportTimeFormatter() = default;
    // seconds in the unit chosen for largestSeconds (seconds allowed), C locale, style 0.
    virtual std::string format(double seconds, double largestSeconds, int decimals) const = 0;
};
