#pragma once

#include <Qt>

// Item data roles of the rows of a schema editor's combo box.
namespace SchemaComboRoles {

// bool: the row cannot be chosen (a category header); the combo box paints it as never selected.
constexpr int NotSelectable = Qt::UserRole + 100;
// bool: the row is a category header.
constexpr int CategoryHeader = Qt::UserRole + 103;
// string: the entry's description, where an editor shows one.
constexpr int Description = Qt::UserRole + 104;
// string: the entry name behind the row.
constexpr int EntryName = Qt::UserRole + 106;

} // namespace SchemaComboRoles
