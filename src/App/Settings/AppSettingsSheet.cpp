/*
 * Drives the main window's Settings sheet by page number. No pointer to the sheet is kept: the
 * window is asked for it again each time, since closing can delete it. Without a sheet the queries
 * come back empty and the selections do nothing.
 */
#include "App/Settings/AppSettingsSheet.h"

#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "MainWindow/Window/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>

AppSettingsSheet::AppSettingsSheet(MainWindow& window)
    : m_window(window)
{
}

QWidget* AppSettingsSheet::sheet() const
{
    return m_window.optionsSheet();
}

OptionsSheet* AppSettingsSheet::optionsSheet() const
{
    return qobject_cast<OptionsSheet*>(m_window.optionsSheet());
}

OptionsPage* AppSettingsSheet::page(int number) const
{
    // Null stands for both a missing sheet and an unknown page number, so callers need just one
    // test.
    if (OptionsSheet* options = optionsSheet())
        for (const auto& [id, page] : options->pages())
            if (id == number)
                return page;
    return nullptr;
}

void AppSettingsSheet::open()
{
    m_window.showOptionsSheet(0);
}

void AppSettingsSheet::close()
{
    QWidget* options = sheet();
    if (!options || !options->isVisible())
        return;
    options->close();
    // Qt only queues a deleteLater(); sending the queued events now lets a sheet that deletes
    // itself on closing be gone before this returns. The null receiver means that pending
    // deletions of other objects run here too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<int> AppSettingsSheet::pageNumbers() const
{
    std::vector<int> numbers;
    if (OptionsSheet* options = optionsSheet())
        for (const auto& entry : options->pages())
            numbers.push_back(entry.first);
    return numbers;
}

QString AppSettingsSheet::helpId(int number) const
{
    OptionsPage* options = page(number);
    return options ? QString::fromStdString(options->helpId()) : QString();
}

QString AppSettingsSheet::title(int number) const
{
    OptionsPage* options = page(number);
    return options ? options->windowTitle() : QString();
}

std::vector<RemoteSettingsSheet::Tab> AppSettingsSheet::tabs(int number) const
{
    std::vector<Tab> list;
    OptionsPage* options = page(number);
    if (!options)
        return list;
    for (int i = 0; i < options->tabCount(); ++i) {
        const OptionsPage* tab = options->tabWidget(i);
        // A tab without a widget still gets an entry, with an empty help id, so that list
        // positions stay equal to tab indexes.
        list.push_back({ options->tabText(i), tab ? QString::fromStdString(tab->helpId()) : QString() });
    }
    return list;
}

void AppSettingsSheet::selectPage(int number)
{
    if (OptionsSheet* options = optionsSheet())
        options->selectPage(number);
}

void AppSettingsSheet::setCurrentTab(int number, int tab)
{
    if (OptionsPage* options = page(number))
        options->setCurrentTab(tab);
}
