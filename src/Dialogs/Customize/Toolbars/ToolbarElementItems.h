#pragma once

#include <QIcon>
#include <QString>

class QListWidget;
class QListWidgetItem;

// The items of the toolbar editor's two lists: headings (type and id kHeading) and elements
// (a command id, a separator or a spacer at Qt::UserRole).
//
// Threads: main thread only.
namespace ToolbarElementItems {

constexpr int kHeading = 1001;
// Ids below this are commands, which occur at most once on a toolbar.
constexpr int kFirstNonCommand = 387;

// Appends a heading; not selectable unless selectable.
QListWidgetItem* addHeaderItem(QListWidget* list, const QString& text, bool selectable);
// Inserts an element at row (negative: at the end); with select it becomes current.
QListWidgetItem* addElementItem(
    QListWidget* list, const QIcon& icon, const QString& text, int id, int row, bool select);
// The first command item with the id; headings, separators and spacers never match.
QListWidgetItem* findElementItem(QListWidget* list, int id, bool select);
int idOf(const QListWidgetItem* item);

} // namespace ToolbarElementItems
