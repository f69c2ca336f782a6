#pragma once

// What builds the main window's toolbars from a toolbar layout: the main
// window implements it, ToolbarTable::buildToolbars drives it.
//
// Threads: main thread only.
class ToolbarBuilder {
public:
    virtual ~ToolbarBuilder();

    // A new toolbar for the next row; every toolbar but the first starts a new
    // toolbar line.
    virtual void beginToolbar(bool startsNewLine) = 0;
    virtual void addSeparator() = 0;
    // An empty widget that expands in both directions.
    virtual void addSpacer() = 0;
    // The command's action, or its control for the toolbar-control numbers.
    virtual void addCommand(int id) = 0;
};
