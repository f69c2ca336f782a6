#pragma once

#include "Remote/Gui/RemoteSettingsSheet.h"

class MainWindow;
class OptionsPage;
class OptionsSheet;

// The main window's Settings sheet as the remote control's settings-sheet methods drive it: opened
// as the Settings command opens it, closed as its close button closes it, its pages and tabs named
// by page number.
//
// Threads: GUI thread only. The window outlives this object; the sheet comes and goes with it.
class AppSettingsSheet : public RemoteSettingsSheet {
public:
    explicit AppSettingsSheet(MainWindow& window);

    QWidget* sheet() const override;
    void open() override;
    void close() override;
    std::vector<int> pageNumbers() const override;
    QString helpId(int page) const override;
    QString title(int page) const override;
    std::vector<Tab> tabs(int page) const override;
    void selectPage(int page) override;
    void setCurrentTab(int page, int tab) override;

private:
    OptionsSheet* optionsSheet() const;
    OptionsPage* page(int number) const;

    MainWindow& m_window;
};
