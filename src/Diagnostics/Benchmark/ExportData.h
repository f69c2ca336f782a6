#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A result table of a benchmark: named value columns over keyed or labelled rows. Resizing keeps
// the existing entries; new numbers are 0 and new texts empty. A plain value.
template <typename T> class ExportData {
public:
    ExportData() = default;
    // valueFormat "0.00", names.size() - 1 value columns of rows entries, then the names.
    ExportData(int rows, const QStringList& names)
    {
        setSize(static_cast<int>(names.size()) - 1, rows, false);
        columnNames = names;
    }

    // With numbered rows the row keys become 0 .. rows - 1 and rowKeyFormat "0".
    void setSize(int valueColumns, int rows, bool numbered)
    {
        valueColumns = valueColumns < 0 ? 0 : valueColumns;
        rows = rows < 0 ? 0 : rows;
        rowKeys.resize(static_cast<std::size_t>(rows), T(0));
        while (columnNames.size() < valueColumns + 1)
            columnNames.append(QString());
        while (columnNames.size() > valueColumns + 1)
            columnNames.removeLast();
        columns.resize(static_cast<std::size_t>(valueColumns));
        for (std::vector<T>& column : columns)
            column.resize(static_cast<std::size_t>(rows), T(0));
        if (numbered) {
            rowKeyFormat = QStringLiteral("0");
            for (int i = 0; i < rows; ++i)
                rowKeys[static_cast<std::size_t>(i)] = static_cast<T>(i);
        }
    }

    QStringList columnNames;
    QString valueLabel;
    QString title;
    QString rowKeyFormat;
    QString valueFormat = QStringLiteral("0.00");
    std::vector<T> rowKeys;
    QStringList rowLabels;
    std::vector<std::vector<T>> columns;
};
