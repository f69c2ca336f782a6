#pragma once

#include <QIcon>
#include <QString>

class QAction;

// What the toolbar editor needs of the main window: the actions of the commands, the names
// and icons of the toolbar controls, and rebuilding the toolbars from the published layout.
// The main window implements it; tests give a double.
//
// Threads: main thread only. Not owned.
class ToolbarEditorHost {
public:
    // The command's action, or null.
    virtual QAction* getAction(int id) = 0;
    // The shown name and icon of a toolbar control (and of the separator and spacer); false
    // for an id that is no control.
    virtual bool getToolbarControlInfo(int id, QString& name, QIcon& icon) = 0;
    virtual void rebuildToolbars() = 0;

protected:
    ~ToolbarEditorHost() = default;
};
