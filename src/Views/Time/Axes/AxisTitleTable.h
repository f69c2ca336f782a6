#pragma once

// The process-wide table of axis titles per axis kind (0..15): the translated
// title, its lines for stacked vertical titles, the unit alone, an extra last
// line and the widest sample label. Built by axisTitleTable() on the main
// thread and read there only.

#include <QString>
#include <QStringList>

#include <array>

struct AxisTitleTable {
    static constexpr int kindCount = 16;

    std::array<QString, kindCount> fullTitle;
    std::array<QString, kindCount> titleLine1;
    std::array<QString, kindCount> titleLine2;
    std::array<QStringList, kindCount> titleWords;
    std::array<QString, kindCount> unitText;
    std::array<QString, kindCount> titleSuffix;
    std::array<QString, kindCount> sampleText;
    // Counts the builds, so that sizes measured from the texts can tell a language change.
    unsigned generation = 0;
};

// Builds the table from the installed translations; without force only when it
// was never built. Returns the table.
const AxisTitleTable& axisTitleTable(bool force = false);
