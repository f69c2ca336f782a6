#pragma once

#include "Settings/Export/DataExportTimeFormatter.h"

// The times in data-export file names as the frame-number formatter writes them: the unit
// chosen for the largest time (seconds allowed), no colons, no unit letter, the C locale, cut to
// 29 bytes. Threads: any; it holds no state.
class ExportFileTimes : public DataExportTimeFormatter {
public:
    std::string format(double seconds, double largestSeconds, int decimals) const override;

    static const ExportFileTimes& instance();
};
