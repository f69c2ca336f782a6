#pragma once

#include <QString>

#include <vector>

class QWidget;

// What the settings-sheet methods need of the Settings sheet and of the main window that keeps
// it. Pages are named by their page numbers. The main window implements it; tests use doubles.
// Threads: GUI thread only.
class RemoteSettingsSheet {
public:
    struct Tab {
        QString text;
        // The help page identifier of the tab's own page; empty when it has none.
        QString helpId;
    };

    virtual ~RemoteSettingsSheet() = default;
    // The sheet the main window holds, or null.
    virtual QWidget* sheet() const = 0;
    // Shows the sheet as the Settings command does (made when there is none), on the page shown last.
    virtual void open() = 0;
    // Closes it as its close button does (the pages apply), then deletes what waits for deletion.
    virtual void close() = 0;
    // The page numbers in the order of the sheet's page list.
    virtual std::vector<int> pageNumbers() const = 0;
    // A tabbed page answers with the identifier of its current tab.
    virtual QString helpId(int page) const = 0;
    virtual QString title(int page) const = 0;
    virtual std::vector<Tab> tabs(int page) const = 0;
    virtual void selectPage(int page) = 0;
    virtual void setCurrentTab(int page, int tab) = 0;
};
