#pragma once

#include <Qt>

// Item data roles of the program's own combo boxes.
enum ComboItemRole : int {
    ComboHeaderRole = Qt::UserRole + 100, // 356, bool: a group title, never shown selected
    ComboSecondaryTextRole = Qt::UserRole + 104, // 360, QString shown after " - "
    ComboBackgroundColorRole = Qt::UserRole + 107, // 363, QColor adapted to a dark base
    ComboColumnsRole = Qt::UserRole + 110, // 366, QStringList of table cells
    ComboNoteRole = Qt::UserRole + 111, // 367, bool: a note row spanning the table
};
